// The shared tools of the item painters: gear models laid flat or at the weapons' angle, a few
// touches on painted pixels and the drop shadow.
#include <cmath>
#include <numbers>

#include "art/items.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::items {

Part capsule(Pt a, double ra, Pt b, double rb, Ramp ramp, Finish f, double light) {
  Part p;
  p.chain = {{a.x, a.y, ra}, {b.x, b.y, rb}};
  p.ramp = ramp;
  p.finish = f;
  p.light = light;
  return p;
}

Part chain(std::vector<gear::Node> nodes, Ramp ramp, Finish f, double light) {
  Part p;
  p.chain = std::move(nodes);
  p.ramp = ramp;
  p.finish = f;
  p.light = light;
  return p;
}

Part ball(Pt c, double r, Ramp ramp, double light) { return gear::disc(c.x, c.y, r, ramp, light); }

Part shape(std::vector<Pt> points, Ramp ramp, double light) {
  std::vector<gear::Node> nodes;
  for (Pt p : points) nodes.push_back({p.x, p.y, 0});
  return gear::polygon(std::move(nodes), ramp, light);
}

Part oval(Pt c, double rx, double ry, Ramp ramp, double light) {
  std::vector<Pt> pts;
  for (int i = 0; i < 24; ++i) {
    double a = 2 * std::numbers::pi * i / 24;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return shape(std::move(pts), ramp, light);
}

void renderFlat(rt::Image& img, const Model& m) { gear::render(img, m, {0, 0, 1, 0, 0, 1}); }

void renderDiagonal(rt::Image& img, const Model& m, double hx, double hy, double scale) {
  const double k = 0.70710678 * scale;
  gear::render(img, m, {hx, hy, k, -k, k, k});
}

bool solid(const rt::Image& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.w && y < img.h && alphaOf(img.at(x, y)) == 0xFF;
}

// Only within a family: the darkest and lightest shades stay as they are, so every touch keeps
// the picture in the palette.
void darken(rt::Image& img, int x, int y) {
  Family f;
  int i;
  if (solid(img, x, y) && findShade(img.at(x, y), f, i) && i > 0)
    setPixel(img, x, y, shade(f, i - 1));
}

void lighten(rt::Image& img, int x, int y) {
  Family f;
  int i;
  if (solid(img, x, y) && findShade(img.at(x, y), f, i) && i + 1 < int(shades(f).size()))
    setPixel(img, x, y, shade(f, i + 1));
}

void darkenWhere(rt::Image& img, bool (*keep)(int x, int y)) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (keep(x, y)) darken(img, x, y);
}

void dotOnPaint(rt::Image& img, int x, int y, uint32_t colour) {
  if (solid(img, x, y)) setPixel(img, x, y, colour);
}

void dropShadow(rt::Image& img) {
  rt::Image out = img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (alphaOf(img.at(x, y)) != 0) continue;
      if (solid(img, x - 1, y - 1) || solid(img, x - 1, y - 2))
        setPixel(out, x, y, withAlpha(pal::kUiDark[0], 0x70));
    }
  img = std::move(out);
}

}  // namespace art::items
