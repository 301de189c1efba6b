// The props that stand on the maps: trees, rocks, the sign, columns and lights. Besides the
// checks, it writes a sheet of every frame and a small composed map for a human to review.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/props.h"
#include "art/terrain.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::ofFamily;
using harness::checksum;
using harness::over;
using harness::blit;
using harness::saveAndReload;

class PropsSprites : public ::testing::Test {
 protected:
  void SetUp() override { art::paintPropSprites(bank); }
  const rt::Sprite& sprite(int number) { return *bank.get(number); }
  const rt::Image& frame(int number, int f = 0) { return bank.get(number)->frames[f]; }
  rt::SpriteBank bank;
};

using harness::SpriteShape;

// The masks are the bases' footprints on the grid: the cell box a thing standing on its cell
// occupies, four cells wide for the wide tree, two for the hearth, clipped for small things.
const SpriteShape kPropTable[] = {
    {"spr_arbol_1", art::kSprArbol1, 48, 80, 24, 76, 7, 8, 44, 40, 76},
    {"spr_arbol_20", art::kSprArbol20, 160, 112, 80, 106, 2, 16, 74, 144, 106},
    {"spr_roca", art::kSprRoca, 32, 32, 16, 32, 4, 0, 0, 32, 32},
    {"spr_cartel_Ringville", art::kSprCartelRingville, 48, 48, 24, 48, 1, 8, 16, 40, 48},
    {"spr_columna", art::kSprColumna, 32, 64, 16, 64, 1, 0, 32, 32, 64},
    {"spr_hogar", art::kSprHogar, 64, 48, 32, 48, 4, 0, 16, 64, 48},
    {"spr_vela", art::kSprVela, 16, 24, 8, 24, 1, 0, 0, 16, 24},
    {"spr_farol", art::kSprFarol, 24, 64, 12, 64, 4, 0, 32, 24, 64},
    {"spr_minas", art::kSprMinas, 32, 64, 16, 64, 12, 0, 32, 32, 64},
};

// What a faded tree keeps whole: pictures of the trees' own shapes, under their own numbers.
const SpriteShape kTreeOutlines[] = {
    {"spr_arbol_1_contorno", art::kSprArbol1Contorno, 48, 80, 24, 76, 7, 8, 44, 40, 76},
    {"spr_arbol_20_contorno", art::kSprArbol20Contorno, 160, 112, 80, 106, 2, 16, 74, 144, 106},
};

TEST_F(PropsSprites, HaveTheirNumbersSizesOriginsFramesAndMasks) {
  ASSERT_EQ(bank.numbers().size(), std::size(kPropTable) + std::size(kTreeOutlines));
  for (const SpriteShape& e : kTreeOutlines) {
    SCOPED_TRACE(e.name);
    ASSERT_NE(harness::expectSpriteShape(bank, e), nullptr);
    EXPECT_GE(e.number, 10760);
    EXPECT_LE(e.number, 10769);
  }
  for (const SpriteShape& e : kPropTable) {
    SCOPED_TRACE(e.name);
    const rt::Sprite* s = harness::expectSpriteShape(bank, e);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(e.number, art::kFirstPropSprite);
    EXPECT_LE(e.number, art::kLastPropSprite);
    // Standing on the origin: its bottom is the feet's row.
    EXPECT_EQ(s->maskBottom, s->yorigin);
    EXPECT_EQ(s->maskLeft + s->maskRight, 2 * s->xorigin) << "centred on the feet";
  }
}

// A tree's outline picture holds, for each look, the edge of the blocked cells (a dark line and
// a light one inside it) and, in the deep shadow, the rim of what the tree stands on them with;
// nothing outside those cells.
TEST_F(PropsSprites, TreeOutlinesRingTheBlockedCellsAndWhatStandsOnThem) {
  for (auto [arbol, contorno] : {std::pair{art::kSprArbol1, art::kSprArbol1Contorno},
                                 std::pair{art::kSprArbol20, art::kSprArbol20Contorno}}) {
    const rt::Sprite& t = sprite(arbol);
    ASSERT_EQ(art::treeOutlineSprite(arbol), contorno);
    const rt::Sprite& o = sprite(contorno);
    ASSERT_EQ(o.frameCount(), t.frameCount());
    for (int f = 0; f < t.frameCount(); ++f) {
      SCOPED_TRACE(o.name + " frame " + std::to_string(f));
      const rt::Image &tree = t.frames[f], &out = o.frames[f];
      int borde = 0;
      for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
          const uint32_t p = out.at(x, y);
          const bool dentro =
              x >= t.maskLeft && x < t.maskRight && y >= t.maskTop && y < t.maskBottom;
          if (!dentro) {
            ASSERT_EQ(p >> 24, 0u) << x << "," << y;
            continue;
          }
          const bool filo = harness::onOutline(tree, x, y);
          const int hondo =
              std::min({x - t.maskLeft, t.maskRight - 1 - x, y - t.maskTop, t.maskBottom - 1 - y});
          if (filo) {
            ++borde;
            EXPECT_EQ(p, art::pal::kUiDark[0]) << x << "," << y;
          } else if (hondo == 0) {
            EXPECT_EQ(p, art::withAlpha(art::pal::kUiDark[0], 0xC0)) << x << "," << y;
          } else if (hondo == 1) {
            EXPECT_EQ(p, art::withAlpha(art::pal::kUiLight[1], 0x90)) << x << "," << y;
          } else {
            EXPECT_EQ(p >> 24, 0u) << x << "," << y;
          }
        }
      EXPECT_GE(borde, 12) << "the foot of the trunk at least";
    }
  }
}

// The trees' base footprints are exactly the blockers the trees place: one cell box for the
// tree, four side by side from 64 pixels left of the wide tree's position.
TEST_F(PropsSprites, TreeMasksMatchTheBlockersOfTheirTrunks) {
  const rt::Sprite& tree = sprite(art::kSprArbol1);
  EXPECT_EQ(tree.maskLeft - tree.xorigin, -16);
  EXPECT_EQ(tree.maskTop - tree.yorigin, -32);
  EXPECT_EQ(tree.maskRight - tree.maskLeft, 32);
  const rt::Sprite& wide = sprite(art::kSprArbol20);
  EXPECT_EQ(wide.maskLeft - wide.xorigin, -64);
  EXPECT_EQ(wide.maskRight - wide.xorigin, 64);
  EXPECT_EQ(wide.maskBottom - wide.maskTop, 32);
}

TEST_F(PropsSprites, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintPropSprites(again);
  harness::expectSamePixels(bank, again);
}

// Change this only together with a deliberate change of the tree painters.
TEST_F(PropsSprites, TreesKeepTheirPinnedChecksum) {
  uint64_t h = 1469598103934665603ull;
  for (const rt::Image& f : sprite(art::kSprArbol1).frames) h = checksum(f, h);
  EXPECT_EQ(h, 1756327250554619339ull);
}

TEST_F(PropsSprites, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers())
    for (int f = 0; f < sprite(n).frameCount(); ++f) {
      EXPECT_EQ(harness::paletteStrays(frame(n, f), true), 0) << bank.name(n) << " frame " << f;
    }
}

// Each prop stands on its feet: solid right at the origin, nothing solid below it but its
// drop shadow, which is translucent.
TEST_F(PropsSprites, StandOnTheirFeetOverASoftShadow) {
  for (int n : bank.numbers()) {
    const rt::Sprite& s = sprite(n);
    for (int f = 0; f < s.frameCount(); ++f) {
      SCOPED_TRACE(testing::Message() << s.name << " frame " << f);
      const rt::Image& img = frame(n, f);
      // The solid pixels of the feet's rows, inside the footprint, centre on the origin.
      int feet = 0, sumX = 0;
      for (int y = s.yorigin - 3; y < s.yorigin; ++y)
        for (int x = s.maskLeft; x < s.maskRight; ++x)
          if (opaque(img.at(x, y))) ++feet, sumX += x;
      ASSERT_GT(feet, 3) << "something solid stands on the feet's row";
      EXPECT_NEAR(double(sumX) / feet + 0.5, s.xorigin, 3.0) << "centred on the origin";
      int lowest = -1;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
          if (opaque(img.at(x, y))) lowest = y;
      EXPECT_GE(lowest, s.yorigin - 3);
      EXPECT_LT(lowest, s.yorigin + 1) << "nothing solid below the feet";
      int shadow = 0;
      for (int y = s.yorigin - 4; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          uint32_t a = img.at(x, y) >> 24;
          shadow += a > 0 && a < 0xFF;
        }
      EXPECT_GT(shadow, 6) << "a soft shadow on the ground";
    }
  }
}

TEST_F(PropsSprites, TreeCrownsOverhangTheirCell) {
  for (int n : {art::kSprArbol1, art::kSprArbol20}) {
    const rt::Sprite& s = sprite(n);
    for (int f = 0; f < s.frameCount(); ++f) {
      const rt::Image& img = frame(n, f);
      int outside = 0, top = img.h;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          if (!opaque(img.at(x, y))) continue;
          top = std::min(top, y);
          outside += x < s.maskLeft || x >= s.maskRight;
        }
      EXPECT_GT(outside, 12) << s.name << " frame " << f << ": the crown is wider than its base";
      EXPECT_LT(top, s.yorigin - 56) << s.name << " frame " << f << ": it stands tall";
    }
  }
}

// Each biome's tree is told apart by its colours, and the looks differ from each other.
TEST_F(PropsSprites, TreeLooksCarryTheirBiomesColours) {
  struct Look {
    int frame;
    art::Family family;
    int atLeast;
  };
  const Look table[] = {
      {art::kTreeBroadleaf, art::Family::Foliage, 900},
      {art::kTreePine, art::Family::ClothGreen, 500},
      {art::kTreeSnowyPine, art::Family::Metal, 200},
      {art::kTreeJungle, art::Family::ClothGreen, 300},
      {art::kTreeJungle, art::Family::ClothRed, 6},
      {art::kTreePalm, art::Family::Foliage, 250},
      {art::kTreePalm, art::Family::Earth, 120},
      {art::kTreeMisty, art::Family::Metal, 600},
      {art::kTreeMystic, art::Family::ClothPurple, 600},
      {art::kTreeMystic, art::Family::Magic, 5},
  };
  for (const Look& l : table) {
    const rt::Image& img = frame(art::kSprArbol1, l.frame);
    int n = static_cast<int>(std::count_if(img.px.begin(), img.px.end(),
                                           [&](uint32_t p) { return ofFamily(p, l.family); }));
    EXPECT_GE(n, l.atLeast) << "look " << l.frame << " family " << art::familyName(l.family);
  }
  int white = static_cast<int>(std::count(frame(art::kSprArbol1, art::kTreeSnowyPine).px.begin(),
                                          frame(art::kSprArbol1, art::kTreeSnowyPine).px.end(),
                                          art::pal::kWhite));
  EXPECT_GT(white, 60) << "caps of snow";
  for (int a = 0; a < art::kTreeLooks; ++a)
    for (int b = a + 1; b < art::kTreeLooks; ++b) {
      const rt::Image& fa = frame(art::kSprArbol1, a);
      const rt::Image& fb = frame(art::kSprArbol1, b);
      int differ = 0;
      for (size_t i = 0; i < fa.px.size(); ++i) differ += fa.px[i] != fb.px[i];
      EXPECT_GT(differ, 600) << "looks " << a << " and " << b;
    }
}

// The name is written over the board at run time, centred 30 pixels above the origin, in
// dark brown: there the board must be plain, light wood.
TEST_F(PropsSprites, SignBoardIsBlankAndLightWhereTheNameGoes) {
  const rt::Sprite& s = sprite(art::kSprCartelRingville);
  const rt::Image& img = frame(art::kSprCartelRingville);
  const int cy = s.yorigin - 30;
  std::set<uint32_t> colours;
  for (int y = cy - 4; y <= cy + 4; ++y)
    for (int x = s.xorigin - 19; x < s.xorigin + 19; ++x) {
      uint32_t p = img.at(x, y);
      ASSERT_TRUE(ofFamily(p, art::Family::Sand) || p == art::pal::kEarth[1])
          << "at " << x << "," << y;
      colours.insert(p);
      if (ofFamily(p, art::Family::Sand)) {
        int lum = (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
        EXPECT_GT(lum, 0x90) << "dark text must read on it, at " << x << "," << y;
      }
    }
  EXPECT_LE(colours.size(), 5u) << "wood grain, no writing";
}

// Animated props change between frames, but only the fire and its light, not the whole.
TEST_F(PropsSprites, LightsFlickerFrameToFrame) {
  for (int n : {art::kSprHogar, art::kSprFarol}) {
    const rt::Sprite& s = sprite(n);
    for (int f = 0; f < s.frameCount(); ++f) {
      const rt::Image& a = frame(n, f);
      const rt::Image& b = frame(n, (f + 1) % s.frameCount());
      int changed = 0;
      for (size_t i = 0; i < a.px.size(); ++i) changed += a.px[i] != b.px[i];
      EXPECT_GT(changed, 8) << s.name << " frames " << f << " and " << f + 1;
      EXPECT_LT(changed, int(a.px.size()) / 3) << s.name << ": the rest stays still";
    }
  }
  // Each light has its flame and its halo.
  for (int n : {art::kSprHogar, art::kSprVela, art::kSprFarol}) {
    const rt::Image& img = frame(n);
    int hot = 0, halo = 0;
    for (uint32_t p : img.px) {
      hot += p == art::pal::kWhite || p == art::pal::kUiLight[2] || p == art::pal::kGold[2];
      halo +=
          (p >> 24) > 0 && (p >> 24) < 0xFF && (p & 0xFFFFFF) == (art::pal::kGold[2] & 0xFFFFFF);
    }
    EXPECT_GT(hot, 6) << bank.name(n);
    if (n != art::kSprHogar) {
      EXPECT_GT(halo, 20) << bank.name(n) << ": a halo of light";
    }
  }
}

TEST(PropsTreeFrame, FrameFollowsGroundThenRegion) {
  struct Case {
    char terrain;
    const char* region;
    int frame;
  };
  const Case table[] = {
      {'*', "Bosques Místicos", art::kTreeSnowyPine},  // the ground decides first
      {':', "Bosques Helados", art::kTreePalm},
      {'%', "", art::kTreeJungle},
      {'.', "Bosques Helados", art::kTreeSnowyPine},
      {',', "Bosques Helados", art::kTreePine},
      {'.', "Gran Selva Húmeda", art::kTreeJungle},
      {',', "Gran Selva Húmeda (Minas Hierro)", art::kTreeJungle},
      {'.', "Bosques de Bruma", art::kTreeMisty},
      {',', "Bosques Místicos (Minas Plata)", art::kTreeMystic},
      {'.', "Islas Espejismo", art::kTreePalm},
      {'.', "Islas Cálidas", art::kTreePalm},
      {',', "Desierto (Minas Oro)", art::kTreePalm},
      {'.', "Ringville", art::kTreeBroadleaf},
      {',', "", art::kTreeBroadleaf},
      {'+', "Bosques de Bruma", art::kTreeMisty},
      {'.', "Bosques Misticos", art::kTreeBroadleaf},  // unaccented: not the mystic woods
  };
  for (const Case& c : table)
    EXPECT_EQ(art::treeFrameForTerrain(c.terrain, c.region), c.frame)
        << "'" << c.terrain << "' in \"" << c.region << "\"";
}

// --- review pictures -----------------------------------------------------------------------

// Pictures for a person to look at, run apart from the checks (the `review` label).
using PropsSpritesReview = PropsSprites;

TEST_F(PropsSpritesReview, Sheet) {
  art::paintTerrainSprites(bank);
  constexpr int kScale = 2, kGap = 8;
  // Every frame over the ground it belongs on, left to right, one sprite per row.
  const std::map<int, char> under = {{art::kSprArbol1, '.'},  {art::kSprArbol20, '.'},
                                     {art::kSprRoca, '.'},    {art::kSprCartelRingville, '.'},
                                     {art::kSprColumna, '+'}, {art::kSprHogar, '+'},
                                     {art::kSprVela, '+'},    {art::kSprFarol, '+'},
                                     {art::kSprMinas, '"'}};
  int width = 0, height = kGap;
  for (const SpriteShape& e : kPropTable) {
    width = std::max(width, kGap + e.frames * (e.w * kScale + kGap));
    height += e.h * kScale + kGap;
  }
  rt::Image sheet(width, height, 0xFF6E6E78);
  int y = kGap;
  for (const SpriteShape& e : kPropTable) {
    for (int f = 0; f < e.frames; ++f) {
      int x = kGap + f * (e.w * kScale + kGap);
      char t = under.at(e.number);
      if (e.number == art::kSprArbol1 && f == art::kTreeSnowyPine) t = '*';
      if (e.number == art::kSprArbol1 && f == art::kTreePalm) t = ':';
      if (e.number == art::kSprArbol1 && f == art::kTreeJungle) t = '%';
      if (e.number == art::kSprRoca && f == 2) t = ':';
      if (e.number == art::kSprRoca && f == 3) t = '*';
      harness::paintGround(sheet, bank, t, x, y, e.w * kScale, e.h * kScale, kScale);
      blit(sheet, frame(e.number, f), 0, 0, e.w, e.h, x, y, kScale);
    }
    y += e.h * kScale + kGap;
  }
  ASSERT_TRUE(saveAndReload(sheet, "props_sheet.png"));
}

// A small map composed as the game draws one: the ground, then every prop in the order of
// its feet, so that what stands further down the screen is drawn over what stands behind.
TEST_F(PropsSpritesReview, MockMap) {
  art::paintTerrainSprites(bank);
  constexpr int kCols = 20, kRows = 12;
  const char* terrain[kRows] = {
      ",,,,,,,,,,,..*******",  //
      ",,,,,,,,,,,..*******",  //
      ",,,,,,,,,,,...******",  //
      "..,,,,,,,,.....*****",  //
      "....................",  //
      "++++++++++++++++++++",  //
      "......+++++++..:::::",  //
      "%%%...+++++++.::::::",  //
      "%%%%..+++++++.::::::",  //
      "%%%...+++++++..:::::",  //
      "......+++++++...::::",  //
      "........+.......::::",  //
  };
  for (const char* row : terrain) ASSERT_EQ(std::string(row).size(), size_t(kCols));
  struct Thing {
    int number, frame, col, row;
    bool wide = false;
  };
  using namespace art;
  const Thing things[] = {
      {kSprArbol20, 0, 3, 2, true},
      {kSprArbol1, kTreeBroadleaf, 7, 1},
      {kSprArbol1, kTreeBroadleaf, 0, 0},
      {kSprArbol1, kTreeMisty, 9, 0},
      {kSprArbol1, kTreeMystic, 10, 2},
      {kSprArbol1, kTreeBroadleaf, 6, 3},
      {kSprArbol1, kTreeMisty, 1, 4},
      {kSprArbol1, kTreePine, 12, 2},
      {kSprArbol1, kTreeSnowyPine, 14, 1},
      {kSprArbol1, kTreeSnowyPine, 16, 2},
      {kSprArbol1, kTreeSnowyPine, 18, 0},
      {kSprArbol1, kTreeSnowyPine, 18, 3},
      {kSprRoca, 3, 16, 0},
      {kSprRoca, 0, 11, 4},
      {kSprCartelRingville, 0, 4, 4},
      {kSprFarol, 0, 8, 4},
      {kSprFarol, 1, 14, 4},
      {kSprFarol, 2, 12, 6},
      {kSprArbol1, kTreeJungle, 0, 7},
      {kSprArbol1, kTreeJungle, 2, 9},
      {kSprArbol20, 1, 2, 11, true},
      {kSprRoca, 1, 4, 7},
      {kSprRoca, 0, 5, 9},
      {kSprColumna, 0, 7, 7},
      {kSprColumna, 0, 11, 7},
      {kSprColumna, 0, 7, 10},
      {kSprColumna, 0, 11, 10},
      {kSprHogar, 1, 9, 9},
      {kSprVela, 0, 8, 8},
      {kSprVela, 0, 10, 8},
      {kSprArbol1, kTreePalm, 15, 7},
      {kSprArbol1, kTreePalm, 17, 9},
      {kSprArbol1, kTreePalm, 19, 6},
      {kSprRoca, 2, 16, 10},
      {kSprRoca, 2, 18, 8},
      {kSprArbol1, kTreeBroadleaf, 13, 9},
      {kSprArbol1, kTreePalm, 19, 11},
  };
  rt::Image map(kCols * art::kTerrainTile, kRows * art::kTerrainTile);
  const rt::Image& atlas = frame(kSprTerreno);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      TileCut g = terrainCut(terrain[r][c], terrainVariant(c, r));
      blit(map, atlas, g.sx, g.sy, art::kTerrainTile, art::kTerrainTile, c * art::kTerrainTile,
           r * art::kTerrainTile);
    }
  struct Placed {
    int number, frame, x, y;
  };
  std::vector<Placed> placed;
  for (const Thing& t : things) {
    // Feet on the cell's centre; the wide tree stands on its cell's left edge.
    int x = t.wide ? t.col * art::kTerrainTile : t.col * art::kTerrainTile + art::kTerrainTile / 2,
        y = t.row * art::kTerrainTile + art::kTerrainTile / 2;
    placed.push_back({t.number, t.frame, x, y});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.y < b.y; });
  for (const Placed& p : placed) {
    const rt::Sprite& s = sprite(p.number);
    blit(map, s.frames[p.frame], 0, 0, s.w, s.h, p.x - s.xorigin, p.y - s.yorigin);
  }
  rt::Image big(map.w * 2, map.h * 2);
  blit(big, map, 0, 0, map.w, map.h, 0, 0, 2);
  ASSERT_TRUE(saveAndReload(big, "props_mock.png"));
}

}  // namespace
