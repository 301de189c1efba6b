// The townsfolk: the shopkeepers' bodies and the merchants' head. Besides the checks, it
// writes a review sheet of every keeper dressed and headed as the game draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/creatures_monsters.h"
#include "art/palette.h"
#include "art/terrain.h"
#include "art/townsfolk.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::ofFamily;

struct ExpectedFolk {
  const char* name;
  int number;
  bool ownHead;
  bool shortBody;
};

const ExpectedFolk kBodies[] = {
    {"spr_cuerpo_banquero", 9451, true, false},
    {"spr_cuerpo_mago", 9452, false, false},
    {"spr_cuerpo_hechizos", 9453, false, false},
    {"spr_cuerpo_carpintero", 9454, false, false},
    {"spr_cuerpo_armas", 9455, true, false},
    {"spr_cuerpo_armaduras", 9456, false, false},
    {"spr_cuerpo_cascos_escudos", 9457, false, false},
    {"spr_cuerpo_sastre", 9458, false, false},
    {"spr_cuerpo_sastre_tunicas", 9459, false, false},
    {"spr_cuerpo_sastre_bajos", 9460, false, true},
    {"spr_cuerpo_comidas", 9461, false, false},
    {"spr_cuerpo_bebidas", 9462, true, false},
    {"spr_cuerpo_pociones", 9463, true, false},
    {"spr_cuerpo_herrero", 9464, false, false},
    {"spr_cuerpo_pescador", 9465, false, false},
    {"spr_cuerpo_cura", 9466, false, false},
    {"spr_cuerpo_rey", 9467, false, false},
    {"spr_cuerpo_lord_thek", 9468, true, false},
    {"spr_cuerpo_herrero_experto", 9469, false, false},
};

class Townsfolk : public ::testing::Test {
 protected:
  void SetUp() override { art::paintTownsfolkSprites(bank); }
  const rt::Image& frame(int number) { return bank.get(number)->frames[0]; }
  rt::SpriteBank bank;
};

TEST_F(Townsfolk, HaveTheirNamesNumbersSizesOriginsAndMasks) {
  ASSERT_EQ(bank.numbers().size(), std::size(kBodies) + 2);
  // The merchants' head in the inked copy the bandits wear.
  EXPECT_EQ(bank.number("spr_cabeza_comerciantes_criatura"), art::kFirstCreatureHeadSprite);
  for (int n : bank.numbers()) {
    if (n == art::kFirstCreatureHeadSprite) continue;
    EXPECT_GE(n, art::kFirstTownsfolkSprite);
    EXPECT_LE(n, art::kLastTownsfolkSprite);
  }
  EXPECT_EQ(art::kFirstTownsfolkSprite, 9450);
  EXPECT_EQ(art::kLastTownsfolkSprite, 9479);
  EXPECT_EQ(bank.number("spr_cabeza_comerciantes"), 9450);
  const rt::Sprite& head = *bank.get(9450);
  EXPECT_EQ(head.w, 24);
  EXPECT_EQ(head.h, 24);
  EXPECT_EQ(head.xorigin, 12);
  EXPECT_EQ(head.yorigin, 12);
  ASSERT_EQ(head.frameCount(), 4);  // one a direction; the merchants stand facing down
  // Shopkeepers stand still, in the cell box of a character standing at the origin.
  for (const ExpectedFolk& e : kBodies)
    harness::expectSpriteShape(bank, {e.name, e.number, 32, 48, 16, 46, 1, 0, 14, 32, 46});
}

TEST_F(Townsfolk, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintTownsfolkSprites(again);
  harness::expectSamePixels(bank, again);
}

TEST_F(Townsfolk, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers()) EXPECT_EQ(harness::paletteStrays(frame(n), true), 0) << bank.name(n);
}

int topRow(const rt::Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (opaque(img.at(x, y))) return y;
  return img.h;
}

// A body ends at its neck when a head is drawn over it, and it does reach the neck, so the
// head sits on it; a body with its own head rises to the top of the picture.
TEST_F(Townsfolk, EndAtTheNeckUnlessTheyPaintTheirHead) {
  for (const ExpectedFolk& e : kBodies) {
    SCOPED_TRACE(e.name);
    const rt::Image& img = frame(e.number);
    const int top = topRow(img);
    if (e.ownHead) {
      EXPECT_LE(top, 3) << "the hair about 46 pixels above the feet";
      int above = 0;
      for (int y = 0; y < art::kTallNeckRow; ++y)
        for (int x = 0; x < img.w; ++x) above += opaque(img.at(x, y));
      EXPECT_GT(above, 150) << "a whole head above the neck";
    } else {
      const int neck = e.shortBody ? art::kSmallNeckRow : art::kTallNeckRow;
      EXPECT_GE(top, neck) << "nothing above the neck";
      EXPECT_LE(top, neck + 1) << "it reaches up to the neck";
    }
  }
}

// The merchants' head drawn at its offset meets the body: from the top of the hair down to
// the waist the middle of the figure has no hole, the chin on the collar.
TEST_F(Townsfolk, AHeadAtItsOffsetSitsOnTheNeck) {
  const rt::Image& head = frame(art::kSprCabezaComerciantes);
  int chin = -1;
  for (int y = 0; y < head.h; ++y)
    if (opaque(head.at(11, y)) || opaque(head.at(12, y))) chin = y;
  EXPECT_EQ(chin, 20);
  for (const ExpectedFolk& e : kBodies) {
    if (e.ownHead) continue;
    SCOPED_TRACE(e.name);
    rt::Image both = frame(e.number);
    int hx = 16 + (e.shortBody ? art::kSmallHeadDx : 0);
    int hy = 46 + (e.shortBody ? art::kSmallHeadDy : art::kTallHeadDy);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        int bx = hx - 12 + x, by = hy - 12 + y;
        if (bx >= 0 && by >= 0 && bx < both.w && by < both.h && opaque(head.at(x, y)))
          both.at(bx, by) = head.at(x, y);
      }
    const int waist = e.shortBody ? 35 : 30;
    for (int y = topRow(both) + 2; y <= waist; ++y)
      EXPECT_TRUE(opaque(both.at(15, y)) || opaque(both.at(16, y))) << "a gap at row " << y;
    EXPECT_LE(topRow(both), e.shortBody ? 13 : 4);
  }
}

// The soles stand on rows 44-45, centred on the origin, over a soft shadow; nothing solid
// below them.
TEST_F(Townsfolk, StandOnTheirFeetOverASoftShadow) {
  for (const ExpectedFolk& e : kBodies) {
    SCOPED_TRACE(e.name);
    const rt::Image& img = frame(e.number);
    for (int y : {44, 45}) {
      int n = 0, sum = 0, left = 0, right = 0;
      for (int x = 0; x < img.w; ++x)
        if (opaque(img.at(x, y))) ++n, sum += x, left += x < 16, right += x >= 16;
      ASSERT_GE(n, 6) << "solid soles on row " << y;
      EXPECT_NEAR(double(sum) / n + 0.5, 16.0, 1.0) << "centred on the origin, row " << y;
      EXPECT_GE(left, 3) << "a foot on each side";
      EXPECT_GE(right, 3);
    }
    int shadow = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint32_t a = img.at(x, y) >> 24;
        if (y > 45) {
          EXPECT_NE(a, 0xFFu) << "solid below the soles at " << x << "," << y;
        }
        if (a > 0 && a < 0xFF) {
          ++shadow;
          EXPECT_GE(y, 42) << "translucent only on the ground, at " << x << "," << y;
        }
      }
    EXPECT_GT(shadow, 10) << "a shadow on the ground";
  }
}

// Each keeper wears the cloth of their trade, and no two look alike.
TEST_F(Townsfolk, WearTheirOwnClothesAndDifferFromEachOther) {
  struct Wears {
    int number;
    art::Family family;
    int atLeast;
  };
  using F = art::Family;
  const Wears table[] = {
      {9451, F::UiDark, 150},     {9451, F::Gold, 8},          {9452, F::ClothBlue, 200},
      {9452, F::Gold, 12},        {9453, F::ClothPurple, 200}, {9453, F::UiLight, 20},
      {9454, F::ClothGreen, 60},  {9454, F::Earth, 100},       {9455, F::ClothRed, 100},
      {9455, F::SkinDark, 100},   {9456, F::Metal, 80},        {9456, F::ClothBlue, 60},
      {9457, F::Metal, 150},      {9458, F::ClothRed, 150},    {9458, F::Gold, 10},
      {9459, F::ClothGreen, 150}, {9459, F::UiLight, 60},      {9460, F::ClothBlue, 15},
      {9460, F::ClothGreen, 15},  {9460, F::Gold, 15},         {9460, F::ClothPurple, 15},
      {9461, F::UiLight, 120},    {9461, F::Earth, 60},        {9462, F::UiLight, 60},
      {9462, F::ClothRed, 50},    {9463, F::ClothGreen, 100},  {9463, F::Magic, 8},
      {9464, F::SkinLight, 60},   {9464, F::Earth, 100},       {9465, F::Sand, 150},
  };
  for (const Wears& w : table) {
    const rt::Image& img = frame(w.number);
    int n = static_cast<int>(std::count_if(img.px.begin(), img.px.end(),
                                           [&](uint32_t p) { return ofFamily(p, w.family); }));
    EXPECT_GE(n, w.atLeast) << bank.name(w.number) << " in " << art::familyName(w.family);
  }
  for (size_t a = 0; a < std::size(kBodies); ++a)
    for (size_t b = a + 1; b < std::size(kBodies); ++b) {
      const rt::Image& fa = frame(kBodies[a].number);
      const rt::Image& fb = frame(kBodies[b].number);
      int differ = 0;
      for (size_t i = 0; i < fa.px.size(); ++i) differ += fa.px[i] != fb.px[i];
      EXPECT_GT(differ, 200) << kBodies[a].name << " and " << kBodies[b].name;
    }
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using TownsfolkReview = Townsfolk;

TEST_F(TownsfolkReview, Sheet) {
  art::paintTerrainSprites(bank);
  const rt::Image& head = frame(art::kSprCabezaComerciantes);
  constexpr int kCell = 40, kPerRow = 6;
  // The picture at 1x, each keeper standing on the middle of a ground cell.
  const int rows = (int(std::size(kBodies)) + 1 + kPerRow - 1) / kPerRow;
  rt::Image small(kPerRow * kCell, rows * 56);
  harness::paintGround(small, bank, '.', 0, 0, small.w, small.h);
  for (size_t i = 0; i <= std::size(kBodies); ++i) {
    int fx = int(i % kPerRow) * kCell + kCell / 2, fy = int(i / kPerRow) * 56 + 50;
    if (i == std::size(kBodies)) {  // the head alone, at the end
      harness::blit(small, head, 0, 0, 24, 24, fx - 12, fy - 30);
      continue;
    }
    const ExpectedFolk& e = kBodies[i];
    const rt::Sprite& s = *bank.get(e.number);
    harness::blit(small, s.frames[0], 0, 0, s.w, s.h, fx - s.xorigin, fy - s.yorigin);
    if (e.ownHead) continue;
    int hx = e.shortBody ? fx + art::kSmallHeadDx : fx;
    int hy = fy + (e.shortBody ? art::kSmallHeadDy : art::kTallHeadDy);
    harness::blit(small, head, 0, 0, 24, 24, hx - 12, hy - 12);
  }
  rt::Image sheet(small.w * 3, small.h * 4 + 8, 0xFF6E6E78);
  harness::blit(sheet, small, 0, 0, small.w, small.h, 0, 0);
  harness::blit(sheet, small, 0, 0, small.w, small.h, 0, small.h + 8, 3);
  ASSERT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + "townsfolk_sheet.png"));
}

}  // namespace
