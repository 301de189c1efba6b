/*
 * Turns UTF-8 text into one-bit masks from a built-in table of letter shapes, and reshapes such
 * masks. Text passes through nextCode, findGlyph and layOut; textWidth and textMask share that
 * path, so the measured width and the drawn pixels agree. The remaining functions take a mask and
 * return a new one, so they can be chained. Several of them read just outside the mask and count
 * on Mask::at to answer for coordinates beyond its edges. grown keeps the size it is given, so any
 * room it needs has to be added first with padded.
 */
#include "art/bitmap_font.h"

#include <algorithm>
#include <cstring>

namespace art {

namespace {

// Rows run from top to bottom and 'X' is a set pixel. Capitals fill seven rows, while letters with
// a tail, such as g and p, use nine. Rows left out of an initialiser are null pointers, and
// textMask stops at the first of them.
struct Glyph {
  char32_t code;
  const char* rows[kGlyphRows];  // all rows as wide as the first; missing rows are blank
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {U'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {U'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {U'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {U'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
    {U'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {U'F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},
    {U'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"}},
    {U'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {U'I', {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
    {U'J', {"..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", ".XX.."}},
    {U'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {U'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {U'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {U'N', {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"}},
    {U'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {U'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {U'Q', {".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"}},
    {U'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {U'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {U'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {U'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {U'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
    {U'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"}},
    {U'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
    {U'Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."}},
    {U'Z', {"XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"}},
    {U'a', {".....", ".....", ".XXX.", "....X", ".XXXX", "X...X", ".XXXX"}},
    {U'b', {"X....", "X....", "XXXX.", "X...X", "X...X", "X...X", "XXXX."}},
    {U'c', {".....", ".....", ".XXXX", "X....", "X....", "X....", ".XXXX"}},
    {U'd', {"....X", "....X", ".XXXX", "X...X", "X...X", "X...X", ".XXXX"}},
    {U'e', {".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXXX"}},
    {U'f', {"..XX", ".X..", "XXXX", ".X..", ".X..", ".X..", ".X.."}},
    {U'g', {".....", ".....", ".XXXX", "X...X", "X...X", "X...X", ".XXXX", "....X", ".XXX."}},
    {U'h', {"X....", "X....", "XXXX.", "X...X", "X...X", "X...X", "X...X"}},
    {U'i', {".X.", "...", "XX.", ".X.", ".X.", ".X.", "XXX"}},
    {U'j', {"..X", "...", ".XX", "..X", "..X", "..X", "..X", "X.X", ".X."}},
    {U'k', {"X...", "X...", "X..X", "X.X.", "XX..", "X.X.", "X..X"}},
    {U'l', {"XX.", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
    {U'm', {".....", ".....", "XX.X.", "X.X.X", "X.X.X", "X.X.X", "X.X.X"}},
    {U'n', {".....", ".....", "XXXX.", "X...X", "X...X", "X...X", "X...X"}},
    {U'o', {".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
    {U'p', {".....", ".....", "XXXX.", "X...X", "X...X", "X...X", "XXXX.", "X....", "X...."}},
    {U'q', {".....", ".....", ".XXXX", "X...X", "X...X", "X...X", ".XXXX", "....X", "....X"}},
    {U'r', {".....", ".....", "X.XX.", "XX..X", "X....", "X....", "X...."}},
    {U's', {".....", ".....", ".XXXX", "X....", ".XXX.", "....X", "XXXX."}},
    {U't', {".X..", ".X..", "XXXX", ".X..", ".X..", ".X..", "..XX"}},
    {U'u', {".....", ".....", "X...X", "X...X", "X...X", "X..XX", ".XX.X"}},
    {U'v', {".....", ".....", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
    {U'w', {".....", ".....", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X."}},
    {U'x', {".....", ".....", "X...X", ".X.X.", "..X..", ".X.X.", "X...X"}},
    {U'y', {".....", ".....", "X...X", "X...X", "X...X", "X...X", ".XXXX", "....X", ".XXX."}},
    {U'z', {".....", ".....", "XXXXX", "...X.", "..X..", ".X...", "XXXXX"}},
    // The accented vowels and the eñe of our Spanish texts: the plain letter under a mark.
    {U'á', {"...X.", "..X..", ".XXX.", "....X", ".XXXX", "X...X", ".XXXX"}},
    {U'é', {"...X.", "..X..", ".XXX.", "X...X", "XXXXX", "X....", ".XXXX"}},
    {U'í', {"..X", ".X.", "XX.", ".X.", ".X.", ".X.", "XXX"}},
    {U'ó', {"...X.", "..X..", ".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
    {U'ú', {"...X.", "..X..", "X...X", "X...X", "X...X", "X..XX", ".XX.X"}},
    {U'ñ', {".XX.X", "X.XX.", "XXXX.", "X...X", "X...X", "X...X", "X...X"}},
    {U'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
    {U'1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {U'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
    {U'3', {"XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."}},
    {U'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
    {U'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
    {U'6', {".XXX.", "X....", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
    {U'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
    {U'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
    {U'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "....X", ".XXX."}},
    {U'.', {".", ".", ".", ".", ".", ".", "X"}},
    {U',', {"..", "..", "..", "..", "..", ".X", ".X", "X."}},
    {U':', {".", ".", "X", ".", ".", ".", "X"}},
    {U'!', {"X", "X", "X", "X", "X", ".", "X"}},
    {U'¡', {"X", ".", "X", "X", "X", "X", "X"}},
    {U'?', {".XXX.", "X...X", "....X", "...X.", "..X..", ".....", "..X.."}},
    {U'¿', {"..X..", ".....", "..X..", ".X...", "X....", "X...X", ".XXX."}},
    {U'-', {"...", "...", "...", "XXX", "...", "...", "..."}},
    {U'\'', {"X", "X", ".", ".", ".", ".", "."}},
};
// clang-format on

constexpr int kSpaceWidth = 3;

// A linear scan for the exact code. Null means the table has no such character, which includes the
// space; layOut then leaves a gap of kSpaceWidth columns.
const Glyph* findGlyph(char32_t c) {
  for (const Glyph& g : kGlyphs)
    if (g.code == c) return &g;
  return nullptr;
}

// Only the first row is measured, so it must have the glyph's full width even where it is blank;
// otherwise the next character would be placed too far left.
int glyphWidth(const Glyph& g) { return static_cast<int>(std::strlen(g.rows[0])); }

// Decodes one UTF-8 character and advances `i`; a malformed byte decodes as itself.

// Calls `f(glyph or null, x)` for every character of the line in order.
template <class F>
int layOut(std::string_view utf8, int spacing, F f) {
  int x = 0;
  bool first = true;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph* g = findGlyph(nextCode(utf8, i));
    if (!first) x += spacing;
    first = false;
    f(g, x);
    x += g ? glyphWidth(*g) : kSpaceWidth;
  }
  return x;
}

}  // namespace

// Needs `i` below s.size(). The first byte tells how many bytes follow: 0xC0 and up one, 0xE0 and
// up two, 0xF0 and up three, anything lower none.
char32_t nextCode(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is not read past it: its first byte decodes as
  // itself and `i` advances by one.
  if (i + extra >= s.size()) extra = 0;
  // The shift leaves the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes. For ñ, bytes C3 B1, that gives 3, and then 3 << 6 | 0x31 = 0xF1.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  i += 1 + extra;
  return c;
}

int textWidth(std::string_view utf8, int spacing) {
  return layOut(utf8, spacing, [](const Glyph*, int) {});
}

Mask textMask(std::string_view utf8, int spacing) {
  // Measured with the same text and spacing as the drawing pass below, so the glyphs fit the mask
  // exactly. Empty text gives a mask of width 0.
  Mask m(textWidth(utf8, spacing), kGlyphRows);
  layOut(utf8, spacing, [&](const Glyph* g, int x) {
    if (!g) return;
    for (int r = 0; r < kGlyphRows && g->rows[r]; ++r)
      for (int c = 0; g->rows[r][c]; ++c)
        if (g->rows[r][c] == 'X') m.set(x + c, r);
  });
  return m;
}

// Each pixel also sets the one to its right, hence the extra column. One-pixel gaps close: a row
// X.X becomes XXXX.
Mask emboldened(const Mask& m) {
  Mask out(m.w + 1, m.h);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, m.at(x, y) || m.at(x - 1, y));
  return out;
}

Mask enlarge(const Mask& m, int factor) {
  // A factor of zero or less counts as 1, which also keeps the divisions below from dividing by
  // zero.
  factor = std::max(1, factor);
  Mask out(m.w * factor, m.h * factor);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, m.at(x / factor, y / factor));
  return out;
}

// The Scale3x rule: each pixel becomes a block of 3 x 3 whose cells may take a neighbour's value,
// so diagonal steps look smoother than with enlarge.
Mask smoothEnlarge3(const Mask& m) {
  Mask out(m.w * 3, m.h * 3);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      // The letters name the neighbourhood row by row: a b c, d e f, g h i, with `e` the pixel
      // being enlarged.
      bool a = m.at(x - 1, y - 1), b = m.at(x, y - 1), c = m.at(x + 1, y - 1);
      bool d = m.at(x - 1, y), e = m.at(x, y), f = m.at(x + 1, y);
      bool g = m.at(x - 1, y + 1), h = m.at(x, y + 1), i = m.at(x + 1, y + 1);
      bool cell[9];
      // All nine cells start as the pixel itself. The centre, cell 4, is never changed afterwards.
      std::fill(std::begin(cell), std::end(cell), e);
      // Where opposite neighbours are equal, vertically or horizontally, there is no corner to
      // smooth and the block stays uniform, so straight strokes keep their edges.
      if (b != h && d != f) {
        // A corner cell takes its two adjacent neighbours' value when they agree. For an empty
        // pixel with only `b` and `d` set, cell 0 becomes set and the other eight stay empty,
        // which fills the notch of a diagonal step.
        cell[0] = d == b ? d : e;
        cell[1] = (d == b && e != c) || (b == f && e != a) ? b : e;
        cell[2] = b == f ? f : e;
        cell[3] = (d == b && e != g) || (d == h && e != a) ? d : e;
        cell[5] = (b == f && e != i) || (h == f && e != c) ? f : e;
        cell[6] = d == h ? d : e;
        cell[7] = (d == h && e != i) || (h == f && e != g) ? h : e;
        cell[8] = h == f ? f : e;
      }
      // k counts the cells row by row: k = 5 is column 2 of row 1.
      for (int k = 0; k < 9; ++k) out.set(x * 3 + k % 3, y * 3 + k / 3, cell[k]);
    }
  }
  return out;
}

// Adds `pad` empty pixels on each of the four sides, which is why both sizes grow by twice that
// amount.
Mask padded(const Mask& m, int pad) {
  Mask out(m.w + 2 * pad, m.h + 2 * pad);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.set(x + pad, y + pad, m.at(x, y));
  return out;
}

// Reads from `m` and writes to the copy, so pixels just added are not grown in their turn. Near
// the border the brush reaches outside the copy, and this counts on Mask::set to cope with such
// coordinates.
Mask grown(const Mask& m, int radius) {
  // Only pixels on the edge can reach past it, so the brush is stamped on those alone.
  Mask out = m;
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (!m.at(x, y)) continue;
      bool edge = !m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1) ||
                  !m.at(x - 1, y - 1) || !m.at(x + 1, y - 1) || !m.at(x - 1, y + 1) ||
                  !m.at(x + 1, y + 1);
      if (!edge) continue;
      // The added `radius` in the limit rounds the brush out. Radius 1 allows sums up to 2, a full
      // 3 x 3 square; radius 2 allows up to 6, a 5 x 5 square without its four corners, whose sum
      // is 8.
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + radius) out.set(x + dx, y + dy);
    }
  }
  return out;
}

}  // namespace art
