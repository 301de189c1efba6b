/*
 * Converts references to and from their single-number form and measures the gap between boxes.
 */
#include "runtime/types.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

double InstanceOrPlayer::toNumber() const { return player ? kPlayerRef : static_cast<double>(id); }

InstanceOrPlayer InstanceOrPlayer::fromNumber(double v) {
  if (v == kPlayerRef) return thePlayer();
  // Checked before the cast, which is undefined for a double outside the id's range.
  if (!std::isfinite(v) || v < static_cast<double>(std::numeric_limits<InstanceId>::min()) ||
      v > static_cast<double>(std::numeric_limits<InstanceId>::max()))
    return none();
  return instance(static_cast<InstanceId>(v));
}

double boxGap(const Box& a, const Box& b) {
  // Overlap on an axis counts as 0; gaps of 3 and 4 give 5.
  double dx = std::max({0.0, b.left - a.right, a.left - b.right});
  double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace rt
