#include "art/sprites_base.h"

#include <algorithm>

#include "art/creature_dummy.h"
#include "art/creatures_beasts.h"
#include "art/creatures_summons.h"
#include "art/creatures_monsters.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/character_bodies.h"
#include "art/character_gear.h"
#include "art/character_heads.h"
#include "art/clima.h"
#include "art/effects.h"
#include "art/frontend_creation.h"
#include "art/frontend_pausa.h"
#include "art/frontend_seleccion.h"
#include "art/furniture.h"
#include "art/houses.h"
#include "art/hud_gui.h"
#include "art/hud_hechizos.h"
#include "art/hud_inventario.h"
#include "art/items.h"
#include "art/landscape.h"
#include "art/hud_mensajes.h"
#include "art/hud_comercio.h"
#include "art/hud_skills.h"
#include "art/hud_teclas.h"
#include "art/hud_botones.h"
#include "art/hud_opciones.h"
#include "art/manual.h"
#include "art/masks.h"
#include "art/meditacion.h"
#include "art/props.h"
#include "art/townsfolk.h"
#include "art/sprites_frontend.h"
#include "art/terrain.h"

namespace art {

namespace {

// --- placeholder ---------------------------------------------------------------------------

// Deliberately off-palette, so a missing sprite is impossible to mistake for real art.
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kBlack = 0xFF000000;

// clang-format off
constexpr const char* kQuestionMark[] = {
    "..XXXX..",
    ".XX..XX.",
    ".XX..XX.",
    ".....XX.",
    "....XX..",
    "...XX...",
    "...XX...",
    "...XX...",
    "........",
    "...XX...",
    "...XX...",
};
// clang-format on

void paintPlaceholder(rt::Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) img.at(x, y) = ((x / 4 + y / 4) % 2) ? kBlack : kMagenta;
  // The mark at twice its size, centred, with a black outline so it reads on both squares.
  rt::Image mark(img.w, img.h);
  const int ox = 8, oy = 5;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 8; ++c)
      if (kQuestionMark[r][c] == 'X') fillRect(mark, ox + 2 * c, oy + 2 * r, 2, 2, pal::kWhite);
  for (int y = 0; y < img.h; ++y) {
    for (int x = 0; x < img.w; ++x) {
      if (mark.at(x, y)) {
        img.at(x, y) = pal::kWhite;
        continue;
      }
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && y + dy >= 0 && x + dx < img.w && y + dy < img.h &&
              mark.at(x + dx, y + dy))
            img.at(x, y) = kBlack;
    }
  }
}

// --- stone wall block ----------------------------------------------------------------------

void paintStoneBlock(rt::Image& img) {
  noiseFill(img, 0, 0, 32, 32, std::span(pal::kStone).first(2), {0x5704Eu, 4, 2, 32});
  // Courses of 16 x 8 bricks, every other course shifted by half a brick; the mortar is the
  // darker noise left between their outlines.
  for (int row = 0; row < 4; ++row) {
    int shift = (row % 2) ? 8 : 0;
    for (int col = -1; col < 2; ++col) {
      int bx = col * 16 + shift, by = row * 8;
      uint32_t fill =
          (hash2(col + (row % 2), row, 0xB10Cu) & 3) == 0 ? pal::kStone[1] : pal::kStone[2];
      shadedBox(img, bx, by, 16, 8, fill);
      // A few chips and cracks so that no two bricks look stamped.
      uint32_t h = hash2(col, row, 0xC4A1u);
      int cx = bx + 3 + static_cast<int>(h % 9), cy = by + 3 + static_cast<int>((h >> 8) % 3);
      setPixel(img, cx, cy, outlineOf(fill));
      if (h & 0x10000) setPixel(img, cx + 1, cy, outlineOf(fill));
    }
  }
}

// --- test mover ----------------------------------------------------------------------------

void paintMover(rt::Image& img) {
  flatEllipse(img, 7, 27, 18, 5, withAlpha(pal::kUiDark[0], 0x60));  // shadow on the ground
  fillRect(img, 10, 27, 5, 4, pal::kEarth[0]);                       // feet
  fillRect(img, 17, 27, 5, 4, pal::kEarth[0]);
  fillRect(img, 11, 27, 3, 2, pal::kEarth[1]);
  fillRect(img, 18, 27, 3, 2, pal::kEarth[1]);
  ellipse(img, 7, 14, 18, 15, pal::kClothBlue[1]);  // round body
  fillRect(img, 9, 22, 14, 2, pal::kEarth[1]);      // belt
  fillRect(img, 15, 22, 2, 2, pal::kGold[2]);
  ellipse(img, 9, 2, 14, 14, pal::kSkinLight[1]);  // head
  // Hair cap and eyes: the face looks down towards the viewer.
  for (int x = 9; x < 23; ++x) {
    for (int y = 2; y < 8; ++y) {
      if (!insideEllipse(9, 2, 14, 14, x, y) || !insideEllipse(9, 1, 14, 11, x, y)) continue;
      bool rim = !insideEllipse(9, 2, 14, 14, x - 1, y) || !insideEllipse(9, 2, 14, 14, x + 1, y) ||
                 !insideEllipse(9, 2, 14, 14, x, y - 1);
      setPixel(img, x, y, rim ? pal::kEarth[0] : pal::kEarth[1]);
    }
  }
  fillRect(img, 12, 3, 4, 1, pal::kEarth[2]);
  fillRect(img, 12, 9, 2, 3, pal::kUiDark[1]);
  fillRect(img, 18, 9, 2, 3, pal::kUiDark[1]);
  setPixel(img, 12, 9, pal::kUiLight[2]);
  setPixel(img, 18, 9, pal::kUiLight[2]);
}

// --- terrain tiles -------------------------------------------------------------------------

// Soft enough that a meadow reads as patches of shade rather than a woven pattern.
constexpr int kTerrainDither = 9;

// The ground of a terrain tile. Every variant has the terrain's border, and blends into its
// own noise only away from the edges: variants look different yet still tile with each other.
void terrainGround(rt::Image& img, int ox, int oy, int variant, std::span<const uint32_t> shades,
                   uint32_t seed) {
  const NoiseParams base{seed, 8, 3, kTileSize};
  const NoiseParams own{seed + 0x9E37u * uint32_t(variant), 8, 3, kTileSize};
  const int levels = static_cast<int>(shades.size());
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      int v = valueNoise(x, y, base);
      if (variant > 0) {
        int edge = std::min({x, y, kTileSize - 1 - x, kTileSize - 1 - y});
        int w = std::clamp((edge - 2) * 256 / 6, 0, 256);
        v = (v * (256 - w) + valueNoise(x, y, own) * w) >> 8;
      }
      v = std::clamp((v - 128) * 5 / 4 + 128, 0, 255);  // value noise hugs the middle; widen it
      setPixel(img, ox + x, oy + y, shades[ditherLevel(v, levels, x, y, kTerrainDither)]);
    }
  }
}

// A small decoration kept clear of the tile's edges, so variants still share their borders.
struct Spot {
  int x, y;
};
Spot spotIn(uint32_t h) {
  return {4 + static_cast<int>(h % 22), 4 + static_cast<int>((h >> 8) % 22)};
}

void grassTile(rt::Image& img, int ox, int oy, int variant) {
  terrainGround(img, ox, oy, variant, std::span(pal::kFoliage).subspan(1), 0x6A55u);
  for (int i = 0; i < 5 + variant * 2; ++i) {  // tufts: a lit blade beside a shaded one
    Spot s = spotIn(hash2(i, variant, 0x7F75u));
    setPixel(img, ox + s.x, oy + s.y, pal::kFoliage[3]);
    setPixel(img, ox + s.x + 1, oy + s.y + 1, pal::kFoliage[0]);
    setPixel(img, ox + s.x - 1, oy + s.y + 1, pal::kFoliage[3]);
  }
  if (variant < 2) return;
  const uint32_t petals[] = {pal::kGold[2], pal::kUiLight[2], pal::kClothRed[2]};
  for (int i = 0; i < variant; ++i) {  // a few flowers
    Spot s = spotIn(hash2(i, variant, 0xF10Eu));
    uint32_t c = petals[hash2(i, variant, 0xC010u) % 3];
    setPixel(img, ox + s.x, oy + s.y - 1, c);
    setPixel(img, ox + s.x - 1, oy + s.y, c);
    setPixel(img, ox + s.x + 1, oy + s.y, c);
    setPixel(img, ox + s.x, oy + s.y + 1, c);
    setPixel(img, ox + s.x, oy + s.y, pal::kGold[1]);
  }
}

void earthTile(rt::Image& img, int ox, int oy, int variant) {
  terrainGround(img, ox, oy, variant, std::span(pal::kEarth).subspan(1), 0xEA27u);
  for (int i = 0; i < variant * 2; ++i) {  // pebbles, lit from the top left
    Spot s = spotIn(hash2(i, variant, 0x9EBu));
    setPixel(img, ox + s.x, oy + s.y, pal::kStone[2]);
    setPixel(img, ox + s.x + 1, oy + s.y, pal::kStone[1]);
    setPixel(img, ox + s.x, oy + s.y + 1, pal::kStone[1]);
    setPixel(img, ox + s.x + 1, oy + s.y + 1, pal::kEarth[0]);
  }
}

void waterTile(rt::Image& img, int ox, int oy, int variant) {
  terrainGround(img, ox, oy, variant, std::span(pal::kWater).first(3), 0x3A7Eu);
  for (int i = 0; i < 3 + variant; ++i) {  // ripples: short light dashes with a dark trough
    Spot s = spotIn(hash2(i, variant, 0x21BBu));
    int len = 2 + static_cast<int>(hash2(i, variant, 0x1E9u) % 3);
    fillRect(img, ox + s.x - 1, oy + s.y, len, 1, pal::kWater[3]);
    fillRect(img, ox + s.x, oy + s.y + 1, len, 1, pal::kWater[0]);
  }
}

void sandTile(rt::Image& img, int ox, int oy, int variant) {
  terrainGround(img, ox, oy, variant, std::span(pal::kSand).subspan(1), 0x5A9Du);
  for (int i = 0; i < 6 + variant * 2; ++i) {  // grains
    Spot s = spotIn(hash2(i, variant, 0x64A1u));
    setPixel(img, ox + s.x, oy + s.y, (i % 2) ? pal::kSand[0] : pal::kSand[3]);
  }
  if (variant == 3) {  // a shell
    Spot s = spotIn(hash2(0, variant, 0x5E11u));
    fillRect(img, ox + s.x, oy + s.y, 3, 2, pal::kSkinLight[2]);
    setPixel(img, ox + s.x + 1, oy + s.y + 2, pal::kSkinLight[1]);
    setPixel(img, ox + s.x + 2, oy + s.y + 1, pal::kSkinLight[0]);
  }
}

void paintTiles(rt::Image& img) {
  using Painter = void (*)(rt::Image&, int, int, int);
  const Painter rows[] = {grassTile, earthTile, waterTile, sandTile};
  for (int row = 0; row < 4; ++row)
    for (int v = 0; v < kTileVariants; ++v) rows[row](img, v * kTileSize, row * kTileSize, v);
}

// Adds a one-frame sprite whose mask covers the whole picture.
rt::Image& addSingle(rt::SpriteBank& bank, const char* name, int number, int w, int h, int xo,
                     int yo) {
  rt::Sprite& s = bank.add(name, number, w, h, xo, yo);
  s.frames.emplace_back(w, h);
  return s.frames.back();
}

}  // namespace

void paintBaseSprites(rt::SpriteBank& bank) {
  paintPlaceholder(addSingle(bank, "spr_placeholder", kSprPlaceholder, 32, 32, 16, 16));
  bank.setPlaceholder(kSprPlaceholder);
  paintStoneBlock(addSingle(bank, "spr_test_block", kSprTestBlock, 32, 32, 0, 0));
  paintMover(addSingle(bank, "spr_test_mover", kSprTestMover, 32, 32, 16, 16));
  paintTiles(addSingle(bank, "spr_test_tiles", kSprTestTiles, 128, 128, 0, 0));
  addSingle(bank, "spr_pixel", kSprPixel, 1, 1, 0, 0).at(0, 0) = pal::kWhite;
}

std::span<const FamilyPainter> spriteFamilies() {
  static constexpr FamilyPainter kFamilies[] = {
      paintBaseSprites,       paintMasks,
      paintFrontendSprites,   paintCreationSprites,
      paintPauseSprites,      paintSeleccionSprites,
      paintTerrainSprites,    paintPropSprites,
      paintHouseSprites,      paintFurnitureSprites,
      paintTownsfolkSprites,  paintCharacterBodies,
      paintCharacterHeads,    paintCharacterGear,
      paintMessageSprites,    paintKeySprites,
      paintButtonSprites,     paintOptionsPanelSprites,
      paintInventorySprites,  paintSpellBookSprites,
      paintSkillsSprites,     paintComercioSprites,
      paintGuiSprites,        paintItemSprites,
      paintEffectSprites,     paintClimaSprites,
      paintMeditationSprites, paintCreatureDummy,
      paintMonsterSprites,    paintBeastSprites,
      paintSummonSprites,     paintLandscapeSprites,
      paintManualSprites,  // last: its pages show the item and creature pictures
  };
  return kFamilies;
}

void paintAll(rt::SpriteBank& bank) {
  for (FamilyPainter paint : spriteFamilies()) paint(bank);
}

}  // namespace art
