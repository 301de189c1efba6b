#include "platform/common/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/fonts.h"

namespace platform {

namespace {

// Frames of one sprite share a texture no wider than this, so every backend can hold it.
constexpr int kAtlasWidth = 4096;
constexpr size_t kTextCacheSize = 512;

int px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

Uint8 alphaByte(double a) { return static_cast<Uint8>(px(std::clamp(a, 0.0, 1.0) * 255)); }

SDL_BlendMode blendMode(rt::Blend b) {
  return b == rt::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void setTextureState(SDL_Texture* t, rt::Color c, double alpha, rt::Blend blend) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, alphaByte(alpha));
  SDL_SetTextureBlendMode(t, blendMode(blend));
}

// The room rectangle a view shows, shake included (what its port is drawn from).
struct RoomArea {
  double x, y, w, h;
};
// A shake may shrink the area to nothing; it then keeps a pixel so the mapping stays finite.
RoomArea areaOf(const rt::View& v) {
  return {v.x + v.shakeX, v.y + v.shakeY, std::max(1.0, v.w + v.shakeW),
          std::max(1.0, v.h + v.shakeH)};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, art::FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

FrameRenderer::~FrameRenderer() { dropTextures(); }

void FrameRenderer::dropSpriteTextures() {
  for (auto& [number, t] : sprites_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  sprites_.clear();
}

void FrameRenderer::dropTextures() {
  dropSpriteTextures();
  for (TextTexture& t : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  texts_.clear();
  textIndex_.clear();
}

void FrameRenderer::render(const rt::Runtime& rt) {
  if (rt.sprites().version() != spriteVersion_) {
    // A sprite may have been added under a number already drawn as the placeholder.
    dropSpriteTextures();
    spriteVersion_ = rt.sprites().version();
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  rt::Color clear = rt::kBlack;
  if (rt.room() >= 0 && rt.roomDef(rt.room())) clear = rt.currentRoom().clearColor;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  for (int i = 0; i < 2; ++i) {
    const rt::View& v = rt.view(i);
    if (v.visible && v.w > 0 && v.h > 0 && v.port.w > 0 && v.port.h > 0) renderView(rt, v);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::renderView(const rt::Runtime& rt, const rt::View& view) {
  RoomArea area = areaOf(view);
  Mapping m;
  m.originX = area.x;
  m.originY = area.y;
  m.scaleX = view.port.w / area.w;
  m.scaleY = view.port.h / area.h;
  m.portX = view.port.x;
  m.portY = view.port.y;
  SDL_Rect clip{view.port.x, view.port.y, view.port.w, view.port.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const rt::DrawCmd& c : rt.canvas().commands()) {
    switch (c.type) {
      case rt::DrawCmd::Sprite: drawSprite(rt, m, c); break;
      case rt::DrawCmd::Rect: drawRect(m, c); break;
      case rt::DrawCmd::Text: drawText(m, c); break;
      case rt::DrawCmd::TileLayer: drawTileLayer(rt, view, m, c.sprite); break;
      case rt::DrawCmd::Background: drawBackground(rt, view, m, c.sprite); break;
    }
  }
}

const FrameRenderer::SpriteTexture* FrameRenderer::spriteTexture(const rt::SpriteBank& bank,
                                                                 int number) {
  const rt::Sprite* s = bank.get(number);
  if (!s) {
    number = bank.placeholder();
    s = bank.get(number);
  }
  if (!s) return nullptr;
  auto found = sprites_.find(number);
  if (found != sprites_.end()) return &found->second;

  // Failures are remembered too (as a null texture) so they are not retried every frame.
  SpriteTexture& t = sprites_[number];
  t.frames = s->frameCount();
  t.xorigin = s->xorigin;
  t.yorigin = s->yorigin;
  for (const rt::Image& f : s->frames) {
    t.cellW = std::max(t.cellW, f.w);
    t.cellH = std::max(t.cellH, f.h);
  }
  if (t.frames == 0 || t.cellW <= 0 || t.cellH <= 0) return &t;
  t.columns = std::clamp(kAtlasWidth / t.cellW, 1, t.frames);
  int rows = (t.frames + t.columns - 1) / t.columns;
  int w = t.columns * t.cellW, h = rows * t.cellH;
  std::vector<uint32_t> pixels(size_t(w) * h, 0);
  for (int i = 0; i < t.frames; ++i) {
    const rt::Image& f = s->frames[i];
    int ox = (i % t.columns) * t.cellW, oy = (i / t.columns) * t.cellH;
    for (int y = 0; y < f.h; ++y)
      std::copy_n(f.px.begin() + size_t(y) * f.w, f.w, pixels.begin() + size_t(oy + y) * w + ox);
  }
  t.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t.texture) return &t;
  SDL_UpdateTexture(t.texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
  return &t;
}

void FrameRenderer::blit(const SpriteTexture& t, int frame, const SDL_Rect& src, const Mapping& m,
                         double x, double y, double w, double h) {
  SDL_Rect from = src;
  from.x += (frame % t.columns) * t.cellW;
  from.y += (frame / t.columns) * t.cellH;
  int x0 = px(m.toX(x)), y0 = px(m.toY(y));
  SDL_Rect to{x0, y0, px(m.toX(x + w)) - x0, px(m.toY(y + h)) - y0};
  if (to.w <= 0 || to.h <= 0) return;
  SDL_RenderCopy(renderer_, t.texture, &from, &to);
}

void FrameRenderer::drawSprite(const rt::Runtime& rt, const Mapping& m, const rt::DrawCmd& c) {
  const SpriteTexture* t = spriteTexture(rt.sprites(), c.sprite);
  if (!t || !t->texture || c.xscale == 0 || c.yscale == 0) return;
  int frame = ((c.frame % t->frames) + t->frames) % t->frames;
  setTextureState(t->texture, c.color, c.alpha, c.blend);
  SDL_Rect src{0, 0, t->cellW, t->cellH};

  // The image's corners in the room; a negative scale mirrors it about the origin.
  double ax = c.x - t->xorigin * c.xscale, bx = ax + t->cellW * c.xscale;
  double ay = c.y - t->yorigin * c.yscale, by = ay + t->cellH * c.yscale;
  double left = std::min(ax, bx), top = std::min(ay, by);
  double w = std::abs(bx - ax), h = std::abs(by - ay);
  int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  double angle = std::fmod(c.angle, 360.0);

  if (angle == 0 && flip == 0) {
    blit(*t, frame, src, m, left, top, w, h);
    return;
  }
  src.x += (frame % t->columns) * t->cellW;
  src.y += (frame / t->columns) * t->cellH;
  if (angle == 0) {
    int x0 = px(m.toX(left)), y0 = px(m.toY(top));
    SDL_Rect to{x0, y0, px(m.toX(left + w)) - x0, px(m.toY(top + h)) - y0};
    SDL_RenderCopyEx(renderer_, t->texture, &src, &to, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  SDL_FRect to{float(m.toX(left)), float(m.toY(top)), float(w * m.scaleX), float(h * m.scaleY)};
  SDL_FPoint centre{float(m.toX(c.x) - to.x), float(m.toY(c.y) - to.y)};
  // The room's angles turn counter-clockwise on screen; SDL's turn clockwise.
  SDL_RenderCopyExF(renderer_, t->texture, &src, &to, -angle, &centre, SDL_RendererFlip(flip));
}

void FrameRenderer::drawRect(const Mapping& m, const rt::DrawCmd& c) {
  SDL_SetRenderDrawBlendMode(renderer_, blendMode(c.blend));
  SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, alphaByte(c.alpha));
  // Both corners are included, so the rectangle spans [x, x2 + 1) in room pixels.
  auto fill = [&](double x0, double y0, double x1, double y1) {
    int l = px(m.toX(x0)), t = px(m.toY(y0));
    SDL_Rect r{l, t, std::max(1, px(m.toX(x1)) - l), std::max(1, px(m.toY(y1)) - t)};
    SDL_RenderFillRect(renderer_, &r);
  };
  double x = c.x, y = c.y, x2 = c.x2 + 1, y2 = c.y2 + 1;
  if (!c.outline || x2 - x <= 2 || y2 - y <= 2) {
    fill(x, y, x2, y2);
    return;
  }
  // Four edges that never overlap, so a translucent outline has even corners.
  fill(x, y, x2, y + 1);
  fill(x, y2 - 1, x2, y2);
  fill(x, y + 1, x + 1, y2 - 1);
  fill(x2 - 1, y + 1, x2, y2 - 1);
}

const FrameRenderer::TextTexture* FrameRenderer::textTexture(rt::Font font,
                                                             const std::string& text) {
  std::string key;
  key.reserve(text.size() + 1);
  key += char('0' + static_cast<int>(font));
  key += text;
  auto found = textIndex_.find(key);
  if (found != textIndex_.end()) {
    texts_.splice(texts_.begin(), texts_, found->second);
    return &texts_.front();
  }
  if (texts_.size() >= kTextCacheSize) {
    if (texts_.back().texture) SDL_DestroyTexture(texts_.back().texture);
    textIndex_.erase(texts_.back().key);
    texts_.pop_back();
  }
  TextTexture entry;
  entry.key = key;
  // Rendered white once and tinted per draw, so one texture serves every colour.
  if (SDL_Surface* s = fonts_.render(font, text)) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
    entry.w = s->w;
    entry.h = s->h;
    SDL_FreeSurface(s);
  }
  texts_.push_front(std::move(entry));
  textIndex_[key] = texts_.begin();
  return &texts_.front();
}

void FrameRenderer::drawText(const Mapping& m, const rt::DrawCmd& c) {
  if (c.text.empty()) return;
  const TextTexture* t = textTexture(c.font, c.text);
  if (!t || !t->texture) return;
  setTextureState(t->texture, c.color, c.alpha, c.blend);
  // A narrowed line is filtered, so its letters thin evenly instead of losing whole columns.
  const bool narrowed = c.xscale > 0 && c.xscale < 1;
  SDL_SetTextureScaleMode(t->texture, narrowed ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const double xscale = narrowed ? c.xscale : 1;
  int x0 = px(m.toX(c.x)), y0 = px(m.toY(c.y));
  SDL_Rect to{x0, y0, std::max(1, px(t->w * m.scaleX * xscale)), std::max(1, px(t->h * m.scaleY))};
  SDL_RenderCopy(renderer_, t->texture, nullptr, &to);
}

void FrameRenderer::drawTileLayer(const rt::Runtime& rt, const rt::View& view, const Mapping& m,
                                  int layer) {
  const auto& layers = rt.tiles().layers();
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return;
  RoomArea area = areaOf(view);
  int lastPicture = -2;
  const SpriteTexture* t = nullptr;
  for (const rt::Tile& tile : layers[layer].tiles) {
    if (tile.x + tile.w <= area.x || tile.x >= area.x + area.w || tile.y + tile.h <= area.y ||
        tile.y >= area.y + area.h)
      continue;
    if (tile.picture != lastPicture) {
      lastPicture = tile.picture;
      t = spriteTexture(rt.sprites(), tile.picture);
      if (t && t->texture) setTextureState(t->texture, rt::kWhite, 1, rt::Blend::Normal);
    }
    if (!t || !t->texture) continue;
    // Keep the cut inside frame 0, moving its place in the room by what was cut off.
    int sx = std::max(tile.sx, 0), sy = std::max(tile.sy, 0);
    int ex = std::min(tile.sx + tile.w, t->cellW), ey = std::min(tile.sy + tile.h, t->cellH);
    if (ex <= sx || ey <= sy) continue;
    SDL_Rect src{sx, sy, ex - sx, ey - sy};
    blit(*t, 0, src, m, tile.x + (sx - tile.sx), tile.y + (sy - tile.sy), src.w, src.h);
  }
}

void FrameRenderer::drawBackground(const rt::Runtime& rt, const rt::View& view, const Mapping& m,
                                   int index) {
  const auto& backgrounds = rt.backgrounds();
  if (index < 0 || index >= static_cast<int>(backgrounds.size())) return;
  const rt::BackgroundDef& bg = backgrounds[index];
  if (!bg.visible || bg.alpha <= 0) return;
  const SpriteTexture* t = spriteTexture(rt.sprites(), bg.picture);
  if (!t || !t->texture) return;
  setTextureState(t->texture, rt::kWhite, bg.alpha, rt::Blend::Normal);
  RoomArea area = areaOf(view);
  double w = t->cellW, h = t->cellH;
  // Tiled axes start at the last copy at or before the view's edge and cover the view.
  double x0 = bg.tileX ? bg.x + std::floor((area.x - bg.x) / w) * w : bg.x;
  double y0 = bg.tileY ? bg.y + std::floor((area.y - bg.y) / h) * h : bg.y;
  double x1 = bg.tileX ? area.x + area.w : x0 + w;
  double y1 = bg.tileY ? area.y + area.h : y0 + h;
  SDL_Rect src{0, 0, t->cellW, t->cellH};
  for (double y = y0; y < y1; y += h)
    for (double x = x0; x < x1; x += w) blit(*t, 0, src, m, x, y, w, h);
}

}  // namespace platform
