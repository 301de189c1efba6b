/*
 * Paints the base sprites into a fresh bank for each test, then checks what the bank reports about
 * them and what their pixels hold. The fixture's SetUp does the painting, so a test can read the
 * bank at once and none sees another's changes. Sizes, origins and boxes are compared through a
 * shared table type, while opacity, borders and variation are read pixel by pixel, with alpha in
 * the top byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/sprites_base.h"
#include "harness/images.h"
#include "runtime/log.h"
#include "runtime/sprites.h"

namespace {

class BaseSprites : public ::testing::Test {
 protected:
  void SetUp() override { art::paintBaseSprites(bank); }
  rt::SpriteBank bank;
};

TEST_F(BaseSprites, HaveTheirFixedNumbersSizesAndOrigins) {
  // The whole cell is the mask, so a mover at (x, y) has the box [x-16, x+16) x [y-16, y+16).
  const harness::SpriteShape table[] = {
      {"spr_placeholder", art::kSprPlaceholder, 32, 32, 16, 16, 1, 0, 0, 32, 32},
      {"spr_test_block", art::kSprTestBlock, 32, 32, 0, 0, 1, 0, 0, 32, 32},
      {"spr_test_mover", art::kSprTestMover, 32, 32, 16, 16, 1, 0, 0, 32, 32},
      {"spr_test_tiles", art::kSprTestTiles, 128, 128, 0, 0, 1, 0, 0, 128, 128},
      {"spr_pixel", art::kSprPixel, 1, 1, 0, 0, 1, 0, 0, 1, 1},
  };
  for (const harness::SpriteShape& e : table) harness::expectSpriteShape(bank, e);
  // Walks the bank rather than the table, so a sprite painted outside the reserved range fails
  // even if the table has no row for it.
  for (int n : bank.numbers()) {
    EXPECT_GE(n, art::kFirstBaseSprite);
    EXPECT_LE(n, art::kLastBaseSprite);
  }
}

TEST_F(BaseSprites, PlaceholderAnswersForUnknownNames) {
  rt::Log log;
  bank.setLog(&log);
  EXPECT_EQ(bank.placeholder(), art::kSprPlaceholder);
  EXPECT_EQ(bank.number("spr_que_no_existe"), art::kSprPlaceholder);
}

TEST_F(BaseSprites, WallBlockIsOpaqueAndPixelIsWhite) {
  for (uint32_t p : bank.get(art::kSprTestBlock)->frames[0].px) ASSERT_EQ(p >> 24, 0xFFu);
  EXPECT_EQ(bank.get(art::kSprPixel)->frames[0].at(0, 0), 0xFFFFFFFFu);
}

TEST_F(BaseSprites, MoverStandsOnTheBottomOfItsCell) {
  const rt::Image& img = bank.get(art::kSprTestMover)->frames[0];
  // Only full alpha counts, so a faint shadow or soft edge cannot pass for the figure.
  auto rowHasOpaque = [&](int y) {
    for (int x = 0; x < img.w; ++x)
      if ((img.at(x, y) >> 24) == 0xFF) return true;
    return false;
  };
  EXPECT_TRUE(rowHasOpaque(30)) << "feet reach the cell's last rows";
  EXPECT_TRUE(rowHasOpaque(3)) << "head near the top";
  EXPECT_EQ(img.at(0, 0) >> 24, 0u) << "corners stay clear around a round figure";
}

// Every variant of a terrain keeps the same border, so any mix of them tiles seamlessly.
TEST_F(BaseSprites, TerrainVariantsShareTheirBorders) {
  // Terrains run down the sheet and variants across it. Variant 0 is the reference, so the loop
  // over v starts at 1.
  const rt::Image& img = bank.get(art::kSprTestTiles)->frames[0];
  constexpr int kBorder = 3;
  for (int row = 0; row < 4; ++row) {
    for (int v = 1; v < art::kTileVariants; ++v) {
      for (int y = 0; y < art::kTileSize; ++y) {
        for (int x = 0; x < art::kTileSize; ++x) {
          bool border = x < kBorder || y < kBorder || x >= art::kTileSize - kBorder ||
                        y >= art::kTileSize - kBorder;
          if (!border) continue;
          int ty = row * art::kTileSize + y;
          ASSERT_EQ(img.at(v * art::kTileSize + x, ty), img.at(x, ty))
              << "terrain " << row << " variant " << v << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(BaseSprites, TerrainTilesAreOpaqueAndNeverFlat) {
  const rt::Image& img = bank.get(art::kSprTestTiles)->frames[0];
  for (int row = 0; row < 4; ++row) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < art::kTileSize; ++y) {
      for (int x = 0; x < art::kTileSize; ++x) {
        uint32_t p = img.at(x, row * art::kTileSize + y);
        ASSERT_EQ(p >> 24, 0xFFu);
        // Collects distinct colours of the leftmost variant, since x stays below one tile's width;
        // the other variants are not measured here.
        if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
      }
    }
    EXPECT_GE(seen.size(), 3u) << "terrain " << row << " needs visible variation";
  }
}

}  // namespace
