#include "platform/common/pixel_loops.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define REINOS_AVX2 1
#endif

namespace platform::pixels {

namespace {

#if defined(__SSE2__)
// The same sums as blendPlain and blendTinted, two pixels at a time in 16-bit lanes (no product
// passes 255 * 255), four pixels a step.
const __m128i kZero = _mm_setzero_si128();
const __m128i kAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
const __m128i k255 = _mm_set1_epi16(255);
const __m128i kOne = _mm_set1_epi16(1);

// x / 255 rounded down, for every x up to 255 * 255.
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, kOne), _mm_srli_epi16(x, 8)), 8);
}

inline __m128i alphaOf(__m128i px16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

inline __m128i blendPlain2(__m128i s, __m128i d) {
  const __m128i a = alphaOf(s), na = _mm_sub_epi16(k255, a);
  const __m128i blended =
      _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_or_si128(s, kAlphaLanes), a), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(d, na), 8));
  const __m128i clear = _mm_cmpeq_epi16(a, kZero), full = _mm_cmpeq_epi16(a, k255);
  const __m128i mixed = _mm_andnot_si128(_mm_or_si128(clear, full), blended);
  return _mm_or_si128(mixed, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(full, s)));
}

inline __m128i blendTinted2(__m128i s, __m128i d, __m128i tint) {
  const __m128i m = div255(_mm_mullo_epi16(s, tint));
  const __m128i a = alphaOf(m), na = _mm_sub_epi16(k255, a);
  const __m128i colour = _mm_or_si128(_mm_andnot_si128(kAlphaLanes, m), kAlphaLanes);
  return _mm_add_epi16(div255(_mm_mullo_epi16(colour, a)), div255(_mm_mullo_epi16(d, na)));
}

template <bool plain, typename Blend2>
void blendRows4(const uint32_t* src, uint32_t* dst, int n, Blend2 blend2) {
  int i = 0;
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Four clear pixels leave the destination as it is (tinted or not); four opaque ones an
    // untinted copy writes as they are.
    const __m128i sa = _mm_and_si128(s, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, kZero)) == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = blend2(_mm_unpacklo_epi8(s, kZero), _mm_unpacklo_epi8(d, kZero));
    const __m128i hi = blend2(_mm_unpackhi_epi8(s, kZero), _mm_unpackhi_epi8(d, kZero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < n; ++i) {
    const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(src[i])), kZero);
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst[i])), kZero);
    dst[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(blend2(s, d), kZero)));
  }
}
#endif

#if defined(REINOS_AVX2)
// The same sums again, eight pixels a step, on processors that have the wider registers. Each
// 128-bit half unpacks and packs back on its own, so the pixels keep their order.
#define REINOS_AVX2_FN __attribute__((target("avx2")))

REINOS_AVX2_FN inline __m256i div255x(__m256i x) {
  const __m256i one = _mm256_set1_epi16(1);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

REINOS_AVX2_FN inline __m256i alphaOfx(__m256i px16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, 0xFF), 0xFF);
}

REINOS_AVX2_FN inline __m256i blendPlain4(__m256i s, __m256i d) {
  const __m256i k255x = _mm256_set1_epi16(255), lanes = _mm256_set1_epi64x(0x00FF000000000000);
  const __m256i a = alphaOfx(s), na = _mm256_sub_epi16(k255x, a);
  const __m256i blended =
      _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, lanes), a), 8),
                       _mm256_srli_epi16(_mm256_mullo_epi16(d, na), 8));
  const __m256i clear = _mm256_cmpeq_epi16(a, _mm256_setzero_si256());
  const __m256i full = _mm256_cmpeq_epi16(a, k255x);
  const __m256i mixed = _mm256_andnot_si256(_mm256_or_si256(clear, full), blended);
  return _mm256_or_si256(mixed,
                         _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_and_si256(full, s)));
}

REINOS_AVX2_FN inline __m256i blendTinted4(__m256i s, __m256i d, __m256i tint) {
  const __m256i k255x = _mm256_set1_epi16(255), lanes = _mm256_set1_epi64x(0x00FF000000000000);
  const __m256i m = div255x(_mm256_mullo_epi16(s, tint));
  const __m256i a = alphaOfx(m), na = _mm256_sub_epi16(k255x, a);
  const __m256i colour = _mm256_or_si256(_mm256_andnot_si256(lanes, m), lanes);
  return _mm256_add_epi16(div255x(_mm256_mullo_epi16(colour, a)),
                          div255x(_mm256_mullo_epi16(d, na)));
}

// Blends the first n - n % 8 pixels; returns how many.
REINOS_AVX2_FN int blendRows8(const uint32_t* src, uint32_t* dst, int n, bool plain,
                              const Tint& t) {
  const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i tint = _mm256_set1_epi64x(
      int64_t((uint64_t(t.a) << 48) | (uint64_t(t.r) << 32) | (uint64_t(t.g) << 16) | t.b));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i sa = _mm256_and_si256(s, alpha);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alpha)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    const __m256i lo = plain ? blendPlain4(slo, dlo) : blendTinted4(slo, dlo, tint);
    const __m256i hi = plain ? blendPlain4(shi, dhi) : blendTinted4(shi, dhi, tint);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

void blendRow(const uint32_t* src, uint32_t* dst, int n, const Tint& t) {
#if defined(REINOS_AVX2)
  if (kHasAvx2) {
    const int done = blendRows8(src, dst, n, t.plain(), t);
    src += done;
    dst += done;
    n -= done;
  }
#endif
#if defined(__SSE2__)
  if (t.plain()) {
    blendRows4<true>(src, dst, n, blendPlain2);
    return;
  }
  const __m128i tint = _mm_set_epi16(short(t.a), short(t.r), short(t.g), short(t.b), short(t.a),
                                     short(t.r), short(t.g), short(t.b));
  blendRows4<false>(src, dst, n, [&](__m128i s, __m128i d) { return blendTinted2(s, d, tint); });
#else
  if (t.plain()) {
    for (int i = 0; i < n; ++i) dst[i] = blendPlain(src[i], dst[i]);
    return;
  }
  for (int i = 0; i < n; ++i) dst[i] = blendTinted(src[i], dst[i], t);
#endif
}

void fillRow(uint32_t colour, uint32_t* dst, int n) {
  // A row of the colour as the source, a piece at a time, through the tinted sums (white): a
  // fill blends as a tinted copy does.
  constexpr int kPiece = 64;
  uint32_t piece[kPiece];
  std::fill_n(piece, kPiece, colour);
  const Tint white;
  for (int i = 0; i < n; i += kPiece) {
    const int count = std::min(kPiece, n - i);
    int done = 0;
#if defined(REINOS_AVX2)
    if (kHasAvx2) done = blendRows8(piece, dst + i, count, false, white);
#endif
#if defined(__SSE2__)
    blendRows4<false>(piece + done, dst + i + done, count - done,
                      [&](__m128i s, __m128i d) { return blendTinted2(s, d, k255); });
#else
    for (int k = done; k < count; ++k) dst[i + k] = blendTinted(colour, dst[i + k], white);
#endif
  }
}

std::vector<int> stretchIndices(int from, int to) {
  std::vector<int> out(std::max(0, to));
  if (from <= 0 || to <= 0) return out;
  // 16.16 steps, starting half a step in.
  const int64_t step = (int64_t(from) << 16) / to;
  int64_t at = step / 2;
  for (int i = 0; i < to; ++i, at += step) out[i] = std::min(from - 1, int(at >> 16));
  return out;
}

namespace {

// One row widened by runs: source pixel i fills runs[i] destination pixels (none more than
// kMost). The first `fast` each write kMost copies and move on by their run, the next one
// overwriting the extra (they all stay inside the row); the rest go one at a time.
template <int kMost>
void widenRow(const uint32_t* in, const std::vector<uint8_t>& runs, int fast, uint32_t* out,
              uint32_t keep) {
  const int n = int(runs.size());
  int o = 0, i = 0;
  for (; i < fast; ++i) {
    const uint32_t v = in[i] & keep;
    for (int k = 0; k < kMost; ++k) out[o + k] = v;
    o += runs[i];
  }
  for (; i < n; ++i)
    for (int k = 0; k < runs[i]; ++k) out[o++] = in[i] & keep;
}

}  // namespace

void stretch(const uint32_t* src, int srcW, int srcH, int srcPitch, uint32_t* dst, int dstW,
             int dstH, int dstPitch, uint32_t keep) {
  if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return;
  const std::vector<int> xs = stretchIndices(srcW, dstW), ys = stretchIndices(srcH, dstH);
  // Widened, the columns come in order, each in a run of its own (perhaps none); up to four
  // times as wide, no run is longer than four.
  std::vector<uint8_t> runs(srcW, 0);
  int most = dstW >= srcW ? 0 : 5;
  for (int x : xs) {
    if (runs[x] < 5) ++runs[x];
    most = std::max(most, int(runs[x]));
  }
  const int width = most <= 2 ? 2 : 4;
  int fast = 0;
  for (int o = 0; fast < srcW && o + width <= dstW; o += runs[fast++]) {
  }
  int lastRow = -1;
  for (int y = 0; y < dstH; ++y) {
    uint32_t* out = dst + size_t(y) * dstPitch;
    if (ys[y] == lastRow) {
      // A row shown twice is the row above again.
      std::memcpy(out, out - dstPitch, size_t(dstW) * 4);
      continue;
    }
    lastRow = ys[y];
    const uint32_t* in = src + size_t(lastRow) * srcPitch;
    if (most <= 2)
      widenRow<2>(in, runs, fast, out, keep);
    else if (most <= 4)
      widenRow<4>(in, runs, fast, out, keep);
    else
      for (int x = 0; x < dstW; ++x) out[x] = in[xs[x]] & keep;
  }
}

}  // namespace platform::pixels
