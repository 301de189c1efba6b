// Replays the runtime's recorded frame on an SDL renderer: every shown view draws the same
// command list through its own mapping and clip. The window and the headless backend share it,
// so a test's PNG shows exactly what a player sees.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "runtime/runtime.h"

namespace art {
class FontSet;
}

namespace platform {

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, art::FontSet& fonts);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws the current frame into the current render target, at the logical surface size.
  void render(const rt::Runtime& rt);
  // Forgets every texture (after the renderer lost them, or to free memory).
  void dropTextures();

 private:
  // One texture per sprite, its frames laid out left to right in rows of `columns`.
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int cellW = 0, cellH = 0, columns = 1, frames = 0;
    int xorigin = 0, yorigin = 0;
  };
  struct TextTexture {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // Room to surface mapping of one view.
  struct Mapping {
    double originX = 0, originY = 0, scaleX = 1, scaleY = 1;
    int portX = 0, portY = 0;
    double toX(double rx) const { return portX + (rx - originX) * scaleX; }
    double toY(double ry) const { return portY + (ry - originY) * scaleY; }
  };

  void dropSpriteTextures();
  void renderView(const rt::Runtime& rt, const rt::View& view);
  void drawSprite(const rt::Runtime& rt, const Mapping& m, const rt::DrawCmd& c);
  void drawRect(const Mapping& m, const rt::DrawCmd& c);
  void drawText(const Mapping& m, const rt::DrawCmd& c);
  void drawTileLayer(const rt::Runtime& rt, const rt::View& view, const Mapping& m, int layer);
  void drawBackground(const rt::Runtime& rt, const rt::View& view, const Mapping& m, int index);
  // Copies a source rectangle of a sprite's frame to the room rectangle (x, y, w, h).
  void blit(const SpriteTexture& t, int frame, const SDL_Rect& src, const Mapping& m, double x,
            double y, double w, double h);
  const SpriteTexture* spriteTexture(const rt::SpriteBank& bank, int number);
  const TextTexture* textTexture(rt::Font font, const std::string& text);

  SDL_Renderer* renderer_;
  art::FontSet& fonts_;
  uint64_t spriteVersion_ = 0;
  std::unordered_map<int, SpriteTexture> sprites_;
  // Text textures, most recently used first; white, tinted at draw time.
  std::list<TextTexture> texts_;
  std::unordered_map<std::string, std::list<TextTexture>::iterator> textIndex_;
};

}  // namespace platform
