// Rain is pale and thin so it never hides the map; the motes are soft warm flecks; the cloud
// is a dark blot whose edge fades smoothly (it is stretched five times, so any step in it would
// show); the fish is a plain dark silhouette, since it is only ever seen faintly under water.
#include <algorithm>
#include <cmath>

#include "art/clima_painters.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::clima {

namespace {

constexpr uint32_t kRain = 0x00E2EEFA;  // colour without alpha
constexpr uint32_t kRainEdge = 0x00A8C0DC;
constexpr uint32_t kFoam = 0x00E8F2FF;
constexpr uint32_t kMote = 0x00FFF2C8;
constexpr uint32_t kShadow = 0x000C1018;
constexpr uint32_t kFish = 0x00060A10;

uint32_t withAlpha(uint32_t rgb, double a) {
  int v = std::clamp(static_cast<int>(a * 255 + 0.5), 0, 255);
  return (static_cast<uint32_t>(v) << 24) | (rgb & 0x00FFFFFF);
}

void dot(rt::Image& img, int x, int y, uint32_t rgb, double a) {
  blendPixel(img, x, y, withAlpha(rgb, a));
}

// A soft disc: `a` at the centre, nothing at radius r.
void softDisc(rt::Image& img, double cx, double cy, double r, uint32_t rgb, double a) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) dot(img, x, y, rgb, a * (1 - d * d));
    }
}

}  // namespace

// A thin streak slanted the way the drops fall (down and to the left), brightest at its head,
// with a faint edge on its right so it reads on light ground and dark alike.
void paintRainStreak(rt::Image& img, int frame) {
  const int length = 10 + 2 * (frame % 2) + frame / 2;
  const double x0 = 6.5 - (frame % 2), y0 = 1 + (frame / 2);
  for (int i = 0; i < length; ++i) {
    double t = i / double(length - 1);
    double fx = x0 - 3.4 * t;
    int x = static_cast<int>(std::floor(fx));
    int y = static_cast<int>(y0 + i);
    double a = 0.35 + 0.6 * t;
    dot(img, x, y, kRain, a);
    dot(img, x + 1, y, kRainEdge, a * 0.35 * (fx - x + 0.3));
  }
}

// A ring of the ellipse around (cx, cy), soft across its width and even all the way round.
void ring(rt::Image& img, double cx, double cy, double rx, double ry, double a, bool upperOnly) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (upperOnly && dy > 0.2) continue;
      double off = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry * 2);
      if (off < 1) dot(img, x, y, kFoam, a * (1 - off));
    }
}

// An impact: a bead of water, a crown thrown up, then a ripple spreading and fading.
void paintSplash(rt::Image& img, int frame) {
  constexpr double cx = 8, cy = 7;
  switch (frame) {
    case 0: softDisc(img, cx, cy, 2.4, kFoam, 0.95); break;
    case 1:
      ring(img, cx, cy, 2.6, 1.3, 0.85, false);
      ring(img, cx, cy - 1.5, 2.2, 2.5, 0.7, true);  // the crown
      dot(img, 8, 2, kFoam, 0.8);
      break;
    case 2:
      ring(img, cx, cy, 4.2, 1.8, 0.75, false);
      dot(img, 4, 3, kFoam, 0.7);
      dot(img, 12, 3, kFoam, 0.7);
      dot(img, 8, 1, kFoam, 0.55);
      break;
    case 3:
      ring(img, cx, cy, 5.6, 2.3, 0.5, false);
      dot(img, 3, 4, kFoam, 0.35);
      dot(img, 13, 5, kFoam, 0.35);
      break;
    default: ring(img, cx, cy, 6.8, 2.7, 0.28, false); break;
  }
}

// A round fleck, a four-pointed glint, a tiny fluff of three flecks.
void paintMote(rt::Image& img, int frame) {
  if (frame == 0) {
    softDisc(img, 4, 4, 3.2, kMote, 1);
  } else if (frame == 1) {
    softDisc(img, 4, 4, 1.6, kMote, 1);
    for (int d = 1; d <= 3; ++d) {
      double a = 0.8 - 0.22 * d;
      dot(img, 3 - d + 1, 3, kMote, a);
      dot(img, 4 + d - 1, 4, kMote, a);
      dot(img, 3, 3 - d + 1, kMote, a);
      dot(img, 4, 4 + d - 1, kMote, a);
    }
  } else {
    softDisc(img, 3, 3, 1.8, kMote, 0.9);
    softDisc(img, 5.5, 4, 1.5, kMote, 0.8);
    softDisc(img, 3.5, 5.5, 1.4, kMote, 0.7);
  }
}

// A lumpy blot of a few overlapping soft lobes, at most about a quarter opaque.
void paintCloud(rt::Image& img) {
  struct Lobe {
    double x, y, r, a;
  };
  constexpr Lobe kLobes[] = {{32, 33, 24, 1.0}, {20, 30, 14, 0.8}, {44, 29, 15, 0.85},
                             {30, 22, 12, 0.6}, {40, 40, 12, 0.6}, {18, 40, 10, 0.5}};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double v = 0;
      for (const Lobe& l : kLobes) {
        double d = std::hypot(x + 0.5 - l.x, y + 0.5 - l.y) / l.r;
        if (d < 1) v = std::max(v, l.a * (1 - d * d) * (1 - d * d));
      }
      // A faint grain, so the stretched shadow is not a perfect smear.
      int grain = valueNoise(x, y, NoiseParams{0xC10Du, 8, 2, 64, 0});
      v *= 0.85 + 0.15 * grain / 255.0;
      if (v > 0.004) setPixel(img, x, y, withAlpha(kShadow, 0.26 * std::min(1.0, v)));
    }
}

// A slim body facing east, a forked tail that swings from side to side over the four frames.
void paintFish(rt::Image& img, int frame) {
  constexpr int cy = 7;
  for (int x = 9; x <= 28; ++x) {
    double t = (x - 9) / 19.0;  // tail end 0, snout 1
    double half = 3.6 * std::sin(3.14159 * std::pow(t, 0.75));
    for (int y = 0; y < img.h; ++y)
      if (std::abs(y + 0.5 - cy) <= half) setPixel(img, x, y, withAlpha(kFish, 1));
  }
  constexpr int kSwing[] = {0, 2, 0, -2};
  const int s = kSwing[frame % 4];
  for (int i = 0; i <= 6; ++i) {
    int x = 9 - i;
    int bend = s * i / 6;
    int spread = 1 + i * 2 / 3;
    for (int dy = -spread; dy <= spread; ++dy) {
      // The fork: the middle of the tail is cut away towards its end.
      if (i > 3 && std::abs(dy) < spread - 2) continue;
      setPixel(img, x, cy + bend + dy, withAlpha(kFish, 1));
    }
  }
  // Two small side fins behind the head.
  setPixel(img, 20, cy - 4, withAlpha(kFish, 1));
  setPixel(img, 19, cy + 4, withAlpha(kFish, 1));
}

}  // namespace art::clima
