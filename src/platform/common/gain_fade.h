// A sound's gain and its fade, kept alike by both audio backends: set at once or faded
// linearly over a time, stepped by the frame's milliseconds.
#pragma once

namespace platform {

// Below this a time counts as run out, so float sums of frame times still land exactly.
inline constexpr double kTimeEpsilonMs = 1e-6;

struct GainFade {
  double gain = 1;
  double target = 1;
  double leftMs = 0;

  // Sets the gain, clamped to 0..1, at once (ms <= 0) or as a fade over ms; returns it clamped.
  double set(double to, double ms);
  // Steps a running fade by ms; true when the gain moved.
  bool advance(double ms);
};

}  // namespace platform
