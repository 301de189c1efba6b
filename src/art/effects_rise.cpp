// Effects that rise along a whole character: the golden burst of a new level and the pale
// shimmer of an arrival.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr uint32_t kGoldLight[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2], pal::kUiLight[2],
                                   pal::kWhite};
constexpr uint32_t kPaleBlue[] = {pal::kWater[1], pal::kWater[3], pal::kMagic[2], pal::kWhite};

// Full strength after the first `in` of the animation, gone at its end from `out` on.
double envelope(double t, double in, double out) {
  double a = in > 0 ? std::min(1.0, t / in) : 1.0;
  double b = t > out ? std::max(0.0, 1 - (t - out) / (1 - out)) : 1.0;
  return a * b;
}

}  // namespace

// A ring of gold climbs from the feet over the head, leaving a column of light behind it, while
// sparks spiral up around the character.
void paintLevelUp(rt::Image& img, int frame, int frames) {
  constexpr double cx = 32, feet = 80, top = 22;
  const double t = progress(frame, frames);
  const double fade = envelope(t, 0.1, 0.65);
  Glow g(img.w, img.h);
  double ringY = feet - (feet - top) * std::sqrt(t);
  double rx = 17 - 5 * t, ry = 5 - 1.5 * t;
  // The back of the ring is fainter: it shines through the character.
  g.ring(cx, ringY, rx, ry, 1.6, 0.45 * fade, 0.5, 1.0);
  g.ring(cx, ringY, rx, ry, 1.8, 1.1 * fade, 0.0, 0.5);
  g.stroke(cx, feet - 2, cx, ringY, 9 * (1 - t) + 3, 0.28 * fade);
  g.ring(cx, feet, 20 * (0.6 + 0.4 * t), 6 * (0.6 + 0.4 * t), 1.4, 0.5 * (1 - t));
  g.paint(img, kGoldLight);
  // Each spark winds up at its own pace and lights up in turn.
  for (int s = 0; s < 10; ++s) {
    double phase = s / 10.0;
    double life = t * 1.4 - phase * 0.4;
    if (life <= 0 || life >= 1) continue;
    double a = kTau * (phase + life * 0.9);
    int x = static_cast<int>(std::lround(cx + std::cos(a) * (19 - 7 * life)));
    int y = static_cast<int>(std::lround(feet - 4 - life * (feet - top + 4) + std::sin(a) * 4));
    int arm = life < 0.7 ? 2 + (s + frame) % 2 : 1;
    sparkle(img, x, y, arm, s % 3 == 0 ? pal::kUiLight[2] : pal::kGold[2]);
  }
}

// A column of pale blue light gathers on the cell and rises, streaked by shimmering threads.
void paintArrival(rt::Image& img, int frame, int frames) {
  constexpr double cx = 24, feet = 70;
  const double t = progress(frame, frames);
  const double fade = envelope(t, 0.25, 0.55);
  Glow g(img.w, img.h);
  double half = 6 + 8 * std::sin(std::min(1.0, t * 1.6) * kTau / 4);
  double topY = feet - 68 * std::min(1.0, t * 2.2);
  for (int y = std::max(0, int(topY)); y <= int(feet) + 2; ++y) {
    double up = (feet - y) / 68.0;  // 0 at the feet
    double w = half * (1 - 0.35 * up);
    for (int x = int(cx - w) - 1; x <= int(cx + w) + 1; ++x) {
      double d = std::abs(x + 0.5 - cx) / w;
      if (d >= 1) continue;
      // Threads that climb the column frame by frame.
      int lane = static_cast<int>(x * 1.0 + 48) / 3;
      uint32_t h = hash2(lane, 0, 0x10C1u);
      double climb = std::fmod(y + frame * (3 + h % 3) + h % 40, 20.0) / 20.0;
      double thread = climb < 0.45 ? 0.5 * (1 - climb / 0.45) : 0;
      g.add(x, y, fade * ((1 - d * d) * 0.35 + thread * (1 - d)) * (1 - 0.5 * up));
    }
  }
  g.ring(cx, feet, 14 + 4 * t, 4 + t, 1.5, 0.8 * fade);
  g.paint(img, kPaleBlue);
  for (int s = 0; s < 4; ++s) {
    uint32_t h = hash2(s, frame / 2, 0x10C2u);
    if (fade < 0.3 || h % 3 == 0) continue;
    sparkle(img, int(cx - 10 + h % 21), int(feet - 8 - (h >> 8) % 56), 1 + (h >> 16) % 2,
            pal::kMagic[2]);
  }
}

}  // namespace art::fx
