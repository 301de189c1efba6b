/*
 * Checks the palette's colour arithmetic and the pixel-drawing primitives by painting tiny images
 * and comparing chosen pixels with exact ARGB values. The palette tests come first and establish
 * the darker and lighter steps, which the box and ellipse tests then use to predict edges and
 * highlights. Each painter test builds its own image, so no state is shared and the tests can run
 * in any order. Noise and dithering are judged by ranges, counts and repetition instead of fixed
 * pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/painter.h"
#include "art/palette.h"

namespace {

// Weighted brightness scaled by 1000, so white gives 255000 and integers suffice. Alpha is
// ignored; the tests only compare results with each other.
int luminance(uint32_t c) {
  return 299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF);
}

TEST(Palette, FamiliesRunDarkToLightWithThreeOrFourShades) {
  std::set<uint32_t> all;
  // The casts need the family enumerators to run from 0 to kFamilyCount - 1 without gaps.
  for (int f = 0; f < art::kFamilyCount; ++f) {
    auto shades = art::shades(static_cast<art::Family>(f));
    SCOPED_TRACE(art::familyName(static_cast<art::Family>(f)));
    EXPECT_GE(shades.size(), 3u);
    EXPECT_LE(shades.size(), 4u);
    for (size_t i = 1; i < shades.size(); ++i)
      EXPECT_LT(luminance(shades[i - 1]), luminance(shades[i]));
    for (uint32_t c : shades) {
      EXPECT_EQ(c >> 24, 0xFFu);
      all.insert(c);
    }
  }
  // The set drops duplicates, so a shade shared by two families lowers the count just as a missing
  // one does. Adding or removing a shade means updating 54.
  EXPECT_EQ(all.size(), 54u) << "every palette colour is distinct";
}

TEST(Palette, OutlineIsOneShadeDarkerInTheSameFamily) {
  EXPECT_EQ(art::outlineOf(art::pal::kFoliage[2]), art::pal::kFoliage[1]);
  EXPECT_EQ(art::outlineOf(art::pal::kGold[1]), art::pal::kGold[0]);
  EXPECT_EQ(art::highlightOf(art::pal::kWater[1]), art::pal::kWater[2]);
  // Alpha is kept, so translucent fills get translucent outlines.
  EXPECT_EQ(art::outlineOf(art::withAlpha(art::pal::kStone[3], 0x80)),
            art::withAlpha(art::pal::kStone[2], 0x80));
}

TEST(Palette, OutlineOfTheDarkestShadeIsDarkerButNotBlack) {
  // The first two colours have no darker shade in their family to step down to, so the outline
  // must be derived another way.
  for (uint32_t c : {art::pal::kEarth[0], art::pal::kClothRed[0], 0xFF40C040u}) {
    uint32_t o = art::outlineOf(c);
    EXPECT_LT(luminance(o), luminance(c));
    EXPECT_NE(o & 0xFFFFFF, 0u);
  }
}

TEST(Palette, MixEndsAtItsColoursAndClamps) {
  EXPECT_EQ(art::mix(0xFF000000, 0xFFFFFFFF, 0), 0xFF000000u);
  EXPECT_EQ(art::mix(0xFF000000, 0xFFFFFFFF, 1), 0xFFFFFFFFu);
  EXPECT_EQ(art::mix(0xFF000000, 0xFFFFFFFF, 2), 0xFFFFFFFFu);
  // Alpha is mixed like the other channels: half of 0xFF is 127.5, rounded up to 0x80, while 0x10,
  // 0x20 and 0x30 halve exactly to 0x08, 0x10 and 0x18.
  EXPECT_EQ(art::mix(0x00000000, 0xFF102030, 0.5), 0x80081018u);
}

TEST(Painter, BlendPixelMixesByAlphaAndClips) {
  rt::Image img(2, 2, 0xFF000000);
  art::blendPixel(img, 0, 0, 0x80FFFFFF);
  // White at alpha 128 over black gives 255 * 128 / 255 = 128, or 0x80, per channel, and the
  // opaque target stays opaque.
  EXPECT_EQ(img.at(0, 0), 0xFF808080u);
  art::blendPixel(img, 1, 1, 0x00FFFFFF);
  EXPECT_EQ(img.at(1, 1), 0xFF000000u);
  art::blendPixel(img, -1, 5, 0xFFFFFFFF);  // outside: nothing, and no crash
  art::fillRect(img, -10, -10, 100, 100, 0xFF112233);
  for (uint32_t p : img.px) EXPECT_EQ(p, 0xFF112233u);
}

TEST(Painter, ShadedBoxIsLitFromTheTopLeft) {
  rt::Image img(10, 8);
  // A middle shade has neighbours on both sides, so outline, fill and highlight are three
  // different colours.
  uint32_t fill = art::pal::kStone[2];
  art::shadedBox(img, 0, 0, 10, 8, fill);
  EXPECT_EQ(img.at(0, 0), art::outlineOf(fill));  // outline
  EXPECT_EQ(img.at(9, 7), art::outlineOf(fill));
  EXPECT_EQ(img.at(4, 1), art::highlightOf(fill));  // top inner edge
  EXPECT_EQ(img.at(1, 4), art::highlightOf(fill));  // left inner edge
  EXPECT_EQ(img.at(4, 6), art::outlineOf(fill));    // bottom inner edge
  EXPECT_EQ(img.at(4, 4), fill);
}

TEST(Painter, EllipseIsOutlinedAndShadedAwayFromTheLight) {
  rt::Image img(16, 16);
  uint32_t fill = art::pal::kClothBlue[1];
  art::ellipse(img, 0, 0, 16, 16, fill);
  EXPECT_EQ(img.at(0, 0) >> 24, 0u);                // outside the circle
  EXPECT_EQ(img.at(8, 0), art::outlineOf(fill));    // top edge
  EXPECT_EQ(img.at(0, 8), art::outlineOf(fill));    // left edge
  EXPECT_EQ(img.at(5, 5), art::highlightOf(fill));  // highlight towards the top left
  EXPECT_EQ(img.at(12, 12), art::outlineOf(fill));  // shadow crescent at the bottom right
  EXPECT_EQ(img.at(8, 8), fill);
}

TEST(Painter, LineIncludesBothEnds) {
  rt::Image img(8, 8);
  art::line(img, 1, 6, 6, 1, 0xFFFFFFFF);
  EXPECT_EQ(img.at(1, 6), 0xFFFFFFFFu);
  EXPECT_EQ(img.at(6, 1), 0xFFFFFFFFu);
  EXPECT_EQ(img.at(3, 4), 0xFFFFFFFFu);
  int lit = 0;
  for (uint32_t p : img.px) lit += p != 0;
  // Five diagonal steps touch six pixels, so the count rules out gaps and doubled corners.
  EXPECT_EQ(lit, 6);
}

TEST(Painter, DitherGradientRunsFromFirstToLastColour) {
  rt::Image img(4, 17);
  const uint32_t ramp[] = {0xFF000000, 0xFFFFFFFF};
  art::ditherGradient(img, 0, 0, 4, 17, ramp);
  int whiteTop = 0, whiteMiddle = 0, whiteBottom = 0;
  for (int x = 0; x < 4; ++x) {
    whiteTop += img.at(x, 0) == ramp[1];
    whiteBottom += img.at(x, 16) == ramp[1];
    // These four rows hold 16 pixels, of which 5 to 11 must be white.
    for (int y = 6; y < 10; ++y) whiteMiddle += img.at(x, y) == ramp[1];
  }
  EXPECT_EQ(whiteTop, 0);
  EXPECT_EQ(whiteBottom, 4);
  EXPECT_GT(whiteMiddle, 4);  // a mix of both in the middle, not a hard edge
  EXPECT_LT(whiteMiddle, 12);
}

TEST(Painter, NoiseWrapsAtItsPeriodAndDependsOnTheSeed) {
  art::NoiseParams p{42, 8, 3, 32};
  int differ = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      int v = art::valueNoise(x, y, p);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, 255);
      EXPECT_EQ(v, art::valueNoise(x + 32, y, p));
      // Here y - 32 runs from -32 to -1, so wrapping must also hold for negatives, where a plain
      // C++ remainder would be negative.
      EXPECT_EQ(v, art::valueNoise(x, y - 32, p));
      art::NoiseParams other = p;
      other.seed = 43;
      differ += v != art::valueNoise(x, y, other);
    }
  }
  // Over half of the 1024 samples must change; some may coincide by chance, as values span only 0
  // to 255.
  EXPECT_GT(differ, 512);
}

TEST(Painter, NoiseFillPaintsTheSameTileWhereverItSits) {
  rt::Image img(64, 32);
  const uint32_t shades[] = {art::pal::kFoliage[1], art::pal::kFoliage[2], art::pal::kFoliage[3]};
  art::NoiseParams p{7, 8, 2, 32};
  art::noiseFill(img, 0, 0, 32, 32, shades, p);
  // The second tile starts exactly one period, 32 pixels, to the right.
  art::noiseFill(img, 32, 0, 32, 32, shades, p);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(img.at(x, y), img.at(x + 32, y));
}

TEST(Painter, RoundedPlateIsFramedTranslucentAndRounded) {
  rt::Image img(20, 12);
  art::roundedPlate(img, 0, 0, 20, 12);
  EXPECT_EQ(img.at(0, 0), 0u);                     // rounded corner
  EXPECT_EQ(img.at(10, 0), art::pal::kUiDark[0]);  // opaque frame
  // The image began fully transparent, so this alpha comes from the plate alone.
  uint32_t body = img.at(10, 6);
  EXPECT_LT(body >> 24, 0xFFu);  // see-through body
  EXPECT_GT(body >> 24, 0x80u);
}

}  // namespace
