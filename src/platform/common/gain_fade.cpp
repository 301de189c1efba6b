#include "platform/common/gain_fade.h"

#include <algorithm>

namespace platform {

double GainFade::set(double to, double ms) {
  to = std::clamp(to, 0.0, 1.0);
  target = to;
  if (ms > 0) {
    leftMs = ms;
  } else {
    gain = to;
    leftMs = 0;
  }
  return to;
}

bool GainFade::advance(double ms) {
  if (leftMs <= 0 || ms <= 0) return false;
  if (ms >= leftMs - kTimeEpsilonMs) {
    gain = target;
    leftMs = 0;
    return true;
  }
  // Linear: cover this step's share of the distance that is left.
  gain += (target - gain) * (ms / leftMs);
  leftMs -= ms;
  return true;
}

}  // namespace platform
