// The weapon and shield overlays. Besides the checks, it writes review sheets: every
// picture's frames at 2x, and a figure holding gear in the four directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/character_gear.h"
#include "art/palette.h"
#include "art/townsfolk.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::differing;

class CharacterGear : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank = new rt::SpriteBank;
    art::paintCharacterGear(*bank);
  }
  static void TearDownTestSuite() {
    delete bank;
    bank = nullptr;
  }
  static const rt::Sprite& sprite(int number) { return *bank->get(number); }
  static rt::SpriteBank* bank;
};
rt::SpriteBank* CharacterGear::bank = nullptr;

int weapon(int n) { return art::kSprArma1 + n - 1; }
int shield(int n) { return art::kSprEscudo1 + n - 1; }

TEST_F(CharacterGear, HaveTheirNamesNumbersSizesAndFrames) {
  struct Expected {
    const char* name;
    int number;
  };
  const Expected table[] = {
      {"spr_arma_1", 9520},   {"spr_arma_2", 9521},   {"spr_arma_6", 9525},  {"spr_arma_15", 9534},
      {"spr_arma_19", 9538},  {"spr_arma_25", 9544},  {"spr_arma_26", 9545}, {"spr_escudo_1", 9546},
      {"spr_escudo_2", 9547}, {"spr_escudo_3", 9548},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(bank->number(e.name), e.number);
  }
  EXPECT_EQ(bank->numbers().size(), size_t(art::kWeaponCount + art::kShieldCount));
  for (int n : bank->numbers()) {
    SCOPED_TRACE(std::string(bank->name(n)));
    EXPECT_GE(n, art::kFirstGearSprite);
    EXPECT_LE(n, art::kLastGearSprite);
    const rt::Sprite& s = sprite(n);
    EXPECT_EQ(s.w, 64);
    EXPECT_EQ(s.h, 64);
    EXPECT_EQ(s.xorigin, 32);
    EXPECT_EQ(s.yorigin, 50);
    ASSERT_EQ(s.frameCount(), 16);
    for (const rt::Image& f : s.frames) {
      EXPECT_EQ(f.w, 64);
      EXPECT_EQ(f.h, 64);
    }
  }
}

TEST_F(CharacterGear, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintCharacterGear(again);
  harness::expectSamePixels(*bank, again);
}

TEST_F(CharacterGear, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank->numbers())
    for (int f = 0; f < 16; ++f)
      EXPECT_EQ(harness::paletteStrays(sprite(n).frames[f], true), 0) << bank->name(n) << " " << f;
}

// Solid pixels within `reach` of the picture point of (dx, dy) from the feet.
int solidNear(const rt::Image& img, int dx, int dy, int reach) {
  int n = 0;
  for (int y = dy - reach; y <= dy + reach; ++y)
    for (int x = dx - reach; x <= dx + reach; ++x) {
      int px = art::kGearOriginX + x, py = art::kGearOriginY + y;
      if (px < 0 || py < 0 || px >= img.w || py >= img.h) continue;
      if ((x - dx) * (x - dx) + (y - dy) * (y - dy) > reach * reach) continue;
      n += opaque(img.at(px, py));
    }
  return n;
}

TEST_F(CharacterGear, EveryWeaponRestsInTheHandOfEachDirection) {
  for (int w = 1; w <= art::kWeaponCount; ++w)
    for (int d = 0; d < 4; ++d) {
      const art::HandPoint h = art::kWeaponHand[d];
      EXPECT_GE(solidNear(sprite(weapon(w)).frames[4 * d], h.dx, h.dy, 3), 3)
          << "spr_arma_" << w << " facing " << d;
    }
}

// The swing's four frames are four different poses in every direction, so the attack and
// the walk show movement.
TEST_F(CharacterGear, TheSwingFramesOfADirectionDiffer) {
  for (int w = 1; w <= art::kWeaponCount; ++w)
    for (int d = 0; d < 4; ++d)
      for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
          const auto& f = sprite(weapon(w)).frames;
          EXPECT_GT(differing(f[4 * d + a], f[4 * d + b]), 6)
              << "spr_arma_" << w << " facing " << d << " steps " << a << " and " << b;
        }
}

// Every weapon looks like itself: at rest facing the viewer no two are near copies.
TEST_F(CharacterGear, NoTwoWeaponsLookAlike) {
  for (int a = 1; a <= art::kWeaponCount; ++a)
    for (int b = a + 1; b <= art::kWeaponCount; ++b)
      EXPECT_GT(differing(sprite(weapon(a)).frames[0], sprite(weapon(b)).frames[0]), 20)
          << "spr_arma_" << a << " and spr_arma_" << b;
}

// Facing up the weapon is in front of the body: nothing is painted over the middle of the
// back, where the body hides it, yet something rises above the shoulders.
TEST_F(CharacterGear, FacingUpOnlyWhatShowsPastTheBodyIsDrawn) {
  for (int w = 1; w <= art::kWeaponCount; ++w) {
    bool above = false;
    for (int s = 0; s < 4; ++s) {
      const rt::Image& img = sprite(weapon(w)).frames[4 + s];
      for (int dy = -27; dy <= -2; ++dy)
        for (int dx = -6; dx <= 5; ++dx)
          EXPECT_FALSE(opaque(img.at(32 + dx, 50 + dy)))
              << "spr_arma_" << w << " step " << s << " over the back at " << dx << "," << dy;
      for (int y = 0; y < art::kGearOriginY - 29; ++y)
        for (int x = 0; x < img.w; ++x) above |= opaque(img.at(x, y));
    }
    EXPECT_TRUE(above) << "spr_arma_" << w << " shows over the shoulder";
  }
}

// Nothing runs off the picture: the outermost rows and columns stay empty in every frame.
TEST_F(CharacterGear, StayInsideTheirPicture) {
  for (int n : bank->numbers())
    for (int f = 0; f < 16; ++f) {
      const rt::Image& img = sprite(n).frames[f];
      int edge = 0;
      for (int i = 0; i < 64; ++i)
        edge += opaque(img.at(i, 0)) + opaque(img.at(i, 63)) + opaque(img.at(0, i)) +
                opaque(img.at(63, i));
      EXPECT_EQ(edge, 0) << bank->name(n) << " frame " << f;
    }
}

TEST_F(CharacterGear, ShieldsAreSolidAtTheirHandInEveryFrame) {
  for (int n = 1; n <= art::kShieldCount; ++n)
    for (int d = 0; d < 4; ++d)
      for (int s = 0; s < 4; ++s) {
        const art::HandPoint h = art::kShieldHand[d];
        const rt::Image& img = sprite(shield(n)).frames[4 * d + s];
        EXPECT_TRUE(opaque(img.at(32 + h.dx, 50 + h.dy)))
            << "spr_escudo_" << n << " facing " << d << " step " << s;
        // Face-on it covers the arm's side of the body; side-on it is narrow.
        int cols = 0;
        for (int x = 0; x < 64; ++x) cols += opaque(img.at(x, 50 + h.dy));
        if (d == 0) {
          EXPECT_GE(cols, 10) << "spr_escudo_" << n;
        } else if (d >= 2) {
          EXPECT_LE(cols, 8) << "spr_escudo_" << n;
        }
      }
  // The three shields differ, and each bobs as it walks.
  for (int a = 1; a <= art::kShieldCount; ++a) {
    const auto& f = sprite(shield(a)).frames;
    EXPECT_GT(differing(f[0], f[1]), 10) << "spr_escudo_" << a << " bobs";
    for (int b = a + 1; b <= art::kShieldCount; ++b)
      EXPECT_GT(differing(f[0], sprite(shield(b)).frames[0]), 60) << a << " and " << b;
  }
}

// A plain stand-in body for the directions the shopkeepers never face.
rt::Image standIn(int d) {
  rt::Image img(32, 48);
  auto box = [&](int x0, int y0, int x1, int y1, uint32_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) img.at(16 + x, 46 + y) = c;
  };
  const bool side = d >= 2;
  box(side ? -3 : -5, -14, side ? 2 : 4, -1, art::pal::kUiDark[2]);              // legs
  box(side ? -5 : -7, -28, side ? 4 : 6, -13, art::pal::kClothRed[1]);           // torso
  box(-4, -44, 3, -29, d == 1 ? art::pal::kEarth[1] : art::pal::kSkinLight[1]);  // head
  const art::HandPoint w = art::kWeaponHand[d];
  box(w.dx - 1, w.dy - 1, w.dx, w.dy, art::pal::kSkinLight[0]);
  return img;
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using CharacterGearReview = CharacterGear;

TEST_F(CharacterGearReview, Sheets) {
  // Every picture's sixteen frames at 2x, one picture a row, over a mid grey, a few
  // pictures a sheet.
  const int count = int(bank->numbers().size());
  constexpr int kPerSheet = 6;
  for (int first = 0; first < count; first += kPerSheet) {
    const int rows = std::min(kPerSheet, count - first);
    rt::Image frames(16 * 130 + 4, rows * 130 + 4, 0xFF6E6E78);
    for (int r = 0; r < rows; ++r)
      for (int f = 0; f < 16; ++f)
        harness::blit(frames, sprite(bank->numbers()[first + r]).frames[f], 0, 0, 64, 64,
                      4 + f * 130, 4 + r * 130, 2);
    const std::string name = "gear_frames_" + std::to_string(first / kPerSheet) + ".png";
    ASSERT_TRUE(harness::saveAndReload(frames, ::testing::TempDir() + name));
  }

  // Close-ups at 3x, two pictures a sheet, each as four rows (the directions) of its steps.
  for (int first = 0; first < count; first += 2) {
    rt::Image close(2 * (4 * 192 + 8), 4 * 192, 0xFF6E6E78);
    for (int k = 0; k < 2 && first + k < count; ++k)
      for (int f = 0; f < 16; ++f)
        harness::blit(close, sprite(bank->numbers()[first + k]).frames[f], 0, 0, 64, 64,
                      k * (4 * 192 + 8) + (f % 4) * 192, (f / 4) * 192, 3);
    ASSERT_TRUE(harness::saveAndReload(
        close, ::testing::TempDir() + "gear_close_" + std::to_string(first / 2) + ".png"));
  }

  // A figure with a sword and a shield, and with every other weapon, facing each way; the
  // shopkeeper's body and head face the viewer, a stand-in the other ways.
  rt::SpriteBank folk;
  art::paintTownsfolkSprites(folk);
  const rt::Image& body = folk.get(art::kSprCuerpoArmaduras)->frames[0];
  const rt::Image& head = folk.get(art::kSprCabezaComerciantes)->frames[0];
  constexpr int kRowsPerSheet = 7;
  const int total = art::kWeaponCount + 1;
  for (int first = 0; first < total; first += kRowsPerSheet) {
    const int rows = std::min(kRowsPerSheet, total - first);
    rt::Image small(16 * 48, rows * 56, 0xFF4A8A36);
    for (int r = 0; r < rows; ++r)
      for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
          const int fx = (d * 4 + s) * 48 + 24, fy = r * 56 + 50;
          const int w = first + r == 0 ? 7 : first + r;
          const int shieldNo = first + r == 0 ? 3 : ((first + r) % 3) + 1;
          if (d == 0) {
            harness::blit(small, body, 0, 0, 32, 48, fx - 16, fy - 46);
            harness::blit(small, head, 0, 0, 24, 24, fx - 12, fy - 36 - 12);
          } else {
            harness::blit(small, standIn(d), 0, 0, 32, 48, fx - 16, fy - 46);
          }
          harness::blit(small, sprite(weapon(w)).frames[4 * d + s], 0, 0, 64, 64, fx - 32, fy - 50);
          harness::blit(small, sprite(shield(shieldNo)).frames[4 * d + s], 0, 0, 64, 64, fx - 32,
                        fy - 50);
        }
    rt::Image sheet(small.w * 2, small.h * 2, 0xFF6E6E78);
    harness::blit(sheet, small, 0, 0, small.w, small.h, 0, 0, 2);
    ASSERT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + "gear_figures_" +
                                                  std::to_string(first / kRowsPerSheet) + ".png"));
  }
}

}  // namespace
