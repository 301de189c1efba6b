// The roofs of the houses: a hipped roof seen from the south, its ridge running east-west. The
// south slope fills most of the picture, a strip of the north slope shows above the ridge and
// the two hipped ends slope away east and west. Courses of tiles, shingles, slates or straw
// run parallel to each slope's eave; a chimney rises above the hearth.
//
// Every pixel is painted opaque from the ramp of its style, and shade is laid by stepping
// shades down, never by blending, so the roof stays in the palette.
#include <algorithm>
#include <cmath>

#include "art/houses.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::houses {

namespace {

constexpr int kW = kRoofW, kH = kRoofH;
constexpr int kRidgeY = 40;                     // the ridge, in picture rows
constexpr int kRidgeL = 68, kRidgeR = kW - 68;  // where the hips meet it
constexpr int kEave = kH - 5;                   // the last row of the tiles
constexpr int kChimneyX = -112 - kRoofLeft;     // right above the hearth
constexpr int kChimneyW = 22, kChimneyTop = 16, kChimneyBase = 66;

enum class Face { South, North, West, East };

// Which slope a pixel lies on. The hips run from the ridge's ends to the picture's corners.
Face faceAt(int x, int y) {
  double cx = x + 0.5, cy = y + 0.5;
  double t = cy >= kRidgeY ? (cy - kRidgeY) / (kH - kRidgeY) : (kRidgeY - cy) / kRidgeY;
  double west = kRidgeL * (1 - t), east = kRidgeR + (kW - kRidgeR) * t;
  if (cx < west) return Face::West;
  if (cx > east) return Face::East;
  return cy >= kRidgeY ? Face::South : Face::North;
}

// How far the pixel lies from the nearest hip line or the ridge, in pixels.
double capDistance(int x, int y) {
  double cx = x + 0.5, cy = y + 0.5;
  double d = cx >= kRidgeL && cx <= kRidgeR ? std::abs(cy - kRidgeY) : 1e9;
  auto toSegment = [&](double ax, double ay, double bx, double by) {
    double vx = bx - ax, vy = by - ay;
    double t = std::clamp(((cx - ax) * vx + (cy - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(cx - ax - t * vx, cy - ay - t * vy);
  };
  d = std::min({d, toSegment(kRidgeL, kRidgeY, 0, kH), toSegment(kRidgeR, kRidgeY, kW, kH),
                toSegment(kRidgeL, kRidgeY, 0, 0), toSegment(kRidgeR, kRidgeY, kW, 0)});
  return d;
}

// A pixel in its slope's own frame: `along` the eave and `up` from the eave to the ridge.
struct SlopeSpot {
  Face face;
  int along, up;
  double light;  // the slope's light from the top left, with a little lift towards the ridge
};

SlopeSpot spotAt(int x, int y) {
  Face f = faceAt(x, y);
  switch (f) {
    case Face::North: return {f, x, (kRidgeY - y) * 2, 0.85};
    case Face::West: return {f, y, x, 0.72};
    case Face::East: return {f, y, kW - 1 - x, 0.22};
    default: {
      // Courses near the eave are nearer the eye, so they look deeper than those up by the
      // ridge; the slope also catches a little more light to the west.
      const double u = kEave - y, span = kEave - kRidgeY;
      const int up = static_cast<int>(u * (0.85 + 0.3 * u / span));
      return {f, x, up, 0.38 + 0.24 * u / span + 0.1 * (0.5 - double(x) / kW)};
    }
  }
}

struct Style {
  Roof roof;
  std::span<const uint32_t> ramp;
  int course;  // pixels from one course's lower edge to the next
  int piece;   // width of one tile, shingle or slate
};

constexpr uint32_t kClay[] = {pal::kEarth[0], pal::kClothRed[0], pal::kClothRed[1],
                              pal::kClothRed[2], pal::kSkinLight[0]};
constexpr uint32_t kShingle[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kClothBlue[0],
                                 pal::kWater[0], pal::kStone[1]};
constexpr uint32_t kSlate[] = {pal::kUiDark[1], pal::kStone[0], pal::kStone[1], pal::kStone[2],
                               pal::kStone[3]};
constexpr uint32_t kStraw[] = {pal::kEarth[0], pal::kGold[0], pal::kSand[0],
                               pal::kSand[1],  pal::kSand[2], pal::kSand[3]};
constexpr uint32_t kBrick[] = {pal::kEarth[0], pal::kClothRed[0], pal::kEarth[1], pal::kClothRed[1],
                               pal::kEarth[2]};
constexpr uint32_t kChimneyStone[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                      pal::kStone[3]};
constexpr uint32_t kFascia[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1]};

Style styleOf(Roof r) {
  switch (r) {
    case Roof::Shingles: return {r, kShingle, 10, 12};
    case Roof::Slate: return {r, kSlate, 8, 10};
    case Roof::Thatch: return {r, kStraw, 15, 0};
    default: return {r, kClay, 11, 10};
  }
}

// The shade of one pixel of the covering, before the caps and the chimney.
int coveringIndex(const Style& s, const SlopeSpot& p, int x, int y) {
  const int n = static_cast<int>(s.ramp.size());
  const int row = p.up / s.course, sq = p.up % s.course;  // sq 0 is a course's lower lip
  double l = p.light;
  // Each course's lip shades the top of the course below it.
  l -= 0.3 * std::max(0.0, double(sq - (s.course - 4)) / 3.0);
  if (s.roof == Roof::Thatch) {
    // Straw runs down the slope: noise stretched along it, the lower lip of each layer
    // swelling out and catching the light.
    int wave = static_cast<int>(std::lround(1.5 * std::sin(p.along * 0.31 + row * 1.7)));
    int lip = sq - wave;
    double strands =
        valueNoise(p.along * 3, p.up / 3, {0x7A7Cu + uint32_t(row), 4, 2, 0, 16}) / 255.0;
    l += (strands - 0.5) * 0.55 + (lip >= 0 && lip < 3 ? 0.22 : 0);
    int i = props::litIndex(n, l, x, y, 8);
    if (lip == -1 || lip == s.course - 1) i = std::min(i, 1);
    return i;
  }
  const int shift = s.roof == Roof::ClayTiles ? 0 : (row % 2) * (s.piece / 2);
  const int col = mod(p.along + shift, 100000) / s.piece, sp = mod(p.along + shift, s.piece);
  uint32_t h = hash2(col, row + 97 * static_cast<int>(p.face), 0x7001u + uint32_t(s.roof));
  if (s.roof == Roof::ClayTiles) {
    // Half-round tiles in columns: lit on their left flank, a dark channel between them.
    l += 0.38 * std::cos(kPi * (sp - 3.5) / 6.0) - 0.15 + ((h % 100) / 100.0 - 0.5) * 0.12;
    int i = props::litIndex(n, l, x, y, 6);
    if (sp == s.piece - 1 || (sq == 0 && (sp < 2 || sp > s.piece - 3)))
      i = 0;
    else if (sq == 0)
      i = 1;
    else if (sq == 1)
      i = std::min(n - 1, i + 1);
    return i;
  }
  // Shingles and slates: staggered plates, each its own shade, with grain or cleavage.
  const double spread = s.roof == Roof::Slate ? 0.3 : 0.2;
  l += ((h % 100) / 100.0 - 0.5) * spread;
  int grainX = s.roof == Roof::Shingles ? p.along * 3 : p.along,
      grainY = s.roof == Roof::Shingles ? p.up / 3 : p.up;
  l += (valueNoise(grainX, grainY, {0x7002u, 4, 2, 0, 16}) / 255.0 - 0.5) * 0.25;
  int i = props::litIndex(n, l, x, y, 6);
  if (sq == 0 || sp == 0)
    i = 0;
  else if (sq == 1)
    i = std::min(n - 1, i + 1);
  else if (sp == s.piece - 1)
    i = std::max(1, i - 1);
  // Slates have their lower corners clipped.
  if (s.roof == Roof::Slate && sq == 1 && (sp == 1 || sp == s.piece - 1)) i = 0;
  return i;
}

// The ridge and the hips, capped with a roll of the covering: lit along its upper half, its
// lower edge outlined where it lies on the slope.
int capIndex(const Style& s, int x, int y, double d, int i) {
  const int n = static_cast<int>(s.ramp.size());
  const double half = 4.5;
  if (d >= half) return i;
  if (d >= half - 1) return 0;
  const bool upper = faceAt(x, y) == Face::North || faceAt(x, y) == Face::West;
  double l = upper ? 0.95 - d * 0.05 : 0.7 - d * 0.1;
  if (s.roof != Roof::Slate) {
    // Ridge tiles, bound straw or boards, in segments.
    int seg = (x + y) % (s.roof == Roof::Thatch ? 6 : 12);
    if (seg == 0) return 0;
    if (seg < 3) l += 0.1;
  }
  return props::litIndex(n, l, x, y, 6);
}

void paintCovering(rt::Image& img, const Style& s) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SlopeSpot p = spotAt(x, y);
      int i = coveringIndex(s, p, x, y);
      i = capIndex(s, x, y, capDistance(x, y), i);
      if (x == 0 || y == 0 || x == kW - 1) i = 0;  // the roof's outline
      setPixel(img, x, y, s.ramp[std::clamp(i, 0, int(s.ramp.size()) - 1)]);
    }
  // The eave: the fascia board under the last course, deep in the overhang's shade.
  for (int y = kEave; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      int i = y == kEave ? 0 : y == kEave + 1 ? 3 : y == kEave + 2 ? 2 : 1;
      if (s.roof == Roof::Thatch && y <= kEave + 1) {
        setPixel(img, x, y, s.ramp[y == kEave ? 2 : 1]);  // the thick straw edge
        continue;
      }
      if (y == kH - 1) i = 0;
      setPixel(img, x, y, kFascia[i]);
    }
}

// A chimney stack: its cap seen from above with the dark flue, its south face in courses,
// and its shadow falling down the slope to the lower right.
void paintChimney(rt::Image& img, const Style& s) {
  const int x0 = kChimneyX - kChimneyW / 2;
  // The shadow first, so the stack stands over its own: thrown down the slope to the lower
  // right, as far again as the stack is tall from its cap.
  for (int y = kChimneyTop + 4; y < kChimneyBase + 10; ++y)
    for (int x = x0 + 3; x < x0 + kChimneyW + 10; ++x) {
      int reach = std::min(10, (y - kChimneyTop) / 3);
      bool right = x >= x0 + kChimneyW && x < x0 + kChimneyW + reach && y < kChimneyBase + 4;
      bool below = y >= kChimneyBase && y < kChimneyBase + 10 - (x - x0) / 4 && x >= x0 + 3;
      if (right || below) deepen(img, x, y, 1);
    }
  std::span<const uint32_t> body = s.roof == Roof::ClayTiles
                                       ? std::span<const uint32_t>(kBrick)
                                       : std::span<const uint32_t>(kChimneyStone);
  blocks(img, {x0, kChimneyTop + 6, kChimneyW, kChimneyBase - kChimneyTop - 6}, body, 5,
         s.roof == Roof::ClayTiles ? 8 : 11, {0.7, 0.3}, 0xC41Au + uint32_t(s.roof));
  // The flashing where the stack meets the slope.
  for (int x = x0 - 1; x < x0 + kChimneyW + 1; ++x) {
    setPixel(img, x, kChimneyBase, pal::kMetal[0]);
    setPixel(img, x, kChimneyBase - 1, x < x0 + 6 ? pal::kMetal[2] : pal::kMetal[1]);
  }
  // The cap slab, a little wider, and the flue's mouth.
  blocks(img, {x0 - 2, kChimneyTop, kChimneyW + 4, 7}, kChimneyStone, 7, 26, {0.95, 0.4}, 0xC41Bu);
  fillRect(img, x0 + 4, kChimneyTop + 2, kChimneyW - 8, 3, pal::kUiDark[0]);
  fillRect(img, x0 + 4, kChimneyTop + 2, kChimneyW - 8, 1, pal::kUiDark[1]);
}

}  // namespace

void paintRoof(rt::Image& img, Roof roof) {
  const Style s = styleOf(roof);
  paintCovering(img, s);
  paintChimney(img, s);
}

}  // namespace art::houses
