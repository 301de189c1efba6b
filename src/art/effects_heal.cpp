// The heals: a green swirl that draws the poison out, and sparkles of green and white light.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kCx = 24, kFeet = 56, kChest = 36;

constexpr uint32_t kGreenLight[] = {pal::kClothGreen[1], pal::kFoliage[2], pal::kClothGreen[2],
                                    pal::kFoliage[3], pal::kWhite};

double rise(double t) { return std::min(1.0, t * 4); }
double fall(double t) { return t > 0.7 ? std::max(0.15, 1 - (t - 0.7) / 0.3) : 1.0; }

// Sparkles that appear one after another in a box around the body and drift upwards.
void driftingSparkles(rt::Image& img, int count, int frame, int frames, uint32_t seed) {
  const double t = progress(frame, frames);
  for (int s = 0; s < count; ++s) {
    uint32_t h = hash2(s, 0, seed);
    double born = (h % 100) / 100.0 * 0.6;
    double life = (t - born) / 0.4;
    if (life < 0 || life > 1) continue;
    int x = static_cast<int>(kCx - 13 + (h >> 8) % 27);
    int y = static_cast<int>(kFeet - 10 - (h >> 16) % 34 - life * 10);
    int arm = life < 0.25 || life > 0.8 ? 1 : (life < 0.55 ? 3 : 2);
    sparkle(img, x, y, arm, s % 2 ? pal::kFoliage[3] : pal::kUiLight[2]);
  }
}

}  // namespace

// Two strands wind up around the character and gather into a rising wisp over the head.
void paintPoisonCure(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double v = rise(t) * fall(t) * fall(t);
  Glow g(img.w, img.h);
  for (int strand = 0; strand < 2; ++strand) {
    for (int i = 0; i <= 60; ++i) {
      double s = i / 60.0;  // 0 at the feet, 1 over the head
      if (s > t * 1.5 + 0.1) break;
      double a = kTau * (s * 1.6 + t * 1.2 + strand * 0.5);
      double r = 14 * (1 - 0.65 * s);
      double front = 0.55 + 0.45 * std::sin(a);
      g.dot(kCx + std::cos(a) * r, kFeet - 4 - s * 50 + std::sin(a) * 3, 3.2,
            2.2 * v * front * (0.6 + 0.4 * s));
    }
  }
  g.dot(kCx, kChest - 4, 14, 0.4 * v);
  g.paint(img, kGreenLight);
}

// A soft glow on the chest and a handful of sparkles.
void paintLightHeal(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  Glow g(img.w, img.h);
  g.dot(kCx, kChest, 15, 0.8 * rise(t) * fall(t));
  g.ring(kCx, kFeet, 13, 4, 1.4, 0.7 * rise(t) * fall(t));
  g.paint(img, kGreenLight);
  driftingSparkles(img, 8, frame, frames, 0x4EA1u);
}

// Light pours down over the character, a bright glow wraps it and many sparkles rise.
void paintHeavyHeal(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double v = rise(t) * fall(t);
  Glow g(img.w, img.h);
  g.dot(kCx, kChest, 18, 0.75 * v);
  for (int ray = 0; ray < 5; ++ray) {
    double x = kCx - 12 + ray * 6;
    double len = 20 + (hash2(ray, frame / 3, 0x4EA2u) % 14);
    g.stroke(x, 0, x + (kCx - x) * 0.3, len, 1.6, 0.9 * v * (1 - t * 0.6));
  }
  g.ring(kCx, kFeet, 16, 5, 1.5, 0.7 * v);
  g.paint(img, kGreenLight);
  driftingSparkles(img, 12, frame, frames, 0x4EA3u);
}

}  // namespace art::fx
