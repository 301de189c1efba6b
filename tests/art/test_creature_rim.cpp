// The inked rim of the creatures: one pixel of deep shadow round every solid shape, on every
// creature's frames and on the heads the outlaws wear; and the luminance tools that measure it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/creatures_beasts.h"
#include "art/creatures_kit.h"
#include "art/creatures_monsters.h"
#include "art/palette.h"
#include "art/sprites_base.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::onOutline;

TEST(CreatureRim, InksOnlyTheSolidPixelsOnTheEdgeAndKeepsTheirAlpha) {
  // A 6 x 5 picture: a 4 x 3 block touching the right edge, a half-seen corner, a shadow.
  const uint32_t fill = art::pal::kFoliage[2], shadow = art::withAlpha(art::pal::kUiDark[0], 0x60);
  rt::Image img(6, 5);
  for (int y = 1; y <= 3; ++y)
    for (int x = 2; x <= 5; ++x) img.at(x, y) = fill;
  img.at(2, 1) = art::withAlpha(fill, 0xC0);
  img.at(1, 2) = shadow;
  const rt::Image antes = img;
  art::inkCreatureRim(img);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const uint32_t era = antes.at(x, y);
      if (onOutline(antes, x, y))
        EXPECT_EQ(img.at(x, y), art::withAlpha(art::pal::kUiDark[0], art::alphaOf(era)));
      else
        EXPECT_EQ(img.at(x, y), era);
    }
  // The inner row of the block stays its fill: a rim is one pixel, even at the picture's edge.
  EXPECT_EQ(img.at(3, 2), fill);
  EXPECT_EQ(img.at(4, 2), fill);
  EXPECT_EQ(img.at(5, 2), art::pal::kUiDark[0]);
}

TEST(CreatureRim, EveryCreatureFrameAndCreatureHeadIsInked) {
  rt::SpriteBank bank;
  art::paintAll(bank);
  int sprites = 0;
  for (int n : bank.numbers()) {
    const bool criatura = (n >= art::kFirstMonsterSprite && n <= art::kLastMonsterSprite) ||
                          (n >= art::kFirstBeastSprite && n <= art::kLastBeastSprite) ||
                          (n >= art::kFirstCreatureHeadSprite && n <= art::kLastCreatureHeadSprite);
    if (!criatura) continue;
    const rt::Sprite& s = *bank.get(n);
    ++sprites;
    for (size_t f = 0; f < s.frames.size(); ++f)
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
          if (onOutline(s.frames[f], x, y)) {
            ASSERT_EQ(s.frames[f].at(x, y) & 0xFFFFFF, art::pal::kUiDark[0] & 0xFFFFFF)
                << s.name << " frame " << f << " at " << x << "," << y;
          }
  }
  EXPECT_GE(sprites, 28 + 17 + 4);
  for (const char* cabeza :
       {"spr_cabeza_comerciantes", "spr_cabeza_33", "spr_cabeza_53", "spr_cabeza_47"}) {
    SCOPED_TRACE(cabeza);
    ASSERT_TRUE(bank.has(art::cabezaDeCriatura(cabeza)));
    const rt::Sprite& plain = *bank.get(bank.number(cabeza));
    const rt::Sprite& inked = *bank.get(bank.number(art::cabezaDeCriatura(cabeza)));
    EXPECT_EQ(inked.frames.size(), plain.frames.size());
    EXPECT_EQ(inked.xorigin, plain.xorigin);
    EXPECT_EQ(inked.yorigin, plain.yorigin);
  }
}

TEST(Luminance, RelativeLuminanceAndContrastRatio) {
  const struct {
    uint32_t colour;
    double luminance;
  } cases[] = {
      {0xFF000000, 0},        {0xFFFFFFFF, 1},        {0x00FFFFFF, 1},  // alpha ignored
      {0xFFFF0000, 0.2126},   {0xFF00FF00, 0.7152},   {0xFF0000FF, 0.0722},
      {0xFF808080, 0.215861}, {0xFF0A0A0A, 0.003035},  // the linear toe below 0.04045
  };
  for (const auto& c : cases)
    EXPECT_NEAR(harness::relativeLuminance(c.colour), c.luminance, 1e-5) << std::hex << c.colour;
  EXPECT_DOUBLE_EQ(harness::contrastRatio(0, 1), 21);
  EXPECT_DOUBLE_EQ(harness::contrastRatio(1, 0), 21);
  EXPECT_DOUBLE_EQ(harness::contrastRatio(0.2, 0.2), 1);
  EXPECT_NEAR(harness::contrastRatio(0.05, 0.1), 1.5, 1e-12);
  // The outline of two frames together: the ring of a 3 x 3 block, and a lone pixel.
  rt::Image a(3, 3, 0xFFFFFFFF), b(1, 1, 0xFF000000);
  a.at(1, 1) = 0xFF000000;  // inside, not outline
  const std::vector<rt::Image> frames = {a, b};
  EXPECT_NEAR(harness::outlineLuminance(frames), 8.0 / 9.0, 1e-12);
}

}  // namespace
