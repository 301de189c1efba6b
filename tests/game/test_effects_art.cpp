// The pictures of the one-shot animations: their shapes, their palette, that they move and die
// away, and a review sheet of every frame over a character as play shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/character_bodies.h"
#include "art/effects.h"
#include "art/meditacion.h"
#include "harness/images.h"
#include "game/efectos.h"
#include "runtime/sprites.h"

namespace {

constexpr auto kWhole = harness::wholeMaskShape;
const harness::SpriteShape kShapes[] = {
    kWhole("spr_efecto_subir_lvl", art::kSprEfectoSubirLvl, 64, 96, 32, 80, 16),
    kWhole("spr_efecto_login", art::kSprEfectoLogin, 48, 80, 24, 70, 12),
    kWhole("spr_curar_veneno", art::kSprCurarVeneno, 48, 64, 24, 56, 12),
    kWhole("spr_curar_heridas_leves", art::kSprCurarHeridasLeves, 48, 64, 24, 56, 10),
    kWhole("spr_curar_heridas_graves", art::kSprCurarHeridasGraves, 48, 64, 24, 56, 12),
    kWhole("spr_dardo_magico", art::kSprDardoMagico, 48, 48, 24, 46, 8),
    kWhole("spr_flecha_magica", art::kSprFlechaMagica, 48, 48, 24, 46, 10),
    kWhole("spr_flecha_electrica", art::kSprFlechaElectrica, 48, 48, 24, 46, 10),
    kWhole("spr_misil_magico", art::kSprMisilMagico, 64, 64, 32, 54, 10),
    kWhole("spr_tormenta_de_fuego", art::kSprTormentaDeFuego, 64, 80, 32, 70, 14),
    kWhole("spr_descarga_electrica", art::kSprDescargaElectrica, 48, 96, 24, 88, 10),
    kWhole("spr_apocalipsis", art::kSprApocalipsis, 80, 80, 40, 62, 16),
    kWhole("spr_paralizar", art::kSprParalizar, 48, 64, 24, 56, 12),
    kWhole("spr_inmovilizar", art::kSprInmovilizar, 48, 64, 24, 56, 12),
};

class EffectsArt : public ::testing::Test {
 protected:
  void SetUp() override { art::paintEffectSprites(bank); }
  rt::SpriteBank bank;
};

// Summed opacity of a frame: how much of it shows.
double weight(const rt::Image& f) {
  double w = 0;
  for (uint32_t p : f.px) w += (p >> 24) / 255.0;
  return w;
}

TEST_F(EffectsArt, EverySpriteHasItsShapeNameAndPaletteColours) {
  ASSERT_EQ(bank.numbers().size(), std::size(kShapes));
  for (const harness::SpriteShape& e : kShapes) {
    SCOPED_TRACE(e.name);
    const rt::Sprite* s = harness::expectSpriteShape(bank, e);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(e.number, art::kFirstEffectSprite);
    EXPECT_LE(e.number, art::kLastEffectSprite);
    for (int f = 0; f < s->frameCount(); ++f)
      EXPECT_EQ(harness::paletteStrays(s->frames[f], true), 0) << "frame " << f;
  }
}

// Every animation kind draws a picture of this family (or the invisibility shimmer, painted
// with the meditation glows), so none shows the placeholder.
TEST_F(EffectsArt, EveryAnimationKindHasItsPicture) {
  art::paintMeditationSprites(bank);
  for (const game::DatosAnimacion& d : game::kAnimaciones) {
    SCOPED_TRACE(d.nombre);
    const rt::Sprite* s = bank.get(d.sprite);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, std::string("spr_") + d.nombre);
  }
}

// The light stays centred on the character, every frame changes, and the last frame is faint
// so the removal at the end of the animation does not pop.
TEST_F(EffectsArt, FramesMoveStayCentredAndDieAway) {
  for (const harness::SpriteShape& e : kShapes) {
    SCOPED_TRACE(e.name);
    const rt::Sprite& s = *bank.get(e.number);
    double peak = 0, sumX = 0, sum = 0;
    for (int f = 0; f < s.frameCount(); ++f) {
      const rt::Image& img = s.frames[f];
      EXPECT_GT(weight(img), 0) << "frame " << f << " paints nothing";
      if (f > 0) {
        EXPECT_NE(img.px, s.frames[f - 1].px) << "frame " << f << " repeats";
      }
      peak = std::max(peak, weight(img));
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          double a = (img.at(x, y) >> 24) / 255.0;
          sumX += a * (x + 0.5);
          sum += a;
        }
    }
    EXPECT_NEAR(sumX / sum, e.xo, 3.0);
    EXPECT_LT(weight(s.frames.back()), 0.4 * peak);
  }
}

// Frame f of an animation over a standing man on grass, drawn at the opacity play uses.
rt::Image framedCell(const rt::Sprite& body, const rt::Sprite& effect, int f, double alpha) {
  constexpr uint32_t kGrass = 0xFF4A8A36;
  constexpr int kCell = 100, kFeetY = 84;
  rt::Image cell(kCell, kCell, kGrass);
  harness::blit(cell, body.frames[0], 0, 0, body.w, body.h, kCell / 2 - body.xorigin,
                kFeetY - body.yorigin);
  const rt::Image& e = effect.frames[f];
  for (int y = 0; y < e.h; ++y)
    for (int x = 0; x < e.w; ++x) {
      uint32_t p = e.at(x, y);
      auto a = static_cast<uint32_t>(std::lround((p >> 24) * alpha));
      int cx = kCell / 2 - effect.xorigin + x, cy = kFeetY - effect.yorigin + y;
      if (a == 0 || cx < 0 || cy < 0 || cx >= kCell || cy >= kCell) continue;
      cell.at(cx, cy) = harness::over((a << 24) | (p & 0xFFFFFF), cell.at(cx, cy));
    }
  return cell;
}

// One sheet per animation, eight frames a row, for a human to review.
TEST(EffectsArtReview, WritesASheetPerAnimationOverACharacter) {
  rt::SpriteBank bank;
  art::paintCharacterBodies(bank);
  art::paintEffectSprites(bank);
  art::paintMeditationSprites(bank);
  const rt::Sprite* body = bank.get(art::kSprCuerpoAltoH);
  ASSERT_NE(body, nullptr);
  constexpr int kScale = 2, kCell = 100, kCols = 8;
  for (const game::DatosAnimacion& d : game::kAnimaciones) {
    const rt::Sprite& s = *bank.get(d.sprite);
    int rows = (s.frameCount() + kCols - 1) / kCols;
    rt::Image sheet(kCols * kCell * kScale, rows * kCell * kScale, 0xFF000000);
    for (int f = 0; f < s.frameCount(); ++f)
      harness::blit(sheet, framedCell(*body, s, f, d.alfa), 0, 0, kCell, kCell,
                    (f % kCols) * kCell * kScale, (f / kCols) * kCell * kScale, kScale);
    ASSERT_TRUE(
        harness::saveAndReload(sheet, ::testing::TempDir() + "effects_" + d.nombre + ".png"));
  }
}

}  // namespace
