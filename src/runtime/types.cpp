#include "runtime/types.h"

#include <algorithm>
#include <cmath>

namespace rt {

double boxGap(const Box& a, const Box& b) {
  double dx = std::max({0.0, b.left - a.right, a.left - b.right});
  double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace rt
