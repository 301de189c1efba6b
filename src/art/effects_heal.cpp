// The heals: a green swirl that draws the poison out, warm motes of light, and a shower of
// green and white sparkles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr double kChest = 36;

constexpr uint32_t kGreenLight[] = {pal::kClothGreen[1], pal::kFoliage[2], pal::kClothGreen[2],
                                    pal::kFoliage[3], pal::kWhite};

// The cure is drawn very faint over the character, so its swirl is bright and solid: pale
// cores with green edges still show through that transparency over grass and skin.
constexpr uint32_t kCureGreen[] = {pal::kClothGreen[1], pal::kClothGreen[2], pal::kFoliage[3],
                                   pal::kMagic[2], pal::kWhite};
// Soft white-gold, the light of a gentle heal; no dark gold, which turns olive over grass.
constexpr uint32_t kWarmLight[] = {pal::kGold[2], pal::kUiLight[1], pal::kUiLight[2], pal::kWhite};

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
    int x = static_cast<int>(kPersonCx - 13 + (h >> 8) % 27);
    int y = static_cast<int>(kPersonFeet - 10 - (h >> 16) % 34 - life * 10);
    int arm = life < 0.25 || life > 0.8 ? 1 : (life < 0.55 ? 3 : 2);
    sparkle(img, x, y, arm, s % 2 ? pal::kFoliage[3] : pal::kUiLight[2]);
  }
}

}  // namespace

// A strand coils up around the character, turning as it climbs, and leaves over the head as
// a wisp; bubbles of the drawn-out poison float up beside them.
void paintPoisonCure(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double v = rise(t) * fall(t);
  Glow g(img.w, img.h);
  const double head = std::min(1.0, t * 1.6 + 0.15);  // how far up the strands have climbed
  const double tail = std::max(0.0, t * 1.4 - 0.45);  // and where they have left the feet
  double px = 0, py = 0;
  bool started = false;
  for (int i = 0; i <= 80; ++i) {
    double s = i / 80.0;  // 0 at the feet, 1 over the head
    if (s < tail) continue;
    if (s > head) break;
    double a = kTau * (s * 2.5 + t * 1.5);
    double r = 14 * (1 - 0.6 * s);
    double x = kPersonCx + std::cos(a) * r,
           y = kPersonFeet - 3 - s * 50 + std::sin(a) * 4 * (1 - 0.5 * s);
    // Brighter in front of the body than behind it, and brightest at the climbing tip.
    double front = 0.5 + 0.5 * std::sin(a);
    double tip = 1 - std::min(1.0, (head - s) * 3);
    if (started) g.stroke(px, py, x, y, 3.0, v * (0.3 + 0.7 * front + 0.4 * tip));
    started = true;
    px = x;
    py = y;
  }
  for (int b = 0; b < 6; ++b) {
    uint32_t h = hash2(b, 0, 0x7E40u);
    double life = t * 1.5 - (h % 50) / 100.0;
    if (life <= 0 || life >= 1) continue;
    g.dot(kPersonCx - 10 + (h >> 8) % 21, kPersonFeet - 8 - life * 40, 2.2, 1.1 * v);
  }
  g.dot(kPersonCx, kChest - 4, 12, 0.3 * v);
  g.paint(img, kCureGreen);
}

// A ring of warm light glows on the ground and soft motes of it float up around the body,
// each flaring into a sparkle at its brightest.
void paintLightHeal(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double v = rise(t) * fall(t);
  Glow g(img.w, img.h);
  double swell = 0.85 + 0.15 * std::sin(t * kTau / 2);
  g.ring(kPersonCx, kPersonFeet - 1, 14 * swell, 4.5 * swell, 2.0, 1.1 * v);
  struct Mote {
    int x, y, arm;
  };
  std::vector<Mote> bright;
  for (int m = 0; m < 9; ++m) {
    uint32_t h = hash2(m, 0, 0x4EA4u);
    double born = (h % 100) / 100.0 * 0.5;
    double life = (t - born) / 0.5;
    if (life < 0 || life > 1) continue;
    double x = kPersonCx - 13 + (h >> 8) % 27 + 2 * std::sin(life * kTau + m);
    double y = kPersonFeet - 6 - (h >> 16) % 20 - life * 22;
    double glow = std::sin(life * kTau / 2);
    g.dot(x, y, 2.8, 1.3 * glow);
    if (glow > 0.8) bright.push_back({int(x), int(y), m % 2 ? 2 : 3});
  }
  g.paint(img, kWarmLight);
  for (const Mote& m : bright) sparkle(img, m.x, m.y, m.arm, pal::kGold[2]);
}

// Light pours down over the character, a bright glow wraps it and many sparkles rise.
void paintHeavyHeal(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double v = rise(t) * fall(t);
  Glow g(img.w, img.h);
  g.dot(kPersonCx, kChest, 18, 0.75 * v);
  for (int ray = 0; ray < 5; ++ray) {
    double x = kPersonCx - 12 + ray * 6;
    double len = 20 + (hash2(ray, frame / 3, 0x4EA2u) % 14);
    g.stroke(x, 0, x + (kPersonCx - x) * 0.3, len, 1.6, 0.9 * v * (1 - t * 0.6));
  }
  g.ring(kPersonCx, kPersonFeet, 16, 5, 1.5, 0.7 * v);
  g.paint(img, kGreenLight);
  driftingSparkles(img, 12, frame, frames, 0x4EA3u);
}

}  // namespace art::fx
