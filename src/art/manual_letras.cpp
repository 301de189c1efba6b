/*
 * Builds text as pixel masks and paints them: makeGlyph finds a character in the two tables here
 * or asks the pixel font, glyph caches the result, and layOut sets the glyphs side by side.
 * Measuring and drawing both go through layOut, so a width accepted by wrap or fitted is the width
 * drawText covers at scale 1. Every glyph is kLineRows tall with its cap line at row kAccentRows.
 */
#include "art/manual_letras.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "art/painter.h"

namespace art::manual {

namespace {

// Signs the painted font lacks, 7 rows from the cap line (two more for descenders).
struct ExtraGlyph {
  char32_t code;
  // Rows left out of an entry are null, and fromRows stops there; ';' fills eight for its tail.
  // The first row gives the width, so the rows of one sign must be equally long.
  const char* rows[kGlyphRows];
};

// clang-format off
constexpr ExtraGlyph kExtras[] = {
    {U'(', {"..X", ".X.", "X..", "X..", "X..", ".X.", "..X"}},
    {U')', {"X..", ".X.", "..X", "..X", "..X", ".X.", "X.."}},
    {U'[', {"XX", "X.", "X.", "X.", "X.", "X.", "XX"}},
    {U']', {"XX", ".X", ".X", ".X", ".X", ".X", "XX"}},
    {U'/', {"....X", "...X.", "...X.", "..X..", ".X...", ".X...", "X...."}},
    {U'+', {".....", "..X..", "..X..", "XXXXX", "..X..", "..X..", "....."}},
    {U'=', {".....", ".....", "XXXX", "....", "XXXX", "....", "...."}},
    {U'%', {"XX..X", "XX..X", "...X.", "..X..", ".X...", "X..XX", "X..XX"}},
    {U'"', {"X.X", "X.X", "...", "...", "...", "...", "..."}},
    {U';', {"..", ".X", "..", "..", "..", ".X", ".X", "X."}},
    {U'<', {"...X", "..X.", ".X..", "X...", ".X..", "..X.", "...X"}},
    {U'>', {"X...", ".X..", "..X.", "...X", "..X.", ".X..", "X..."}},
    {U'*', {".....", "X.X.X", ".XXX.", "XXXXX", ".XXX.", "X.X.X", "....."}},
    {U'#', {".X.X.", ".X.X.", "XXXXX", ".X.X.", "XXXXX", ".X.X.", ".X.X."}},
    {U'&', {".XX..", "X..X.", "X.X..", ".X...", "X.X.X", "X..X.", ".XX.X"}},
    {U'_', {".....", ".....", ".....", ".....", ".....", ".....", "XXXXX"}},
    {U'°', {".X.", "X.X", ".X.", "...", "...", "...", "..."}},
    {U'º', {".X.", "X.X", ".X.", "...", "...", "...", "..."}},
    {U'ª', {".XX", "X.X", ".XX", "...", "...", "...", "..."}},
    {U'·', {".", ".", ".", "X", ".", ".", "."}},
    {U'×', {".....", ".....", "X...X", ".X.X.", "..X..", ".X.X.", "X...X"}},
    {U'«', {".....", "..X.X", ".X.X.", "X.X..", ".X.X.", "..X.X", "....."}},
    {U'»', {".....", "X.X..", ".X.X.", "..X.X", ".X.X.", "X.X..", "....."}},
    {U'–', {"....", "....", "....", "XXXX", "....", "....", "...."}},
    {U'—', {"......", "......", "......", "XXXXXX", "......", "......", "......"}},
};
// clang-format on

// Letters drawn as a plain one with a mark over it.
enum class Mark { Acute, Grave, Diaeresis, Circumflex, Tilde };
struct Accented {
  char32_t code;
  char base;
  Mark mark;
};
// Accented letters missing from this table, such as á or ñ, are asked of the font whole.
constexpr Accented kAccented[] = {
    {U'Á', 'A', Mark::Acute},      {U'É', 'E', Mark::Acute},      {U'Í', 'I', Mark::Acute},
    {U'Ó', 'O', Mark::Acute},      {U'Ú', 'U', Mark::Acute},      {U'Ñ', 'N', Mark::Tilde},
    {U'Ü', 'U', Mark::Diaeresis},  {U'Ä', 'A', Mark::Diaeresis},  {U'Ö', 'O', Mark::Diaeresis},
    {U'Î', 'I', Mark::Circumflex}, {U'À', 'A', Mark::Grave},      {U'È', 'E', Mark::Grave},
    {U'ü', 'u', Mark::Diaeresis},  {U'ä', 'a', Mark::Diaeresis},  {U'ö', 'o', Mark::Diaeresis},
    {U'ë', 'e', Mark::Diaeresis},  {U'ï', 'i', Mark::Diaeresis},  {U'â', 'a', Mark::Circumflex},
    {U'ê', 'e', Mark::Circumflex}, {U'î', 'i', Mark::Circumflex}, {U'ô', 'o', Mark::Circumflex},
    {U'à', 'a', Mark::Grave},      {U'è', 'e', Mark::Grave},      {U'ò', 'o', Mark::Grave},
};

// With the one-pixel gap layOut puts on either side, words stand 5 pixels apart.
constexpr int kSpace = 3;

// One to three UTF-8 bytes, enough for code points below 0x10000: ñ (0xF1) becomes 0xC3 0xB1.
std::string encode(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// A glyph in line rows: the painted font's own letter moved below the accent rows.
Mask fromFont(std::string_view utf8) {
  Mask m = textMask(utf8, 0);
  Mask out(m.w, kLineRows);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.set(x, y + kAccentRows, m.at(x, y));
  return out;
}

Mask fromRows(const char* const* rows) {
  int w = static_cast<int>(std::strlen(rows[0]));
  Mask out(w, kLineRows);
  for (int r = 0; r < kGlyphRows && rows[r]; ++r)
    for (int c = 0; rows[r][c]; ++c)
      if (rows[r][c] == 'X') out.set(c, r + kAccentRows);
  return out;
}

void addMark(Mask& m, Mark mark, bool capital) {
  // Capitals take the mark in the two blank rows above the cap line, rows 0 and 1; small letters
  // take it in rows 2 and 3, inside their own height.
  int r0 = capital ? 0 : kAccentRows, r1 = r0 + 1;
  int c = m.w / 2;
  if (!capital) {  // the lower-case bodies start two rows under the cap line: clear room
    for (int x = 0; x < m.w; ++x) {
      m.set(x, r0, false);
      m.set(x, r1, false);
    }
  }
  switch (mark) {
    case Mark::Acute:
      m.set(c + 1, r0);
      m.set(c, r1);
      break;
    case Mark::Grave:
      m.set(c - 1, r0);
      m.set(c, r1);
      break;
    case Mark::Diaeresis:
      m.set(c - 1, r1);
      m.set(c + 1, r1);
      break;
    case Mark::Circumflex:
      m.set(c, r0);
      m.set(c - 1, r1);
      m.set(c + 1, r1);
      break;
    case Mark::Tilde:
      // On a letter 5 wide c is 2, so the wave spans columns 0 to 4; a narrower base would push an
      // end outside the mask.
      m.set(c - 1, r0);
      m.set(c, r0);
      m.set(c + 2, r0);
      m.set(c - 2, r1);
      m.set(c + 1, r1);
      break;
  }
}

Mask makeGlyph(char32_t c) {
  for (const ExtraGlyph& g : kExtras)
    if (g.code == c) return fromRows(g.rows);
  for (const Accented& a : kAccented)
    if (a.code == c) {
      Mask m = fromFont(std::string(1, a.base));
      addMark(m, a.mark, a.base >= 'A' && a.base <= 'Z');
      return m;
    }
  if (c == U' ') return Mask(kSpace, kLineRows);
  return fromFont(encode(c));
}

// The returned reference survives later calls because unordered_map keeps its elements in place
// when it grows. Plain and bold masks of one character differ, so each weight has its own map.
const Mask& glyph(char32_t c, bool bold) {
  static std::unordered_map<char32_t, Mask> plain, heavy;
  auto& cache = bold ? heavy : plain;
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  Mask m = makeGlyph(c);
  // A space has no strokes to double and keeps its width, so word gaps are equal in both weights.
  if (bold && c != U' ') m = emboldened(m);
  return cache.emplace(c, std::move(m)).first->second;
}

// Calls f with each glyph and its left edge, and returns the total width. The gap goes before
// every glyph but the first, so none trails: glyphs 3 and 5 wide start at 0 and 4 and give 9.
// Empty text gives 0.
template <class F>
int layOut(std::string_view utf8, bool bold, F f) {
  int x = 0;
  bool first = true;
  for (size_t i = 0; i < utf8.size();) {
    const Mask& g = glyph(nextCode(utf8, i), bold);
    if (!first) x += 1;
    first = false;
    f(g, x);
    x += g.w;
  }
  return x;
}

}  // namespace

int lineWidth(std::string_view utf8, bool bold) {
  return layOut(utf8, bold, [](const Mask&, int) {});
}

Mask lineMask(std::string_view utf8, bool bold) {
  Mask out(lineWidth(utf8, bold), kLineRows);
  layOut(utf8, bold, [&](const Mask& g, int x) {
    for (int y = 0; y < g.h; ++y)
      for (int c = 0; c < g.w; ++c)
        if (g.at(c, y)) out.set(x + c, y);
  });
  return out;
}

std::vector<std::string> wrap(std::string_view utf8, int width, bool bold) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t end = utf8.find(' ', i);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view word = utf8.substr(i, end - i);
    i = end + 1;
    // Runs of spaces, and spaces at either end, give empty words and vanish; text of spaces alone
    // yields no lines.
    if (word.empty()) continue;
    std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word that opens a line is taken unmeasured; otherwise an overwide one would push an empty
    // line first.
    if (!line.empty() && lineWidth(tried, bold) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = tried;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string fitted(std::string_view utf8, int width, bool bold) {
  if (lineWidth(utf8, bold) <= width) return std::string(utf8);
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    size_t start = i;
    nextCode(utf8, i);
    std::string next = out + std::string(utf8.substr(start, i - start));
    // Measured with the dots already on, so the cut text fits together with them. If not even one
    // character fits, out stays empty and "..." comes back whatever its width.
    if (lineWidth(next + "...", bold) > width) break;
    out = next;
  }
  return out + "...";
}

void drawText(rt::Image& img, int x, int capY, std::string_view utf8, uint32_t colour, bool bold,
              int scale) {
  Mask m = lineMask(utf8, bold);
  if (scale > 1) m = enlarge(m, scale);
  // The mask starts kAccentRows above the cap line, and enlarging stretches that margin too: at
  // capY 14 and scale 2, painting begins at row 10.
  int top = capY - kAccentRows * std::max(1, scale);
  for (int y = 0; y < m.h; ++y)
    for (int c = 0; c < m.w; ++c)
      if (m.at(c, y)) blendPixel(img, x + c, top + y, colour);
}

}  // namespace art::manual
