// The pieces every effect is built from: the glow buffer, sparkles and lightning.
#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::fx {

namespace {

// Opacity steps of the rims: a glow fades out in a few hard steps, like the rest of the art.
constexpr uint8_t kRimAlpha[] = {0x50, 0x90, 0xC8, 0xFF};

}  // namespace

// A mix with what lies below would leave the palette, so the colour goes down as it is.
void plot(rt::Image& img, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  // The stronger of the two opacities wins: a 0x50 rim laid over a solid pixel changes its colour
  // but leaves it at 0xFF, so no effect makes the picture below more see-through.
  uint8_t a = std::max(alphaOf(colour), alphaOf(img.at(x, y)));
  setPixel(img, x, y, withAlpha(colour, a));
}

void Glow::add(int x, int y, double v) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  // Overlapping shapes add up here without a limit; paint() clamps the sum to 1.
  v_[static_cast<size_t>(y) * w_ + x] += v;
}

double Glow::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return v_[static_cast<size_t>(y) * w_ + x];
}

void Glow::dot(double cx, double cy, double r, double v) {
  if (r <= 0) return;
  for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
    for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
      // Distances run from the pixel's centre, hence the 0.5. The falloff is squared, so halfway
      // out a dot gives only a quarter of `v`.
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) add(x, y, v * (1 - d) * (1 - d));
    }
}

void Glow::stroke(double x0, double y0, double x1, double y1, double r, double v) {
  double len = std::hypot(x1 - x0, y1 - y0);
  int minX = int(std::floor(std::min(x0, x1) - r)), maxX = int(std::ceil(std::max(x0, x1) + r));
  int minY = int(std::floor(std::min(y0, y1) - r)), maxY = int(std::ceil(std::max(y0, y1) + r));
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      double px = x + 0.5, py = y + 0.5;
      // `t` is the nearest point of the segment to this pixel, clamped so the ends come out round.
      // A stroke of no length keeps `t` at 0, which avoids dividing by zero and leaves a round
      // spot.
      double t = len > 0 ? std::clamp(((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / (len * len),
                                      0.0, 1.0)
                         : 0.0;
      double d = std::hypot(px - (x0 + t * (x1 - x0)), py - (y0 + t * (y1 - y0))) / r;
      if (d < 1) add(x, y, v * (1 - d));
    }
}

void Glow::ring(double cx, double cy, double rx, double ry, double t, double v, double from,
                double to) {
  if (rx <= 0 || ry <= 0 || t <= 0) return;
  for (int y = int(std::floor(cy - ry - t)); y <= int(std::ceil(cy + ry + t)); ++y)
    for (int x = int(std::floor(cx - rx - t)); x <= int(std::ceil(cx + rx + t)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double e = std::hypot(dx, dy);
      if (e == 0) continue;
      // Rows grow downwards, so turns 0 to 0.5 are the lower half, the front of a ring seen from
      // above, and 0.5 to 1 the back. An arc cannot cross turn 0: with `from` above `to` nothing
      // is drawn.
      double turn = std::atan2(dy, dx) / kTau;
      if (turn < 0) turn += 1;
      if (turn < from || turn > to) continue;
      // Distance from the band's middle, measured along the smaller radius.
      double d = std::abs(e - 1) * std::min(rx, ry) / t;
      if (d < 1) add(x, y, v * (1 - d));
    }
}

void Glow::paint(rt::Image& img, std::span<const uint32_t> ramp) const {
  const int n = static_cast<int>(ramp.size());
  for (int y = 0; y < std::min(h_, img.h); ++y)
    for (int x = 0; x < std::min(w_, img.w); ++x) {
      double v = std::min(1.0, v_[static_cast<size_t>(y) * w_ + x]);
      if (v < 0.08) continue;
      int value = static_cast<int>(v * 255);
      int level = ditherLevel(value, n, x, y, 10);
      // Opacity follows three times the strength, so only the dim edge is see-through: at 0.34 the
      // value is 86, and its triple is already capped at 255. The 4 must match the length of
      // kRimAlpha.
      int rim = ditherLevel(std::min(255, value * 3), 4, x, y, 10);
      plot(img, x, y, withAlpha(ramp[level], kRimAlpha[rim]));
    }
}

void sparkle(rt::Image& img, int x, int y, int arm, uint32_t tip) {
  for (int i = 1; i <= arm; ++i) {
    // The outermost pixel of each arm is fainter, so an arm of 1 has just four faint pixels round
    // the white centre.
    uint32_t c = i == arm ? withAlpha(tip, 0x90) : tip;
    plot(img, x + i, y, c);
    plot(img, x - i, y, c);
    plot(img, x, y + i, c);
    plot(img, x, y - i, c);
  }
  if (arm >= 3) {
    for (int dx : {-1, 1})
      for (int dy : {-1, 1}) plot(img, x + dx, y + dy, withAlpha(tip, 0x80));
  }
  setPixel(img, x, y, pal::kWhite);
}

void bolt(Glow& g, double x0, double y0, double x1, double y1, int steps, double jag, uint32_t seed,
          double width, double v) {
  double px = x0, py = y0;
  double nx = -(y1 - y0), ny = x1 - x0;  // across the bolt
  // The floor of 1 keeps the division defined when both ends coincide.
  double len = std::max(1.0, std::hypot(nx, ny));
  nx /= len;
  ny /= len;
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    // The hash picks a shift from -1 to 1 times `jag`: 0 gives -1, 1000 gives 0, 2000 gives 1. The
    // last step has none, so the bolt lands exactly on its end; the same seed repeats the same
    // shape.
    double off = i == steps ? 0 : ((hash2(i, 0, seed) % 2001) / 1000.0 - 1.0) * jag;
    double qx = x0 + (x1 - x0) * t + nx * off, qy = y0 + (y1 - y0) * t + ny * off;
    g.stroke(px, py, qx, qy, width, v);
    px = qx;
    py = qy;
  }
}

}  // namespace art::fx
