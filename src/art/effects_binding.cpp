// The spells that hold a character: bands of magic that close around it, and chains.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

constexpr uint32_t kBinding[] = {pal::kMagic[0], pal::kClothBlue[2], pal::kMagic[1], pal::kMagic[2],
                                 pal::kWhite};
constexpr uint32_t kHold[] = {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[2]};

// How tightly the binding holds: it closes in, holds, and lets go at the end.
double closing(double t) { return std::min(1.0, t * 3); }
// The last frame keeps a trace, so the removal after it does not pop.
double fading(double t) { return t > 0.75 ? 1 - 0.85 * (t - 0.75) / 0.25 : 1.0; }

}  // namespace

// Three bands of light close in from wide to tight at the feet, waist and shoulders and pulse.
void paintBindingRings(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double c = closing(t), v = fading(t) * (0.85 + 0.15 * (frame % 2));
  Glow g(img.w, img.h);
  const double heights[] = {kPersonFeet - 4, kPersonFeet - 20, kPersonFeet - 34};
  for (int i = 0; i < 3; ++i) {
    // Letting go, the bands slacken and thin out.
    double slack = t > 0.75 ? (t - 0.75) * 16 : 0;
    double rx = 22 - 9 * c + i + slack, ry = 5 - 1.5 * c + slack / 4;
    double y = heights[i] - 4 * (1 - c) * (i - 1);
    double thick = t > 0.75 ? 1.6 - 2.4 * (t - 0.75) : 1.6;
    g.ring(kPersonCx, y, rx, ry, thick - 0.2, 0.4 * v, 0.5, 1.0);  // the back, through the body
    g.ring(kPersonCx, y, rx, ry, thick, 1.1 * v, 0.0, 0.5);
  }
  g.paint(img, kBinding);
}

namespace {

// One link of a chain at (x, y), lying along (or across) the chain.
void chainLink(rt::Image& img, int x, int y, bool across, bool glint, uint8_t alpha) {
  const uint32_t dark = withAlpha(pal::kMetal[0], alpha), mid = withAlpha(pal::kMetal[2], alpha),
                 lit = withAlpha(glint ? pal::kWhite : pal::kMetal[3], alpha);
  int w = across ? 4 : 6, h = across ? 5 : 4;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      bool edge = px == 0 || py == 0 || px == w - 1 || py == h - 1;
      bool corner = (px == 0 || px == w - 1) && (py == 0 || py == h - 1);
      if (corner || !edge) continue;
      plot(img, x - w / 2 + px, y - h / 2 + py, py == 0 ? lit : (py == h - 1 ? dark : mid));
    }
}

}  // namespace

// Chains wind round the character from the ground up, tighten in a violet glow and drop away.
void paintChains(rt::Image& img, int frame, int frames) {
  const double t = progress(frame, frames);
  const double wound = closing(t);
  const double fade = fading(t);
  Glow g(img.w, img.h);
  g.ring(kPersonCx, kPersonFeet - 2, 14, 4, 1.5, 0.8 * wound * fade);
  g.paint(img, kHold);
  const auto alpha = static_cast<uint8_t>(std::lround(255 * fade * fade));
  if (alpha == 0) return;
  const double heights[] = {kPersonFeet - 8, kPersonFeet - 22};
  for (int c = 0; c < 2; ++c) {
    double rx = 15 - 3 * wound, ry = 4;
    // The chain only shows in front of the body: half a turn, laid out as it winds.
    int links = static_cast<int>(12 * std::min(1.0, wound * 1.2));
    double drop = t > 0.75 ? (t - 0.75) * 24 : 0;
    for (int l = 0; l < links; ++l) {
      double a = kTau * (0.5 - l / 22.0) + (c ? 0.4 : 0);
      a = std::fmod(a + kTau, kTau);
      if (std::sin(a) < -0.15) continue;  // behind the character
      int x = static_cast<int>(std::lround(kPersonCx + std::cos(a) * rx));
      int y = static_cast<int>(std::lround(heights[c] + std::sin(a) * ry + drop));
      // A glint runs along the chain while it holds.
      bool glint = (l + c * 5) % 12 == frame % 12;
      chainLink(img, x, y, l % 2 == 1, glint, alpha);
    }
  }
}

}  // namespace art::fx
