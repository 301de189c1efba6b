// The window's way of showing a frame: drawn at its logical size, then copied once, scaled, into
// a rectangle of the renderer's output (black around it). The window and the drawing benchmark
// share it, so the benchmark times what a player waits for. On a software renderer the frame is
// drawn into a picture of our own, where our loops may blend and stretch it, faster and to the
// same pixels; on any other it is drawn into a texture of the renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/common/frame_renderer.h"

namespace platform {

class ScaledFrame {
 public:
  ScaledFrame(SDL_Renderer* renderer, art::FontSet& fonts);
  ~ScaledFrame();
  ScaledFrame(const ScaledFrame&) = delete;
  ScaledFrame& operator=(const ScaledFrame&) = delete;

  // Draws rt's frame, logicalW x logicalH, into `to` of the output; the rest of the output is
  // cleared black. Does not present.
  void draw(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to);
  // Whether the last frame drawn looked exactly as this one would: the same draw list, views,
  // layers, backgrounds, sprites and sizes.
  bool shows(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to) const;
  // Forgets every texture (after the renderer lost them).
  void dropTextures();
  // Off: drawn into a texture of the renderer and scaled by it, without the renderer's
  // shortcuts; the pixels are the same either way, which is what the tests compare.
  void setShortcuts(bool on);
  // The surface a software output renderer draws into (the window's, or the caller's own), or
  // null: the frame is then stretched straight into it instead of through a texture.
  void setOutput(SDL_Surface* output) { output_ = output; }

 private:
  // What a frame's pixels follow from, to tell a frame that changed from one that did not.
  struct Inputs {
    std::vector<rt::DrawCmd> commands;
    rt::View views[2];
    std::vector<rt::BackgroundDef> backgrounds;
    rt::Color clear;
    uint64_t tiles = 0, sprites = 0;
    int logicalW = 0, logicalH = 0;
    SDL_Rect to{0, 0, 0, 0};
  };
  static bool sameInputs(const Inputs& a, const rt::Runtime& rt, int logicalW, int logicalH,
                         const SDL_Rect& to);
  bool ensureTarget(int w, int h);
  // Our own picture of the frame and a software renderer drawing into it, w x h.
  bool ensureOwn(int w, int h);
  void dropOwn();
  // Draws the frame in our own picture and stretches it into `to`, which lies in the output.
  bool drawOwn(const rt::Runtime& rt, int logicalW, int logicalH, const SDL_Rect& to);
  // The output surface, when the frame may be stretched into it: its size is the output's and
  // its pixels are plain 32-bit ones.
  SDL_Surface* writableOutput(int outputW, int outputH) const;
  void useRenderer(SDL_Renderer* renderer, SDL_Surface* pixels);

  SDL_Renderer* renderer_;
  art::FontSet& fonts_;
  bool software_ = false;  // the output's renderer draws in software
  bool shortcuts_ = true;
  std::unique_ptr<FrameRenderer> frames_;
  SDL_Renderer* framesOn_ = nullptr;  // the renderer frames_ draws with
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  SDL_Surface* own_ = nullptr;
  SDL_Renderer* ownRenderer_ = nullptr;
  SDL_Surface* output_ = nullptr;
  bool intoOutput_ = false;           // this frame stretched straight into output_
  SDL_Texture* stretched_ = nullptr;  // of the output's renderer, streamed
  int stretchedW_ = 0, stretchedH_ = 0;
  bool drawn_ = false;
  Inputs last_;
};

}  // namespace platform
