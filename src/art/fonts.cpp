/*
 * Opens a regular or bold DejaVu face for each font, then measures and renders lines of UTF-8 text
 * with it. Where marksAccents() holds, render() swaps each accented letter for its plain one,
 * notes where its ink falls, and stamps the mark onto the finished surface by hand. Measured
 * widths are cached per font. Without a face, width() and lineHeight() fall back on estimates from
 * the pixel size, while render() returns null.
 */
#include "art/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "art/bitmap_font.h"

namespace art {

namespace {

constexpr size_t kWidthCacheLimit = 4096;

// Counts the bytes that do not continue a character (10xxxxxx), so "añ", three bytes long, gives
// 2.
size_t codePoints(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The order must match kMarkShapes, which stamp() indexes by this value.
enum class Mark { Acute, Tilde, Diaeresis };

// The marks as rows of pixels, top row first.
struct MarkShape {
  // A null second row means the mark is one row high.
  const char* rows[2];
};
constexpr MarkShape kMarkShapes[] = {
    {{".X", "X."}},      // acute
    {{".X.X", "X.X."}},  // tilde
    {{"X.X", nullptr}},  // diaeresis
};

struct Accented {
  char32_t letter, plain;
  Mark mark;
};
// The plain i under an acute is the dotless one, so the mark does not sit on a dot.
constexpr Accented kAccented[] = {
    {U'á', U'a', Mark::Acute},     {U'é', U'e', Mark::Acute},     {U'í', U'ı', Mark::Acute},
    {U'ó', U'o', Mark::Acute},     {U'ú', U'u', Mark::Acute},     {U'ñ', U'n', Mark::Tilde},
    {U'ü', U'u', Mark::Diaeresis}, {U'Á', U'A', Mark::Acute},     {U'É', U'E', Mark::Acute},
    {U'Í', U'I', Mark::Acute},     {U'Ó', U'O', Mark::Acute},     {U'Ú', U'U', Mark::Acute},
    {U'Ñ', U'N', Mark::Tilde},     {U'Ü', U'U', Mark::Diaeresis},
};

const Accented* accented(char32_t c) {
  for (const Accented& a : kAccented)
    if (a.letter == c) return &a;
  return nullptr;
}

// For example, the dotless i, U+0131, takes the second branch and becomes C4 B1.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

struct PlacedMark {
  Mark mark;
  int left, right;  // the plain letter's ink columns, right excluded
};

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
  // The pitch is in bytes and the pixels are read as 32-bit, so the surface must have four bytes
  // per pixel; render() checks this and locks it first.
  Uint32 px = static_cast<const Uint32*>(s->pixels)[size_t(y) * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return a;
}

// Lays `mark` over the letter whose ink spans columns [left, right): centred on it, one row
// clear of its top where the line has room, else touching it, never above the surface.
void stamp(SDL_Surface* s, const PlacedMark& m) {
  constexpr Uint8 kInk = 96;  // what counts as the letter's ink
  int left = std::max(0, m.left), right = std::min(s->w, m.right);
  if (right <= left) return;
  // The height stands for "no ink found yet"; the outer loop tests it because the break leaves
  // only the inner one.
  int top = s->h;
  for (int y = 0; y < s->h && top == s->h; ++y)
    for (int x = left; x < right; ++x)
      if (alphaAt(s, x, y) >= kInk) {
        top = y;
        break;
      }
  const MarkShape& shape = kMarkShapes[static_cast<int>(m.mark)];
  int rows = shape.rows[1] ? 2 : 1;
  int width = static_cast<int>(std::strlen(shape.rows[0]));
  // With ink from row 5, a two-row mark takes rows 2 and 3 and leaves row 4 clear; with ink from
  // row 2 it takes rows 0 and 1 and touches the letter.
  int y0 = top - rows - 1 >= 0 ? top - rows - 1 : std::max(0, top - rows);
  // An odd spare column goes to the left: a two-wide mark over seven columns starts three in.
  int x0 = left + (right - left - width + 1) / 2;
  Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < width; ++c) {
      int x = x0 + c, y = y0 + r;
      if (shape.rows[r][c] == 'X' && x >= 0 && x < s->w && y >= 0 && y < s->h)
        pixels[size_t(y) * (s->pitch / 4) + x] = white;
    }
}

}  // namespace

// The caller owns the returned surface and must free it.
SDL_Surface* FontSet::render(rt::Font f, const std::string& utf8) const {
  TTF_Font* face = get(f);
  if (!face || utf8.empty()) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  if (!marksAccents(f)) return TTF_RenderUTF8_Blended(face, utf8.c_str(), white);
  // The plain letters have the accented ones' advances, so the line keeps its measured width.
  std::string plain;
  std::vector<PlacedMark> marks;
  for (size_t i = 0; i < utf8.size();) {
    size_t start = i;
    char32_t c = nextCode(utf8, i);
    const Accented* a = accented(c);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // If the face lacks the plain letter or its metrics, the accented one goes through unchanged
    // and gets no mark.
    if (!a || !TTF_GlyphIsProvided32(face, a->plain) ||
        TTF_GlyphMetrics32(face, a->plain, &minx, &maxx, &miny, &maxy, &advance) != 0) {
      plain.append(utf8, start, i - start);
      continue;
    }
    // The width of the plain text so far is where this letter starts, so it must be measured
    // before the letter is appended. With a pen of 20, ink from 1 to 7 spans columns 21 to 27.
    int pen = 0, h = 0;
    if (!plain.empty() && TTF_SizeUTF8(face, plain.c_str(), &pen, &h) != 0) pen = 0;
    marks.push_back({a->mark, pen + minx, pen + std::max(maxx, minx + 1)});
    appendUtf8(plain, a->plain);
  }
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, plain.c_str(), white);
  if (!s || marks.empty()) return s;
  // If the surface cannot be locked, the line is still returned, without its marks.
  if (s->format->BytesPerPixel == 4 && SDL_LockSurface(s) == 0) {
    for (const PlacedMark& m : marks) stamp(s, m);
    SDL_UnlockSurface(s);
  }
  return s;
}

int FontSet::pixelSize(rt::Font f) {
  // Points become pixels at 96 to the inch: 9 points give 12 pixels.
  return static_cast<int>(std::lround(rt::fontPointSize(f) * 4.0 / 3.0));
}

FontSet::FontSet() : FontSet(REINOS_FONT_DIR) {}

FontSet::FontSet(const std::string& dir) {
  // TTF_Init counts its callers, so each font set holds its own reference.
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "No se pudo iniciar SDL_ttf: %s\n", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  const std::string paths[2] = {dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf"};
  // Several fonts share a file, so a missing one is reported once rather than for each font.
  bool reported[2] = {false, false};
  for (int i = 0; i < rt::kFontCount; ++i) {
    auto f = static_cast<rt::Font>(i);
    int which = rt::fontBold(f) ? 1 : 0;
    std::error_code ec;
    // The error_code overload returns false on a failed lookup instead of throwing.
    if (std::filesystem::is_regular_file(paths[which], ec))
      faces_[index(f)] = TTF_OpenFont(paths[which].c_str(), pixelSize(f));
    if (!faces_[index(f)] && !reported[which]) {
      std::fprintf(stderr, "Faltan las fuentes DejaVu (paquete fonts-dejavu-core): %s\n",
                   paths[which].c_str());
      reported[which] = true;
    }
  }
}

FontSet::~FontSet() {
  // The faces must be closed before TTF_Quit, which may shut the library down.
  for (TTF_Font*& face : faces_) {
    if (face) TTF_CloseFont(face);
    face = nullptr;
  }
  if (ttfStarted_) TTF_Quit();
}

double FontSet::width(rt::Font f, std::string_view utf8) const {
  TTF_Font* face = get(f);
  // Without a face each code point counts as 0.6 of the pixel size: five at 16 pixels measure 48.
  if (!face) return 0.6 * pixelSize(f) * static_cast<double>(codePoints(utf8));
  if (utf8.empty()) return 0;
  auto& cache = widths_[index(f)];
  std::string key(utf8);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, key.c_str(), &w, &h) != 0) w = 0;
  // A full cache is emptied whole, which bounds its memory without tracking which entries are old.
  // A failed measurement is stored too, as 0.
  if (cache.size() >= kWidthCacheLimit) cache.clear();
  cache.emplace(std::move(key), w);
  return w;
}

double FontSet::lineHeight(rt::Font f) const {
  TTF_Font* face = get(f);
  return face ? TTF_FontHeight(face) : pixelSize(f);
}

}  // namespace art
