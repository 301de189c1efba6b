// The furniture of houses, shops and temples, and the smithy's forge. Besides the checks, it
// writes a sheet of every piece and shop interiors composed as the game places them, for a
// human to review.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/terrain.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::blit;

class Furniture : public ::testing::Test {
 protected:
  void SetUp() override { art::paintFurnitureSprites(bank); }
  const rt::Sprite& sprite(int number) { return *bank.get(number); }
  const rt::Image& frame(int number) { return bank.get(number)->frames[0]; }
  rt::SpriteBank bank;
};

uint32_t alpha(uint32_t p) { return p >> 24; }

// How a piece is placed, which decides what its picture must look like at its origin.
enum class Placing { Stands, Counter, Hung, Forge };

struct ExpectedPiece {
  const char* name;
  int number, w, h, xo, yo;
  int maskLeft, maskTop, maskRight, maskBottom;
  Placing kind;
};

// Masks relative to the origin: one cell deep above the feet for what stands, the row in front
// for the counters, the wall cells below what hangs.
const ExpectedPiece kFurnitureTable[] = {
    {"spr_biblioteca_1", art::kSprBiblioteca1, 32, 62, 16, 59, 0, 27, 32, 59, Placing::Stands},
    {"spr_biblioteca_2", art::kSprBiblioteca2, 32, 62, 16, 59, 0, 27, 32, 59, Placing::Stands},
    {"spr_biblioteca_3", art::kSprBiblioteca3, 32, 62, 16, 59, 0, 27, 32, 59, Placing::Stands},
    {"spr_cofre_cerrado", art::kSprCofreCerrado, 32, 36, 16, 33, 0, 1, 32, 33, Placing::Stands},
    {"spr_cofre_abierto", art::kSprCofreAbierto, 32, 36, 16, 33, 0, 1, 32, 33, Placing::Stands},
    {"spr_olla", art::kSprOlla, 32, 32, 16, 29, 0, 0, 32, 29, Placing::Stands},
    {"spr_balde", art::kSprBalde, 20, 20, 10, 17, 0, 0, 20, 17, Placing::Stands},
    {"spr_barril_1", art::kSprBarril1, 28, 36, 14, 33, 0, 1, 28, 33, Placing::Stands},
    {"spr_barril_2", art::kSprBarril2, 32, 30, 16, 27, 0, 0, 32, 27, Placing::Stands},
    {"spr_mesa_1", art::kSprMesa1, 100, 72, 50, 28, 2, 28, 98, 60, Placing::Counter},
    {"spr_mesa_2", art::kSprMesa2, 100, 72, 50, 28, 2, 28, 98, 60, Placing::Counter},
    {"spr_mesa_3", art::kSprMesa3, 100, 72, 50, 28, 2, 28, 98, 60, Placing::Counter},
    {"spr_mesa_4", art::kSprMesa4, 100, 72, 50, 28, 2, 28, 98, 60, Placing::Counter},
    {"spr_mesa_5", art::kSprMesa5, 100, 72, 50, 28, 2, 28, 98, 60, Placing::Counter},
    {"spr_mesa_6", art::kSprMesa6, 164, 104, 82, 28, 2, 28, 162, 60, Placing::Counter},
    {"spr_armas", art::kSprArmas, 32, 56, 16, 53, 0, 21, 32, 53, Placing::Stands},
    {"spr_canias", art::kSprCanias, 32, 64, 16, 61, 0, 29, 32, 61, Placing::Stands},
    {"spr_repisa_copas", art::kSprRepisaCopas, 64, 56, 32, 56, 0, 24, 64, 56, Placing::Hung},
    {"spr_repisa_ollas", art::kSprRepisaOllas, 64, 56, 32, 56, 0, 24, 64, 56, Placing::Hung},
    {"spr_colgante_pez_1", art::kSprColgantePez1, 24, 58, 12, 58, 0, 26, 24, 58, Placing::Hung},
    {"spr_colgante_pez_2", art::kSprColgantePez2, 40, 58, 20, 58, 0, 26, 40, 58, Placing::Hung},
    {"spr_cruz", art::kSprCruz, 28, 46, 14, 43, 0, 11, 28, 43, Placing::Stands},
    {"spr_planta", art::kSprPlanta, 28, 40, 14, 37, 0, 5, 28, 37, Placing::Stands},
    {"spr_banco_iglesia", art::kSprBancoIglesia, 100, 38, 50, 35, 2, 3, 98, 35, Placing::Stands},
    {"spr_altar", art::kSprAltar, 68, 46, 34, 43, 2, 11, 66, 43, Placing::Stands},
    {"spr_organo", art::kSprOrgano, 68, 94, 34, 91, 2, 59, 66, 91, Placing::Stands},
    {"spr_fragua", art::kSprFragua, 132, 132, 68, 112, 4, 80, 132, 112, Placing::Forge},
};

TEST_F(Furniture, HaveTheirNumbersSizesOriginsAndMasks) {
  ASSERT_EQ(bank.numbers().size(), std::size(kFurnitureTable));
  int expectedNumber = art::kFirstFurnitureSprite;
  for (const ExpectedPiece& e : kFurnitureTable) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.number, expectedNumber++) << "numbered in order from the first";
    EXPECT_LE(e.number, art::kLastFurnitureSprite);
    const rt::Sprite* s =
        harness::expectSpriteShape(bank, {e.name, e.number, e.w, e.h, e.xo, e.yo, 1, e.maskLeft,
                                          e.maskTop, e.maskRight, e.maskBottom});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->maskLeft + s->maskRight, 2 * s->xorigin) << "centred on the origin";
  }
}

// The counters' masks are exactly their cells on the row in front of the keeper, and the
// forge's the four cells under its anvil and hood along the wall.
TEST_F(Furniture, CounterAndForgeMasksSitOnTheirCells) {
  struct Case {
    int number, left, top, right, bottom;  // relative to the origin
  };
  const Case table[] = {
      {art::kSprMesa1, -48, 0, 48, 32},
      {art::kSprMesa5, -48, 0, 48, 32},
      {art::kSprMesa6, -80, 0, 80, 32},
      {art::kSprFragua, -64, -32, 64, 0},
  };
  for (const Case& c : table) {
    const rt::Sprite& s = sprite(c.number);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.maskLeft - s.xorigin, c.left);
    EXPECT_EQ(s.maskTop - s.yorigin, c.top);
    EXPECT_EQ(s.maskRight - s.xorigin, c.right);
    EXPECT_EQ(s.maskBottom - s.yorigin, c.bottom);
  }
}

TEST_F(Furniture, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintFurnitureSprites(again);
  harness::expectSamePixels(bank, again);
}

TEST_F(Furniture, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers()) EXPECT_EQ(harness::paletteStrays(frame(n), true), 0) << bank.name(n);
}

// A counter is solid all across its cells on the row in front of the keeper and nothing at all
// beyond them; its top rises 10 above the keeper's feet and its front ends 40 below them.
TEST_F(Furniture, CountersAreSolidAcrossTheirCellsAndEmptyBeyond) {
  for (int n : {art::kSprMesa1, art::kSprMesa2, art::kSprMesa3, art::kSprMesa4, art::kSprMesa5,
                art::kSprMesa6}) {
    const rt::Sprite& s = sprite(n);
    const rt::Image& img = frame(n);
    SCOPED_TRACE(s.name);
    const int half = n == art::kSprMesa6 ? 80 : 48;
    for (int y = s.yorigin; y < s.yorigin + 32; ++y)
      for (int x = 0; x < img.w; ++x) {
        bool inside = x >= s.xorigin - half && x < s.xorigin + half;
        if (inside) {
          ASSERT_TRUE(opaque(img.at(x, y))) << "a hole at " << x << "," << y;
        } else {
          ASSERT_EQ(alpha(img.at(x, y)), 0u) << "beyond its cells at " << x << "," << y;
        }
      }
    const int edge = s.xorigin - half;  // the west end, bare of wares
    int top = -1;
    for (int y = 0; y < img.h && top < 0; ++y)
      if (opaque(img.at(edge, y))) top = y;
    EXPECT_EQ(top - s.yorigin, -10) << "its top surface";
    int lowest = -1;
    for (int y = 0; y < img.h; ++y)
      if (opaque(img.at(s.xorigin + 20, y))) lowest = y;
    EXPECT_EQ(lowest - s.yorigin, 39) << "its front face ends 40 below the origin";
  }
}

// The bar's leg turns one row further south at the west end, two cells wide, and only there.
TEST_F(Furniture, BarLegTurnsSouthAtItsWestEnd) {
  const rt::Sprite& s = sprite(art::kSprMesa6);
  const rt::Image& img = frame(art::kSprMesa6);
  for (int y = s.yorigin + 32; y < s.yorigin + 64; ++y)
    for (int dx = -80; dx < 80; ++dx) {
      uint32_t p = img.at(s.xorigin + dx, y);
      if (dx < -16) {
        ASSERT_TRUE(opaque(p)) << "the leg at dx " << dx << ", dy " << y - s.yorigin;
      } else if (y >= s.yorigin + 44) {
        ASSERT_EQ(alpha(p), 0u) << "nothing south of the main bar at dx " << dx;
      }
    }
  int lowest = -1;
  for (int y = 0; y < img.h; ++y)
    if (opaque(img.at(s.xorigin - 40, y))) lowest = y;
  EXPECT_EQ(lowest - s.yorigin, 71) << "the leg's front ends 72 below the origin";
}

// What hangs on the wall leaves the wall bare down to the floor; it hangs within its band.
TEST_F(Furniture, HungPiecesAreEmptyBelowThemAndHangInTheirBand) {
  struct Case {
    int number, lowest, highest;  // the band above the origin it must hang in
  };
  const Case table[] = {
      {art::kSprRepisaCopas, 28, 56},
      {art::kSprRepisaOllas, 28, 56},
      {art::kSprColgantePez1, 24, 58},
      {art::kSprColgantePez2, 24, 58},
  };
  for (const Case& c : table) {
    const rt::Sprite& s = sprite(c.number);
    const rt::Image& img = frame(c.number);
    SCOPED_TRACE(s.name);
    int solid = 0, top = img.h, bottom = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        if (!alpha(img.at(x, y))) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        solid += opaque(img.at(x, y));
      }
    EXPECT_GT(solid, 60);
    EXPECT_LT(bottom, s.yorigin - c.lowest + 1) << "transparent below it, down to the origin";
    EXPECT_GE(top, s.yorigin - c.highest);
    for (int x = 0; x < img.w; ++x) EXPECT_EQ(alpha(img.at(x, s.yorigin - 1)), 0u);
  }
}

// What stands on the floor stands on its feet: solid on the feet's row around the origin,
// nothing solid below it but a soft, translucent shadow.
TEST_F(Furniture, StandingPiecesStandOnTheirFeetOverASoftShadow) {
  for (const ExpectedPiece& e : kFurnitureTable) {
    if (e.kind != Placing::Stands) continue;
    const rt::Sprite& s = sprite(e.number);
    const rt::Image& img = frame(e.number);
    SCOPED_TRACE(s.name);
    int feet = 0, sumX = 0;
    for (int x = s.maskLeft; x < s.maskRight; ++x)
      if (opaque(img.at(x, s.yorigin - 1))) ++feet, sumX += x;
    ASSERT_GT(feet, 3) << "solid on the feet's row";
    EXPECT_NEAR(double(sumX) / feet + 0.5, s.xorigin, 3.0) << "centred on the origin";
    int shadow = 0, below = 0;
    for (int y = s.yorigin; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        below += opaque(img.at(x, y));
        shadow += alpha(img.at(x, y)) > 0;
      }
    EXPECT_EQ(below, 0) << "nothing solid below the feet";
    EXPECT_GT(shadow, 6) << "a soft shadow on the floor";
  }
}

// The fireplace drawn over the forge at its fixed offset leaves no gap: the stack runs down
// into the hood, the hood onto the fireplace, and the anvil stands on the hearth's base line.
TEST_F(Furniture, ForgeAroundTheFireplaceReadsAsOneFurnace) {
  art::paintPropSprites(bank);
  const rt::Sprite& forge = sprite(art::kSprFragua);
  const rt::Sprite& hearth = sprite(art::kSprHogar);
  rt::Image scene(forge.w, forge.h);
  blit(scene, forge.frames[0], 0, 0, forge.w, forge.h, 0, 0);
  // The fireplace stands 16 left of and 16 below the forge's origin.
  const int hx = forge.xorigin - 16 - hearth.xorigin, hy = forge.yorigin + 16 - hearth.yorigin;
  blit(scene, hearth.frames[0], 0, 0, hearth.w, hearth.h, hx, hy);
  for (int dx : {-40, -28, -16, -4, 8})
    for (int y = forge.yorigin - 52; y < forge.yorigin + 12; ++y)
      ASSERT_TRUE(opaque(scene.at(forge.xorigin + dx, y)))
          << "a gap at dx " << dx << ", dy " << y - forge.yorigin;
  for (int y = forge.yorigin - 104; y < forge.yorigin - 52; ++y)
    ASSERT_TRUE(opaque(scene.at(forge.xorigin - 16, y))) << "the stack, dy " << y - forge.yorigin;
  const rt::Image& img = forge.frames[0];
  int top = img.h, anvilFeet = 0, bellows = 0, lowest = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!opaque(img.at(x, y))) continue;
      top = std::min(top, y);
      lowest = std::max(lowest, y);
      int dx = x - forge.xorigin;
      if (y == forge.yorigin + 15 && dx >= 20 && dx < 60) ++anvilFeet;
      if (dx >= -66 && dx < -48 && y > forge.yorigin - 16 && y < forge.yorigin + 14) ++bellows;
    }
  // Up the house's back wall, whose top is 80 pixels above the forge's feet, and no higher:
  // the roof over it would not hide more.
  EXPECT_NEAR(top - forge.yorigin, -80, 2) << "the stack rises up the wall";
  EXPECT_EQ(lowest, forge.yorigin + 15) << "nothing solid below the anvil's feet";
  EXPECT_GT(anvilFeet, 10) << "the anvil's block stands on the hearth's base line";
  EXPECT_GT(bellows, 80) << "the bellows at its left";
}

// --- review pictures -----------------------------------------------------------------------

// Pictures for a person to look at, run apart from the checks (the `review` label).
using FurnitureReview = Furniture;

TEST_F(FurnitureReview, Sheet) {
  art::paintTerrainSprites(bank);
  constexpr int kScale = 2, kGap = 8, kWidth = 1100;
  rt::Image sheet(kWidth, 1100, 0xFF6E6E78);
  int x = kGap, y = kGap, rowHeight = 0;
  for (const ExpectedPiece& e : kFurnitureTable) {
    if (x + e.w * kScale > kWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    harness::paintGround(sheet, bank, '+', x, y, e.w * kScale, e.h * kScale, kScale);
    blit(sheet, frame(e.number), 0, 0, e.w, e.h, x, y, kScale);
    // The origin, marked in the margin below.
    const rt::Sprite& s = sprite(e.number);
    for (int k = 0; k < 3; ++k)
      harness::blit(sheet, rt::Image(2, 2, 0xFFFF00FF), 0, 0, 2, 2, x + s.xorigin * kScale - 1,
                    y + e.h * kScale + 1 + k);
    x += e.w * kScale + kGap;
    rowHeight = std::max(rowHeight, e.h * kScale + 4);
  }
  ASSERT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + "furniture_sheet.png"));
}

// A house's interior as the game lays it out around its marker (x, y): floor, walls, the
// pieces at their places with stand-in figures for the keepers, the fireplace over the forge.
struct PlacedPiece {
  int number, x, y;  // the origin, relative to the marker
};

void placeholder(rt::Image& img, int fx, int fy) {
  for (int y = fy - 40; y < fy; ++y)
    for (int x = fx - 8; x < fx + 8; ++x)
      img.at(x, y) = y < fy - 30 ? art::pal::kSkinLight[1] : art::pal::kClothBlue[1];
}

void interior(rt::Image& img, const rt::SpriteBank& bank, int mx, int my,
              std::vector<PlacedPiece> things, bool forge,
              const std::vector<PlacedPiece>& keepers) {
  using namespace art;
  // The back wall and the side walls in plaster over stone, the wooden floor in planks.
  for (int y = my - 200; y < my + 40; ++y)
    for (int x = mx - 192; x < mx + 96; ++x) {
      uint32_t c = (y / 6 + x / 12) % 7 == 0 ? pal::kStone[1] : pal::kStone[2];
      if (y >= my - 144 && x >= mx - 160 && x < mx + 64 && y < my + 10)
        c = (y - my) % 8 == 0 ? pal::kEarth[0]
                              : ((x + (y / 8) * 13) % 40 == 0 ? pal::kEarth[1] : pal::kEarth[2]);
      else if (y >= my - 128 && y < my - 120 && x >= mx - 160 && x < mx + 64)
        c = pal::kEarth[1];
      if (y >= my && y < my + 32 && !(x >= mx - 32 && x < mx + 32)) c = pal::kStone[0];
      img.at(x, y) = c;
    }
  const rt::Sprite* hearth = bank.get(kSprHogar);
  auto draw = [&](const PlacedPiece& p) {
    const rt::Sprite& s = *bank.get(p.number);
    blit(img, s.frames[0], 0, 0, s.w, s.h, mx + p.x - s.xorigin, my + p.y - s.yorigin);
  };
  if (forge) draw({kSprFragua, -96, -128});
  blit(img, hearth->frames[1], 0, 0, hearth->w, hearth->h, mx - 112 - hearth->xorigin,
       my - 112 - hearth->yorigin);
  std::stable_sort(things.begin(), things.end(),
                   [](const PlacedPiece& a, const PlacedPiece& b) { return a.y < b.y; });
  for (const PlacedPiece& k : keepers) placeholder(img, mx + k.x, my + k.y);
  for (const PlacedPiece& p : things) draw(p);
}

TEST_F(FurnitureReview, ShopInteriors) {
  art::paintPropSprites(bank);
  using namespace art;
  constexpr int kRoomW = 296, kRoomH = 248;
  rt::Image rooms(3 * kRoomW, 2 * kRoomH, 0xFF202028);
  const PlacedPiece keeper{0, -16, -112};
  struct Room {
    std::vector<PlacedPiece> things;
    bool forge;
  };
  const Room layout[] = {
      {{{kSprMesa5, -16, -112}, {kSprArmas, 16, -112}, {kSprBarril1, 48, -80}}, true},
      {{{kSprMesa2, -16, -112},
        {kSprBiblioteca2, 16, -128},
        {kSprBiblioteca1, -48, -128},
        {kSprPlanta, 48, -48}},
       false},
      {{{kSprMesa3, -16, -112},
        {kSprBiblioteca3, 16, -128},
        {kSprRepisaOllas, -32, -128},
        {kSprOlla, -144, -48}},
       false},
      {{{kSprMesa4, -16, -112},
        {kSprRepisaCopas, 0, -128},
        {kSprBalde, 48, -16},
        {kSprCofreCerrado, -144, -80}},
       false},
      {{{kSprMesa1, -16, -112},
        {kSprCofreAbierto, 16, -112},
        {kSprCofreCerrado, -48, -112},
        {kSprCruz, -144, -16}},
       false},
      {{{kSprMesa6, -16, -112},
        {kSprColgantePez1, 16, -128},
        {kSprColgantePez2, -32, -128},
        {kSprCanias, 48, -112},
        {kSprBarril2, 48, -48},
        {kSprBarril1, -144, -80}},
       false},
  };
  for (int i = 0; i < 6; ++i)
    interior(rooms, bank, (i % 3) * kRoomW + 200, (i / 3) * kRoomH + 200, layout[i].things,
             layout[i].forge, {keeper});
  rt::Image big(rooms.w * 2, rooms.h * 2);
  blit(big, rooms, 0, 0, rooms.w, rooms.h, 0, 0, 2);
  ASSERT_TRUE(harness::saveAndReload(big, ::testing::TempDir() + "furniture_shops.png"));
}

}  // namespace
