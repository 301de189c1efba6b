// Replays the runtime's recorded frame on an SDL renderer: every shown view draws the same
// command list through its own mapping and clip. The window and the headless backend share it,
// so a test's PNG shows exactly what a player sees.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/common/pixel_loops.h"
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
  // Off: every command drawn the plain way, without the shortcuts below; the pixels are the
  // same either way, which is what the tests compare.
  void setShortcuts(bool on) { shortcuts_ = on; }
  // The surface the renderer draws on, when the caller owns it and sets no render target: the
  // blends our own loops match (see pixel_loops.h) are then written straight into its pixels,
  // faster than the renderer's. Null: everything through the renderer.
  void setPixels(SDL_Surface* target) { pixels_ = target; }

 private:
  // One texture per sprite, its frames laid out left to right in rows of `columns`.
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int cellW = 0, cellH = 0, columns = 1, frames = 0;
    int xorigin = 0, yorigin = 0;
    bool opaque = false;
    // Per frame, rectangles of its cell (cell coordinates) that hold every pixel not fully
    // transparent: a clear pixel changes nothing it is blended over, so an unscaled copy of
    // just these draws the same pixels as the whole cell.
    std::vector<std::vector<SDL_Rect>> visible;
  };
  struct TextTexture {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool trimmed = false;           // `visible` known
    std::vector<SDL_Rect> visible;  // as SpriteTexture's
  };
  // A sprite's frame scaled to one size (a cloud), kept while it is drawn at that size.
  struct ScaledCopy {
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> px;  // its pixels, row by row
    int w = 0;
    std::vector<SDL_Rect> visible;
    uint64_t lastUse = 0;
  };
  // One view's tile layer laid out once in port pixels, kept while neither the tiles nor the
  // view's place change. Holds the tiles' own pixels (they do not overlap), so copying its
  // opaque parts and blending its translucent ones draws what the tiles one by one would.
  struct LayerCache {
    bool valid = false;
    uint64_t tilesVersion = 0, spritesVersion = 0;
    int layer = -1, placeholder = -1;
    double originX = 0, originY = 0;
    SDL_Rect port{0, 0, 0, 0};
    SDL_Texture* texture = nullptr;
    std::vector<uint32_t> px;  // the texture's pixels, port.w a row
    int textureW = 0, textureH = 0;
    std::vector<SDL_Rect> opaque, translucent, uncovered;  // surface pixels
    std::vector<uint8_t> opaqueBlocks;                     // by block, row by row
    int blocksX = 0;
    // Whether the surface rectangle lies wholly on opaque blocks (so the layer paints over it).
    bool covers(const SDL_Rect& r) const;
  };
  // Room to surface mapping of one view.
  struct Mapping {
    double originX = 0, originY = 0, scaleX = 1, scaleY = 1;
    int portX = 0, portY = 0;
    double toX(double rx) const { return portX + (rx - originX) * scaleX; }
    double toY(double ry) const { return portY + (ry - originY) * scaleY; }
  };

  void dropSpriteTextures();
  void dropCaches();
  void renderView(const rt::Runtime& rt, int index, const rt::View& view);
  // `under`: as for drawBackground.
  void drawSprite(const rt::Runtime& rt, const Mapping& m, const rt::DrawCmd& c,
                  const LayerCache* under);
  void drawRect(const Mapping& m, const rt::DrawCmd& c);
  void drawText(const Mapping& m, const rt::DrawCmd& c);
  void drawTileLayer(const rt::Runtime& rt, const rt::View& view, const Mapping& m, int layer);
  // `under`: the opaque layer drawn over it later in the view, whose covered parts it skips.
  void drawBackground(const rt::Runtime& rt, const rt::View& view, const Mapping& m, int index,
                      const LayerCache* under);
  // Copies a source rectangle of a sprite's frame to the room rectangle (x, y, w, h).
  void blit(const SpriteTexture& t, int frame, const SDL_Rect& src, const Mapping& m, double x,
            double y, double w, double h);
  // An unscaled copy of a frame's cell to (x, y) on the surface, with the texture's state set.
  void copyUnscaled(const rt::Runtime& rt, const rt::DrawCmd& c, const SpriteTexture& t, int frame,
                    int x, int y, bool plain);
  // Whether our own loops may write this draw's blend into the surface: a normal blend, the
  // surface's pixels ours. Flushes the renderer's queued draws first, so they land underneath.
  bool direct(rt::Blend blend);
  // The source rectangle `from` of a picture (`pitch` pixels a row) blended unscaled, with a
  // tint, to the surface rectangle `to` (its size), cut by the view's clip.
  void blendDirect(const uint32_t* px, int pitch, const SDL_Rect& from, const SDL_Rect& to,
                   const pixels::Tint& tint);
  // The part of surface rectangle r inside the view's clip and the surface; false if none.
  bool cutByClip(const SDL_Rect& r, SDL_Rect& cut) const;
  uint32_t* surfaceRow(int y) const;  // of pixels_
  // A scaled, unturned copy through a kept scaled picture, when that draws the same pixels.
  bool copyScaled(const rt::Runtime& rt, const rt::DrawCmd& c, const SpriteTexture& t, int frame,
                  const SDL_Rect& to);
  // The layer's cache for this view, rebuilt when stale; null when the layer cannot be kept
  // (scaled view, overlapping tiles).
  const LayerCache* layerCache(const rt::Runtime& rt, int view, const Mapping& m, int layer);
  bool buildLayerCache(const rt::Runtime& rt, const Mapping& m, int layer, LayerCache& cache);
  void copyCache(const LayerCache& cache, const std::vector<SDL_Rect>& rects, SDL_BlendMode mode);
  const SpriteTexture* spriteTexture(const rt::SpriteBank& bank, int number);
  const TextTexture* textTexture(rt::Font font, const std::string& text);

  SDL_Renderer* renderer_;
  art::FontSet& fonts_;
  bool shortcuts_ = true;
  SDL_Surface* pixels_ = nullptr;
  bool direct_ = false;  // this render writes into pixels_
  uint64_t spriteVersion_ = 0;
  uint64_t renders_ = 0;
  int surfaceW_ = 0, surfaceH_ = 0;  // of the current render target
  SDL_Rect clip_{0, 0, 0, 0};        // of the view being drawn
  std::unordered_map<int, SpriteTexture> sprites_;
  // Text textures, most recently used first; white, tinted at draw time.
  std::list<TextTexture> texts_;
  std::unordered_map<std::string, std::list<TextTexture>::iterator> textIndex_;
  std::map<std::array<int, 4>, ScaledCopy> scaled_;  // by sprite, frame, width, height
  std::vector<LayerCache> layers_[2];                // per view, by layer
};

}  // namespace platform
