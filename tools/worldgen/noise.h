// Hash and value noise of the generator: our own, so the maps never change with the standard
// library's random engines.
#pragma once

#include <cmath>
#include <cstdint>

namespace worldgen {

inline uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Uniform in [0, 1).
inline double rand01(int x, int y, uint32_t seed) { return hash3(x, y, seed) / 4294967296.0; }

inline double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in [0, 1] with lattice points every `scale` cells.
inline double valueNoise(double x, double y, double scale, uint32_t seed) {
  double fx = x / scale, fy = y / scale;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = smooth(fx - ix), ty = smooth(fy - iy);
  double a = rand01(ix, iy, seed), b = rand01(ix + 1, iy, seed);
  double c = rand01(ix, iy + 1, seed), d = rand01(ix + 1, iy + 1, seed);
  double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// Three octaves of value noise, still in [0, 1] and centred on 0.5.
inline double fbm(double x, double y, double scale, uint32_t seed) {
  double v = 0.57 * valueNoise(x, y, scale, seed) + 0.29 * valueNoise(x, y, scale / 2, seed + 101) +
             0.14 * valueNoise(x, y, scale / 4, seed + 202);
  return v;
}

// A small deterministic stream for the underground layouts.
class Stream {
 public:
  explicit Stream(uint32_t seed) : state_(seed) {}
  uint32_t next() { return hash3(static_cast<int>(counter_++), 7, state_); }
  int range(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
  }

 private:
  uint32_t state_;
  uint32_t counter_ = 0;
};

}  // namespace worldgen
