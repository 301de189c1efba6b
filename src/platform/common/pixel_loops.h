// Our own loops for the few software-renderer paths a busy frame spends its time in: the blend
// of a copied picture (plain, or tinted and faded), the blend of a translucent fill, and the
// nearest-neighbour stretch of the finished frame. Each gives exactly the renderer's pixels (the
// tests compare them over every input), so a frame can be drawn partly by SDL and partly here
// into the same buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::pixels {

// A copy's colour and alpha modulation; all 255 is an untinted copy.
struct Tint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool plain() const { return (r & g & b & a) == 255; }
};

// An ARGB pixel blended over another by an untinted copy.
inline uint32_t blendPlain(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  // Two channels a multiply: no product reaches past its 16 bits.
  const uint32_t rb =
      (((s & 0xFF00FF) * a >> 8) & 0xFF00FF) + (((d & 0xFF00FF) * na >> 8) & 0xFF00FF);
  const uint32_t ag = ((((s >> 8) & 0xFF00FF) * a >> 8) & 0xFF00FF) +
                      ((((d >> 8) & 0xFF00FF) * na >> 8) & 0xFF00FF);
  // The source's alpha counts as 255 in its own channel.
  return (((ag & 0xFF) | (((255 * a >> 8) + ((d >> 24) * na >> 8)) << 16)) << 8) | rb;
}

// An ARGB pixel blended over another by a tinted or faded copy, and by a translucent fill (the
// fill's colour as an untinted source).
inline uint32_t blendTinted(uint32_t s, uint32_t d, const Tint& t) {
  const uint32_t a = (s >> 24) * t.a / 255, na = 255 - a;
  auto channel = [&](int shift, uint32_t mod) {
    const uint32_t c = ((s >> shift) & 0xFF) * mod / 255;
    return (c * a / 255 + ((d >> shift) & 0xFF) * na / 255) << shift;
  };
  return ((a + (d >> 24) * na / 255) << 24) | channel(16, t.r) | channel(8, t.g) | channel(0, t.b);
}

// n source pixels blended over n destination pixels, as a copy with this tint blends them.
void blendRow(const uint32_t* src, uint32_t* dst, int n, const Tint& t);
// n destination pixels under a translucent fill of this ARGB colour.
void fillRow(uint32_t colour, uint32_t* dst, int n);

// The source column (or row) of each destination column (row) of a nearest stretch of `from`
// pixels into `to`.
std::vector<int> stretchIndices(int from, int to);
// A nearest stretch of a whole picture into a whole picture (pitches in pixels), each pixel
// written and `keep` (a copy into a surface without alpha clears its alpha byte).
void stretch(const uint32_t* src, int srcW, int srcH, int srcPitch, uint32_t* dst, int dstW,
             int dstH, int dstPitch, uint32_t keep = 0xFFFFFFFF);

}  // namespace platform::pixels
