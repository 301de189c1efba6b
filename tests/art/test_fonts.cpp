// The font set: the DejaVu faces at 4/3 of their point size, and a quiet fallback without them.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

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

}  // namespace
