// The font set: the DejaVu faces at 4/3 of their point size, and a quiet fallback without them.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "art/fonts.h"

namespace {

using art::FontSet;
using rt::Font;

TEST(FontSet, PixelSizesAreFourThirdsOfThePointSizeRounded) {
  const Font fonts[] = {Font::Bold5, Font::Bold6,  Font::Bold7,
                        Font::Bold8, Font::Bold11, Font::Regular18};
  const int pixels[] = {7, 8, 9, 11, 15, 24};
  for (int i = 0; i < rt::kFontCount; ++i) EXPECT_EQ(FontSet::pixelSize(fonts[i]), pixels[i]);
}

TEST(FontSet, MissingFilesAreReportedOnceEachAndFallBack) {
  testing::internal::CaptureStderr();
  FontSet fonts("/nonexistent-font-dir");
  std::string err = testing::internal::GetCapturedStderr();
  const std::string prefix = "Faltan las fuentes DejaVu (paquete fonts-dejavu-core): ";
  EXPECT_NE(err.find(prefix + "/nonexistent-font-dir/DejaVuSans.ttf\n"), std::string::npos) << err;
  EXPECT_NE(err.find(prefix + "/nonexistent-font-dir/DejaVuSans-Bold.ttf\n"), std::string::npos);
  size_t lines = 0;
  for (char c : err) lines += c == '\n';
  EXPECT_EQ(lines, 2u);  // one per missing file, not one per font size
  for (int i = 0; i < rt::kFontCount; ++i) EXPECT_EQ(fonts.get(static_cast<Font>(i)), nullptr);
  EXPECT_NEAR(fonts.width(Font::Bold8, "abc"), 0.6 * 11 * 3, 1e-9);
  EXPECT_DOUBLE_EQ(fonts.lineHeight(Font::Regular18), 24);
}

class InstalledFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts.get(Font::Bold8) || !fonts.get(Font::Regular18))
      GTEST_SKIP() << "DejaVu fonts not installed";
  }
  FontSet fonts;
};

TEST_F(InstalledFonts, MeasuresWithTheFacesAndGrowsWithTheSize) {
  double small = fonts.width(Font::Bold5, "Reinos");
  double mid = fonts.width(Font::Bold8, "Reinos");
  double big = fonts.width(Font::Bold11, "Reinos");
  EXPECT_GT(small, 0);
  EXPECT_LT(small, mid);
  EXPECT_LT(mid, big);
  EXPECT_DOUBLE_EQ(fonts.width(Font::Bold8, ""), 0);
  // A measured width is what the face renders, cached or not.
  int w = 0, h = 0;
  TTF_SizeUTF8(fonts.get(Font::Bold8), "Añadir poción", &w, &h);
  EXPECT_DOUBLE_EQ(fonts.width(Font::Bold8, "Añadir poción"), w);
  EXPECT_DOUBLE_EQ(fonts.width(Font::Bold8, "Añadir poción"), w);
  EXPECT_DOUBLE_EQ(fonts.lineHeight(Font::Bold8), TTF_FontHeight(fonts.get(Font::Bold8)));
  EXPECT_GE(fonts.lineHeight(Font::Regular18), 24);
}

TEST_F(InstalledFonts, RegularAndBoldAreDifferentFaces) {
  EXPECT_STREQ(TTF_FontFaceStyleName(fonts.get(Font::Bold8)), "Bold");
  EXPECT_STREQ(TTF_FontFaceStyleName(fonts.get(Font::Regular18)), "Book");
}

// The alpha of every pixel of a rendered line, in rows; empty when nothing was rendered.
std::vector<std::vector<int>> alphas(const FontSet& fonts, Font f, const std::string& text) {
  std::vector<std::vector<int>> rows;
  SDL_Surface* s = fonts.render(f, text);
  if (!s) return rows;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    rows.emplace_back();
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b,
                  &a);
      rows.back().push_back(a);
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return rows;
}

// Pixels that are clearly ink in one picture and clearly not in the other.
int clearDifferences(const std::vector<std::vector<int>>& a,
                     const std::vector<std::vector<int>>& b) {
  int n = 0;
  size_t h = std::max(a.size(), b.size());
  for (size_t y = 0; y < h; ++y) {
    size_t w = std::max(y < a.size() ? a[y].size() : 0, y < b.size() ? b[y].size() : 0);
    for (size_t x = 0; x < w; ++x) {
      int pa = y < a.size() && x < a[y].size() ? a[y][x] : 0;
      int pb = y < b.size() && x < b[y].size() ? b[y][x] : 0;
      n += std::abs(pa - pb) >= 128;
    }
  }
  return n;
}

int ink(const std::vector<std::vector<int>>& a) { return clearDifferences(a, {}); }

TEST_F(InstalledFonts, EveryAccentShowsAtEverySize) {
  // The plain letter under each mark, and the signs whose shape sets them apart.
  const std::pair<const char*, const char*> letters[] = {
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ñ", "n"},
      {"ü", "u"}, {"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"},
      {"Ñ", "N"}, {"Ü", "U"}, {"¿", "?"}, {"¡", "!"}, {"ú", "ü"}, {"í", "ı"}};
  for (int i = 0; i < rt::kFontCount; ++i) {
    auto f = static_cast<Font>(i);
    for (auto [marked, plain] : letters) {
      SCOPED_TRACE(std::string(marked) + " at " + std::to_string(FontSet::pixelSize(f)) + " px");
      auto a = alphas(fonts, f, marked);
      EXPECT_GE(ink(a), 3);
      // At least two whole pixels apart: a mark, not a smudge of anti-aliasing.
      EXPECT_GE(clearDifferences(a, alphas(fonts, f, plain)), 2);
      // Inside a word too, where the neighbours crowd it.
      std::string word = std::string("M") + marked + "a";
      EXPECT_GE(clearDifferences(alphas(fonts, f, word),
                                 alphas(fonts, f, "M" + std::string(plain) + "a")),
                2);
    }
  }
}

TEST_F(InstalledFonts, RenderedLinesAreAsWideAsMeasured) {
  const char* lines[] = {"Minería: 35", "Dungeon Zaá Cik'", "Ñandú pingüino ÁÉÍÓÚ", "¿Qué? ¡Sí!"};
  for (int i = 0; i < rt::kFontCount; ++i) {
    auto f = static_cast<Font>(i);
    for (const char* line : lines) {
      SDL_Surface* s = fonts.render(f, line);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->w, fonts.width(f, line)) << line << " at " << FontSet::pixelSize(f);
      EXPECT_GE(s->h, fonts.lineHeight(f));
      SDL_FreeSurface(s);
    }
  }
  EXPECT_EQ(fonts.render(Font::Bold5, ""), nullptr);
}

}  // namespace
