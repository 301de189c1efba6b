// The item pictures: one 32 x 32 frame per item, painted from the palette, each its own and
// readable in a slot. Besides the checks it writes a sheet of every frame, labelled, on the
// bar's dark plates, for a human to review.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "art/bitmap_font.h"
#include "art/items.h"
#include "art/painter.h"
#include "art/palette.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
class ItemsArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new rt::SpriteBank;
    art::paintItemSprites(*bank_);
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  static const rt::Image& frame(int item) {
    return bank_->get(art::kSprItems)->frames[size_t(item)];
  }
  static rt::SpriteBank* bank_;
};
rt::SpriteBank* ItemsArt::bank_ = nullptr;

// How many opaque pixels of the picture are of each family.
std::map<art::Family, int> familyCounts(const rt::Image& img) {
  std::map<art::Family, int> n;
  for (uint32_t p : img.px) {
    art::Family f;
    int i;
    if (opaque(p) && art::findShade(p, f, i)) ++n[f];
  }
  return n;
}

art::Family dominant(const rt::Image& img) {
  auto n = familyCounts(img);
  return std::max_element(n.begin(), n.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

TEST_F(ItemsArt, IsOneCentredFrameOfThirtyTwoPixelsPerItem) {
  const rt::Sprite* s = harness::expectSpriteShape(
      *bank_, {"spr_items", art::kSprItems, 32, 32, 16, 32, art::kItemCount, 0, 0, 32, 32});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(art::kItemCount, 228);
  EXPECT_GE(art::kSprItems, art::kFirstItemSprite);
  EXPECT_LE(art::kSprItems, art::kLastItemSprite);
  EXPECT_EQ(bank_->numbers().size(), 1u) << "one sprite holds every item";
}

TEST_F(ItemsArt, PaintsTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintItemSprites(again);
  for (int i = 0; i < art::kItemCount; ++i)
    EXPECT_EQ(frame(i).px, again.get(art::kSprItems)->frames[size_t(i)].px) << "item " << i;
}

// Plain white only for the glints on glass, gems and steel.
TEST_F(ItemsArt, PaintsOnlyPaletteColours) {
  for (int i = 0; i < art::kItemCount; ++i)
    EXPECT_EQ(harness::paletteStrays(frame(i), true), 0) << "item " << i;
}

// No two items share a picture: even the variants for other builds differ (shorter for the
// small races, narrower at the waist for women, leaner for dark elves).
TEST_F(ItemsArt, GivesEveryItemItsOwnPicture) {
  for (int a = 0; a < art::kItemCount; ++a)
    for (int b = a + 1; b < art::kItemCount; ++b) {
      const auto& pa = frame(a).px;
      const auto& pb = frame(b).px;
      int differ = 0;
      for (size_t i = 0; i < pa.size(); ++i) differ += pa[i] != pb[i];
      EXPECT_GE(differ, 4) << "items " << a << " and " << b;
    }
}

// Every icon fills a fair part of its slot, centred on the origin, clear of the slot's edge
// pixels, and casts its soft shadow.
TEST_F(ItemsArt, EveryPictureReadsInItsSlot) {
  for (int i = 0; i < art::kItemCount; ++i) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    const rt::Image& img = frame(i);
    int solid = 0, soft = 0, x0 = 32, y0 = 32, x1 = -1, y1 = -1;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const uint32_t a = img.at(x, y) >> 24;
        soft += a > 0 && a < 0xFF;
        if (a != 0xFF) continue;
        ++solid;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    EXPECT_GE(solid, 70) << "enough to read";
    EXPECT_LE(solid, 900) << "not a filled square";
    EXPECT_NEAR((x0 + x1 + 1) / 2.0, 16, 4);
    EXPECT_NEAR((y0 + y1 + 1) / 2.0, 16, 4);
    EXPECT_GE(x1 - x0, 10);
    EXPECT_GE(y1 - y0, 10);
    EXPECT_GT(soft, 10) << "a shadow";
    EXPECT_TRUE(x0 > 0 && y0 > 0 && x1 < 31 && y1 < 31) << "a pixel's margin all round";
  }
}

TEST_F(ItemsArt, PotionsTakeTheColourOfTheirName) {
  struct Case {
    int item;
    const char* name;
    art::Family family;
  };
  const Case table[] = {
      {141, "Roja", art::Family::ClothRed},       {142, "Azul", art::Family::ClothBlue},
      {143, "Violeta", art::Family::ClothPurple}, {218, "Amarilla", art::Family::Gold},
      {219, "Verde", art::Family::ClothGreen},    {220, "Negra", art::Family::UiDark},
      {221, "Blanca", art::Family::UiLight},
  };
  for (const Case& c : table) {
    EXPECT_EQ(art::familyName(dominant(frame(c.item))), std::string(art::familyName(c.family)))
        << "Poción " << c.name;
    EXPECT_EQ(art::items::familyOf(c.item), art::items::ItemFamily::Potion);
  }
}

// Garments wear the colours of the bodies they dress; the faction garments their side's.
TEST_F(ItemsArt, GarmentsCarryTheColoursOfTheirLooks) {
  struct Case {
    int item;
    art::Family family;
  };
  const Case table[] = {
      {33, art::Family::ClothRed},   {40, art::Family::Water},      {43, art::Family::ClothGreen},
      {52, art::Family::ClothBlue},  {60, art::Family::UiDark},     {79, art::Family::Metal},
      {92, art::Family::Gold},       {164, art::Family::ClothBlue}, {170, art::Family::UiDark},
      {188, art::Family::ClothBlue}, {198, art::Family::UiDark},    {222, art::Family::Water},
  };
  for (const Case& c : table)
    EXPECT_EQ(art::familyName(dominant(frame(c.item))), std::string(art::familyName(c.family)))
        << "item " << c.item;
}

// The short races' garments are shorter than the tall ones' of the same look.
TEST_F(ItemsArt, SmallBuildGarmentsAreShorter) {
  auto height = [](const rt::Image& img) {
    int y0 = 32, y1 = -1;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (opaque(img.at(x, y))) y0 = std::min(y0, y), y1 = std::max(y1, y);
    return y1 - y0;
  };
  for (auto [tall, small] :
       {std::pair{33, 34}, {37, 38}, {79, 80}, {164, 165}, {188, 189}, {222, 224}})
    EXPECT_LT(height(frame(small)), height(frame(tall))) << tall << " / " << small;
}

// A scroll's seal tells its spell's family; scrolls of one family differ only in writing.
TEST_F(ItemsArt, ScrollSealsTellTheSpellFamily) {
  struct Case {
    int item;
    art::Family seal;
  };
  const Case table[] = {{120, art::Family::ClothGreen}, {123, art::Family::ClothGreen},
                        {124, art::Family::Metal},      {125, art::Family::ClothRed},
                        {131, art::Family::ClothRed},   {132, art::Family::ClothPurple},
                        {134, art::Family::Gold},       {139, art::Family::Gold}};
  for (const Case& c : table) {
    art::Family f;
    int i;
    ASSERT_TRUE(art::findShade(frame(c.item).at(21, 22), f, i)) << c.item;
    EXPECT_EQ(art::familyName(f), std::string(art::familyName(c.seal))) << "item " << c.item;
  }
}

// Each item goes to the painter of its kind, right up to the edges of every range.
TEST_F(ItemsArt, SendsEachItemToThePainterOfItsKind) {
  using F = art::items::ItemFamily;
  struct Case {
    int first, last;
    F family;
  };
  const Case table[] = {
      {0, 27, F::Weapon},      {227, 227, F::Weapon},   {28, 28, F::Material},
      {29, 32, F::Arrow},      {217, 217, F::Arrow},    {33, 92, F::Garment},
      {164, 216, F::Garment},  {222, 226, F::Garment},  {93, 97, F::Headgear},
      {98, 100, F::Shield},    {101, 119, F::Food},     {120, 139, F::Scroll},
      {140, 140, F::Tool},     {141, 143, F::Potion},   {218, 221, F::Potion},
      {144, 147, F::Tool},     {148, 153, F::Material}, {154, 159, F::Tool},
      {160, 163, F::Material}, {-1, -1, F::None},       {228, 228, F::None},
  };
  int covered = 0;
  for (const Case& c : table)
    for (int i = c.first; i <= c.last; ++i) {
      EXPECT_EQ(art::items::familyOf(i), c.family) << "item " << i;
      covered += i >= 0 && i < art::kItemCount;
    }
  EXPECT_EQ(covered, art::kItemCount) << "the table names every item once";
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using ItemsArtReview = ItemsArt;

// The review sheet: every item at 2x on a dark slot plate, its index above it.
TEST_F(ItemsArtReview, Sheet) {
  constexpr int kCols = 12, kCell = 72, kRows = (art::kItemCount + kCols - 1) / kCols;
  rt::Image sheet(kCols * kCell, kRows * (kCell + 10), art::pal::kUiDark[0]);
  for (int i = 0; i < art::kItemCount; ++i) {
    const int cx = (i % kCols) * kCell, cy = (i / kCols) * (kCell + 10);
    art::roundedPlate(sheet, cx + 2, cy + 11, 68, 68, 0xFF);
    harness::blit(sheet, frame(i), 0, 0, 32, 32, cx + 4, cy + 13, 2);
    const art::Mask label = art::textMask(std::to_string(i));
    for (int y = 0; y < label.h; ++y)
      for (int x = 0; x < label.w; ++x)
        if (label.at(x, y)) sheet.at(cx + 4 + x, cy + 1 + y) = art::pal::kUiLight[1];
  }
  ASSERT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + "items_sheet.png"));
}

}  // namespace
