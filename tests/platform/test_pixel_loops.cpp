// Our blend and stretch loops give the software renderer's own pixels, over every input that
// matters: each source value and alpha, each destination value and alpha, each tint, each fill
// alpha, and stretches up, down and across the run lengths the loops treat apart.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/common/pixel_loops.h"

namespace {

namespace loops = platform::pixels;

constexpr int kSide = 256;

// A surface with a software renderer drawing into it.
struct SoftwareSurface {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareSurface(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareSurface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  uint32_t* row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
  }
  void fillFrom(const std::vector<uint32_t>& px, int w) {
    for (int y = 0; y < surface->h; ++y) std::copy_n(px.begin() + size_t(y) * w, w, row(y));
  }
};

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Row y has alpha y; along a row every channel runs through all 256 values (in an order of its
// own), so each (value, alpha) pair appears in each channel.
std::vector<uint32_t> sourcePicture() {
  std::vector<uint32_t> out(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) out[y * kSide + x] = argb(y, x, (x * 7 + 3) & 255, x ^ 0x5A);
  return out;
}

// Under every source row, every destination value of each channel and alpha, in other orders.
std::vector<uint32_t> destinationPicture(int seed) {
  std::vector<uint32_t> out(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int v = (x + y * seed) & 255;
      out[y * kSide + x] = argb((v * 91 + seed) & 255, (v * 13 + 1) & 255, 255 - v, v ^ 0x33);
    }
  return out;
}

std::string asHex(uint32_t v) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "%08X", v);
  return buf;
}

// Every tint a frame can give a copy: untinted, faded only, tinted only, both, and each value of
// each channel's modulation once (so every value and modulation pair is met).
std::vector<loops::Tint> everyTint() {
  std::vector<loops::Tint> out{{},
                               {255, 255, 255, 254},
                               {254, 255, 255, 255},
                               {255, 255, 255, 1},
                               {0, 0, 0, 255},
                               {255, 255, 255, 0}};
  for (uint32_t t = 0; t < 256; ++t)
    out.push_back({t, 255 - t, (t * 7) & 255, (t * 37 + 11) & 255});
  return out;
}

TEST(PixelLoops, BlendedCopiesMatchTheRenderer) {
  const std::vector<uint32_t> source = sourcePicture();
  SoftwareSurface canvas(kSide, kSide);
  ASSERT_NE(canvas.renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  ASSERT_NE(texture, nullptr);
  SDL_UpdateTexture(texture, nullptr, source.data(), kSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int seed = 1;
  for (const loops::Tint& tint : everyTint()) {
    const std::vector<uint32_t> under = destinationPicture(seed += 2);
    canvas.fillFrom(under, kSide);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(canvas.renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(canvas.renderer);
    std::vector<uint32_t> ours = under;
    for (int y = 0; y < kSide; ++y) {
      // In pieces of 1, 2, 3... pixels, so both the wide steps and every leftover count are met.
      for (int x = 0, piece = 1; x < kSide; x += piece, ++piece)
        loops::blendRow(&source[y * kSide + x], &ours[y * kSide + x], std::min(piece, kSide - x),
                        tint);
    }
    const std::string which = "tint " + std::to_string(tint.r) + "," + std::to_string(tint.g) +
                              "," + std::to_string(tint.b) + " alpha " + std::to_string(tint.a);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const uint32_t s = source[y * kSide + x], d = under[y * kSide + x];
        const uint32_t want = canvas.row(y)[x];
        const uint32_t one =
            tint.plain() ? loops::blendPlain(s, d) : loops::blendTinted(s, d, tint);
        if (ours[y * kSide + x] != want || one != want)
          FAIL() << which << ": " << asHex(s) << " over " << asHex(d) << " gives " << asHex(want)
                 << ", the row loop " << asHex(ours[y * kSide + x]) << ", one pixel " << asHex(one);
      }
  }
  SDL_DestroyTexture(texture);
}

TEST(PixelLoops, TranslucentFillsMatchTheRenderer) {
  SoftwareSurface canvas(kSide, kSide);
  ASSERT_NE(canvas.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
  // Per fill alpha, row y filled with colour value y, over every destination value.
  for (uint32_t a = 0; a < 256; ++a) {
    const std::vector<uint32_t> under = destinationPicture(int(a) * 2 + 1);
    canvas.fillFrom(under, kSide);
    std::vector<uint32_t> ours = under;
    for (int y = 0; y < kSide; ++y) {
      const uint32_t colour = argb(a, y, 255 - y, y ^ 0x77);
      SDL_SetRenderDrawColor(canvas.renderer, y, 255 - y, y ^ 0x77, a);
      const SDL_Rect line{0, y, kSide, 1};
      SDL_RenderFillRect(canvas.renderer, &line);
      for (int x = 0, piece = 3; x < kSide; x += piece, piece = piece % 97 + 5)
        loops::fillRow(colour, &ours[y * kSide + x], std::min(piece, kSide - x));
    }
    SDL_RenderFlush(canvas.renderer);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (ours[y * kSide + x] != canvas.row(y)[x])
          FAIL() << "alpha " << a << ", colour " << y << " over " << asHex(under[y * kSide + x])
                 << " gives " << asHex(canvas.row(y)[x]) << ", ours " << asHex(ours[y * kSide + x]);
  }
}

// What the window did before our stretch: the frame as the renderer's texture, copied scaled.
TEST(PixelLoops, TheStretchMatchesTheRenderer) {
  struct Caso {
    int srcW, srcH, dstW, dstH;
  };
  std::vector<Caso> casos{{640, 384, 1000, 600}, {600, 360, 1000, 600},  {640, 384, 1280, 768},
                          {640, 384, 640, 384},  {640, 384, 2560, 1536}, {640, 384, 2900, 1700},
                          {640, 384, 320, 200},  {640, 384, 641, 385},   {7, 5, 100, 3},
                          {1, 1, 13, 9},         {600, 360, 1919, 1151}};
  for (int w = 200; w < 2000; w += 61) casos.push_back({640, 384, w, w * 3 / 5 + w % 3});
  for (const Caso& c : casos) {
    const std::string which = std::to_string(c.srcW) + "x" + std::to_string(c.srcH) + " into " +
                              std::to_string(c.dstW) + "x" + std::to_string(c.dstH);
    // Each pixel tells where it came from.
    std::vector<uint32_t> frame(size_t(c.srcW) * c.srcH);
    for (int y = 0; y < c.srcH; ++y)
      for (int x = 0; x < c.srcW; ++x)
        frame[size_t(y) * c.srcW + x] = argb(255, 0, 0, 0) | (y << 12) | x;
    SoftwareSurface output(c.dstW + 3, c.dstH + 2);
    ASSERT_NE(output.renderer, nullptr) << which;
    SDL_Texture* target = SDL_CreateTexture(output.renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, c.srcW, c.srcH);
    ASSERT_NE(target, nullptr) << which;
    SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
    SDL_UpdateTexture(target, nullptr, frame.data(), c.srcW * 4);
    const SDL_Rect to{2, 1, c.dstW, c.dstH};
    SDL_RenderCopy(output.renderer, target, nullptr, &to);
    SDL_RenderFlush(output.renderer);
    SDL_DestroyTexture(target);
    // Ours into a picture with a margin that must stay untouched.
    const int pitch = c.dstW + 5;
    std::vector<uint32_t> ours(size_t(pitch) * c.dstH, 0x12345678);
    loops::stretch(frame.data(), c.srcW, c.srcH, c.srcW, ours.data(), c.dstW, c.dstH, pitch);
    for (int y = 0; y < c.dstH; ++y) {
      for (int x = 0; x < c.dstW; ++x)
        if (ours[size_t(y) * pitch + x] != output.row(y + 1)[x + 2])
          FAIL() << which << " at " << x << ", " << y << ": " << asHex(output.row(y + 1)[x + 2])
                 << ", ours " << asHex(ours[size_t(y) * pitch + x]);
      for (int x = c.dstW; x < pitch; ++x)
        if (ours[size_t(y) * pitch + x] != 0x12345678u) FAIL() << which << " wrote past its row";
    }
  }
}

}  // namespace
