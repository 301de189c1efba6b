// The region props and plaza landmarks: their numbers in the family's range, their sizes,
// origins at their feet and masks on the cells they stand on; and an enlarged sheet of them for a
// person to look at.
#include <gtest/gtest.h>

#include <string>

#include "art/landscape.h"
#include "art/terrain.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::SpriteShape;

// The masks are the footprints of the bases: one cell deep above the feet, as wide as the cells
// the base spans (three for the fountain, two for the well), clipped to the picture.
const SpriteShape kLandscapeTable[] = {
    {"spr_cacto", art::kSprCacto, 32, 56, 16, 54, 1, 0, 22, 32, 54},
    {"spr_huesos", art::kSprHuesos, 32, 32, 16, 30, 1, 0, 0, 32, 30},
    {"spr_juncos", art::kSprJuncos, 32, 48, 16, 46, 1, 0, 14, 32, 46},
    {"spr_arbusto_helado", art::kSprArbustoHelado, 32, 32, 16, 30, 1, 0, 0, 32, 30},
    {"spr_maleza", art::kSprMaleza, 32, 36, 16, 34, 1, 0, 2, 32, 34},
    {"spr_fuente", art::kSprFuente, 96, 72, 48, 68, 1, 0, 36, 96, 68},
    {"spr_estatua", art::kSprEstatua, 32, 88, 16, 86, 1, 0, 54, 32, 86},
    {"spr_pozo", art::kSprPozo, 64, 72, 32, 68, 1, 0, 36, 64, 68},
};

TEST(LandscapeSprites, HaveTheirNumbersSizesOriginsAndMasks) {
  rt::SpriteBank bank;
  art::paintLandscapeSprites(bank);
  ASSERT_TRUE(harness::expectPaintedFamily(bank, kLandscapeTable, true));
  for (const SpriteShape& e : kLandscapeTable) {
    EXPECT_GE(e.number, art::kFirstLandscapeSprite) << e.name;
    EXPECT_LE(e.number, art::kLastLandscapeSprite) << e.name;
  }
}

TEST(LandscapeSprites, PaintTheSameEveryTime) {
  rt::SpriteBank first, again;
  art::paintLandscapeSprites(first);
  art::paintLandscapeSprites(again);
  harness::expectSamePixels(first, again);
}

// Every prop four times its size on the ground it stands on, side by side.
TEST(LandscapeReview, EveryPropOnItsGround) {
  rt::SpriteBank bank;
  art::paintTerrainSprites(bank);
  art::paintLandscapeSprites(bank);
  constexpr int kScale = 4, kHeight = 96 * kScale;
  const char grounds[] = {':', ':', '%', '*', ',', '+', '+', '+'};
  int width = 0;
  for (const SpriteShape& e : kLandscapeTable) width += e.w * kScale;
  rt::Image sheet(width, kHeight, 0xFF000000u);
  int x = 0;
  for (size_t i = 0; i < std::size(kLandscapeTable); ++i) {
    const SpriteShape& e = kLandscapeTable[i];
    harness::paintGround(sheet, bank, grounds[i], x, 0, e.w * kScale, kHeight, kScale);
    const rt::Image& f = bank.get(e.number)->frames[0];
    const int top = kHeight - 8 * kScale - e.yo * kScale;  // the feet a little above the bottom
    for (int y = 0; y < f.h * kScale; ++y)
      for (int px = 0; px < f.w * kScale; ++px) {
        uint32_t& d = sheet.px[size_t(top + y) * sheet.w + x + px];
        d = harness::over(f.px[size_t(y / kScale) * f.w + px / kScale], d);
      }
    x += e.w * kScale;
  }
  EXPECT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + "/paisaje.png"));
}

}  // namespace
