// The bursts where a bolt of magic strikes: a flash that shrinks, a ring that spreads and rays
// that fly out, each spell in its own light.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr double kBurstCx = 24, kBurstCy = 24;

// Violet-white: the dart must stand out over grass and skin alike, so its light is cold and
// bright rather than grey.
constexpr uint32_t kDart[] = {pal::kClothPurple[1], pal::kClothPurple[2], pal::kMetal[3],
                              pal::kWhite};
// Light has no dark rims: each ramp starts at a middle shade.
constexpr uint32_t kViolet[] = {pal::kClothPurple[1], pal::kClothPurple[2], pal::kMagic[2],
                                pal::kWhite};
constexpr uint32_t kElectric[] = {pal::kWater[1], pal::kWater[2], pal::kMagic[1], pal::kMagic[2],
                                  pal::kWhite};
// Fire without white: pale shades wash out to grey through the effect's transparency.
constexpr uint32_t kBlast[] = {pal::kClothRed[1], pal::kClothRed[2], pal::kGold[1], pal::kGold[2],
                               pal::kUiLight[2]};

struct Burst {
  int rays;
  double reach;  // how far the ring and rays travel
  double core;   // radius of the first flash
  uint32_t seed;
};

void burst(Glow& g, const Burst& b, int frame, int frames, double cx = kBurstCx,
           double cy = kBurstCy) {
  // Never quite spent, so the last frame still shows a wisp.
  const double t = 0.88 * progress(frame, frames);
  const double out = std::sqrt(t);
  g.dot(cx, cy, b.core * (1 - 0.8 * t) + 1, 1.6 * (1 - t));
  g.ring(cx, cy, 3 + b.reach * out, (3 + b.reach * out) * 0.8, 1.5 + 1.5 * (1 - t), 0.9 * (1 - t));
  for (int r = 0; r < b.rays; ++r) {
    uint32_t h = hash2(r, 0, b.seed);
    double a = kTau * (r + (h % 100) / 250.0) / b.rays;
    double near = 4 + b.reach * out * 0.7, far = near + 4 + h % 6;
    g.stroke(cx + std::cos(a) * near, cy + std::sin(a) * near * 0.8, cx + std::cos(a) * far,
             cy + std::sin(a) * far * 0.8, 1.3, 0.8 * (1 - t));
  }
}

}  // namespace

// The dart strikes: a white flash with a violet halo, sharp streaks thrown out of it and a
// thin ring that spreads as it all dies away.
void paintDartBurst(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double fade = 1 - t;
  Glow g(img.w, img.h);
  // The flash: a hard white core over a wider violet glow, both shrinking fast.
  g.dot(kBurstCx, kBurstCy, 11 * (1 - 0.6 * t), 1.2 * fade * fade + 0.15);
  g.dot(kBurstCx, kBurstCy, 5 * (1 - 0.5 * t) + 1, 2.0 * fade * fade);
  g.ring(kBurstCx, kBurstCy, 4 + 14 * std::sqrt(t), (4 + 14 * std::sqrt(t)) * 0.8, 1.4, 0.9 * fade);
  // The streaks fly outwards and shorten; alternate ones are long, so the star is uneven.
  for (int r = 0; r < 8; ++r) {
    uint32_t h = hash2(r, 0, 0xDA02u);
    double a = kTau * (r + (h % 100) / 300.0) / 8 + 0.2;
    double near = 3 + 12 * std::sqrt(t);
    double far = near + (r % 2 ? 5 : 9 + h % 4) * (1 - 0.6 * t);
    g.stroke(kBurstCx + std::cos(a) * near, kBurstCy + std::sin(a) * near * 0.85,
             kBurstCx + std::cos(a) * far, kBurstCy + std::sin(a) * far * 0.85, 1.2, 1.3 * fade);
  }
  g.paint(img, kDart);
  // A star of light in the heart of the impact while the flash lasts.
  if (frame < frames / 2) {
    sparkle(img, int(kBurstCx), int(kBurstCy), 4 - frame, pal::kClothPurple[2]);
  }
}

void paintVioletBurst(rt::Image& img, int frame, int frames) {
  Glow g(img.w, img.h);
  burst(g, {8, 14, 7, 0xF1A6u}, frame, frames);
  g.paint(img, kViolet);
  if (frame < frames - 2) {
    double a = kTau * frame / frames;
    sparkle(img, int(kBurstCx + std::cos(a) * 9), int(kBurstCy + std::sin(a) * 7), 2,
            pal::kMagic[2]);
  }
}

// Sparks crackle out of the flash along short jagged arcs that change every frame.
void paintElectricBurst(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  Glow g(img.w, img.h);
  burst(g, {6, 12, 6, 0xE1E7u}, frame, frames);
  for (int arc = 0; arc < 4; ++arc) {
    uint32_t h = hash2(arc, frame, 0xE1E8u);
    double a = kTau * (h % 360) / 360.0, len = 10 + 10 * t + h % 5;
    bolt(g, kBurstCx, kBurstCy, kBurstCx + std::cos(a) * len, kBurstCy + std::sin(a) * len * 0.8, 4,
         2.5, h, 0.9, 1.1 * (1 - t * t));
  }
  g.paint(img, kElectric);
}

// A fireball bursts: a hot core swelling out, a rolling ring of flame, rays and embers
// thrown outwards and falling. Its picture is larger than the other bursts: it is the
// strongest of them.
void paintMissileBurst(rt::Image& img, int frame, int frames) {
  const double cx = img.w / 2.0, cy = img.h / 2.0;
  const double t = progress(frame, frames);
  const double fade = 1 - t;
  Glow g(img.w, img.h);
  // The ball first swells, then burns out from its rim inwards.
  double ball = 7 + 9 * std::min(1.0, t * 3) - 8 * t;
  g.dot(cx, cy, ball + 3, 1.9 * fade);
  burst(g, {9, 20, 8, 0x3151u}, frame, frames, cx, cy);
  for (int e = 0; e < 12; ++e) {
    uint32_t h = hash2(e, 0, 0x3152u);
    double a = kTau * e / 12 + (h % 50) / 100.0;
    double d = 5 + (18 + h % 6) * std::sqrt(t);
    g.dot(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8 + 8 * t * t, 2.6 - t, 1.1 * fade);
  }
  g.paint(img, kBlast);
  if (frame < 2) sparkle(img, int(cx), int(cy), 3, pal::kGold[2]);
}

}  // namespace art::fx
