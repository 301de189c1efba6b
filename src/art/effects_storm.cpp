// The great spells: a ring of fire, a bolt from the sky and the dark explosion.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

// Cold to hot, as the flames of the hearths, stopping at gold: pale shades turn to grey
// through the effect's transparency, and fire must read red, orange and yellow.
constexpr uint32_t kHeat[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2],
                              pal::kGold[1], pal::kGold[2]};
constexpr uint32_t kSkyFire[] = {pal::kWater[0], pal::kWater[2], pal::kMagic[1], pal::kMagic[2],
                                 pal::kWhite};
constexpr uint32_t kDoom[] = {pal::kClothPurple[0], pal::kClothRed[0], pal::kClothPurple[1],
                              pal::kClothRed[1],    pal::kClothRed[2], pal::kGold[2],
                              pal::kWhite};

// One tongue of flame rising from (x, base), thinning to its tip, swaying aside; its edges
// lick in and out with the frame.
void tongue(Glow& g, double x, double base, double half, double height, double sway, double v,
            int frame) {
  for (int y = int(base); y > int(base - height); --y) {
    double t = (base - y) / height;
    double w = half * std::pow(1 - t, 0.8) * (t < 0.1 ? 0.6 + 4 * t : 1.0);
    double mid = x + sway * t * t + 1.2 * std::sin(y * 0.5 + frame * 1.7 + x);
    for (int px = int(mid - w) - 1; px <= int(mid + w) + 1; ++px) {
      double d = std::abs(px + 0.5 - mid) / std::max(0.5, w);
      if (d >= 1) continue;
      int n = valueNoise(px, y + frame * 5, {0xF17Du, 4, 2, 0, 16});
      // The floor keeps each tongue's body opaque red rather than a faint haze; the heart of
      // the lower flame burns yellow.
      double heat = std::min(
          1.0, 0.3 + v * std::pow(1 - 0.85 * t, 1.5) * std::pow(1 - d, 1.2) * (0.7 + n / 350.0));
      // Keep the hottest tongue at a pixel instead of summing them into a white sheet.
      if (heat > g.at(px, y)) g.add(px, y, heat - g.at(px, y));
    }
  }
}

}  // namespace

// Flames spring up in a ring on the character's cell, flicker and sink back into embers.
void paintFirestorm(rt::Image& img, int frame, int frames) {
  constexpr double cx = 32, feet = 70;
  const double t = progress(frame, frames);
  const double grow = std::min(1.0, t * 4) * (t > 0.7 ? std::max(0.1, 1 - (t - 0.7) / 0.3) : 1);
  Glow g(img.w, img.h);
  g.ring(cx, feet - 2, 22, 7, 3, 0.5 * grow);
  // The tongues at the back first; the ring is seen from above, so they stand higher.
  for (int k = 0; k < 9; ++k) {
    double a = kTau * k / 9 + 0.3;
    uint32_t h = hash2(k, frame, 0xF17Eu);
    double height = (30 + h % 22) * grow;
    double x = cx + std::cos(a) * 20, base = feet - 2 + std::sin(a) * 6;
    double sway = (int(h >> 8) % 9) - 4.0;
    tongue(g, x, base, 4 + (h >> 12) % 3, height, sway, 0.85, frame);
  }
  tongue(g, cx, feet, 7, 40 * grow, (int(hash2(frame, 1, 0xF17Fu) % 7) - 3.0), 0.7, frame);
  g.paint(img, kHeat);
}

// A bolt falls from the sky onto the character, flickers between shapes and leaves a glowing
// splash on the ground.
void paintLightning(rt::Image& img, int frame, int frames) {
  constexpr double cx = 24, feet = 88;
  const double t = progress(frame, frames);
  Glow g(img.w, img.h);
  if (frame >= 1 && frame <= frames / 2 + 1) {
    uint32_t seed = hash2(frame / 2, 0, 0xB017u);
    double v = frame % 2 ? 1.3 : 1.0;
    bolt(g, cx + (int(seed % 9) - 4), 0, cx, feet - 6, 9, 5, seed, 1.6, v);
    // A branch breaking off to one side.
    double bx = cx + ((seed >> 4) % 2 ? 14 : -14);
    bolt(g, cx + 2, 30 + (seed >> 8) % 20, bx, 50 + (seed >> 12) % 20, 4, 3, seed ^ 0x55u, 1.0,
         0.7 * v);
  }
  double splash = frame == 0 ? 0.2 : (1.05 - t) * 0.9;
  g.dot(cx, feet - 6, 8 + 10 * t, splash);
  g.ring(cx, feet - 2, 6 + 16 * t, 2 + 4 * t, 1.5, splash);
  g.paint(img, kSkyFire);
}

// A dark red blast swells out of the character, rolling with violet smoke, and falls in on
// itself.
void paintApocalypse(rt::Image& img, int frame, int frames) {
  constexpr double cx = 40, cy = 40;
  const double t = progress(frame, frames);
  const double swell = std::min(1.0, t * 5) * std::pow(1 - t, 0.8);  // up, then down
  Glow g(img.w, img.h);
  double r = 6 + 30 * std::sqrt(std::min(1.0, t * 1.4)) - 6 * std::max(0.0, t - 0.7);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.15) / r;
      if (d >= 1.1) continue;
      int n = valueNoise(x + frame * 2, y - frame * 3, {0xA9C0u, 8, 2, 0, 16});
      double shell = 1 - std::abs(d - 0.75) * 2.2;
      double core = (1 - d) * (1 - t) * 1.6;
      double v = std::max(shell * (0.55 + n / 400.0), core) * swell * 1.3;
      if (v > 0) g.add(x, y, v);
    }
  g.dot(cx, cy, 14 * (1 - t) + 2, 1.5 * (1 - t));
  g.paint(img, kDoom);
}

}  // namespace art::fx
