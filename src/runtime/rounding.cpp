#include "runtime/rounding.h"

#include <cmath>

namespace rt {

namespace {

// v >= 0. Every step is exact (floor, v - floor(v) below 2^52, f + 1, the comparisons), so
// the result never depends on the floating-point rounding mode or on how the compiler
// schedules a mode change; and unlike floor(v + 0.5) it gets 0.49999999999999994 right.
double roundNonNegative(double v) {
  if (v >= 0x1p52) return v;  // already whole
  const double f = std::floor(v);
  const double d = v - f;
  if (d < 0.5) return f;
  if (d > 0.5) return f + 1;
  return std::fmod(f, 2) == 0 ? f : f + 1;
}

}  // namespace

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double r = v < 0 ? -roundNonNegative(-v) : roundNonNegative(v);
  return r == 0 ? 0.0 : r;  // -0.4 rounds to 0, not -0, so it never prints as "-0"
}

}  // namespace rt
