/*
 * Stores polylines by index and measures along them. Length and position both work on a corner
 * list that repeats the first point of a closed path, so its closing side counts like the others.
 */
#include "runtime/paths.h"

#include <algorithm>
#include <cmath>

namespace rt {

int Paths::add(PathDef def) {
  defs_.push_back(std::move(def));
  return static_cast<int>(defs_.size()) - 1;
}

const PathDef* Paths::get(int i) const {
  return i >= 0 && i < static_cast<int>(defs_.size()) ? &defs_[i] : nullptr;
}

int Paths::find(const std::string& name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {
std::vector<std::pair<double, double>> corners(const PathDef& d) {
  auto pts = d.points;
  if (d.closed && !pts.empty()) pts.push_back(pts.front());
  return pts;
}
double seg(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::hypot(b.first - a.first, b.second - a.second);
}
}  // namespace

double Paths::length(int i) const {
  const PathDef* d = get(i);
  if (!d) return 0;
  auto pts = corners(*d);
  double len = 0;
  for (size_t k = 1; k < pts.size(); ++k) len += seg(pts[k - 1], pts[k]);
  return len;
}

std::pair<double, double> Paths::pointAt(int i, double t) const {
  const PathDef* d = get(i);
  if (!d || d->points.empty()) return {0, 0};
  auto pts = corners(*d);
  double total = length(i);
  if (total <= 0) return pts.front();
  // For (0,0), (10,0), (10,10) and t 0.75, want is 15; the first side uses up 10, and the
  // remaining 5 of 10 gives (10,5).
  double want = std::clamp(t, 0.0, 1.0) * total;
  for (size_t k = 1; k < pts.size(); ++k) {
    double s = seg(pts[k - 1], pts[k]);
    // The last side takes whatever is left, since rounding in the subtractions can leave want
    // slightly above its length.
    if (want <= s || k + 1 == pts.size()) {
      // Repeated points make a side of length 0, which must not divide.
      double f = s > 0 ? std::min(1.0, want / s) : 0;
      return {pts[k - 1].first + (pts[k].first - pts[k - 1].first) * f,
              pts[k - 1].second + (pts[k].second - pts[k - 1].second) * f};
    }
    want -= s;
  }
  return pts.back();
}

}  // namespace rt
