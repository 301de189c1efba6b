// The props of towns and the open land: rocks and boulders, the town sign, stone columns.
#include <algorithm>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::props {

namespace {

constexpr uint32_t kRockGrey[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3]};
constexpr uint32_t kRockSand[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2],
                                  pal::kSand[3]};
constexpr uint32_t kMoss[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                              pal::kFoliage[3]};
constexpr uint32_t kSnow[] = {pal::kMetal[1], pal::kMetal[2], pal::kMetal[3], pal::kWhite};
constexpr uint32_t kBoard[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2],
                               pal::kSand[3]};
constexpr uint32_t kMarble[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3],
                                pal::kMetal[3]};

// --- rocks -----------------------------------------------------------------------------------

// A stone whose outline is a polygon of a few irregular facets rather than a smooth ellipse.
struct Boulder {
  double cx, cy, rx, ry;
  uint32_t seed;
  int facets;
};

double facetRadius(const Boulder& b, double angle) {
  double s = (angle + kPi) / (2 * kPi) * b.facets;
  int i = static_cast<int>(std::floor(s)) % b.facets;
  double f = s - std::floor(s);
  auto r = [&](int k) { return 0.84 + 0.16 * (hash2(k % b.facets, 0, b.seed) % 100) / 100.0; };
  return r(i) + (r(i + 1) - r(i)) * f;
}

void addBoulder(Cover& c, const Boulder& b, int part) {
  for (int y = int(b.cy - b.ry) - 1; y <= int(b.cy + b.ry) + 1; ++y)
    for (int x = int(b.cx - b.rx) - 1; x <= int(b.cx + b.rx) + 1; ++x) {
      double dx = (x + 0.5 - b.cx) / b.rx, dy = (y + 0.5 - b.cy) / b.ry;
      double r = facetRadius(b, std::atan2(dy, dx));
      if (dx * dx + dy * dy <= r * r) c.set(x, y, part);
    }
}

// Lit from the top left, with a flat, bright top and each facet a little apart from the next.
double boulderLight(const Boulder& b, int x, int y) {
  double dx = (x + 0.5 - b.cx) / b.rx, dy = (y + 0.5 - b.cy) / b.ry;
  double a = std::atan2(dy, dx);
  int facet = static_cast<int>(std::floor((a + kPi) / (2 * kPi) * b.facets));
  double l = 0.6 - 0.34 * (dx * 0.6 + dy * 0.8) - 0.12 * std::max(0.0, dy);
  l += ((hash2(facet, 1, b.seed) % 100) / 100.0 - 0.5) * 0.16;
  l += (valueNoise(x, y, {b.seed, 4, 2, 0, 16}) / 255.0 - 0.5) * 0.3;
  return l;
}

void paintRockLook(rt::Image& img, int look) {
  const bool sandstone = look == 2;
  const Boulder big{15.5, sandstone ? 23.5 : 21.5, 12.5, sandstone ? 8.0 : 10.0, 0xB01Du + look, 9};
  const Boulder small{24.5, 27.5, 5.5, 4.5, 0xB01Eu + look, 6};
  const Boulder pebble{6, 28.5, 4, 3, 0xB01Fu + look, 5};
  const Boulder* stones[] = {&big, &small, &pebble};
  Cover c(img.w, img.h);
  addBoulder(c, big, 0);
  addBoulder(c, small, 1);
  addBoulder(c, pebble, 2);
  std::span<const uint32_t> ramp =
      sandstone ? std::span<const uint32_t>(kRockSand) : std::span<const uint32_t>(kRockGrey);
  shadeCover(
      img, c, ramp,
      [&](int x, int y, int part) {
        const Boulder& b = *stones[part];
        double l = boulderLight(b, x, y);
        if (sandstone) {  // layers of the sediment: a shaded seam every few rows
          int wave = static_cast<int>(std::lround(std::sin(x * 0.45 + part) * 0.8));
          if ((y + wave) % 4 == 0) l -= 0.3;
        }
        // The small stones in front: a dark edge on the big one where they meet, and its shade.
        if (part == 0 && c.at(x, y + 1) > 0) l = 0;
        if (part == 0 && (c.at(x + 1, y + 1) > 0 || c.at(x + 2, y + 2) > 0)) l -= 0.3;
        return l;
      },
      sandstone ? 6 : 8);

  if (!sandstone) {  // a crack running down from the top
    int x = 12, y = 12;
    for (int i = 0; i < 7; ++i) {
      if (c.at(x, y) == 0) setPixel(img, x, y, ramp[0]);
      if (c.at(x - 1, y) == 0 && i % 2 == 0) setPixel(img, x - 1, y, ramp[ramp.size() - 1]);
      x += (hash2(i, look, 0xC4A2u) % 3 == 0) ? 0 : 1;
      ++y;
    }
  }
  if (look == 1 || look == 3) {
    // Moss or snow settles on the upper faces: above a ragged line that falls to the right.
    Cover cap(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        int part = c.at(x, y);
        if (part < 0) continue;
        const Boulder& b = *stones[part];
        double dy = (y + 0.5 - b.cy) / b.ry, dx = (x + 0.5 - b.cx) / b.rx;
        double n = valueNoise(x, y, {0x3055u + look, 3, 1, 0, 16}) / 255.0;
        double edge = look == 3 ? -0.15 : -0.3 - 0.4 * dx;
        if (dy < edge + (n - 0.5) * 0.5) cap.set(x, y, part);
      }
    shadeCover(
        img, cap, look == 3 ? std::span<const uint32_t>(kSnow) : std::span<const uint32_t>(kMoss),
        [&](int x, int y, int p) {
          const Boulder& b = *stones[p];
          double l = 0.75 - 0.3 * ((x + 0.5 - b.cx) / b.rx) * 0.6;
          if (!cap.on(x, y + 1) && c.on(x, y + 1)) l -= 0.35;  // the cap's rim over bare stone
          return l + (valueNoise(x, y, {0x3056u, 2, 1, 0, 16}) / 255.0 - 0.5) * 0.35;
        },
        8);
    // Where the cap ends on bare stone it needs no dark outline, only a shaded lip.
    std::span<const uint32_t> capRamp =
        look == 3 ? std::span<const uint32_t>(kSnow) : std::span<const uint32_t>(kMoss);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (cap.on(x, y) && c.on(x + 1, y) && c.on(x, y + 1) &&
            (!cap.on(x, y + 1) || !cap.on(x + 1, y)))
          setPixel(img, x, y, capRamp[1]);
  }
  if (look == 1) {  // tufts of grass at its foot
    const int tufts[][2] = {{2, 29}, {12, 30}, {19, 30}, {30, 29}};
    for (const auto& t : tufts) {
      setPixel(img, t[0], t[1], pal::kFoliage[3]);
      setPixel(img, t[0] + 1, t[1] + 1, pal::kFoliage[1]);
      setPixel(img, t[0] - 1, t[1] + 1, pal::kFoliage[2]);
      setPixel(img, t[0], t[1] + 1, pal::kFoliage[1]);
    }
  }
}

// --- sign ------------------------------------------------------------------------------------

void paintSignBoard(rt::Image& img) {
  groundShadow(img, 25, 46, 19, 3);
  Cover posts(img.w, img.h);
  posts.rect(9, 24, 4, 23, 0);
  posts.rect(35, 24, 4, 23, 1);
  shadeCover(
      img, posts, kWood,
      [&](int x, int y, int part) {
        int x0 = part ? 35 : 9;
        double l = 0.75 - 0.2 * (x - x0) +
                   (valueNoise(x * 4, y, {0x5105u, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.3;
        return y < 31 ? l - 0.35 : l;  // in the board's shadow
      },
      6);

  // The frame, then the planks inside it; the name is written across their middle.
  Cover frame(img.w, img.h);
  frame.rect(1, 7, 46, 24, 0);
  frame.rect(0, 5, 48, 3, 1);  // the top rail, a little wider
  shadeCover(
      img, frame, kWood,
      [&](int x, int y, int part) {
        if (part == 1) return y == 5 ? 0.95 : 0.6 - 0.004 * x;
        return 0.62 - 0.006 * x - 0.008 * (y - 7) +
               (valueNoise(x * 4, y, {0x5106u, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.3;
      },
      6);
  Cover planks(img.w, img.h);
  for (int p = 0; p < 3; ++p) planks.rect(4, 10 + p * 6, 40, 6, p);
  shadeCover(
      img, planks, kBoard,
      [&](int x, int y, int p) {
        int top = 10 + p * 6;
        double l = 0.8 - 0.0035 * x - 0.004 * (y - 10);
        if (y == top) l += 0.12;
        if (y == top + 5 && p < 2) return 0.4;  // the seam between two planks
        l += (valueNoise(x, y * 6, {0x5107u + p, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.3;  // the grain
        return std::max(l, 0.5);  // never so dark that the name written on it is lost
      },
      7);
  // The inner edge of the frame casts a little shadow over the planks' top and left.
  for (int x = 4; x < 44; ++x) setPixel(img, x, 10, kBoard[1]);
  for (int y = 10; y < 28; ++y) setPixel(img, 4, y, kBoard[1]);
  // Nails at the corners.
  const int nails[][2] = {{3, 9}, {44, 9}, {3, 28}, {44, 28}};
  for (const auto& n : nails) {
    setPixel(img, n[0], n[1], pal::kMetal[2]);
    setPixel(img, n[0] + 1, n[1], pal::kMetal[0]);
  }
  // Grass around the posts' feet.
  const int tufts[][2] = {{7, 45}, {13, 46}, {33, 45}, {39, 46}};
  for (const auto& t : tufts) {
    setPixel(img, t[0], t[1], pal::kFoliage[3]);
    setPixel(img, t[0] + 1, t[1] + 1, pal::kFoliage[1]);
    setPixel(img, t[0] - 1, t[1] + 1, pal::kFoliage[2]);
  }
}

// --- column ----------------------------------------------------------------------------------

void paintStoneColumn(rt::Image& img) {
  groundShadow(img, 18, 62, 15, 3);
  enum Part { kPlinth, kStep, kShaft, kEchinus, kAbacus };
  Cover c(img.w, img.h);
  c.rect(2, 56, 28, 7, kPlinth);
  c.rect(4, 51, 24, 5, kStep);
  for (int y = 15; y < 51; ++y) {
    // A slight swell in the middle of the shaft, as the old builders made them.
    int swell = (y > 24 && y < 42) ? 1 : 0;
    c.rect(8 - swell, y, 16 + 2 * swell, 1, kShaft);
  }
  for (int y = 10; y < 15; ++y) {
    int w = 20 - (y - 10);  // the echinus narrows down into the shaft
    c.rect(16 - w / 2, y, w, 1, kEchinus);
  }
  c.rect(4, 4, 24, 6, kAbacus);
  auto light = [&](int x, int y, int part) {
    double u = 0;
    double l = 0.6;
    switch (part) {
      case kShaft: {
        u = (x + 0.5 - 16) / 8.5;
        l = 0.72 - 0.5 * u - 0.25 * u * u;
        if ((x - 9) % 3 == 2 && x > 8 && x < 23) l -= 0.28;  // the flutes
        break;
      }
      case kPlinth:
      case kStep:
      case kAbacus: {
        int top = part == kPlinth ? 56 : part == kStep ? 51 : 4;
        l = y - top < 2 ? 0.95 : 0.58 - 0.012 * x;  // a lit top face over a shaded front
        break;
      }
      default: l = 0.62 - 0.02 * (x - 6) + (y == 10 ? 0.25 : 0); break;
    }
    int below = c.at(x, y + 1);
    if (below >= 0 && below != part && part != kShaft) l = std::min(l, 0.1);
    if (part == kShaft && c.at(x, y - 1) == kEchinus) l -= 0.35;  // under the capital's lip
    if (part == kShaft && c.at(x, y + 1) == kStep) l -= 0.15;
    return l + (valueNoise(x, y, {0xC01Au, 4, 2, 0, 16}) / 255.0 - 0.5) * 0.16;
  };
  shadeCover(img, c, kMarble, light, 6);
  // Weathering: a crack in the shaft and a chipped corner of the abacus.
  const int crack[][2] = {{19, 26}, {19, 27}, {20, 28}, {20, 29}, {19, 30}, {20, 31}};
  for (const auto& p : crack) setPixel(img, p[0], p[1], kMarble[1]);
  setPixel(img, 27, 4, pal::kTransparent);
  setPixel(img, 26, 4, kMarble[0]);
  setPixel(img, 27, 5, kMarble[0]);
  // Moss creeping up from the ground at the foot.
  const int moss[][2] = {{3, 61}, {4, 60}, {5, 61}, {4, 61}, {6, 62}, {27, 62}, {28, 61}};
  for (const auto& p : moss)
    setPixel(img, p[0], p[1], (p[0] + p[1]) % 2 ? pal::kFoliage[1] : pal::kFoliage[2]);
}

}  // namespace

void paintRock(rt::Image& img, int look) {
  groundShadow(img, 17, 30, 14, 3);
  paintRockLook(img, std::clamp(look, 0, kRockLooks - 1));
}

void paintSign(rt::Image& img) { paintSignBoard(img); }

void paintColumn(rt::Image& img) { paintStoneColumn(img); }

}  // namespace art::props
