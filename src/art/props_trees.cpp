// The trees: one look per biome for the tree of one cell, and the wide old tree.
//
// A leafy crown is a stack of clumps, drawn back to front: each one is lit on its own top left,
// the whole crown darkens towards its bottom right, and a clump in front shades the clump behind
// it just under its lower edge. That is what makes a crown read as bunches of leaves instead of
// one green ball.
#include <algorithm>
#include <cmath>
#include <span>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::props {

namespace {

// The origin of spr_arbol_1 and of spr_arbol_20.
constexpr int kTreeX = 24, kTreeBase = 76;
constexpr int kWideX = 80, kWideBase = 106;

struct Clump {
  double cx, cy, rx, ry;
};

// --- colours ---------------------------------------------------------------------------------

// Dark to light; the first shade is the outline.
constexpr uint32_t kLeafTemperate[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                       pal::kFoliage[3]};
constexpr uint32_t kNeedles[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                 pal::kClothGreen[2]};
constexpr uint32_t kLeafJungle[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                    pal::kFoliage[2], pal::kFoliage[3]};
constexpr uint32_t kLeafMisty[] = {pal::kStone[0], pal::kClothGreen[0], pal::kMetal[0],
                                   pal::kMetal[1], pal::kMetal[2]};
constexpr uint32_t kLeafMystic[] = {pal::kUiDark[1], pal::kClothPurple[0], pal::kClothPurple[1],
                                    pal::kClothPurple[2]};
constexpr uint32_t kFrond[] = {pal::kFoliage[0], pal::kClothGreen[1], pal::kFoliage[2],
                               pal::kFoliage[3]};
constexpr uint32_t kBark[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
constexpr uint32_t kBarkDark[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1]};
constexpr uint32_t kPalmBark[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kEarth[3],
                                  pal::kSand[1]};
constexpr uint32_t kCoconut[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};

double noise01(int x, int y, uint32_t seed, int cell) {
  return valueNoise(x, y, {seed, cell, 2, 0, 16}) / 255.0;
}

// --- crowns ----------------------------------------------------------------------------------

// The clumps, back to front; a clump's rim bites in where a fine noise is low, so the edge
// is a run of small leafy scallops.
Cover crownCover(int w, int h, std::span<const Clump> clumps, uint32_t seed, double rag) {
  Cover c(w, h);
  for (size_t k = 0; k < clumps.size(); ++k) {
    const Clump& cl = clumps[k];
    for (int y = int(std::floor(cl.cy - cl.ry)); y <= int(std::ceil(cl.cy + cl.ry)); ++y)
      for (int x = int(std::floor(cl.cx - cl.rx)); x <= int(std::ceil(cl.cx + cl.rx)); ++x) {
        double dx = (x + 0.5 - cl.cx) / cl.rx, dy = (y + 0.5 - cl.cy) / cl.ry;
        double d = dx * dx + dy * dy;
        if (d > 1.0) continue;
        double n = valueNoise(x, y, {seed + uint32_t(k) * 31u, 3, 1, 0, 16}) / 255.0;
        if (d > 1.0 - rag * (1.0 - n)) continue;
        c.set(x, y, static_cast<int>(k));
      }
  }
  return c;
}

struct Bounds {
  double x0, y0, x1, y1;
};

Bounds boundsOf(std::span<const Clump> clumps) {
  Bounds b{1e9, 1e9, -1e9, -1e9};
  for (const Clump& c : clumps) {
    b.x0 = std::min(b.x0, c.cx - c.rx);
    b.y0 = std::min(b.y0, c.cy - c.ry);
    b.x1 = std::max(b.x1, c.cx + c.rx);
    b.y1 = std::max(b.y1, c.cy + c.ry);
  }
  return b;
}

void paintCrown(rt::Image& img, const Cover& cover, std::span<const Clump> clumps,
                std::span<const uint32_t> ramp, uint32_t seed) {
  const Bounds b = boundsOf(clumps);
  auto light = [&](int x, int y, int k) {
    const Clump& cl = clumps[k];
    double nx = (x + 0.5 - cl.cx) / cl.rx, ny = (y + 0.5 - cl.cy) / cl.ry;
    double gx = 2 * (x - b.x0) / (b.x1 - b.x0) - 1, gy = 2 * (y - b.y0) / (b.y1 - b.y0) - 1;
    double l = 0.56 - 0.3 * (nx * 0.55 + ny * 0.85) - 0.2 * (gx * 0.45 + gy * 0.9);
    l += (noise01(x, y, seed ^ 0x1EAFu, 3) - 0.5) * 0.5;  // bunches of leaves
    // Under the lower edge of a clump in front, the clump behind is in its shade...
    int above = cover.at(x, y - 1), above2 = cover.at(x - 1, y - 2);
    if (above > k || above2 > k) l -= 0.38;
    // ...and that edge itself is a dark rim, the top-left one a lit rim.
    int below = cover.at(x, y + 1);
    if (below >= 0 && below < k) l = std::min(l, 0.12);
    int up = cover.at(x, y - 1), left = cover.at(x - 1, y);
    if ((up >= 0 && up < k) || (left >= 0 && left < k)) l += 0.25;
    return l;
  };
  shadeCover(img, cover, ramp, light, 9);
}

// --- trunks ----------------------------------------------------------------------------------

struct Trunk {
  double cx;
  int base, top;
  double halfBase, halfTop;
  double lean;  // how far the top stands right of the foot
};

// Tapering from the foot to where it vanishes into the crown, with a root flare at the foot
// and vertical bark grooves; the crown casts its shade on the top of what shows.
void paintTrunk(rt::Image& img, const Trunk& t, std::span<const uint32_t> bark, const Cover* crown,
                uint32_t seed) {
  Cover c(img.w, img.h);
  std::vector<double> mid(img.h, t.cx), half(img.h, 1);
  for (int y = std::max(0, t.top); y < t.base && y < img.h; ++y) {
    double v = double(t.base - 1 - y) / std::max(1, t.base - 1 - t.top);  // 0 at the foot
    int fromFoot = t.base - 1 - y;
    half[y] = t.halfTop + (t.halfBase - t.halfTop) * (1 - v) * (1 - v) +
              (fromFoot < 4 ? (4 - fromFoot) * 0.7 : 0);
    mid[y] = t.cx + t.lean * v * v;
    for (int x = int(mid[y] - half[y]) - 1; x <= int(mid[y] + half[y]) + 1; ++x)
      if (std::abs(x + 0.5 - mid[y]) <= half[y]) c.set(x, y, 0);
  }
  auto light = [&](int x, int y, int) {
    double u = (x + 0.5 - mid[y]) / half[y];
    double l = 0.7 - 0.45 * u;
    l += (valueNoise(x * 5, y, {seed, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.55;
    if (crown)
      for (int s = 1; s <= 4; ++s)
        if (crown->on(x, y - s)) l -= 0.45 - s * 0.06;
    return l;
  };
  shadeCover(img, c, bark, light, 8);
}

// --- long leaves -----------------------------------------------------------------------------

// A long leaf arching out from (x, y): palm fronds and the broad leaves of the jungle. Its
// lower edge is cut into leaflets `teeth` pixels apart (0 for a whole leaf).
struct Leaf {
  double x, y;
  double angle;  // degrees, 0 to the right, 90 straight down
  double length, width, droop;
  double teeth;
};

// Marks the leaf as parts 2 * part (the side facing the sky) and 2 * part + 1 (the other).
void addLeaf(Cover& c, const Leaf& f, int part) {
  const double a = f.angle * kPi / 180, dx = std::cos(a), dy = std::sin(a);
  const int n = static_cast<int>(f.length * 3) + 2;
  std::vector<double> px(n + 1), py(n + 1);
  for (int i = 0; i <= n; ++i) {
    double s = double(i) / n;
    px[i] = f.x + dx * f.length * s;
    py[i] = f.y + dy * f.length * s + f.droop * f.length * s * s;
  }
  const double reach = f.width + 1;
  int x0 = int(*std::min_element(px.begin(), px.end()) - reach) - 1;
  int x1 = int(*std::max_element(px.begin(), px.end()) + reach) + 1;
  int y0 = int(*std::min_element(py.begin(), py.end()) - reach) - 1;
  int y1 = int(*std::max_element(py.begin(), py.end()) + reach) + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double cx = x + 0.5, cy = y + 0.5, best = 1e9;
      int at = 0;
      for (int i = 0; i <= n; ++i) {
        double d = (cx - px[i]) * (cx - px[i]) + (cy - py[i]) * (cy - py[i]);
        if (d < best) best = d, at = i;
      }
      double s = double(at) / n;
      if (s <= 0.02 || s >= 0.99) continue;
      int i0 = std::max(0, at - 1), i1 = std::min(n, at + 1);
      double tx = px[i1] - px[i0], ty = py[i1] - py[i0], tl = std::hypot(tx, ty);
      double nx = -ty / tl, ny = tx / tl;  // the normal on one side
      double side = (cx - px[at]) * nx + (cy - py[at]) * ny;
      bool up = (side < 0) == (ny > 0);  // on the side whose normal points up
      double w = f.width * std::pow(std::sin(kPi * std::min(1.0, s * 1.05)), 0.7);
      if (f.teeth > 0) {
        // A saw of leaflets, each leaning back to the tip; the upper edge a gentler one.
        double saw = std::fmod(s * f.length / f.teeth, 1.0);
        w *= up ? 0.9 + 0.1 * saw : 0.68 + 0.32 * saw;
      }
      if (std::sqrt(best) > w + 0.35) continue;
      c.set(x, y, part * 2 + (up ? 0 : 1));
    }
}

// The sunny side lit, the other in shade, the tip in the light; a leaf in front shades the
// edge of the one behind it.
LightFn leafLight(const Cover& c, uint32_t seed) {
  return [&c, seed](int x, int y, int p) {
    double l = (p % 2 == 0 ? 0.82 : 0.45) - 0.004 * (y + x);
    int below = c.at(x, y + 1);
    if (below >= 0 && below / 2 < p / 2) l = std::min(l, 0.1);
    int above = c.at(x, y - 1);
    if (above >= 0 && above / 2 > p / 2) l -= 0.3;
    if (p % 2 == 0 && below == p + 1) l += 0.2;  // the midrib
    return l + (noise01(x, y, seed, 2) - 0.5) * 0.3;
  };
}

// --- trees with leafy crowns -----------------------------------------------------------------

void leafyTree(rt::Image& img, std::span<const Clump> clumps, std::span<const uint32_t> leaves,
               std::span<const uint32_t> bark, const Trunk& trunk, uint32_t seed, double rag) {
  Cover crown = crownCover(img.w, img.h, clumps, seed, rag);
  paintTrunk(img, trunk, bark, &crown, seed + 7);
  paintCrown(img, crown, clumps, leaves, seed);
}

// A short branch stub showing through a gap in the crown, so the tree is not all leaves.
void branch(rt::Image& img, int x0, int y0, int x1, int y1, std::span<const uint32_t> bark) {
  line(img, x0, y0, x1, y1, bark[1]);
  line(img, x0, y0 + 1, x1, y1 + 1, bark[0]);
}

void broadleaf(rt::Image& img) {
  static constexpr Clump kClumps[] = {
      {24, 30, 21, 21}, {23, 12, 12, 10}, {12, 22, 10, 10}, {35, 20, 11, 10}, {25, 30, 10, 9},
      {9, 37, 8, 9},    {39, 36, 8, 9},   {17, 44, 11, 8},  {32, 45, 10, 8},
  };
  leafyTree(img, kClumps, kLeafTemperate, kBark, {24, kTreeBase, 44, 4.2, 3.0, 0}, 0xB0A1u, 0.3);
}

void misty(rt::Image& img) {
  // A weeping tree: a low dome with curtains of leaves hanging from it, as if dripping with
  // the fog. The strands come first, so the dome's lower edge shades their tops.
  static constexpr Clump kClumps[] = {
      {24, 22, 20, 16},  {5, 36, 2.6, 12},  {43, 35, 2.6, 12}, {9, 40, 2.8, 13},  {39, 41, 2.8, 13},
      {14, 43, 2.8, 12}, {34, 43, 2.8, 12}, {19, 40, 2.6, 10}, {29, 41, 2.6, 10}, {24, 12, 11, 8},
      {13, 20, 10, 9},   {35, 19, 10, 9},   {24, 26, 12, 8},   {10, 30, 7, 6},    {38, 29, 7, 6},
  };
  leafyTree(img, kClumps, kLeafMisty, kBarkDark, {24, kTreeBase, 40, 3.8, 2.6, 0}, 0xB27Au, 0.3);
}

void mystic(rt::Image& img) {
  // A broad, low crown over a trunk that twists as it rises.
  static constexpr Clump kClumps[] = {
      {24, 25, 22, 17}, {24, 11, 12, 8}, {12, 19, 10, 9}, {36, 17, 10, 9}, {24, 26, 11, 9},
      {7, 30, 7, 8},    {41, 29, 6, 8},  {17, 36, 11, 8}, {32, 36, 10, 8},
  };
  Cover crown = crownCover(img.w, img.h, kClumps, 0x3751u, 0.3);
  paintTrunk(img, {22, kTreeBase, 36, 4.0, 2.6, 5}, kBarkDark, &crown, 0x3752u);
  paintCrown(img, crown, kClumps, kLeafMystic, 0x3751u);
  // Motes of light drifting about the leaves.
  const int motes[][2] = {{9, 14}, {40, 9}, {30, 24}, {15, 30}, {36, 42}, {5, 42}, {22, 6}};
  for (const auto& m : motes) {
    setPixel(img, m[0], m[1], pal::kMagic[2]);
    if ((m[0] + m[1]) % 3 == 0) {
      setPixel(img, m[0] - 1, m[1], pal::kMagic[1]);
      setPixel(img, m[0] + 1, m[1], pal::kMagic[1]);
      setPixel(img, m[0], m[1] - 1, pal::kMagic[1]);
      setPixel(img, m[0], m[1] + 1, pal::kMagic[1]);
    }
  }
}

// Vines hang from the crown's lower edge, a leaf every few pixels on alternate sides.
void vines(rt::Image& img, const Cover& crown, std::span<const int> columns, int length,
           uint32_t seed) {
  for (size_t i = 0; i < columns.size(); ++i) {
    int x = columns[i], y = crown.h() - 1;
    while (y > 0 && !crown.on(x, y)) --y;
    if (y <= 0) continue;
    int len = length / 2 + static_cast<int>(hash2(int(i), 0, seed) % (length / 2 + 1));
    for (int j = 0; j < len; ++j) {
      int vx = x + static_cast<int>(std::lround(std::sin((j + i * 3) * 0.5) * 0.8));
      setPixel(img, vx, y + j, j % 4 == 3 ? pal::kFoliage[2] : pal::kFoliage[1]);
      if (j % 4 == 1) setPixel(img, vx + ((j / 4) % 2 ? 1 : -1), y + j, pal::kFoliage[3]);
    }
    setPixel(img, x, y + len, pal::kFoliage[0]);
  }
}

// A few blossoms on the sunny side of the crown.
void blossoms(rt::Image& img, const Cover& crown, std::span<const int> spots) {
  for (size_t i = 0; i + 1 < spots.size(); i += 2) {
    int x = spots[i], y = spots[i + 1];
    if (!crown.on(x, y) || !crown.on(x - 1, y) || !crown.on(x + 1, y) || !crown.on(x, y + 1))
      continue;
    uint32_t petal = (i / 2) % 3 == 1 ? pal::kGold[2] : pal::kClothRed[2];
    setPixel(img, x, y - 1, petal);
    setPixel(img, x - 1, y, petal);
    setPixel(img, x + 1, y, petal);
    setPixel(img, x, y + 1, pal::kClothRed[1]);
    setPixel(img, x, y, pal::kGold[2]);
  }
}

void jungle(rt::Image& img) {
  // An umbrella of big leaves held high on a slim trunk, broad leaves drooping at its rim.
  static constexpr Clump kClumps[] = {
      {24, 22, 22, 14}, {6, 31, 5, 8},  {42, 30, 5, 8}, {24, 12, 13, 8}, {11, 21, 10, 8},
      {37, 20, 10, 8},  {14, 36, 5, 7}, {34, 37, 5, 7}, {18, 28, 11, 8}, {31, 28, 11, 8},
  };
  Cover crown = crownCover(img.w, img.h, kClumps, 0x5E1Au, 0.26);
  paintTrunk(img, {23, kTreeBase, 30, 3.6, 2.2, 2}, kBark, &crown, 0x5E1Bu);
  branch(img, 24, 42, 17, 36, kBark);
  paintCrown(img, crown, kClumps, kLeafJungle, 0x5E1Au);
  // Broad leaves hanging out of the crown's rim, some split like the big jungle leaves.
  const Leaf broad[] = {
      {11, 29, 145, 7, 3.2, 0.6, 0},    {37, 28, 35, 7, 3.2, 0.6, 0},
      {14, 33, 120, 11, 3.4, 0.4, 3.2}, {34, 34, 60, 11, 3.4, 0.4, 3.2},
      {24, 35, 92, 9, 3.2, 0.2, 0},     {8, 21, 165, 3, 2.6, 1.2, 0},
      {40, 20, 15, 3, 2.6, 1.2, 0},
  };
  Cover leaves(img.w, img.h);
  for (size_t i = 0; i < std::size(broad); ++i) addLeaf(leaves, broad[i], static_cast<int>(i));
  shadeCover(img, leaves, kLeafJungle, leafLight(leaves, 0x5E1Cu), 8);
  const int vineColumns[] = {8, 15, 30, 39};
  vines(img, crown, vineColumns, 12, 0x7111u);
  const int flowers[] = {14, 16, 29, 10, 36, 22, 20, 27};
  blossoms(img, crown, flowers);
}

// --- conifers --------------------------------------------------------------------------------

// A pine of drooping tiers, each wider than the one above and in its shade. Snow, when there
// is some, lies along the upper edge of every tier.
void pine(rt::Image& img, bool snowy) {
  constexpr int kTiers = 5, kTop = 3;
  struct Tier {
    int y0, y1;
    double wide;
  };
  Tier tiers[kTiers];
  for (int k = 0; k < kTiers; ++k) tiers[k] = {kTop + k * 11, kTop + 17 + k * 11, 6.0 + 4.1 * k};
  const uint32_t seed = snowy ? 0x5107u : 0x5106u;
  Cover c(img.w, img.h);
  for (int k = kTiers - 1; k >= 0; --k) {  // the upper tiers hang over the lower ones
    const Tier& t = tiers[k];
    for (int y = t.y0; y <= t.y1; ++y) {
      double v = double(y - t.y0) / (t.y1 - t.y0);
      for (int x = 0; x < img.w; ++x) {
        double dx = std::abs(x + 0.5 - kTreeX);
        if (dx > t.wide * (0.12 + 0.88 * v)) continue;
        // The branch tips droop: the outer part of the tier's lower edge hangs lower.
        int tooth = static_cast<int>(hash2(x / 2, k, seed) % 3);
        int hang = static_cast<int>(4 * dx / t.wide);
        if (y > t.y1 - 4 + hang - tooth) continue;
        c.set(x, y, k);
      }
    }
  }
  paintTrunk(img, {24, kTreeBase, 60, 3.0, 2.2, 0}, kBark, &c, seed + 1);
  auto light = [&](int x, int y, int k) {
    double u = (x + 0.5 - kTreeX) / tiers[k].wide;
    double v = double(y - tiers[k].y0) / (tiers[k].y1 - tiers[k].y0);
    double l = 0.62 - 0.42 * u + 0.12 * v - 0.06 * k;
    l += (valueNoise(x * 3, y * 2, {seed, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.4;  // needles
    int above = c.at(x, y - 1), above2 = c.at(x, y - 2), above3 = c.at(x, y - 3);
    if ((above >= 0 && above < k) || (above2 >= 0 && above2 < k))
      l -= 0.45;
    else if (above3 >= 0 && above3 < k && bayer4(x, y) < 8)
      l -= 0.3;
    return l;
  };
  shadeCover(img, c, kNeedles, light, 9);
  if (!snowy) return;
  for (int y = img.h - 1; y >= 0; --y)
    for (int x = 0; x < img.w; ++x) {
      int k = c.at(x, y);
      if (k < 0 || c.at(x, y - 1) == k) continue;
      // (x, y) is the top of tier k's visible surface: lay a cap of snow down from it.
      bool under = c.on(x, y - 1);  // in the shade of the tier above
      double u = (x + 0.5 - kTreeX) / tiers[k].wide;
      bool shaded = under || u > 0.35;
      int depth = 3 + static_cast<int>(hash2(x, k, 0x5A0Au) % 2) - (u > 0.6 ? 1 : 0);
      for (int j = 0; j < depth && c.at(x, y + j) == k; ++j) {
        uint32_t col = j == 0           ? (shaded ? pal::kMetal[2] : pal::kMetal[3])
                       : j + 1 == depth ? (shaded ? pal::kMetal[1] : pal::kMetal[2])
                                        : (shaded ? pal::kMetal[3] : pal::kWhite);
        if (!c.on(x + 1, y + j) && j > 0) col = pal::kMetal[1];
        setPixel(img, x, y + j, col);
      }
    }
}

// --- palm ------------------------------------------------------------------------------------

void palm(rt::Image& img) {
  const double topX = 26.5, topY = 24;
  // Back to front: the fronds reaching up and away, then those hanging towards the viewer.
  const Leaf fronds[] = {
      {topX, topY, -118, 15, 4.2, 0.3, 3.4}, {topX, topY, -64, 16, 4.2, 0.3, 3.4},
      {topX, topY, 194, 20, 4.6, 0.55, 3.4}, {topX, topY, -14, 18, 4.6, 0.55, 3.4},
      {topX, topY, 150, 19, 4.6, 0.8, 3.4},  {topX, topY, 32, 18, 4.6, 0.8, 3.4},
      {topX, topY, 112, 14, 4.0, 0.7, 3.2},  {topX, topY, 70, 14, 4.0, 0.7, 3.2},
  };
  Cover back(img.w, img.h), front(img.w, img.h);
  for (int i = 0; i < 4; ++i) addLeaf(back, fronds[i], i);
  for (int i = 4; i < 8; ++i) addLeaf(front, fronds[i], i);
  Cover nuts(img.w, img.h);
  const double nx[] = {23.5, 29, 26}, ny[] = {27, 27.5, 29.5};
  for (int i = 0; i < 3; ++i) nuts.ellipse(nx[i], ny[i], 2.4, 2.4, i);

  // The trunk bends as it rises; its rings catch the light on their upper lip.
  Cover trunk(img.w, img.h);
  std::vector<double> mid(img.h), half(img.h, 1);
  for (int y = int(topY); y < kTreeBase; ++y) {
    double v = double(kTreeBase - 1 - y) / (kTreeBase - 1 - topY);
    half[y] = 3.2 - 1.0 * v + (kTreeBase - 1 - y < 3 ? (3 - (kTreeBase - 1 - y)) * 0.7 : 0);
    mid[y] = kTreeX + (topX - kTreeX) * v * v;
    for (int x = int(mid[y] - half[y]) - 1; x <= int(mid[y] + half[y]) + 1; ++x)
      if (std::abs(x + 0.5 - mid[y]) <= half[y]) trunk.set(x, y, 0);
  }
  shadeCover(
      img, trunk, kPalmBark,
      [&](int x, int y, int) {
        double u = (x + 0.5 - mid[y]) / half[y];
        int ring = (y - int(topY)) % 5;
        double l = 0.68 - 0.42 * u + (ring == 0 ? -0.4 : ring == 1 ? 0.12 : 0);
        for (int s = 1; s <= 3; ++s)
          if (back.on(x, y - s) || front.on(x, y - s)) l -= 0.15;
        return l;
      },
      6);
  shadeCover(img, back, kFrond, leafLight(back, 0xF80Du), 7);
  shadeCover(
      img, nuts, kCoconut,
      [&](int x, int y, int p) {
        return 0.55 - 0.35 * ((x + 0.5 - nx[p]) + (y + 0.5 - ny[p])) / 2.4;
      },
      4);
  shadeCover(img, front, kFrond, leafLight(front, 0xF80Eu), 7);
}

// --- the wide old tree -----------------------------------------------------------------------

// Roots spreading over the ground from the foot of the trunk, thinning as they go.
void addRoot(Cover& c, double x0, double y0, double x1, double y1, double thick) {
  for (int i = 0; i <= 40; ++i) {
    double t = i / 40.0;
    double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t - 2.5 * std::sin(kPi * t);
    double r = thick * (1 - t) + 0.9;
    c.ellipse(x, y, r, r * 0.75, 0);
  }
}

void wideTree(rt::Image& img, bool tropical) {
  static constexpr Clump kClumps[] = {
      {80, 40, 76, 34},  {80, 15, 32, 14}, {40, 25, 26, 19},  {120, 23, 28, 19}, {18, 47, 16, 15},
      {142, 45, 16, 15}, {58, 40, 24, 17}, {103, 40, 24, 17}, {80, 33, 20, 14},  {34, 61, 21, 12},
      {126, 61, 21, 12}, {62, 59, 20, 12}, {99, 60, 20, 12},  {80, 66, 16, 9},
  };
  const uint32_t seed = tropical ? 0xA20Bu : 0xA20Au;
  Cover crown = crownCover(img.w, img.h, kClumps, seed, 0.22);
  groundShadow(img, kWideX + 3, kWideBase - 1, 74, 9);

  // Roots first, so the trunk's outline runs over them where they join it.
  Cover roots(img.w, img.h);
  const double spread[][3] = {{-60, 104, 4.5}, {-38, 106, 4.5}, {-20, 107, 3.5},
                              {22, 107, 3.5},  {40, 106, 4.5},  {61, 104, 4.5}};
  for (const auto& r : spread)
    addRoot(roots, kWideX + (r[0] < 0 ? -10 : 10), 97, kWideX + r[0], r[1] - 1, r[2]);
  shadeCover(
      img, roots, kBark,
      [&](int x, int y, int) {
        return 0.62 - 0.01 * std::abs(x - kWideX) * 0.3 + (y < 101 ? 0.1 : -0.15) +
               (valueNoise(x, y * 3, {seed, 8, 1, 0, 16}) / 255.0 - 0.5) * 0.4;
      },
      8);
  paintTrunk(img, {80, kWideBase, 52, 15, 11, 0}, tropical ? kBark : kBarkDark, &crown, seed + 3);
  // A hollow in the old trunk.
  Cover hollow(img.w, img.h);
  hollow.ellipse(74, 86, 3.5, 5, 0);
  shadeCover(
      img, hollow, std::span(pal::kUiDark).first(2),
      [](int, int y, int) { return y > 87 ? 0.9 : 0.2; }, 0);
  paintCrown(
      img, crown, kClumps,
      tropical ? std::span<const uint32_t>(kLeafJungle) : std::span<const uint32_t>(kLeafTemperate),
      seed);
  if (tropical) {
    const int vineColumns[] = {12, 27, 45, 58, 96, 112, 133, 150};
    vines(img, crown, vineColumns, 22, seed);
    const int flowers[] = {30, 22, 58, 34, 96, 12, 120, 20, 74, 30, 142, 42, 22, 44, 104, 36};
    blossoms(img, crown, flowers);
  }
}

}  // namespace

void paintTree(rt::Image& img, int look) {
  // The drop shadow first: the tree stands on it.
  if (look == kTreePalm)
    groundShadow(img, kTreeX + 3, kTreeBase, 12, 3);
  else
    groundShadow(img, kTreeX + 2, kTreeBase, 16, 4);
  switch (look) {
    case kTreePine: pine(img, false); break;
    case kTreeSnowyPine: pine(img, true); break;
    case kTreeJungle: jungle(img); break;
    case kTreePalm: palm(img); break;
    case kTreeMisty: misty(img); break;
    case kTreeMystic: mystic(img); break;
    default: broadleaf(img); break;
  }
}

void paintWideTree(rt::Image& img, int look) { wideTree(img, look == 1); }

void paintTreeOutline(rt::Image& out, const rt::Image& tree, int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, tree.w), y1 = std::min(y1, tree.h);
  // The cells' edge: a dark line with a light one inside it, so it reads on any ground.
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) {
      const int in = std::min({x - x0, x1 - 1 - x, y - y0, y1 - 1 - y});
      if (in == 0) out.at(x, y) = withAlpha(pal::kUiDark[0], 0xC0);
      if (in == 1) out.at(x, y) = withAlpha(pal::kUiLight[1], 0x90);
    }
  // What stands on the cells, outlined in the deep shadow where it meets see-through pixels.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (onRim(tree, x, y)) out.at(x, y) = pal::kUiDark[0];
}

}  // namespace art::props
