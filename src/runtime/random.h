// The one random generator of the game. Our own bit-to-number code (not the standard
// library's distributions), so a seed gives the same draws on every platform.
#pragma once

#include <cstdint>

namespace rt {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_(seed); }
  void seed(uint64_t s) { seed_(s); }
  uint64_t next();                              // 64 random bits
  double unit();                                // uniform real in [0, 1)
  double uniform(double a, double b);           // uniform real in [a, b), never b (a when a == b)
  long long amount(double a, double b);         // floor(uniform(a, b)): "an amount between a and b"
  bool chance(double threshold);                // uniform(0, 10) > threshold
  long long integer(long long a, long long b);  // whole number in [a, b], both ends included
  // The seed the next randomize() uses; tests and the driver fix it.
  void setFixedSeed(uint64_t s) {
    fixed_ = true;
    fixedSeed_ = s;
  }
  // Seeds from the clock's seconds, or from the fixed seed when one is set.
  void randomize(long long clockSeconds);
  uint64_t lastSeed() const { return lastSeed_; }

 private:
  void seed_(uint64_t s);
  uint64_t s_[4]{};
  bool fixed_ = false;
  uint64_t fixedSeed_ = 1;
  uint64_t lastSeed_ = 1;
};

}  // namespace rt
