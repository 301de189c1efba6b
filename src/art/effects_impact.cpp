// The bursts where a bolt of magic strikes: a flash that shrinks, a ring that spreads and rays
// that fly out, each spell in its own light.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kCx = 24, kCy = 24;

constexpr uint32_t kPale[] = {pal::kMetal[1], pal::kMetal[2], pal::kUiLight[1], pal::kMetal[3],
                              pal::kWhite};
// Light has no dark rims: each ramp starts at a middle shade.
constexpr uint32_t kViolet[] = {pal::kClothPurple[1], pal::kClothPurple[2], pal::kMagic[2],
                                pal::kWhite};
constexpr uint32_t kElectric[] = {pal::kWater[1], pal::kWater[2], pal::kMagic[1], pal::kMagic[2],
                                  pal::kWhite};
constexpr uint32_t kEmber[] = {pal::kClothRed[2], pal::kGold[1], pal::kGold[2], pal::kUiLight[2],
                               pal::kWhite};

struct Burst {
  int rays;
  double reach;  // how far the ring and rays travel
  double core;   // radius of the first flash
  uint32_t seed;
};

void burst(Glow& g, const Burst& b, int frame, int frames) {
  // Never quite spent, so the last frame still shows a wisp.
  const double t = 0.88 * progress(frame, frames);
  const double out = std::sqrt(t);
  g.dot(kCx, kCy, b.core * (1 - 0.8 * t) + 1, 1.6 * (1 - t));
  g.ring(kCx, kCy, 3 + b.reach * out, (3 + b.reach * out) * 0.8, 1.5 + 1.5 * (1 - t),
         0.9 * (1 - t));
  for (int r = 0; r < b.rays; ++r) {
    uint32_t h = hash2(r, 0, b.seed);
    double a = kTau * (r + (h % 100) / 250.0) / b.rays;
    double near = 4 + b.reach * out * 0.7, far = near + 4 + h % 6;
    g.stroke(kCx + std::cos(a) * near, kCy + std::sin(a) * near * 0.8, kCx + std::cos(a) * far,
             kCy + std::sin(a) * far * 0.8, 1.3, 0.8 * (1 - t));
  }
}

}  // namespace

void paintDartBurst(rt::Image& img, int frame, int frames) {
  Glow g(img.w, img.h);
  burst(g, {6, 10, 5, 0xDA01u}, frame, frames);
  g.paint(img, kPale);
}

void paintVioletBurst(rt::Image& img, int frame, int frames) {
  Glow g(img.w, img.h);
  burst(g, {8, 14, 7, 0xF1A6u}, frame, frames);
  g.paint(img, kViolet);
  if (frame < frames - 2) {
    double a = kTau * frame / frames;
    sparkle(img, int(kCx + std::cos(a) * 9), int(kCy + std::sin(a) * 7), 2, pal::kMagic[2]);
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
    bolt(g, kCx, kCy, kCx + std::cos(a) * len, kCy + std::sin(a) * len * 0.8, 4, 2.5, h, 0.9,
         1.1 * (1 - t * t));
  }
  g.paint(img, kElectric);
}

// A fireball bursts: a hot core, a rolling ring and embers thrown outwards and down.
void paintMissileBurst(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  Glow g(img.w, img.h);
  burst(g, {7, 12, 8, 0x3151u}, frame, frames);
  for (int e = 0; e < 8; ++e) {
    uint32_t h = hash2(e, 0, 0x3152u);
    double a = kTau * e / 8 + (h % 50) / 100.0;
    double d = 4 + 16 * t;
    g.dot(kCx + std::cos(a) * d, kCy + std::sin(a) * d * 0.8 + 6 * t * t, 2.2, 0.9 * (1 - t));
  }
  g.paint(img, kEmber);
}

}  // namespace art::fx
