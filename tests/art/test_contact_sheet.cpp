// Renders every sprite in the bank onto one sheet for review, and guards the painters'
// determinism: the same pixels every run, with a pinned checksum so a change is deliberate.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "art/sprites_base.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::checksum;

constexpr int kSheetScale = 2;    // sprites are small; the sheet is for human eyes
constexpr int kSheetWidth = 640;  // in sheet pixels
constexpr int kSheetGap = 8;
constexpr uint32_t kBackground = 0xFF6E6E78;  // a neutral grey that hides no colour
// A sprite of many frames (the manual's pages) shows its first ones: the sheet is for looking,
// and every frame is checked by the tests below.
constexpr size_t kMaxFramesPerSprite = 24;

struct PlacedSprite {
  const rt::Image* img;
  int x, y;
};

// Rows of frames, left to right, wrapping at the sheet's width.
rt::Image contactSheet(const rt::SpriteBank& bank) {
  std::vector<PlacedSprite> placed;
  int x = kSheetGap, y = kSheetGap, rowH = 0, width = kSheetGap;
  for (int n : bank.numbers()) {
    const auto& frames = bank.get(n)->frames;
    for (size_t i = 0; i < frames.size() && i < kMaxFramesPerSprite; ++i) {
      const rt::Image& f = frames[i];
      int w = f.w * kSheetScale, h = f.h * kSheetScale;
      if (x + w + kSheetGap > kSheetWidth && x > kSheetGap) {
        x = kSheetGap;
        y += rowH + kSheetGap;
        rowH = 0;
      }
      placed.push_back({&f, x, y});
      x += w + kSheetGap;
      width = std::max(width, x);
      rowH = std::max(rowH, h);
    }
  }
  rt::Image sheet(width, y + rowH + kSheetGap, kBackground);
  for (const PlacedSprite& p : placed) {
    for (int py = 0; py < p.img->h * kSheetScale; ++py) {
      for (int px = 0; px < p.img->w * kSheetScale; ++px) {
        uint32_t c = p.img->at(px / kSheetScale, py / kSheetScale);
        uint32_t a = c >> 24;
        uint32_t& d = sheet.at(p.x + px, p.y + py);
        uint32_t out = 0xFF000000u;
        for (int s = 0; s < 24; s += 8)
          out |= ((((c >> s) & 0xFF) * a + ((d >> s) & 0xFF) * (255 - a)) / 255) << s;
        d = out;
      }
    }
  }
  return sheet;
}

using harness::savePng;

// Every sprite on one sheet, for a person to look at (the `review` label).
TEST(ContactSheetReview, EverySprite) {
  rt::SpriteBank bank;
  art::paintAll(bank);
  ASSERT_FALSE(bank.numbers().empty());
  rt::Image sheet = contactSheet(bank);
  ASSERT_TRUE(savePng(sheet, "contact_sheet.png"));

  SDL_Surface* back = IMG_Load("contact_sheet.png");
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, sheet.w);
  EXPECT_EQ(back->h, sheet.h);
  SDL_FreeSurface(back);
}

TEST(ContactSheet, PaintingIsDeterministic) {
  rt::SpriteBank a, b;
  art::paintAll(a);
  art::paintAll(b);
  ASSERT_EQ(a.numbers(), b.numbers());
  for (int n : a.numbers()) {
    const rt::Sprite* sa = a.get(n);
    const rt::Sprite* sb = b.get(n);
    ASSERT_EQ(sa->frameCount(), sb->frameCount()) << sa->name;
    for (int f = 0; f < sa->frameCount(); ++f)
      EXPECT_EQ(sa->frames[f].px, sb->frames[f].px) << sa->name << " frame " << f;
  }
}

// Change this only together with a deliberate change of the terrain painters.
TEST(ContactSheet, TerrainTilesKeepTheirPinnedChecksum) {
  rt::SpriteBank bank;
  art::paintBaseSprites(bank);
  const rt::Sprite* tiles = bank.get(art::kSprTestTiles);
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(checksum(tiles->frames[0]), 15936216944613793435ull);
}

TEST(ContactSheet, EveryFrameMatchesItsSpriteAndIsNotEmpty) {
  rt::SpriteBank bank;
  art::paintAll(bank);
  for (int n : bank.numbers()) {
    const rt::Sprite* s = bank.get(n);
    ASSERT_GE(s->frameCount(), 1) << s->name;
    for (const rt::Image& f : s->frames) {
      EXPECT_EQ(f.w, s->w) << s->name;
      EXPECT_EQ(f.h, s->h) << s->name;
      // The collision masks are invisible on purpose: they carry boxes, not pictures.
      if (s->name.rfind("spr_mascara_", 0) == 0) continue;
      EXPECT_TRUE(std::any_of(f.px.begin(), f.px.end(), [](uint32_t p) { return p >> 24; }))
          << s->name << " paints nothing";
    }
  }
}

}  // namespace
