// The light sources: the hearth, the candle and the street lantern. Flames are drawn by heat,
// white at the core through gold to red at the tips, and their frames differ by a fixed hash,
// so the fire flickers the same way every run.
#include <algorithm>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::props {

namespace {

constexpr uint32_t kStoneRamp[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3]};
// The same stones in the firelight.
constexpr uint32_t kWarmStone[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kSand[1]};
constexpr uint32_t kIron[] = {pal::kUiDark[1], pal::kUiDark[2], pal::kMetal[0], pal::kMetal[1]};
constexpr uint32_t kBrass[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
constexpr uint32_t kWax[] = {pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2], pal::kWhite};
// Cold to hot.
constexpr uint32_t kHeat[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2],
                              pal::kGold[1],     pal::kGold[2],     pal::kUiLight[2],
                              pal::kWhite};

// One tongue of flame rising from (x, base): `half` wide at its root, `height` tall, its tip
// swaying `sway` pixels aside. Hotter towards its root and its middle.
void flameTongue(rt::Image& img, double x, int base, double half, int height, double sway,
                 double hotness) {
  for (int y = base; y > base - height; --y) {
    double t = double(base - y) / height;  // 0 at the root
    double w = half * std::pow(1 - t, 0.75) * (t < 0.15 ? 0.7 + 2 * t : 1.0);
    double mid = x + sway * t * t;
    for (int px = int(mid - w) - 1; px <= int(mid + w) + 1; ++px) {
      double d = std::abs(px + 0.5 - mid) / std::max(0.5, w);
      if (d > 1) continue;
      double heat = hotness * (1 - t * 0.9) * (1 - 0.6 * d * d);
      int level = ditherLevel(static_cast<int>(std::clamp(heat, 0.0, 1.0) * 255),
                              static_cast<int>(std::size(kHeat)), px, y, 8);
      // Never paint a hotter pixel over a cooler tongue's core: keep whichever is hotter.
      uint32_t c = kHeat[level];
      uint32_t old = img.at(std::clamp(px, 0, img.w - 1), std::clamp(y, 0, img.h - 1));
      int oldLevel = -1;
      for (size_t i = 0; i < std::size(kHeat); ++i)
        if (old == kHeat[i]) oldLevel = static_cast<int>(i);
      if (oldLevel < level) setPixel(img, px, y, c);
    }
  }
}

// --- hearth ----------------------------------------------------------------------------------

constexpr int kFireX = 32, kFireBase = 41;

bool inOpening(int x, int y) {
  if (y < 19 || y > 41 || x < 17 || x > 46) return false;
  if (y >= 27) return true;
  double dx = (x + 0.5 - 32) / 15.0, dy = (y + 0.5 - 27) / 8.5;  // the round arch
  return dx * dx + dy * dy <= 1.0;
}

// Stones laid in courses, each lit on its own top left, the mortar dark between them. Those
// near the fire take the warm shades, as far as the flicker of this frame throws its light.
void masonry(rt::Image& img, const Cover& area, int frame) {
  const double reach = 21 + (hash2(frame, 0, 0x6A17u) % 5);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!area.on(x, y)) continue;
      int course = y / 6, sy = y % 6;
      int shift = static_cast<int>(hash2(course, 0, 0x57A1u) % 9);
      int col = (x + shift) / 10;
      int sx = (x + shift) % 10;
      int width = 10;
      uint32_t h = hash2(col, course, 0x57A2u);
      double l = 0.55 - 0.05 * sx - 0.06 * sy + 0.22 * ((h % 100) / 100.0 - 0.5) + 0.32;
      l += (valueNoise(x, y, {0x57A3u, 3, 1, 0, 16}) / 255.0 - 0.5) * 0.2;
      int i = litIndex(4, l, x, y, 6);
      if (sy == 0 || sx == 0)
        i = 0;  // mortar
      else if (sy == 1 || sx == 1)
        i = std::min(3, i + 1);
      else if (sy == 5 || sx == width - 1)
        i = std::max(1, i - 1);
      if (!area.on(x + 1, y) || !area.on(x, y + 1)) i = 0;
      double d = std::hypot(x + 0.5 - kFireX, (y + 0.5 - 34) * 1.3) / reach;
      double w = std::clamp((0.85 - d) / 0.35, 0.0, 1.0);
      bool warm = ditherLevel(static_cast<int>(w * 255), 2, x, y, 16) > 0;
      setPixel(img, x, y, warm ? kWarmStone[i] : kStoneRamp[i]);
    }
}

void paintFireplace(rt::Image& img, int frame) {
  // Its shadow on the floor, under the hearthstone's front edge.
  for (int x = 1; x < 64; ++x) {
    setPixel(img, x, 46, withAlpha(pal::kUiDark[0], 0x68));
    if (bayer4(x, 47) < 10) setPixel(img, x, 47, withAlpha(pal::kUiDark[0], 0x40));
  }
  Cover body(img.w, img.h);
  body.rect(12, 0, 40, 8, 0);  // the chimney breast above the mantel
  body.rect(3, 12, 58, 30, 0);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (inOpening(x, y)) body.set(x, y, -1);
  masonry(img, body, frame);

  // The hearthstone in front, a lit slab.
  Cover slab(img.w, img.h);
  slab.rect(0, 41, 64, 5, 0);
  shadeCover(
      img, slab, kStoneRamp,
      [](int x, int y, int) {
        return (y < 43 ? 0.9 : 0.5) - 0.004 * x +
               (valueNoise(x, y, {0x51ABu, 4, 1, 0, 16}) / 255.0 - 0.5) * 0.2;
      },
      6);
  // The mantel shelf: a beam of dark wood across the breast.
  Cover mantel(img.w, img.h);
  mantel.rect(0, 7, 64, 5, 0);
  shadeCover(
      img, mantel, kWood,
      [](int x, int y, int) {
        return (y < 9 ? 0.95 : 0.55) - 0.004 * x +
               (valueNoise(x * 4, y, {0x3A7Eu, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.3;
      },
      6);

  // The sooty firebox: dark at the back, lit red by the fire near the floor.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!inOpening(x, y)) continue;
      double d = std::hypot(x + 0.5 - kFireX, (y + 0.5 - kFireBase) * 1.6) / (13 + frame % 2);
      uint32_t c = pal::kUiDark[0];
      int lit = ditherLevel(static_cast<int>(std::clamp(1.2 - d, 0.0, 1.0) * 255), 4, x, y, 14);
      const uint32_t back[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kEarth[0], pal::kClothRed[0]};
      c = back[lit];
      if (!inOpening(x, y - 1)) c = pal::kUiDark[0];  // the arch's shadow
      setPixel(img, x, y, c);
    }
  // A rim of dressed stone round the arch.
  for (int y = 16; y < 42; ++y)
    for (int x = 14; x < 50; ++x) {
      if (inOpening(x, y)) continue;
      bool near = inOpening(x + 1, y) || inOpening(x - 1, y) || inOpening(x, y + 1) ||
                  inOpening(x + 2, y) || inOpening(x - 2, y) || inOpening(x, y + 2);
      if (!near) continue;
      bool inner = inOpening(x + 1, y) || inOpening(x - 1, y) || inOpening(x, y + 1);
      setPixel(img, x, y, inner ? (x < 32 ? pal::kStone[2] : pal::kStone[1]) : pal::kStone[3]);
    }

  // Two logs, crossed, their cut ends glowing.
  Cover logs(img.w, img.h);
  for (int i = 0; i < 16; ++i) {
    logs.ellipse(22 + i * 1.25, 38 + i * 0.22, 2.2, 2.2, 0);
    logs.ellipse(42 - i * 1.25, 38.5 + i * 0.22, 2.2, 2.2, 1);
  }
  shadeCover(
      img, logs, kWood,
      [](int x, int y, int) {
        return 0.6 - 0.12 * (y - 37) + (hash2(x, y, 0x1065u) % 100) / 100.0 * 0.2;
      },
      6);
  setPixel(img, 21, 38, pal::kClothRed[2]);
  setPixel(img, 21, 37, pal::kGold[2]);
  setPixel(img, 43, 38, pal::kClothRed[2]);
  setPixel(img, 43, 37, pal::kGold[2]);

  // Five tongues of flame, each of its own height and sway in every frame.
  const double xs[] = {25, 29, 32.5, 36, 39.5};
  const double halves[] = {2.6, 3.4, 4.2, 3.4, 2.6};
  const int heights[] = {9, 13, 17, 13, 9};
  for (int i = 0; i < 5; ++i) {
    uint32_t h = hash2(i, frame, 0xF1A3u);
    int height = heights[i] + static_cast<int>(h % 5) - 2;
    double sway = static_cast<int>((h >> 8) % 5) - 2.0;
    flameTongue(img, xs[i], kFireBase - 1, halves[i], height, sway, i == 2 ? 1.0 : 0.88);
  }
  // A few sparks above the flames.
  for (int i = 0; i < 3; ++i) {
    uint32_t h = hash2(i, frame, 0x5BA2u);
    int x = 24 + static_cast<int>(h % 17), y = 19 + static_cast<int>((h >> 8) % 6);
    if (inOpening(x, y)) setPixel(img, x, y, i == 0 ? pal::kGold[2] : pal::kClothRed[2]);
  }
}

// --- candle ----------------------------------------------------------------------------------

void paintCandleHolder(rt::Image& img) {
  groundShadow(img, 9, 22, 7, 2);
  Cover dish(img.w, img.h);
  dish.ellipse(8, 20.5, 6.5, 2.8, 0);
  shadeCover(
      img, dish, kBrass, [](int x, int y, int) { return 0.75 - 0.05 * (x - 2) - 0.1 * (y - 19); },
      8);
  for (int x = 4; x < 12; ++x) setPixel(img, x, 19, pal::kGold[0]);  // the bowl's inside
  // A ring handle on the right.
  const int ring[][2] = {{14, 18}, {15, 19}, {15, 20}, {14, 21}};
  for (const auto& p : ring) setPixel(img, p[0], p[1], pal::kGold[1]);

  Cover wax(img.w, img.h);
  wax.rect(6, 9, 4, 11, 0);
  wax.rect(5, 10, 1, 4, 1);  // a drip down its lit side
  shadeCover(
      img, wax, kWax,
      [](int x, int y, int part) {
        if (part == 1) return 0.9;
        return 0.95 - 0.2 * (x - 6) + (y == 9 ? 0.2 : 0);
      },
      6);
  setPixel(img, 7, 9, pal::kWhite);  // the pool of melted wax round the wick
  setPixel(img, 8, 9, pal::kUiLight[2]);
  setPixel(img, 8, 8, pal::kEarth[0]);  // wick

  // A small flame: a white core in a gold edge over an orange root.
  const char* flame[] = {
      "..a.", ".ab.", ".ab.", "abca", "acca", ".cc.", ".dd.",
  };
  const uint32_t colours[] = {pal::kGold[2], pal::kUiLight[2], pal::kWhite, pal::kGold[1]};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 4; ++c)
      if (flame[r][c] != '.') setPixel(img, 6 + c, 1 + r, colours[flame[r][c] - 'a']);
  glow(img, 8, 5, 7.5, pal::kGold[2], 0x70);
}

// --- lantern ---------------------------------------------------------------------------------

void paintStreetLantern(rt::Image& img, int frame) {
  groundShadow(img, 13, 62, 8, 2);
  enum Part { kBase, kPost, kCollar, kBracket, kPlate, kRoof, kCap };
  Cover iron(img.w, img.h);
  iron.rect(7, 58, 10, 5, kBase);
  iron.rect(8, 55, 8, 3, kBase);
  iron.rect(10, 25, 4, 30, kPost);
  iron.rect(9, 40, 6, 2, kCollar);
  iron.rect(8, 23, 8, 2, kBracket);
  iron.rect(6, 21, 12, 2, kPlate);
  for (int y = 5; y < 11; ++y) {  // a pyramid roof over the glass
    int half = 2 + (y - 5) * 5 / 5;
    iron.rect(12 - half - 1, y, 2 * half + 2, 1, kRoof);
  }
  iron.rect(10, 2, 4, 3, kCap);
  iron.rect(11, 0, 2, 2, kCap);
  shadeCover(
      img, iron, kIron,
      [&](int x, int y, int part) {
        double l = 0.72 - 0.06 * (x - 7);
        if (part == kRoof) l = 0.75 - 0.07 * (x - 5) + 0.04 * (10 - y);
        if (part == kPost && (y < 27 || (y > 41 && y < 44))) l -= 0.25;
        int below = iron.at(x, y + 1);
        if (below >= 0 && below != part) l = std::min(l, 0.15);
        return l;
      },
      6);

  // The glass, lit from the flame inside; each frame a little brighter or dimmer.
  const double bright[] = {0.0, 0.12, -0.1, 0.06};
  for (int y = 11; y < 21; ++y)
    for (int x = 7; x < 17; ++x) {
      if (x == 7 || x == 16) {  // the frame's side bars
        setPixel(img, x, y, x == 7 ? pal::kMetal[0] : pal::kUiDark[1]);
        continue;
      }
      double d = std::hypot(x + 0.5 - 12, (y + 0.5 - 16) * 1.2) / 6.5;
      double l = 0.85 - d + bright[frame % 4];
      const uint32_t glass[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2], pal::kUiLight[2]};
      setPixel(img, x, y, glass[ditherLevel(int(std::clamp(l, 0.0, 1.0) * 255), 4, x, y, 12)]);
    }
  for (int x = 8; x < 16; ++x) setPixel(img, x, 11, pal::kGold[0]);  // under the roof's rim
  // The flame: a white core, swaying and stretching a little from frame to frame.
  static const char* const kFlames[4][5] = {
      {".a..", ".ba.", ".bb.", "bccb", ".cc."},
      {"..a.", ".ab.", ".bb.", "bccb", ".cc."},
      {"....", ".a..", ".bb.", "bccb", ".cc."},
      {".a..", ".a..", ".bb.", "bccb", ".cc."},
  };
  const uint32_t flame[] = {pal::kClothRed[2], pal::kUiLight[2], pal::kWhite};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) {
      char ch = kFlames[frame % 4][r][c];
      if (ch != '.') setPixel(img, 10 + c, 14 + r, flame[ch - 'a']);
    }
  const double radius[] = {11.5, 12, 10.8, 11.8};
  const int alpha[] = {0x58, 0x66, 0x4A, 0x60};
  glow(img, 12, 16, radius[frame % 4], pal::kGold[2], alpha[frame % 4]);
}

}  // namespace

void paintHearth(rt::Image& img, int frame) { paintFireplace(img, frame); }

void paintCandle(rt::Image& img) { paintCandleHolder(img); }

void paintLantern(rt::Image& img, int frame) { paintStreetLantern(img, frame); }

}  // namespace art::props
