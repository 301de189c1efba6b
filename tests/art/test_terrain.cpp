// The terrain art: ground tiles, shore overlays, water and bridges. Besides the checks, it writes
// the atlases and a small composed map for a human to review.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/terrain.h"
#include "data/suelos.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::checksum;
using harness::over;
using harness::blit;
using harness::saveAndReload;

constexpr int kT = art::kTerrainTile;

class TerrainSprites : public ::testing::Test {
 protected:
  void SetUp() override { art::paintTerrainSprites(bank); }
  const rt::Image& frame(int number, int f = 0) { return bank.get(number)->frames[f]; }
  rt::SpriteBank bank;
};

int difference(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 32; s += 8) d += std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF));
  return d;
}

// A 32 x 32 region of an image, read as (x, y) inside it.
struct Cut {
  const rt::Image* img;
  int sx, sy;
  uint32_t at(int x, int y) const { return img->at(sx + x, sy + y); }
};

// Mean colour difference across the boundary between column x and x + 1 of `a`, or, for x =
// 31, between the last column of `a` and the first of `b` laid to its right. `vertical` reads
// rows instead of columns.
double boundary(const Cut& a, const Cut& b, int x, bool vertical) {
  long total = 0;
  for (int i = 0; i < kT; ++i) {
    auto pick = [&](const Cut& c, int along) { return vertical ? c.at(i, along) : c.at(along, i); };
    uint32_t left = pick(a, x);
    uint32_t right = x + 1 < kT ? pick(a, x + 1) : pick(b, 0);
    total += difference(left, right);
  }
  return double(total) / kT;
}

// A seam shows when the step from one cut into the next is harsher than every step between
// neighbouring columns (or rows) inside both cuts.
void expectSeamless(const Cut& a, const Cut& b, bool vertical, const std::string& what) {
  double worstInside = 0;
  for (int x = 0; x + 1 < kT; ++x)
    worstInside = std::max({worstInside, boundary(a, a, x, vertical), boundary(b, b, x, vertical)});
  EXPECT_LE(boundary(a, b, kT - 1, vertical), worstInside)
      << what << (vertical ? " (top to bottom)" : " (left to right)");
}

TEST_F(TerrainSprites, HaveTheirNumbersSizesOriginsAndFrames) {
  // Sheets of tiles, cut by their users: origin at the top-left, the whole sheet as the mask.
  const harness::SpriteShape table[] = {
      {"spr_terreno", art::kSprTerreno, 192, 1056, 0, 0, 1, 0, 0, 192, 1056},
      {"spr_transicion", art::kSprTransicion, 128, 1056, 0, 0, 1, 0, 0, 128, 1056},
      {"spr_costa", art::kSprCosta, 512, 32, 0, 0, 1, 0, 0, 512, 32},
      {"spr_agua", art::kSprAgua, 128, 128, 0, 0, 2, 0, 0, 128, 128},
      {"spr_puente", art::kSprPuente, 64, 32, 0, 0, 1, 0, 0, 64, 32},
      {"spr_orilla", art::kSprOrilla, 128, 192, 0, 0, 1, 0, 0, 128, 192},
  };
  ASSERT_EQ(bank.numbers().size(), std::size(table));
  for (const harness::SpriteShape& e : table) {
    SCOPED_TRACE(e.name);
    const rt::Sprite* s = harness::expectSpriteShape(bank, e);
    ASSERT_NE(s, nullptr);
    for (const rt::Image& f : s->frames) EXPECT_EQ(f.px.size(), size_t(e.w) * e.h);
    EXPECT_GE(e.number, art::kFirstTerrainSprite);
    EXPECT_LE(e.number, art::kLastTerrainSprite);
  }
}

TEST(TerrainCuts, AddressTheirTiles) {
  struct Case {
    char terrain;
    int variant, sx, sy;
  };
  const Case table[] = {
      {'.', 0, 0, 0},   {',', 1, 32, 32},   {':', 2, 64, 64},  {'*', 3, 96, 96},
      {'%', 0, 0, 128}, {'+', 1, 32, 160},  {'_', 2, 64, 192}, {'"', 3, 96, 224},
      {'^', 0, 0, 256}, {'^', 5, 160, 256}, {'^', 6, 0, 256},  {'.', -1, 160, 0},  // variants wrap
      {'~', 2, 64, 0},  {'=', 1, 32, 0},    {'x', 3, 96, 0},   {'\0', 0, 0, 0},
  };
  for (const Case& c : table) {
    art::TileCut cut = art::terrainCut(c.terrain, c.variant);
    EXPECT_EQ(cut.sx, c.sx) << "'" << c.terrain << "' variant " << c.variant;
    EXPECT_EQ(cut.sy, c.sy) << "'" << c.terrain << "' variant " << c.variant;
  }
  for (int mask = 0; mask < 16; ++mask) {
    EXPECT_EQ(art::coastCut(mask).sx, 32 * mask);
    EXPECT_EQ(art::coastCut(mask).sy, 0);
  }
  EXPECT_EQ(art::coastCut(16 | art::kWaterEast).sx, 32 * art::kWaterEast) << "only 4 bits count";
  EXPECT_EQ(art::bridgeCut(false).sx, 0);
  EXPECT_EQ(art::bridgeCut(true).sx, 32);
  EXPECT_EQ(art::bridgeCut(true).sy, 0);
}

// The block of variants a 2 x 2 block of cells shows, read from the world pattern.
std::array<int, 4> variantBlock(int c, int r) {
  return {art::terrainVariant(c, r), art::terrainVariant(c + 1, r), art::terrainVariant(c, r + 1),
          art::terrainVariant(c + 1, r + 1)};
}

// A view shows at most 21 x 11 cells, so two blocks in one view lie less than 20 columns and 10
// rows apart. Over one whole period of the pattern (and past its wrap), none of them repeats.
TEST(TerrainCuts, NoTwoBlocksOfVariantsRepeatWithinAView) {
  std::array<int, art::kTerrainVariants> counts{};
  for (int r = -art::kVariantPeriodY; r < art::kVariantPeriodY; ++r)
    for (int c = -art::kVariantPeriodX; c < art::kVariantPeriodX; ++c) {
      const int v = art::terrainVariant(c, r);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, art::kTerrainVariants);
      ASSERT_EQ(v, art::terrainVariant(c + art::kVariantPeriodX, r + 3 * art::kVariantPeriodY))
          << "the pattern repeats over the world";
      ++counts[size_t(v)];
    }
  for (int n : counts)
    EXPECT_GT(n, 4 * 40 * 20 / art::kTerrainVariants / 2) << "every variant shows";
  for (int r = 0; r < art::kVariantPeriodY; ++r)
    for (int c = 0; c < art::kVariantPeriodX; ++c)
      for (int dr = 0; dr < 10; ++dr)
        for (int dc = -19; dc < 20; ++dc) {
          if (dr == 0 && dc <= 0) continue;
          ASSERT_NE(variantBlock(c, r), variantBlock(c + dc, r + dr))
              << "blocks at " << c << "," << r << " and " << c + dc << "," << r + dr;
        }
}

TEST(TerrainCuts, ARoomsLookChoosesTheRowOfEachGround) {
  using data::Suelo;
  struct Case {
    char terrain;
    Suelo suelo;
    int row;
  };
  const int look = art::kFirstLookRow;  // the floor of the first look, its rock below
  const Case table[] = {
      {':', Suelo::comun, 2},
      {':', Suelo::desierto, art::kRowDunas},
      {'.', Suelo::desierto, 0},  // grass stays grass
      {'^', Suelo::desierto, art::kRowArenisca},
      {'*', Suelo::helado, art::kRowNevero},
      {'*', Suelo::selva, 3},
      {',', Suelo::selva, art::kRowSelva},
      {'%', Suelo::selva, 4},
      {'"', Suelo::minaHierroI, look},
      {'^', Suelo::minaHierroI, look + 1},
      {'_', Suelo::zaaCik, look + 2 * 5},
      {'^', Suelo::zerok, look + 2 * 7 + 1},
      {'+', Suelo::temploImperial, art::kTerrainRowCount - 2},
      {'^', Suelo::temploImperial, art::kTerrainRowCount - 1},
      {'^', Suelo::comun, 8},
      {'~', Suelo::wurl, 0},
      {'x', Suelo::desierto, 0},
  };
  for (const Case& c : table) {
    EXPECT_EQ(art::terrainRow(c.terrain, c.suelo), c.row)
        << "'" << c.terrain << "' in look " << int(c.suelo);
    EXPECT_EQ(art::terrainCut(c.terrain, 4, c.suelo).sy, c.row * kT);
    EXPECT_EQ(art::terrainCut(c.terrain, 4, c.suelo).sx, 4 * kT);
  }
  // Every look's floor and rock differ from every other's.
  std::set<int> rows;
  for (int s = 0; s < data::kSuelos; ++s) {
    const auto suelo = static_cast<Suelo>(s);
    if (s >= int(Suelo::minaHierroI)) {
      EXPECT_TRUE(rows.insert(art::terrainRow('^', suelo)).second) << s;
      EXPECT_TRUE(rows.insert(art::terrainRow('_', suelo)).second) << s;
      EXPECT_EQ(art::terrainRow('_', suelo), art::terrainRow('"', suelo));
    }
  }
}

TEST_F(TerrainSprites, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintTerrainSprites(again);
  harness::expectSamePixels(bank, again);
}

// Change this only together with a deliberate change of the ground painters.
TEST_F(TerrainSprites, GroundAtlasKeepsItsPinnedChecksum) {
  EXPECT_EQ(checksum(frame(art::kSprTerreno)), 757392616767264407ull);
}

TEST_F(TerrainSprites, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers())
    for (int f = 0; f < bank.get(n)->frameCount(); ++f) {
      EXPECT_EQ(harness::paletteStrays(frame(n, f), true), 0) << bank.name(n) << " frame " << f;
    }
}

TEST_F(TerrainSprites, GroundTilesAreOpaqueAndNeverFlat) {
  const rt::Image& atlas = frame(art::kSprTerreno);
  for (int row = 0; row < art::kTerrainRowCount; ++row)
    for (int v = 0; v < art::kTerrainVariants; ++v) {
      std::set<uint32_t> colours;
      for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
          uint32_t p = atlas.at(v * kT + x, row * kT + y);
          ASSERT_EQ(p >> 24, 0xFFu) << "row " << row << " variant " << v;
          colours.insert(p);
        }
      EXPECT_GE(colours.size(), 3u) << "row " << row << " variant " << v;
    }
}

// A row of the atlas as a message names it: its map character, or the room look it belongs to.
std::string nombreFila(int row) {
  if (row < art::kBaseTerrainRows) return std::string(1, art::kTerrainRows[row]);
  return "look row " + std::to_string(row);
}

TEST_F(TerrainSprites, VariantsOfARowDifferInside) {
  const rt::Image& atlas = frame(art::kSprTerreno);
  for (int row = 0; row < art::kTerrainRowCount; ++row)
    for (int v = 1; v < art::kTerrainVariants; ++v) {
      int changed = 0;
      for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
          changed += atlas.at(v * kT + x, row * kT + y) != atlas.at(x, row * kT + y);
      EXPECT_GT(changed, 8) << "row " << nombreFila(row) << " variant " << v;
    }
}

// Any variant may stand beside any other (and itself), in both directions.
TEST_F(TerrainSprites, EveryVariantPairOfARowTilesSeamlessly) {
  const rt::Image& atlas = frame(art::kSprTerreno);
  for (int row = 0; row < art::kTerrainRowCount; ++row) {
    // The borders are the very same pixels in every variant...
    for (int v = 1; v < art::kTerrainVariants; ++v)
      for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
          if (x >= 3 && y >= 3 && x < kT - 3 && y < kT - 3) continue;
          ASSERT_EQ(atlas.at(v * kT + x, row * kT + y), atlas.at(x, row * kT + y))
              << "row " << nombreFila(row) << " variant " << v << " at " << x << "," << y;
        }
    // ...and each one runs on into the next with no step harsher than inside a tile.
    for (int a = 0; a < art::kTerrainVariants; ++a)
      for (int b = 0; b < art::kTerrainVariants; ++b) {
        Cut ca{&atlas, a * kT, row * kT}, cb{&atlas, b * kT, row * kT};
        std::string what =
            "row '" + nombreFila(row) + "' variants " + std::to_string(a) + "," + std::to_string(b);
        expectSeamless(ca, cb, false, what);
        expectSeamless(ca, cb, true, what);
      }
  }
}

// How far a spill of `kind` covers a quarter of a cell, read from the transition sprite: a pixel
// of the cell at (x, y), given in the whole cell's coordinates.
struct Spill {
  const rt::Image* img;
  int row, quarter, kind;
  bool at(int x, int y) const {
    art::TileCut c = art::transitionCut(row, quarter, kind);
    return (img->at(c.sx + x % 16, c.sy + y % 16) >> 24) != 0;
  }
};

// What a spill is for: it covers the edges it comes over, leaves the cell's middle to its own
// ground, paints the spilling ground's own plain tile, and its border wanders instead of
// following the edge.
TEST_F(TerrainSprites, TransitionQuartersCoverTheirEdgesAndWander) {
  const rt::Image& quarters = frame(art::kSprTransicion);
  const rt::Image& atlas = frame(art::kSprTerreno);
  for (int row = 0; row < art::kTerrainRowCount; ++row)
    for (int q = 0; q < 4; ++q)
      for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE("row " + std::to_string(row) + " quarter " + std::to_string(q) + " kind " +
                     std::to_string(kind));
        const Spill s{&quarters, row, q, kind};
        const int x0 = q % 2 ? 16 : 0, y0 = q / 2 ? 16 : 0;
        const int edgeY = q / 2 ? 31 : 0, edgeX = q % 2 ? 31 : 0;  // the quarter's outer edges
        for (int i = 0; i < 16; ++i) {
          if (kind == 0 || kind == 2) {
            ASSERT_TRUE(s.at(x0 + i, edgeY)) << "along the row, " << i;
          }
          if (kind == 1 || kind == 2) {
            ASSERT_TRUE(s.at(edgeX, y0 + i)) << "along the column, " << i;
          }
        }
        EXPECT_TRUE(s.at(edgeX, edgeY)) << "the cell's corner";
        if (kind == 3) {
          EXPECT_FALSE(s.at(x0 + (q % 2 ? 0 : 15), edgeY)) << "a corner leaves the edge's middle";
          EXPECT_FALSE(s.at(edgeX, y0 + (q / 2 ? 0 : 15)));
        }
        EXPECT_FALSE(s.at(q % 2 ? 16 : 15, q / 2 ? 16 : 15)) << "the cell's middle is its own";
        for (int y = y0; y < y0 + 16; ++y)
          for (int x = x0; x < x0 + 16; ++x)
            if (s.at(x, y)) {
              art::TileCut c = art::transitionCut(row, q, kind);
              ASSERT_EQ(quarters.at(c.sx + x % 16, c.sy + y % 16), atlas.at(x, row * kT + y))
                  << "the ground's plain tile at " << x << "," << y;
            }
      }
  // A spill from the north along a whole cell: how deep it reaches at each column.
  auto depth = [&](int q, int x) {
    const Spill s{&quarters, 0, q, 0};
    int d = 0;
    while (d < 16 && s.at(x, d)) ++d;
    return d;
  };
  int shallow = 16, deep = 0;
  for (int x = 0; x < kT; ++x) {
    shallow = std::min(shallow, depth(x / 16, x));
    deep = std::max(deep, depth(x / 16, x));
  }
  EXPECT_GE(shallow, 2);
  EXPECT_GE(deep - shallow, 4) << "the border wanders";
  EXPECT_LE(std::abs(depth(1, 31) - depth(0, 0)), 2) << "and runs on into the next cell's";
}

TEST_F(TerrainSprites, CoastCutsDrawOnlyTheirWaterSides) {
  const rt::Image& coast = frame(art::kSprCosta);
  auto alpha = [&](int mask, int x, int y) { return coast.at(mask * kT + x, y) >> 24; };
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) ASSERT_EQ(alpha(0, x, y), 0u) << "cut 0 at " << x << "," << y;
  struct Side {
    int bit, x, y;  // the midpoint of the side's edge
  };
  const Side sides[] = {{art::kWaterNorth, 16, 0},
                        {art::kWaterEast, 31, 16},
                        {art::kWaterSouth, 16, 31},
                        {art::kWaterWest, 0, 16}};
  for (const Side& s : sides) {
    EXPECT_EQ(alpha(15, s.x, s.y), 0xFFu) << "cut 15 at " << s.x << "," << s.y;
    for (int mask = 1; mask < 16; ++mask)
      EXPECT_EQ(alpha(mask, s.x, s.y), (mask & s.bit) ? 0xFFu : 0u)
          << "cut " << mask << " at " << s.x << "," << s.y;
  }
  for (int mask = 1; mask < 15; ++mask) {
    if (mask == 5 || mask == 10) continue;  // two opposite beaches may meet in the middle
    EXPECT_EQ(alpha(mask, 16, 16), 0u) << "the ground shows mid-cell, cut " << mask;
  }
}

// The land cell's cut is beach right up to the water side; the spill over the water cell goes on
// with beach, then wet sand, a line of foam and the shallows at the water's edge.
TEST_F(TerrainSprites, CoastShowsBeachAndItsSpillFoamAndShallows) {
  auto familiesIn = [&](const rt::Image& img, int x0, int y0, int h) {
    std::set<art::Family> seen;
    for (int x = 0; x < kT; ++x)
      for (int y = 0; y < h; ++y) {
        art::Family f;
        int i;
        if (art::findShade(img.at(x0 + x, y0 + y), f, i)) seen.insert(f);
      }
    return seen;
  };
  const rt::Image& coast = frame(art::kSprCosta);
  EXPECT_EQ(familiesIn(coast, art::kWaterNorth * kT, 0, 3),
            std::set<art::Family>{art::Family::Sand})
      << "the land's edge itself is beach";
  const rt::Image& spill = frame(art::kSprOrilla);
  for (int v = 0; v < art::kShoreVariants; ++v) {
    SCOPED_TRACE(v);
    // Kind 0 of the bottom quarters: the land lies south, the beach reaches up over the water.
    std::set<art::Family> seen = familiesIn(spill, 0, v * kT + kT / 2, kT / 2);
    EXPECT_TRUE(seen.count(art::Family::Water));
    EXPECT_TRUE(seen.count(art::Family::Sand));
    int foam = 0;
    for (int x = 0; x < kT; ++x)
      for (int y = kT / 2; y < kT; ++y) foam += spill.at(x, v * kT + y) == art::pal::kWhite;
    EXPECT_GT(foam, 4) << "a line of foam at the water's edge";
  }
}

// How far a spill reaches over the water in a column (kind 0, land to the south), in pixels.
int reachAt(const rt::Image& spill, int variant, int x) {
  int n = 0;
  for (int y = kT / 2; y < kT; ++y) n += (spill.at(x, variant * kT + y) >> 24) != 0;
  return n;
}

// Every wave variant meets every other at the cells' edges, reaches in by a varying few pixels,
// and no two variants are the same wave.
TEST_F(TerrainSprites, ShoreSpillsJoinAtTheCellEdgesAndWander) {
  const rt::Image& spill = frame(art::kSprOrilla);
  for (int v = 0; v < art::kShoreVariants; ++v) {
    int lo = kT, hi = 0;
    for (int x = 0; x < kT; ++x) {
      lo = std::min(lo, reachAt(spill, v, x));
      hi = std::max(hi, reachAt(spill, v, x));
    }
    EXPECT_GE(lo, 2) << v;
    EXPECT_LE(hi, 13) << v;
    EXPECT_GE(hi - lo, 4) << "variant " << v << " wanders";
    for (int w = 0; w < art::kShoreVariants; ++w) {
      EXPECT_LE(std::abs(reachAt(spill, v, kT - 1) - reachAt(spill, w, 0)), 2)
          << v << " into " << w;
      if (w == v) continue;
      bool differ = false;
      for (int x = 0; x < kT; ++x) differ |= reachAt(spill, v, x) != reachAt(spill, w, x);
      EXPECT_TRUE(differ) << v << " and " << w;
    }
  }
}

// Along a straight shore, a cut continues into its neighbours right up to where a corner turns.
TEST_F(TerrainSprites, CoastCutsRunOnAlongTheShoreAndRoundTheirCorners) {
  const rt::Image& coast = frame(art::kSprCosta);
  const int n = art::kWaterNorth, e = art::kWaterEast;
  Cut north{&coast, n * kT, 0}, corner{&coast, (n | e) * kT, 0};
  expectSeamless(north, north, false, "north shore beside itself");
  expectSeamless(north, corner, false, "north shore into its east corner");
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(corner.at(x, y), north.at(x, y))
          << "the corner cut's west half at " << x << "," << y;
  // The corner is beach out to its edges: the water's edge lies in the spills beyond the cell.
  auto family = [](uint32_t c) {
    art::Family f = art::Family::UiDark;
    int i;
    art::findShade(c, f, i);
    return f;
  };
  EXPECT_EQ(family(corner.at(31, 0)), art::Family::Sand);
  EXPECT_EQ(family(north.at(31, 5)), art::Family::Sand) << "a straight shore keeps its beach";
}

TEST_F(TerrainSprites, WaterIsCalmSeamlessAndDriftsBetweenFrames) {
  const rt::Image& a = frame(art::kSprAgua, 0);
  const rt::Image& b = frame(art::kSprAgua, 1);
  std::set<uint32_t> colours;
  int deep = 0, changed = 0;
  for (size_t i = 0; i < a.px.size(); ++i) {
    ASSERT_EQ(a.px[i] >> 24, 0xFFu);
    colours.insert(a.px[i]);
    art::Family f;
    int s;
    if (art::findShade(a.px[i], f, s) && s <= 1) ++deep;
    changed += a.px[i] != b.px[i];
  }
  EXPECT_LE(colours.size(), 6u) << "a few shades, not noise";
  EXPECT_GT(deep, int(a.px.size()) * 85 / 100) << "mostly deep water";
  EXPECT_GT(changed, 40) << "the second frame moves";
  EXPECT_LT(changed, int(a.px.size()) / 10) << "but only a little";
  // Seamless: the wrap is no harsher than the roughest step inside.
  auto step = [&](int x0, int x1, bool rows) {
    long t = 0;
    for (int i = 0; i < a.w; ++i)
      t += rows ? difference(a.at(i, x0), a.at(i, x1)) : difference(a.at(x0, i), a.at(x1, i));
    return t;
  };
  for (bool rows : {false, true}) {
    long worst = 0;
    for (int x = 0; x + 1 < a.w; ++x) worst = std::max(worst, step(x, x + 1, rows));
    EXPECT_LE(step(a.w - 1, 0, rows), worst);
  }
}

TEST_F(TerrainSprites, BridgePlanksRunOnAndTurnForVerticalBridges) {
  const rt::Image& img = frame(art::kSprPuente);
  for (uint32_t p : img.px) ASSERT_EQ(p >> 24, 0xFFu);
  Cut across{&img, art::bridgeCut(false).sx, 0}, along{&img, art::bridgeCut(true).sx, 0};
  expectSeamless(across, across, false, "horizontal bridge");
  expectSeamless(along, along, true, "vertical bridge");
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) ASSERT_EQ(along.at(x, y), across.at(y, x));
  // The beams along the sides are continuous wood, the boards between them are split by gaps.
  EXPECT_LT(boundary(across, across, 1, true), boundary(across, across, 3, true) + 1);
}

// --- review pictures -----------------------------------------------------------------------

void blitAll(rt::Image& target, const rt::Image& src, int x, int y, int scale) {
  blit(target, src, 0, 0, src.w, src.h, x, y, scale);
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using TerrainSpritesReview = TerrainSprites;

TEST_F(TerrainSpritesReview, Atlases) {
  constexpr int kScale = 3, kGap = 12;
  const rt::Image& ground = frame(art::kSprTerreno);
  const rt::Image& coast = frame(art::kSprCosta);
  const rt::Image& bridge = frame(art::kSprPuente);
  int right = kGap * 2 + ground.w * kScale;
  int width = right + 8 * kT * kScale + kGap;
  rt::Image sheet(width, kGap + ground.h * kScale + kGap, 0xFF6E6E78);
  blitAll(sheet, ground, kGap, kGap, kScale);
  // The shore cuts in two rows of eight, each over a grass tile as a map would draw them.
  for (int mask = 0; mask < 16; ++mask) {
    int x = right + (mask % 8) * kT * kScale, y = kGap + (mask / 8) * kT * kScale;
    blit(sheet, ground, 0, 0, kT, kT, x, y, kScale);
    blit(sheet, coast, mask * kT, 0, kT, kT, x, y, kScale);
  }
  int y = kGap + 2 * kT * kScale + kGap;
  blitAll(sheet, frame(art::kSprAgua, 0), right, y, 2);
  blitAll(sheet, frame(art::kSprAgua, 1), right + 128 * 2 + kGap, y, 2);
  blitAll(sheet, bridge, right, y + 256 + kGap, kScale);
  ASSERT_TRUE(saveAndReload(sheet, "terrain_sheet.png"));
}

// A small map of the cells' own tiles: water, ground, shores, then planks (without the borders
// the room build lays between grounds, which SuelosReview shows).
TEST_F(TerrainSpritesReview, MockMap) {
  constexpr int kCols = 20, kRows = 12;
  const char* scene[kRows] = {
      "~~~~~~~~~~~~~..**^^^",  //
      "~~~~~::::~~~~...*^^^",  //
      "~~~::.....:~~....**^",  //
      "~~:..,,,,..~~.......",  //
      "~~:.,,,,,,.~~..,,,..",  //
      "~~:..,,,,..~~.,,,,..",  //
      "~~:.+++++++==+++++++",  //
      "~~:.....+..~~..%%...",  //
      "~~::.^^.+..~~.%%%%..",  //
      "~~~::^..+.:~~~.%%...",  //
      "~~~~~::::::~~~~~....",  //
      "~~~~~~~~~~~~~~~~~~~~",  //
  };
  for (const char* row : scene) ASSERT_EQ(std::string(row).size(), size_t(kCols));
  auto at = [&](int c, int r) {
    c = std::clamp(c, 0, kCols - 1);
    r = std::clamp(r, 0, kRows - 1);
    return scene[r][c];
  };
  auto wet = [&](int c, int r) { return at(c, r) == '~' || at(c, r) == '='; };
  rt::Image map(kCols * kT, kRows * kT);
  const rt::Image& water = frame(art::kSprAgua);
  for (int y = 0; y < map.h; y += art::kWaterSize)
    for (int x = 0; x < map.w; x += art::kWaterSize) blitAll(map, water, x, y, 1);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      char t = at(c, r);
      if (t == '~') continue;
      if (t == '=') {
        bool across =
            at(c - 1, r) == '=' || at(c + 1, r) == '=' || !wet(c - 1, r) || !wet(c + 1, r);
        art::TileCut b = art::bridgeCut(!across);
        blit(map, frame(art::kSprPuente), b.sx, b.sy, kT, kT, c * kT, r * kT);
        continue;
      }
      art::TileCut g = art::terrainCut(t, art::terrainVariant(c, r));
      blit(map, frame(art::kSprTerreno), g.sx, g.sy, kT, kT, c * kT, r * kT);
      int mask = (wet(c, r - 1) ? art::kWaterNorth : 0) | (wet(c + 1, r) ? art::kWaterEast : 0) |
                 (wet(c, r + 1) ? art::kWaterSouth : 0) | (wet(c - 1, r) ? art::kWaterWest : 0);
      art::TileCut s = art::coastCut(mask);
      blit(map, frame(art::kSprCosta), s.sx, s.sy, kT, kT, c * kT, r * kT);
    }
  rt::Image big(map.w * 2, map.h * 2);
  blitAll(big, map, 0, 0, 2);
  ASSERT_TRUE(saveAndReload(big, "terrain_mock.png"));
}

}  // namespace
