// The device's real clock, separate from the frame clock. Tests set it.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class Clock {
 public:
  // Seconds since the epoch, whole (exact as an INI number).
  long long now() const;
  void setFixed(long long epochSeconds) {
    fixed_ = true;
    fixedNow_ = epochSeconds;
  }
  void setReal() { fixed_ = false; }
  bool fixed() const { return fixed_; }
  // Hour offset used for the local hour; the real clock uses the system's time zone.
  void setUtcOffsetSeconds(long long s) {
    offset_ = s;
    offsetSet_ = true;
  }

  static long long addDay(long long t) { return t + 86400; }
  static int compare(long long a, long long b) { return a < b ? -1 : (a > b ? 1 : 0); }
  static long long secondsBetween(long long a, long long b) { return b - a; }
  int hourOfDay(long long t) const;  // 0..23, local
  int hourOfDay() const { return hourOfDay(now()); }

  // "YYYY-MM-DDTHH:MM:SS" (taken as UTC) to epoch seconds; false when malformed.
  static bool parseIso(std::string_view text, long long& out);

 private:
  bool fixed_ = false;
  long long fixedNow_ = 0;
  long long offset_ = 0;
  bool offsetSet_ = false;
};

}  // namespace rt
