// Turns a weapon described in its own frame into pixels at any angle: every part is sampled
// at the pixel centres, lit from the top left in picture space (so a mirrored or turned weapon
// keeps the game's light), outlined one shade darker, and set apart from the parts behind it.
#include <algorithm>
#include <cmath>

#include "art/character_gear.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::gear {

namespace {

constexpr double kLx = -0.70710678, kLy = -0.70710678;  // towards the light

struct Hit {
  bool inside = false;
  double light = 0.0;
};

// The nearest point of the chain to (u, v): whether it is within the thickness, and how the
// rod's surface turns there.
Hit hitChain(const Part& part, const Pose& p, double u, double v) {
  double best = 1e9, nu = 0, nv = 0, t = 0;
  const auto& c = part.chain;
  for (size_t i = 0; i < c.size(); ++i) {
    const Node& a = c[i];
    const Node& b = i + 1 < c.size() ? c[i + 1] : c[i];
    if (i + 1 == c.size() && c.size() > 1) break;
    double du = b.u - a.u, dv = b.v - a.v, len2 = du * du + dv * dv;
    double k = len2 > 0 ? std::clamp(((u - a.u) * du + (v - a.v) * dv) / len2, 0.0, 1.0) : 0.0;
    double qu = a.u + k * du, qv = a.v + k * dv, r = a.r + k * (b.r - a.r);
    double ou = u - qu, ov = v - qv, d = std::sqrt(ou * ou + ov * ov);
    if (d - r < best) best = d - r, nu = ou, nv = ov, t = r > 0 ? d / r : 1.0;
  }
  Hit h;
  if (best > 0) return h;
  h.inside = true;
  // The outward direction on the picture, to weigh against the light.
  double px = nu * p.ux + nv * p.vx, py = nu * p.uy + nv * p.vy;
  double n = std::sqrt(px * px + py * py);
  double facing = n > 1e-9 ? (px * kLx + py * kLy) / n : 0.0;
  if (part.finish == Finish::Bevel)
    h.light = (facing > 0 ? 0.82 : 0.4) + (t < 0.34 && facing > 0 ? 0.15 : 0.0);
  else
    h.light = 0.58 + 0.42 * std::min(1.0, t) * facing;
  return h;
}

bool insidePolygon(const std::vector<Node>& poly, double u, double v) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Node& a = poly[i];
    const Node& b = poly[j];
    if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) in = !in;
  }
  return in;
}

struct Box {
  int x0, y0, x1, y1;
};

Box pictureBox(const Part& part, const Pose& p, int w, int h) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  double scale = std::max(std::hypot(p.ux, p.uy), std::hypot(p.vx, p.vy));
  auto grow = [&](const Node& n, double r) {
    double x = p.hx + n.u * p.ux + n.v * p.vx, y = p.hy + n.u * p.uy + n.v * p.vy;
    double e = r * scale + 1;
    x0 = std::min(x0, x - e), x1 = std::max(x1, x + e);
    y0 = std::min(y0, y - e), y1 = std::max(y1, y + e);
  };
  for (const Node& n : part.chain) grow(n, n.r);
  for (const Node& n : part.poly) grow(n, 0);
  return {std::max(0, int(std::floor(x0))), std::max(0, int(std::floor(y0))),
          std::min(w - 1, int(std::ceil(x1))), std::min(h - 1, int(std::ceil(y1)))};
}

}  // namespace

Part rod(double u0, double u1, double r0, double r1, Ramp ramp, Finish f, double light) {
  Part p;
  p.chain = {{u0, 0, r0}, {u1, 0, r1}};
  p.ramp = ramp;
  p.finish = f;
  p.light = light;
  return p;
}

Part disc(double u, double v, double r, Ramp ramp, double light) {
  Part p;
  p.chain = {{u, v, r}};
  p.ramp = ramp;
  p.light = light;
  return p;
}

Part polygon(std::vector<Node> points, Ramp ramp, double light) {
  Part p;
  p.poly = std::move(points);
  p.ramp = ramp;
  p.finish = Finish::Flat;
  p.light = light;
  return p;
}

void paintPlan(rt::Image& img, const Plan& plan) {
  for (int y = 0; y < plan.h; ++y)
    for (int x = 0; x < plan.w; ++x) {
      const int k = plan.at(x, y);
      if (k < 0) continue;
      const Ramp ramp = plan.ramps[k];
      int i = props::litIndex(int(ramp.size()), plan.light[size_t(y) * plan.w + x], x, y, 10);
      if (plan.at(x + 1, y) < 0 || plan.at(x, y + 1) < 0) {
        i = 0;
      } else if (plan.at(x - 1, y) < 0 || plan.at(x, y - 1) < 0) {
        i = std::max(0, i - 1);
      } else {
        // A layer in front of this one, of another material, casts a one-pixel seam on it.
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
          int n = plan.at(nx, ny);
          if (n > k && plan.ramps[n].data() != ramp.data()) {
            i = std::max(0, i - 1);
            break;
          }
        }
      }
      setPixel(img, x, y, ramp[i]);
    }
}

void render(rt::Image& img, const Model& m, const Pose& p, Hidden hidden) {
  Plan plan(img.w, img.h);
  const double det = p.ux * p.vy - p.uy * p.vx;
  if (std::abs(det) < 1e-9) return;
  for (size_t k = 0; k < m.parts.size(); ++k) {
    const Part& part = m.parts[k];
    plan.ramps.push_back(part.ramp);
    const Box b = pictureBox(part, p, img.w, img.h);
    const double cx = (b.x0 + b.x1 + 1) / 2.0, cy = (b.y0 + b.y1 + 1) / 2.0;
    const double half = std::max(1.0, (b.x1 - b.x0 + b.y1 - b.y0) / 2.0);
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) {
        double dx = x + 0.5 - p.hx, dy = y + 0.5 - p.hy;
        double u = (dx * p.vy - dy * p.vx) / det, v = (p.ux * dy - p.uy * dx) / det;
        Hit hit;
        if (!part.poly.empty()) {
          hit.inside = insidePolygon(part.poly, u, v);
          hit.light = 0.62 - 0.35 * ((x + 0.5 - cx) + (y + 0.5 - cy)) / half;
        } else {
          hit = hitChain(part, p, u, v);
        }
        if (hit.inside) plan.set(x, y, int(k), hit.light + part.light);
      }
  }
  if (hidden)
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (hidden(x, y)) plan.set(x, y, -1, 0);
  paintPlan(img, plan);
  for (const Halo& halo : m.halos)
    props::glow(img, p.hx + halo.u * p.ux + halo.v * p.vx, p.hy + halo.u * p.uy + halo.v * p.vy,
                halo.radius, halo.colour, halo.alpha);
  for (const Node& g : m.glints) {
    int x = int(std::floor(p.hx + g.u * p.ux + g.v * p.vx));
    int y = int(std::floor(p.hy + g.u * p.uy + g.v * p.vy));
    if (plan.at(x, y) >= 0) setPixel(img, x, y, pal::kWhite);
  }
  // A glow must not shine through the body that hides its source.
  if (hidden)
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (hidden(x, y)) setPixel(img, x, y, pal::kTransparent);
}

}  // namespace art::gear
