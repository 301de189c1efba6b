#include "runtime/random.h"

#include <cmath>
#include <limits>
#include <utility>

namespace rt {

namespace {

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// floor() of a draw, kept inside long long so an absurd range cannot overflow the cast.
long long floorToWhole(double v) {
  double f = std::floor(v);
  if (!(f > -9.2e18)) return std::numeric_limits<long long>::min();
  if (!(f < 9.2e18)) return std::numeric_limits<long long>::max();
  return static_cast<long long>(f);
}

}  // namespace

// splitmix64 spreads any seed (0 included) over the whole state, which xoshiro needs non-zero.
void Random::seed_(uint64_t s) {
  uint64_t x = s;
  for (uint64_t& word : s_) word = splitmix64(x);
  lastSeed_ = s;
}

// xoshiro256**: fast, small state, and the same bits everywhere.
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::uniform(double a, double b) {
  if (a == b) return a;
  double r = a + (b - a) * unit();
  // Rounding can land on b (or past it for huge ranges); the draw is half-open, so that
  // rare result becomes a.
  if (!std::isfinite(r) || (b > a ? r >= b : r <= b)) return a;
  return r;
}

long long Random::amount(double a, double b) { return floorToWhole(uniform(a, b)); }

bool Random::chance(double threshold) { return uniform(0, 10) > threshold; }

long long Random::integer(long long a, long long b) {
  if (b < a) std::swap(a, b);
  // Unsigned arithmetic: the span of the full long long range does not fit in a long long.
  const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
  if (span == std::numeric_limits<uint64_t>::max()) return static_cast<long long>(next());
  const uint64_t n = span + 1;
  // Drop the lowest 2^64 mod n values so every result is equally likely.
  const uint64_t reject = (0 - n) % n;
  uint64_t r;
  do {
    r = next();
  } while (r < reject);
  return static_cast<long long>(static_cast<uint64_t>(a) + r % n);
}

void Random::randomize(long long clockSeconds) {
  seed_(fixed_ ? fixedSeed_ : static_cast<uint64_t>(clockSeconds));
}

}  // namespace rt
