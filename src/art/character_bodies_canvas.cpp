// The label canvas the bodies are built on: shapes are cheap label writes, and one pass at
// the end lights, textures and outlines them, so 2,600 frames paint in a few milliseconds.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/character_bodies.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::bodies {

namespace {

// A fixed field of smooth noise, made once: the weave of every cloth samples it.
struct NoiseField {
  std::array<float, 64 * 64> v{};
  NoiseField() {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        v[size_t(y) * 64 + x] = float(valueNoise(x, y, {0xB0D1u, 4, 2, 64, 16}) / 255.0 - 0.5);
  }
};

float noiseAt(int x, int y) {
  static const NoiseField field;
  return field.v[size_t(y & 63) * 64 + (x & 63)];
}

struct Box {
  int x0, y0, x1, y1;
  float centre, half, height;
};

// The light a surface adds at a pixel; u runs -1..1 across the part, t down from its top.
float texture(Surface s, int x, int y, float u, int t) {
  switch (s) {
    case Surface::Cloth: return 0.22f * noiseAt(x, y);
    case Surface::Leather: return 0.3f * noiseAt(x * 2, y * 2) + ((t % 5 == 4) ? -0.1f : 0.f);
    case Surface::Mail: return ((x + (y >> 1)) & 1) ? -0.16f : 0.12f;
    case Surface::Plate: {
      float l = -0.18f * u + (t % 4 == 3 ? -0.3f : 0.f);         // lames of the plates
      if (std::fabs(u + 0.35f) < 0.2f && t % 4 != 3) l += 0.3f;  // the shine
      return l;
    }
    case Surface::Scale: {
      int r = t % 3, c = (x + ((t / 3) & 1) * 2) & 3;
      return (r == 0 ? 0.22f : r == 2 ? -0.2f : 0.f) + (c == 0 ? -0.16f : 0.f);
    }
    case Surface::Fur: return 0.6f * noiseAt(x * 3, y * 3);
    case Surface::Silk: return -0.2f * u + 0.08f;
    case Surface::Wood:
      return ((y + (x >> 3)) % 3 == 0 ? -0.18f : 0.05f) + 0.2f * noiseAt(x, y * 3);
  }
  return 0;
}

// The fill shade for a light, dithered between neighbours; shade 0 is kept for outlines.
// The same rounding as the painters' ordered dither, inlined: this runs for every pixel.
int litIndex(int n, float light, int x, int y, int strength) {
  if (n <= 1) return 0;
  const int levels = n - 1;
  const int value = int(std::clamp(light, 0.f, 1.f) * 255 + 0.5f);
  const int num =
      2 * value * (levels - 1) * 256 + 255 * 256 + (2 * bayer4(x, y) - 15) * strength * 255;
  return 1 + std::clamp(num / (2 * 255 * 256), 0, levels - 1);
}

int ditherOf(Surface s) {
  return s == Surface::Plate || s == Surface::Mail || s == Surface::Scale ? 6 : 10;
}

}  // namespace

Canvas::Canvas(int w, int h) : w_(w), h_(h), labels_(size_t(w) * h, -1) {}

void Canvas::clear(bool mirror) {
  std::fill(labels_.begin(), labels_.end(), int8_t(-1));
  parts_.clear();
  mirror_ = mirror;
  x0_ = y0_ = 1 << 20;
  x1_ = y1_ = -1;
}

int Canvas::add(const Part& p) {
  if (parts_.size() >= 127) return -1;  // past what a label holds: the shape is not drawn
  parts_.push_back(p);
  return static_cast<int>(parts_.size()) - 1;
}

void Canvas::set(int x, int y, int layer) {
  x = mapX(x);
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  labels_[size_t(y) * w_ + x] = int8_t(layer);
  x0_ = std::min(x0_, x), x1_ = std::max(x1_, x), y0_ = std::min(y0_, y), y1_ = std::max(y1_, y);
}

void Canvas::span(int y, int x0, int x1, int layer) {
  for (int x = x0; x < x1; ++x) set(x, y, layer);
}

void Canvas::polygon(std::span<const Point> v, int layer) {
  if (v.size() < 3) return;
  double y0 = v[0].y, y1 = v[0].y;
  for (const Point& p : v) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  std::vector<double> xs;
  for (int y = int(std::floor(y0)); y <= int(std::ceil(y1)); ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < v.size(); ++i) {
      const Point& a = v[i];
      const Point& b = v[(i + 1) % v.size()];
      if ((a.y <= sy) == (b.y <= sy)) continue;
      xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      span(y, int(std::lround(xs[i])), int(std::lround(xs[i + 1])), layer);
  }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, int layer) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) set(x, y, layer);
    }
}

void Canvas::limb(std::span<const Point> pts, double thick, int layer) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Point a = pts[i], b = pts[i + 1];
    const double dy = std::max(1e-6, b.y - a.y);
    const int y0 = int(std::lround(a.y)), y1 = int(std::lround(b.y));
    for (int y = y0; y < std::max(y1, y0 + 1); ++y) {
      // The centre at the row's top and bottom edges, so a slanted limb has no gaps.
      double t0 = std::clamp((y - a.y) / dy, 0.0, 1.0),
             t1 = std::clamp((y + 1 - a.y) / dy, 0.0, 1.0);
      double c0 = a.x + (b.x - a.x) * t0, c1 = a.x + (b.x - a.x) * t1;
      int x0 = int(std::lround(std::min(c0, c1) - thick / 2));
      int x1 = int(std::lround(std::max(c0, c1) - thick / 2)) + int(std::lround(thick));
      span(y, x0, x1, layer);
    }
  }
}

void Canvas::paintOver(int y, int x0, int x1, int from, int to) {
  for (int x = x0; x < x1; ++x)
    if (shapeAt(x, y) == from) set(x, y, to);
}

void Canvas::shade(rt::Image& img) const {
  if (x1_ < x0_) return;
  Box boxes[128];  // labels are 8-bit, so a picture has fewer parts than this
  for (size_t i = 0; i < parts_.size(); ++i) boxes[i] = {1 << 20, 1 << 20, -1, -1, 0, 1, 1};
  for (int y = y0_; y <= y1_; ++y)
    for (int x = x0_; x <= x1_; ++x) {
      int l = labels_[size_t(y) * w_ + x];
      if (l < 0) continue;
      Box& b = boxes[size_t(l)];
      b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  for (size_t i = 0; i < parts_.size(); ++i) {
    Box& b = boxes[i];
    b.half = std::max(1.f, (b.x1 - b.x0 + 1) * 0.5f);
    b.centre = b.x0 + b.half;
    b.height = float(std::max(1, b.y1 - b.y0));
  }
  for (int y = y0_; y <= y1_; ++y)
    for (int x = x0_; x <= x1_; ++x) {
      const int l = labels_[size_t(y) * w_ + x];
      if (l < 0) continue;
      const Part& p = parts_[size_t(l)];
      const Box& b = boxes[size_t(l)];
      const float u = (x + 0.5f - b.centre) / b.half;
      const float v = float(y - b.y0) / b.height;
      float light = 0.7f - 0.3f * u - 0.2f * v + p.shade + texture(p.surface, x, y, u, y - b.y0);
      // Which ramp: the part's own or its trim, by where the pixel lies in the part.
      Ramp ramp = p.ramp;
      if (!p.trim.empty()) {
        bool band = (p.hemBand > 0 && at(x, y + p.hemBand) != l) ||
                    (p.topBand > 0 && at(x, y - p.topBand) != l) ||
                    (p.centreBand > 0 &&
                     std::fabs(x + 0.5f - (mirror_ ? w_ - p.centre : p.centre)) < p.centreBand);
        if (band) ramp = p.trim;
      }
      const int n = static_cast<int>(ramp.size());
      int i = litIndex(n, light, x, y, ditherOf(p.surface));
      // Outlined where the neighbour lies behind (or is nothing), not against its own group.
      auto behind = [&](int nx, int ny) {
        int o = at(nx, ny);
        if (o >= l) return false;
        return o < 0 || p.group < 0 || parts_[size_t(o)].group != p.group;
      };
      if (behind(x + 1, y) || behind(x, y + 1))
        i = 0;
      else if (behind(x - 1, y) || behind(x, y - 1))
        i = std::max(0, i - 1);
      uint32_t c = ramp[size_t(std::clamp(i, 0, n - 1))];
      img.at(x, y) = p.alpha == 0xFF ? c : withAlpha(c, p.alpha);
    }
}

}  // namespace art::bodies
