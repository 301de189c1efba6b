// The helmets and hats, drawn over the head with its frame. The picture's (4, 6) lies on the
// head's (0, 0): the skull's crown is on row 10, the brow on row 15, the eyes on row 19 and
// the chin on row 26. Shapes are given in logical columns, facing left in profile.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

constexpr int kS = kHelmetSize;

constexpr uint32_t kIron[] = {pal::kUiDark[2], pal::kStone[0], pal::kStone[1], pal::kStone[2],
                              pal::kStone[3]};
constexpr uint32_t kSteel[] = {pal::kStone[0], pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                               pal::kMetal[3]};
constexpr uint32_t kSilver[] = {pal::kMetal[0], pal::kMetal[1], pal::kMetal[2], pal::kMetal[3],
                                pal::kUiLight[2]};
constexpr uint32_t kGold[] = {pal::kEarth[0], pal::kGold[0], pal::kGold[1], pal::kGold[2]};
constexpr uint32_t kPlume[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
constexpr uint32_t kFelt[] = {pal::kUiDark[1], pal::kClothBlue[0], pal::kClothBlue[1],
                              pal::kClothBlue[2]};
constexpr uint32_t kSand[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2]};
constexpr uint32_t kNight[] = {pal::kUiDark[0], pal::kUiDark[2], pal::kClothPurple[0],
                               pal::kClothPurple[1], pal::kClothPurple[2]};

using Shape = std::function<bool(int lx, int y)>;

// Polished metal: a bright spot high on the left, dark towards the bottom right.
double metalLight(int x, int y, int) {
  double d = std::hypot(x + 0.5 - 12.5, y + 0.5 - 12.0) / 11.0;
  return 0.95 - 0.75 * d + ((x + y) % 7 == 0 ? 0.06 : 0);
}

double clothLight(int x, int y, int) {
  return 0.85 - 0.045 * (x - 8) - 0.03 * (y - 4) + (bayer4(x, y) > 13 ? -0.1 : 0);
}

void fill(rt::Image& img, const View& v, const Shape& shape, std::span<const uint32_t> ramp,
          const props::LightFn& light) {
  Layer layer(v, kS);
  for (int y = 0; y < kS; ++y)
    for (int lx = 0; lx < kS; ++lx)
      if (shape(lx, y)) layer.set(lx, y);
  props::shadeCover(img, layer.cover(), ramp, light, 8);
}

double cx(const View& v) { return v.profile() ? 16.8 : 16.0; }

// An iron cap with a rim and a nose guard; it reaches lower at the back of the neck.
void ironHelmet(rt::Image& img, const View& v) {
  const double c = cx(v);
  const int bottom = v.dir == 1 ? 19 : 16;
  fill(
      img, v,
      [&](int x, int y) {
        if (v.profile() && x >= 16 && y <= 19 && inEllipse(x, y, c, 16.5, 8.1, 8.4)) return true;
        return y <= bottom && inEllipse(x, y, c, 16.5, 7.9, 8.2);
      },
      kIron, metalLight);
  // The rim, a band with rivets.
  for (int x = 0; x < kS; ++x)
    for (int y = 15; y <= 16; ++y)
      if (alphaOf(img.at(x, y)) == 0xFF) setPixel(img, x, y, kIron[y == 15 ? 3 : 1]);
  for (int x = 9; x < 25; x += 3) dot(img, v, x, 15, pal::kStone[3]);
  if (v.dir == 1) return;
  const int nose = v.profile() ? 9 : 15;
  fill(
      img, v, [&](int x, int y) { return y >= 15 && y <= 21 && x >= nose && x <= nose + 1; }, kIron,
      metalLight);
}

// The whole head in steel, a slit for the eyes and holes to breathe through.
void fullHelm(rt::Image& img, const View& v) {
  const double c = cx(v);
  fill(
      img, v,
      [&](int x, int y) {
        if (y > 27) return false;
        if (v.profile() && y >= 17 && x >= 8 && x <= 12) return y <= 26;  // the visor's snout
        return inEllipse(x, y, c, 17.8, 8.4, 9.9) || (y >= 17 && inEllipse(x, y, c, 20, 8.0, 8.4));
      },
      kSteel, metalLight);
  if (v.dir == 1) {  // a ridge and a row of rivets round the back
    for (int y = 9; y < 26; ++y) setPixel(img, 16, y, kSteel[3]);
    for (int x = 10; x < 23; x += 3) setPixel(img, x, 21, kSteel[4]);
    return;
  }
  const uint32_t slit = pal::kUiDark[0];
  if (v.profile()) {
    for (int x = 8; x < 15; ++x) dot(img, v, x, 19, slit);
    for (int x = 9; x < 13; x += 2) dot(img, v, x, 23, slit);
    for (int y = 10; y < 26; ++y) dot(img, v, 8 + (y < 17), y, kSteel[y < 17 ? 3 : 2]);
    return;
  }
  for (int x = 10; x < 22; ++x)
    if (x != 15 && x != 16) setPixel(img, x, 19, slit);
  for (int x = 11; x < 21; ++x) setPixel(img, x, 20, x % 2 ? kSteel[1] : slit);
  for (int y = 22; y < 26; y += 2)
    for (int x = 12; x < 20; x += 2) setPixel(img, x + (y / 2) % 2, y, slit);
  for (int y = 9; y < 19; ++y) setPixel(img, 15, y, kSteel[4]);  // the ridge catches the light
}

// Polished silver, gold trim and cheek guards, a red plume along the crest.
void silverHelmet(rt::Image& img, const View& v) {
  const double c = cx(v);
  fill(
      img, v,
      [&](int x, int y) {
        if (!v.profile() && y >= 15 && y <= 23 && (x <= 10 || x >= 21))
          return inEllipse(x, y, c, 18, 8.0, 8.6);  // cheek guards
        if (v.profile() && y >= 15 && y <= 23 && x >= 11 && x <= 15) return true;
        if (v.dir != 0 && y >= 15 && y <= 20 && x >= 16) return inEllipse(x, y, c, 17, 8.2, 8.4);
        if (v.dir == 1) return y <= 20 && inEllipse(x, y, c, 16.8, 8.1, 8.4);  // the neck guard
        return y <= 16 && inEllipse(x, y, c, 16.6, 8.0, 8.2);
      },
      kSilver, metalLight);
  for (int x = 0; x < kS; ++x)
    if (alphaOf(img.at(x, 16)) == 0xFF) setPixel(img, x, 16, kGold[x % 3 == 0 ? 3 : 2]);
  // The plume: a narrow blade seen from the front or back, a long arc in profile.
  fill(
      img, v,
      [&](int x, int y) {
        if (!v.profile()) return x >= 15 && x <= 16 && y >= 2 && y <= 9;
        double d = std::hypot(x + 0.5 - 17.5, (y + 0.5 - 13.0) * 1.05);
        return d >= 8.6 && d <= 11.3 && y <= 12 && !(x > 24 && y < 10 && d > 10.4);
      },
      kPlume, [](int x, int y, int) { return 0.8 - 0.03 * x - 0.02 * y + (x % 2) * 0.15; });
  if (v.dir == 0) setPixel(img, 16, 10, kGold[3]);  // the plume's socket
  if (v.dir == 1)                                   // the neck guard's lames
    for (int x = 0; x < kS; ++x)
      if (alphaOf(img.at(x, 18)) == 0xFF) setPixel(img, x, 18, kSilver[1]);
}

// A hat: the brim a flat ellipse, the crown rising to a tip at (tipX, tipY) that may droop.
struct Hat {
  double brimRx, brimRy;
  int tipY;
  double lean;  // how far the tip leans back (profile) or sideways (front), in pixels
  double baseHalf;
};

void paintHat(rt::Image& img, const View& v, const Hat& h, std::span<const uint32_t> ramp) {
  const double c = cx(v);
  // Seen from behind, a sideways lean goes the other way.
  const double lean = v.dir == 1 ? -h.lean : h.lean;
  auto crown = [&](int x, int y) {
    if (y > 15 || y < h.tipY) return false;
    if (inEllipse(x, y, c, 15.0, 7.4, 6.0)) return true;
    double t = (15.0 - y) / (15.0 - h.tipY);  // 0 at the brim, 1 at the tip
    double mid = c + lean * t * t;
    double half = h.baseHalf * (1 - t) + 0.6;
    return std::abs(x + 0.5 - mid) <= half;
  };
  fill(
      img, v,
      [&](int x, int y) {
        return inEllipse(x, y, c, 15.6, h.brimRx, h.brimRy) && !(y < 15 && crown(x, y));
      },
      ramp, clothLight);
  fill(img, v, crown, ramp, clothLight);
}

void apprenticeHat(rt::Image& img, const View& v) {
  paintHat(img, v, {9.2, 2.1, 3, v.profile() ? 6.5 : 5.0, 6.8}, kFelt);
  for (int x = 0; x < kS; ++x)  // a plain band of sand-coloured cloth
    for (int y = 12; y <= 13; ++y)
      if (alphaOf(img.at(x, y)) == 0xFF) setPixel(img, x, y, kSand[y == 12 ? 2 : 1]);
}

void sorcererHat(rt::Image& img, const View& v) {
  paintHat(img, v, {11.6, 2.6, 0, v.profile() ? 3.0 : 1.5, 7.2}, kNight);
  for (int x = 0; x < kS; ++x)
    for (int y = 12; y <= 13; ++y)
      if (alphaOf(img.at(x, y)) == 0xFF) setPixel(img, x, y, kGold[y == 12 ? 3 : 2]);
  // Stars and a crescent moon, different on each face of the hat.
  auto star = [&](int x, int y, bool big) {
    int px = v.mirrored() ? kS - 1 - x : x;
    if (alphaOf(img.at(px, y)) != 0xFF) return;
    setPixel(img, px, y, big ? pal::kWhite : pal::kGold[2]);
    if (!big) return;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (alphaOf(img.at(px + dx, y + dy)) == 0xFF) setPixel(img, px + dx, y + dy, pal::kGold[2]);
  };
  const int face = v.profile() ? 2 : v.dir;
  star(14 + face, 9, true);
  star(18 - face, 5, false);
  star(13, 4 + face, false);
  star(19, 10, false);
  star(16, 2, false);
  if (v.dir != 1) {
    const int mx = v.profile() ? 18 : 17;
    for (auto [dx, dy] : {std::pair{0, 0}, {0, 1}, {1, 2}, {1, -1}}) star(mx + dx, 7 + dy, false);
  }
}

}  // namespace

void paintHelmet(rt::Image& img, int n, int dir) {
  const View v{dir};
  switch (n) {
    case 1: ironHelmet(img, v); break;
    case 2: fullHelm(img, v); break;
    case 3: silverHelmet(img, v); break;
    case 4: apprenticeHat(img, v); break;
    default: sorcererHat(img, v); break;
  }
}

}  // namespace art::heads
