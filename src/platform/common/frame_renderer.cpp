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
// A frame's visible rectangles are found in bands of this many rows.
constexpr int kBandRows = 8;
// Tile layers are sorted into opaque, translucent and clear blocks of this size.
constexpr int kBlock = 32;
// Scaled pictures are kept from this size up, at most this many, while drawn in the last renders.
constexpr int kScaledMinArea = 1024, kScaledMaxArea = 1 << 20;
constexpr size_t kScaledCopies = 32;
constexpr uint64_t kScaledKeepRenders = 120;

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

pixels::Tint tintOf(rt::Color c, double alpha) { return {c.r, c.g, c.b, alphaByte(alpha)}; }

bool clearPixel(uint32_t p) { return (p >> 24) == 0; }

// The rectangles of a w x h picture (row-major, `stride` pixels a row) that hold every pixel not
// fully transparent: each band of rows gives the box of its visible pixels, and bands with the
// same columns join.
std::vector<SDL_Rect> visibleRects(const uint32_t* px, int w, int h, int stride) {
  std::vector<SDL_Rect> out;
  for (int y0 = 0; y0 < h; y0 += kBandRows) {
    int y1 = std::min(h, y0 + kBandRows);
    int left = w, right = -1, top = y1, bottom = -1;
    for (int y = y0; y < y1; ++y) {
      const uint32_t* row = px + size_t(y) * stride;
      int l = 0;
      while (l < w && clearPixel(row[l])) ++l;
      if (l == w) continue;
      int r = w - 1;
      while (clearPixel(row[r])) --r;
      left = std::min(left, l);
      right = std::max(right, r);
      top = std::min(top, y);
      bottom = y;
    }
    if (right < 0) continue;
    SDL_Rect band{left, top, right - left + 1, bottom - top + 1};
    if (!out.empty()) {
      SDL_Rect& last = out.back();
      if (last.x == band.x && last.w == band.w && last.y + last.h == band.y) {
        last.h += band.h;
        continue;
      }
    }
    out.push_back(band);
  }
  return out;
}

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& a, const SDL_Rect& outer) {
  return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w &&
         a.y + a.h <= outer.y + outer.h;
}

// Adds the block (x, y, w, h) to a list of rectangles, joining it to the last one when it
// continues that one's row.
void addBlock(std::vector<SDL_Rect>& rects, int x, int y, int w, int h) {
  if (!rects.empty()) {
    SDL_Rect& last = rects.back();
    if (last.y == y && last.h == h && last.x + last.w == x) {
      last.w += w;
      return;
    }
  }
  rects.push_back({x, y, w, h});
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

// The sprite a number draws: its own, else the placeholder (null when neither exists).
const rt::Sprite* shownSprite(const rt::SpriteBank& bank, int& number) {
  if (const rt::Sprite* s = bank.get(number)) return s;
  number = bank.placeholder();
  return bank.get(number);
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, art::FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

FrameRenderer::~FrameRenderer() { dropTextures(); }

void FrameRenderer::dropSpriteTextures() {
  for (auto& [number, t] : sprites_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  sprites_.clear();
  dropCaches();
}

void FrameRenderer::dropCaches() {
  for (auto& [key, copy] : scaled_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  scaled_.clear();
  for (auto& view : layers_) {
    for (LayerCache& cache : view)
      if (cache.texture) SDL_DestroyTexture(cache.texture);
    view.clear();
  }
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
  ++renders_;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  surfaceW_ = surfaceH_ = 0;
  direct_ = shortcuts_ && pixels_ && !SDL_GetRenderTarget(renderer_) &&
            pixels_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels_);
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
    SDL_QueryTexture(target, nullptr, nullptr, &surfaceW_, &surfaceH_);
  else
    SDL_GetRendererOutputSize(renderer_, &surfaceW_, &surfaceH_);
  rt::Color clear = rt::kBlack;
  if (rt.room() >= 0 && rt.roomDef(rt.room())) clear = rt.currentRoom().clearColor;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  for (int i = 0; i < 2; ++i) {
    const rt::View& v = rt.view(i);
    if (v.visible && v.w > 0 && v.h > 0 && v.port.w > 0 && v.port.h > 0) renderView(rt, i, v);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Scaled pictures not drawn for a while go, so a shrinking bar does not keep every width.
  std::erase_if(scaled_, [&](auto& entry) {
    bool stale = renders_ - entry.second.lastUse > kScaledKeepRenders;
    if (stale && entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return stale;
  });
}

void FrameRenderer::renderView(const rt::Runtime& rt, int index, const rt::View& view) {
  RoomArea area = areaOf(view);
  Mapping m;
  m.originX = area.x;
  m.originY = area.y;
  m.scaleX = view.port.w / area.w;
  m.scaleY = view.port.h / area.h;
  m.portX = view.port.x;
  m.portY = view.port.y;
  clip_ = SDL_Rect{view.port.x, view.port.y, view.port.w, view.port.h};
  SDL_RenderSetClipRect(renderer_, &clip_);
  const auto& commands = rt.canvas().commands();
  // The first tile layer drawn over the backgrounds hides them where it is opaque.
  const LayerCache* cover = nullptr;
  if (shortcuts_) {
    auto layer = std::find_if(commands.begin(), commands.end(), [](const rt::DrawCmd& c) {
      return c.type == rt::DrawCmd::TileLayer;
    });
    if (layer != commands.end()) cover = layerCache(rt, index, m, layer->sprite);
  }
  for (const rt::DrawCmd& c : commands) {
    switch (c.type) {
      case rt::DrawCmd::Sprite: drawSprite(rt, m, c, cover); break;
      case rt::DrawCmd::Rect: drawRect(m, c); break;
      case rt::DrawCmd::Text: drawText(m, c); break;
      case rt::DrawCmd::TileLayer:
        cover = nullptr;
        if (const LayerCache* cache = shortcuts_ ? layerCache(rt, index, m, c.sprite) : nullptr) {
          copyCache(*cache, cache->opaque, SDL_BLENDMODE_NONE);
          copyCache(*cache, cache->translucent, SDL_BLENDMODE_BLEND);
        } else {
          drawTileLayer(rt, view, m, c.sprite);
        }
        break;
      case rt::DrawCmd::Background: drawBackground(rt, view, m, c.sprite, cover); break;
    }
  }
}

const FrameRenderer::SpriteTexture* FrameRenderer::spriteTexture(const rt::SpriteBank& bank,
                                                                 int number) {
  const rt::Sprite* s = shownSprite(bank, number);
  if (!s) return nullptr;
  auto found = sprites_.find(number);
  if (found != sprites_.end()) return &found->second;

  // Failures are remembered too (as a null texture) so they are not retried every frame.
  SpriteTexture& t = sprites_[number];
  t.frames = s->frameCount();
  t.xorigin = s->xorigin;
  t.yorigin = s->yorigin;
  t.opaque = s->opaque;
  for (const rt::Image& f : s->frames) {
    t.cellW = std::max(t.cellW, f.w);
    t.cellH = std::max(t.cellH, f.h);
  }
  if (t.frames == 0 || t.cellW <= 0 || t.cellH <= 0) return &t;
  t.columns = std::clamp(kAtlasWidth / t.cellW, 1, t.frames);
  int rows = (t.frames + t.columns - 1) / t.columns;
  int w = t.columns * t.cellW, h = rows * t.cellH;
  std::vector<uint32_t> pixels(size_t(w) * h, 0);
  t.visible.resize(t.frames);
  for (int i = 0; i < t.frames; ++i) {
    const rt::Image& f = s->frames[i];
    int ox = (i % t.columns) * t.cellW, oy = (i / t.columns) * t.cellH;
    for (int y = 0; y < f.h; ++y)
      std::copy_n(f.px.begin() + size_t(y) * f.w, f.w, pixels.begin() + size_t(oy + y) * w + ox);
    t.visible[i] = visibleRects(pixels.data() + size_t(oy) * w + ox, t.cellW, t.cellH, w);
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
  if (to.w <= 0 || to.h <= 0 || (shortcuts_ && !intersects(to, clip_))) return;
  SDL_RenderCopy(renderer_, t.texture, &from, &to);
}

bool FrameRenderer::direct(rt::Blend blend) {
  if (!direct_ || blend != rt::Blend::Normal) return false;
  SDL_RenderFlush(renderer_);
  return true;
}

bool FrameRenderer::cutByClip(const SDL_Rect& r, SDL_Rect& cut) const {
  const SDL_Rect surface{0, 0, std::min(surfaceW_, pixels_->w), std::min(surfaceH_, pixels_->h)};
  SDL_Rect shown;
  return SDL_IntersectRect(&r, &clip_, &shown) && SDL_IntersectRect(&shown, &surface, &cut);
}

uint32_t* FrameRenderer::surfaceRow(int y) const {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(pixels_->pixels) + y * pixels_->pitch);
}

void FrameRenderer::blendDirect(const uint32_t* px, int pitch, const SDL_Rect& from,
                                const SDL_Rect& to, const pixels::Tint& tint) {
  SDL_Rect cut;
  if (!cutByClip(to, cut)) return;
  for (int y = cut.y; y < cut.y + cut.h; ++y)
    pixels::blendRow(px + size_t(from.y + y - to.y) * pitch + (from.x + cut.x - to.x),
                     surfaceRow(y) + cut.x, cut.w, tint);
}

void FrameRenderer::copyUnscaled(const rt::Runtime& rt, const rt::DrawCmd& c,
                                 const SpriteTexture& t, int frame, int x, int y, bool plain) {
  const int cellX = (frame % t.columns) * t.cellW, cellY = (frame / t.columns) * t.cellH;
  if (plain && t.opaque) {
    // Opaque pixels blended come out as they are: a plain copy draws the same, faster.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    SDL_Rect from{cellX, cellY, t.cellW, t.cellH}, to{x, y, t.cellW, t.cellH};
    SDL_RenderCopy(renderer_, t.texture, &from, &to);
    return;
  }
  // The frame's own pixels, when ours may blend them (every visible pixel lies within it).
  const rt::Image* image = nullptr;
  if (direct(c.blend)) {
    int number = c.sprite;
    const rt::Sprite* s = shownSprite(rt.sprites(), number);
    if (s && frame < s->frameCount()) image = &s->frames[frame];
  }
  const pixels::Tint tint = tintOf(c.color, c.alpha);
  for (const SDL_Rect& r : t.visible[frame]) {
    SDL_Rect to{x + r.x, y + r.y, r.w, r.h};
    if (!intersects(to, clip_)) continue;
    if (image && r.x + r.w <= image->w && r.y + r.h <= image->h) {
      blendDirect(image->px.data(), image->w, r, to, tint);
      continue;
    }
    SDL_Rect from{cellX + r.x, cellY + r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, t.texture, &from, &to);
  }
}

bool FrameRenderer::copyScaled(const rt::Runtime& rt, const rt::DrawCmd& c, const SpriteTexture& t,
                               int frame, const SDL_Rect& to) {
  // The software renderer scales a copy that reaches past its surface into a picture of its
  // own first, then copies that unscaled: a kept picture draws the same pixels. One inside the
  // surface it scales as it blends, which a kept picture matches only uncut by the clip (a cut
  // samples the source otherwise) and tinted or faded (the renderer blends a plain unscaled copy
  // with other sums).
  const SDL_Rect surface{0, 0, surfaceW_, surfaceH_};
  const bool modulated =
      c.blend == rt::Blend::Normal && (c.color != rt::kWhite || alphaByte(c.alpha) < 255);
  if (inside(to, surface) && !(modulated && inside(to, clip_))) return false;
  long long area = static_cast<long long>(to.w) * to.h;
  if (area < kScaledMinArea || area > kScaledMaxArea) return false;
  std::array<int, 4> key{c.sprite, frame, to.w, to.h};
  auto found = scaled_.find(key);
  if (found == scaled_.end()) {
    if (scaled_.size() >= kScaledCopies) return false;
    int number = c.sprite;
    const rt::Sprite* s = shownSprite(rt.sprites(), number);
    if (!s || frame >= s->frameCount()) return false;
    // The frame's whole cell, padded as in the texture, scaled as the renderer would.
    const rt::Image& f = s->frames[frame];
    std::vector<uint32_t> cell(size_t(t.cellW) * t.cellH, 0);
    for (int y = 0; y < f.h; ++y)
      std::copy_n(f.px.begin() + size_t(y) * f.w, f.w, cell.begin() + size_t(y) * t.cellW);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(cell.data(), t.cellW, t.cellH, 32,
                                                           t.cellW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ScaledCopy copy;
    if (from && scaled) {
      SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
      if (SDL_BlitScaled(from, nullptr, scaled, nullptr) == 0) {
        copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, to.w, to.h);
        const auto* px = static_cast<const uint32_t*>(scaled->pixels);
        if (copy.texture) SDL_UpdateTexture(copy.texture, nullptr, px, scaled->pitch);
        copy.visible = visibleRects(px, to.w, to.h, scaled->pitch / 4);
        copy.w = to.w;
        copy.px.resize(size_t(to.w) * to.h);
        for (int y = 0; y < to.h; ++y)
          std::copy_n(px + size_t(y) * (scaled->pitch / 4), to.w,
                      copy.px.begin() + size_t(y) * to.w);
      }
    }
    if (from) SDL_FreeSurface(from);
    if (scaled) SDL_FreeSurface(scaled);
    found = scaled_.emplace(key, std::move(copy)).first;
  }
  ScaledCopy& copy = found->second;
  copy.lastUse = renders_;
  if (!copy.texture) return false;
  setTextureState(copy.texture, c.color, c.alpha, c.blend);
  const bool ours = direct(c.blend);
  for (const SDL_Rect& r : copy.visible) {
    SDL_Rect part{to.x + r.x, to.y + r.y, r.w, r.h};
    if (!intersects(part, clip_)) continue;
    if (ours)
      blendDirect(copy.px.data(), copy.w, r, part, tintOf(c.color, c.alpha));
    else
      SDL_RenderCopy(renderer_, copy.texture, &r, &part);
  }
  return true;
}

void FrameRenderer::drawSprite(const rt::Runtime& rt, const Mapping& m, const rt::DrawCmd& c,
                               const LayerCache* under) {
  const SpriteTexture* t = spriteTexture(rt.sprites(), c.sprite);
  if (!t || !t->texture || c.xscale == 0 || c.yscale == 0) return;
  // Fully transparent, blended or added, it changes no pixel.
  if (shortcuts_ && alphaByte(c.alpha) == 0) return;
  int frame = ((c.frame % t->frames) + t->frames) % t->frames;
  SDL_Rect src{0, 0, t->cellW, t->cellH};

  // The image's corners in the room; a negative scale mirrors it about the origin.
  double ax = c.x - t->xorigin * c.xscale, bx = ax + t->cellW * c.xscale;
  double ay = c.y - t->yorigin * c.yscale, by = ay + t->cellH * c.yscale;
  double left = std::min(ax, bx), top = std::min(ay, by);
  double w = std::abs(bx - ax), h = std::abs(by - ay);
  int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  double angle = std::fmod(c.angle, 360.0);

  if (angle == 0) {
    int x0 = px(m.toX(left)), y0 = px(m.toY(top));
    SDL_Rect to{x0, y0, px(m.toX(left + w)) - x0, px(m.toY(top + h)) - y0};
    if (to.w <= 0 || to.h <= 0) return;
    // Drawn only where a view shows it and no opaque layer paints over it later: the draw list
    // keeps every command.
    if (shortcuts_ && (!intersects(to, clip_) || (under && under->covers(to)))) return;
    setTextureState(t->texture, c.color, c.alpha, c.blend);
    if (flip == 0 && shortcuts_) {
      if (to.w == t->cellW && to.h == t->cellH) {
        bool plain =
            c.color == rt::kWhite && alphaByte(c.alpha) == 255 && c.blend == rt::Blend::Normal;
        copyUnscaled(rt, c, *t, frame, to.x, to.y, plain);
        return;
      }
      if (copyScaled(rt, c, *t, frame, to)) return;
    }
    src.x += (frame % t->columns) * t->cellW;
    src.y += (frame / t->columns) * t->cellH;
    if (flip == 0)
      SDL_RenderCopy(renderer_, t->texture, &src, &to);
    else
      SDL_RenderCopyEx(renderer_, t->texture, &src, &to, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  SDL_FRect to{float(m.toX(left)), float(m.toY(top)), float(w * m.scaleX), float(h * m.scaleY)};
  SDL_FPoint centre{float(m.toX(c.x) - to.x), float(m.toY(c.y) - to.y)};
  if (shortcuts_) {
    // Turned about its origin, it stays within the circle through its farthest corner.
    double r = std::hypot(std::max(std::abs(centre.x), std::abs(to.w - centre.x)),
                          std::max(std::abs(centre.y), std::abs(to.h - centre.y))) +
               2;
    const int cx = static_cast<int>(std::floor(to.x + centre.x - r));
    const int cy = static_cast<int>(std::floor(to.y + centre.y - r));
    const int side = static_cast<int>(std::ceil(2 * r)) + 1;
    const SDL_Rect bounds{cx, cy, side, side};
    if (!intersects(bounds, clip_) || (under && under->covers(bounds))) return;
  }
  setTextureState(t->texture, c.color, c.alpha, c.blend);
  src.x += (frame % t->columns) * t->cellW;
  src.y += (frame / t->columns) * t->cellH;
  // The room's angles turn counter-clockwise on screen; SDL's turn clockwise.
  SDL_RenderCopyExF(renderer_, t->texture, &src, &to, -angle, &centre, SDL_RendererFlip(flip));
}

void FrameRenderer::drawRect(const Mapping& m, const rt::DrawCmd& c) {
  // An opaque colour blended comes out as it is: a plain fill draws the same, faster.
  const bool plain = shortcuts_ && c.blend == rt::Blend::Normal && alphaByte(c.alpha) == 255;
  SDL_SetRenderDrawBlendMode(renderer_, plain ? SDL_BLENDMODE_NONE : blendMode(c.blend));
  SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, alphaByte(c.alpha));
  const bool ours = !plain && direct(c.blend);
  const uint32_t colour = (uint32_t(alphaByte(c.alpha)) << 24) | (uint32_t(c.color.r) << 16) |
                          (uint32_t(c.color.g) << 8) | c.color.b;
  // Both corners are included, so the rectangle spans [x, x2 + 1) in room pixels.
  auto fill = [&](double x0, double y0, double x1, double y1) {
    int l = px(m.toX(x0)), t = px(m.toY(y0));
    SDL_Rect r{l, t, std::max(1, px(m.toX(x1)) - l), std::max(1, px(m.toY(y1)) - t)};
    if (!ours) {
      SDL_RenderFillRect(renderer_, &r);
      return;
    }
    SDL_Rect cut;
    if (!cutByClip(r, cut)) return;
    for (int y = cut.y; y < cut.y + cut.h; ++y)
      pixels::fillRow(colour, surfaceRow(y) + cut.x, cut.w);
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
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s)) {
      entry.trimmed = true;
      entry.visible =
          visibleRects(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
    }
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
  if (shortcuts_ && !intersects(to, clip_)) return;
  if (shortcuts_ && t->trimmed && to.w == t->w && to.h == t->h) {
    // Unscaled, only the parts with ink are copied, as for sprites.
    for (const SDL_Rect& r : t->visible) {
      SDL_Rect part{x0 + r.x, y0 + r.y, r.w, r.h};
      if (intersects(part, clip_)) SDL_RenderCopy(renderer_, t->texture, &r, &part);
    }
    return;
  }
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
    if (tile.picture < 0 || tile.x + tile.w <= area.x || tile.x >= area.x + area.w ||
        tile.y + tile.h <= area.y || tile.y >= area.y + area.h)
      continue;
    if (tile.picture != lastPicture) {
      lastPicture = tile.picture;
      t = spriteTexture(rt.sprites(), tile.picture);
      if (t && t->texture) {
        setTextureState(t->texture, rt::kWhite, 1, rt::Blend::Normal);
        if (shortcuts_ && t->opaque) SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_NONE);
      }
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

void FrameRenderer::copyCache(const LayerCache& cache, const std::vector<SDL_Rect>& rects,
                              SDL_BlendMode mode) {
  SDL_SetTextureBlendMode(cache.texture, mode);
  const bool ours = mode == SDL_BLENDMODE_BLEND && direct(rt::Blend::Normal);
  for (const SDL_Rect& r : rects) {
    SDL_Rect from{r.x - cache.port.x, r.y - cache.port.y, r.w, r.h};
    if (ours) {
      blendDirect(cache.px.data(), cache.port.w, from, r, pixels::Tint{});
      continue;
    }
    SDL_RenderCopy(renderer_, cache.texture, &from, &r);
  }
}

bool FrameRenderer::LayerCache::covers(const SDL_Rect& r) const {
  if (r.w <= 0 || r.h <= 0 || !inside(r, port)) return false;
  const int bx0 = (r.x - port.x) / kBlock, bx1 = (r.x + r.w - 1 - port.x) / kBlock;
  const int by0 = (r.y - port.y) / kBlock, by1 = (r.y + r.h - 1 - port.y) / kBlock;
  for (int by = by0; by <= by1; ++by)
    for (int bx = bx0; bx <= bx1; ++bx)
      if (!opaqueBlocks[size_t(by) * blocksX + bx]) return false;
  return true;
}

const FrameRenderer::LayerCache* FrameRenderer::layerCache(const rt::Runtime& rt, int view,
                                                           const Mapping& m, int layer) {
  const auto& layers = rt.tiles().layers();
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
  std::vector<LayerCache>& caches = layers_[view];
  if (caches.size() <= static_cast<size_t>(layer)) caches.resize(layer + 1);
  LayerCache& cache = caches[layer];
  const SDL_Rect port = clip_;
  const bool current = cache.tilesVersion == rt.tiles().version() &&
                       cache.spritesVersion == rt.sprites().version() &&
                       cache.placeholder == rt.sprites().placeholder() && cache.layer == layer &&
                       cache.originX == m.originX && cache.originY == m.originY &&
                       cache.port.x == port.x && cache.port.y == port.y && cache.port.w == port.w &&
                       cache.port.h == port.h;
  if (!current) {
    cache.tilesVersion = rt.tiles().version();
    cache.spritesVersion = rt.sprites().version();
    cache.placeholder = rt.sprites().placeholder();
    cache.layer = layer;
    cache.originX = m.originX;
    cache.originY = m.originY;
    cache.port = port;
    cache.valid = buildLayerCache(rt, m, layer, cache);
  }
  return cache.valid ? &cache : nullptr;
}

bool FrameRenderer::buildLayerCache(const rt::Runtime& rt, const Mapping& m, int layer,
                                    LayerCache& cache) {
  // Only an unscaled view keeps its tiles' pixels as they are.
  if (m.scaleX != 1 || m.scaleY != 1) return false;
  const SDL_Rect port = cache.port;
  std::vector<uint32_t> pixels(size_t(port.w) * port.h, 0);
  std::vector<uint8_t> laid(pixels.size(), 0);
  RoomArea area{m.originX, m.originY, double(port.w), double(port.h)};
  for (const rt::Tile& tile : rt.tiles().layers()[layer].tiles) {
    if (tile.picture < 0 || tile.x + tile.w <= area.x || tile.x >= area.x + area.w ||
        tile.y + tile.h <= area.y || tile.y >= area.y + area.h)
      continue;
    int number = tile.picture;
    const rt::Sprite* s = shownSprite(rt.sprites(), number);
    const SpriteTexture* t = spriteTexture(rt.sprites(), tile.picture);
    if (!s || !t || !t->texture) continue;
    // The same cut and place as drawTileLayer's.
    int sx = std::max(tile.sx, 0), sy = std::max(tile.sy, 0);
    int ex = std::min(tile.sx + tile.w, t->cellW), ey = std::min(tile.sy + tile.h, t->cellH);
    if (ex <= sx || ey <= sy) continue;
    double rx = tile.x + (sx - tile.sx), ry = tile.y + (sy - tile.sy);
    int x0 = px(m.toX(rx)), y0 = px(m.toY(ry));
    if (px(m.toX(rx + (ex - sx))) - x0 != ex - sx || px(m.toY(ry + (ey - sy))) - y0 != ey - sy)
      return false;
    const rt::Image& f = s->frames[0];
    for (int y = std::max(y0, port.y); y < std::min(y0 + (ey - sy), port.y + port.h); ++y) {
      const int fy = sy + (y - y0);
      for (int x = std::max(x0, port.x); x < std::min(x0 + (ex - sx), port.x + port.w); ++x) {
        size_t at = size_t(y - port.y) * port.w + (x - port.x);
        const int fx = sx + (x - x0);
        const uint32_t p = fx < f.w && fy < f.h ? f.at(fx, fy) : 0;
        if (laid[at]) {
          // A tile over another covers it where opaque and leaves it where clear; a pixel in
          // between blends, which one picture of them cannot redo.
          if ((p >> 24) == 0) continue;
          if ((p >> 24) != 0xFF) return false;
        }
        laid[at] = 1;
        pixels[at] = p;
      }
    }
  }
  cache.opaque.clear();
  cache.translucent.clear();
  cache.uncovered.clear();
  cache.blocksX = (port.w + kBlock - 1) / kBlock;
  cache.opaqueBlocks.assign(size_t(cache.blocksX) * ((port.h + kBlock - 1) / kBlock), 0);
  for (int by = 0; by < port.h; by += kBlock) {
    const int bh = std::min(kBlock, port.h - by);
    for (int bx = 0; bx < port.w; bx += kBlock) {
      const int bw = std::min(kBlock, port.w - bx);
      bool opaque = true, clear = true;
      for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x) {
          uint32_t a = pixels[size_t(y) * port.w + x] >> 24;
          opaque = opaque && a == 0xFF;
          clear = clear && a == 0;
        }
      const int x = port.x + bx, y = port.y + by;
      if (opaque) {
        addBlock(cache.opaque, x, y, bw, bh);
        cache.opaqueBlocks[size_t(by / kBlock) * cache.blocksX + bx / kBlock] = 1;
        continue;
      }
      addBlock(cache.uncovered, x, y, bw, bh);
      if (!clear) addBlock(cache.translucent, x, y, bw, bh);
    }
  }
  if (!cache.texture || cache.textureW != port.w || cache.textureH != port.h) {
    if (cache.texture) SDL_DestroyTexture(cache.texture);
    cache.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      port.w, port.h);
    cache.textureW = port.w;
    cache.textureH = port.h;
  }
  if (!cache.texture) return false;
  SDL_UpdateTexture(cache.texture, nullptr, pixels.data(), port.w * 4);
  cache.px = std::move(pixels);
  return true;
}

void FrameRenderer::drawBackground(const rt::Runtime& rt, const rt::View& view, const Mapping& m,
                                   int index, const LayerCache* under) {
  const auto& backgrounds = rt.backgrounds();
  if (index < 0 || index >= static_cast<int>(backgrounds.size())) return;
  const rt::BackgroundDef& bg = backgrounds[index];
  if (!bg.visible || bg.alpha <= 0) return;
  const SpriteTexture* t = spriteTexture(rt.sprites(), bg.picture);
  if (!t || !t->texture) return;
  setTextureState(t->texture, rt::kWhite, bg.alpha, rt::Blend::Normal);
  if (shortcuts_ && t->opaque && alphaByte(bg.alpha) == 255)
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_NONE);
  RoomArea area = areaOf(view);
  double w = t->cellW, h = t->cellH;
  // Tiled axes start at the last copy at or before the view's edge and cover the view.
  double x0 = bg.tileX ? bg.x + std::floor((area.x - bg.x) / w) * w : bg.x;
  double y0 = bg.tileY ? bg.y + std::floor((area.y - bg.y) / h) * h : bg.y;
  double x1 = bg.tileX ? area.x + area.w : x0 + w;
  double y1 = bg.tileY ? area.y + area.h : y0 + h;
  SDL_Rect src{0, 0, t->cellW, t->cellH};
  auto copies = [&] {
    for (double y = y0; y < y1; y += h)
      for (double x = x0; x < x1; x += w) blit(*t, 0, src, m, x, y, w, h);
  };
  if (!under) {
    copies();
    return;
  }
  // Where the layer over it is opaque it would be painted over whole: only the rest is drawn,
  // each part through its own clip (an unscaled copy cut by a clip keeps its pixels).
  for (const SDL_Rect& part : under->uncovered) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&part, &clip_, &cut)) continue;
    SDL_RenderSetClipRect(renderer_, &cut);
    const SDL_Rect saved = clip_;
    clip_ = cut;
    copies();
    clip_ = saved;
  }
  SDL_RenderSetClipRect(renderer_, &clip_);
}

}  // namespace platform
