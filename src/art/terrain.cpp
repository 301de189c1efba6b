// Registers the terrain sprites and answers which cut a map cell draws. The painters live in
// terrain_soft.cpp, terrain_hard.cpp, terrain_water.cpp and terrain_bridge.cpp.
#include "art/terrain.h"

#include <algorithm>
#include <array>

#include "art/painter.h"
#include "art/terrain_painters.h"

namespace art {

namespace terrain {

namespace {
bool isInner(int x, int y) {
  return x >= kMargin && y >= kMargin && x < kT - kMargin && y < kT - kMargin;
}
}  // namespace

void Tile::wrap(int x, int y, uint32_t c) const {
  blendPixel(img, ox + mod(x, kT), oy + mod(y, kT), c);
}

uint32_t Tile::get(int x, int y) const { return img.at(ox + mod(x, kT), oy + mod(y, kT)); }

void Tile::inner(int x, int y, uint32_t c) const {
  if (isInner(x, y)) blendPixel(img, ox + x, oy + y, c);
}

void Tile::stamp(int x, int y, std::span<const char* const> rows, std::span<const uint32_t> colours,
                 bool shared) const {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; rows[r][c]; ++c) {
      int i = rows[r][c] - 'a';
      if (i < 0 || i >= static_cast<int>(colours.size())) continue;
      int px = x + static_cast<int>(c), py = y + static_cast<int>(r);
      if (shared)
        wrap(px, py, colours[i]);
      else
        inner(px, py, colours[i]);
    }
  }
}

int groundValue(int x, int y, int variant, uint32_t seed, int cell) {
  const NoiseParams base{seed, cell, 3, kT};
  int v = valueNoise(x, y, base);
  if (variant <= 0) return v;
  // Full weight of the variant's own noise from 3 pixels inside the inner square.
  int edge = std::min({x, y, kT - 1 - x, kT - 1 - y});
  int w = std::clamp((edge - kMargin + 1) * 256 / 6, 0, 256);
  if (w == 0) return v;
  const NoiseParams own{seed + 0x9E37u * uint32_t(variant), cell, 3, kT};
  return (v * (256 - w) + valueNoise(x, y, own) * w) >> 8;
}

int widen(int v, int percent) { return std::clamp((v - 128) * percent / 100 + 128, 0, 255); }

void fillGround(const Tile& t, std::span<const uint32_t> ramp, uint32_t seed, int cell,
                int contrast, int dither) {
  const int levels = static_cast<int>(ramp.size());
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      int v = widen(groundValue(x, y, t.variant, seed, cell), contrast);
      setPixel(t.img, t.ox + x, t.oy + y, ramp[ditherLevel(v, levels, x, y, dither)]);
    }
}

Spot innerSpot(uint32_t h, int pad) {
  int span = std::max(1, kT - 2 * (kMargin + pad));
  return {kMargin + pad + static_cast<int>(h % span),
          kMargin + pad + static_cast<int>((h >> 12) % span)};
}

int wave(int x) {
  static constexpr int kWave[16] = {0, 1, 1, 2, 2, 2, 1, 1, 0, -1, -1, -2, -2, -2, -1, -1};
  return kWave[mod(x, kT) / 2];
}

}  // namespace terrain

namespace {

using Painter = void (*)(const terrain::Tile&);
constexpr Painter kRowPainters[kTerrainRowCount] = {
    terrain::paintGrass, terrain::paintForest, terrain::paintSand,
    terrain::paintSnow,  terrain::paintSwamp,  terrain::paintPaved,
    terrain::paintCave,  terrain::paintMine,   terrain::paintRock};

}  // namespace

namespace {
// The atlas row of every ground character (row 0 for an unknown one), looked up once per cell of
// every room built.
constexpr std::array<unsigned char, 256> kTerrainRowOf = [] {
  std::array<unsigned char, 256> rows{};
  for (int r = 0; r < kTerrainRowCount; ++r)
    rows[static_cast<unsigned char>(kTerrainRows[r])] = static_cast<unsigned char>(r);
  return rows;
}();
}  // namespace

TileCut terrainCut(char terrain, int variant) {
  int row = kTerrainRowOf[static_cast<unsigned char>(terrain)];
  int v = ((variant % kTerrainVariants) + kTerrainVariants) % kTerrainVariants;
  return {v * kTerrainTile, row * kTerrainTile};
}

TileCut coastCut(int waterMask) { return {(waterMask & 15) * kTerrainTile, 0}; }

TileCut bridgeCut(bool vertical) { return {vertical ? kTerrainTile : 0, 0}; }

int terrainVariant(int worldCol, int worldRow) {
  // Out of 16: nine plain cells, four of the second variant, two of the third, one accent.
  uint32_t h = hash2(worldCol, worldRow, 0x7E44A1u) >> 28;
  return h < 9 ? 0 : h < 13 ? 1 : h < 15 ? 2 : 3;
}

void paintTerrainSprites(rt::SpriteBank& bank) {
  rt::Image& atlas =
      addBoxedSprite(bank, "spr_terreno", kSprTerreno, kTerrainTile * kTerrainVariants,
                     kTerrainTile * kTerrainRowCount, 0, 0, 1)
          .frames[0];
  for (int row = 0; row < kTerrainRowCount; ++row)
    for (int v = 0; v < kTerrainVariants; ++v)
      kRowPainters[row]({atlas, v * kTerrainTile, row * kTerrainTile, v});

  terrain::paintCoast(
      addBoxedSprite(bank, "spr_costa", kSprCosta, 16 * kTerrainTile, kTerrainTile, 0, 0, 1)
          .frames[0]);
  rt::Sprite& water = addBoxedSprite(bank, "spr_agua", kSprAgua, kWaterSize, kWaterSize, 0, 0, 2);
  for (int f = 0; f < 2; ++f) terrain::paintWater(water.frames[f], f);
  terrain::paintBridge(
      addBoxedSprite(bank, "spr_puente", kSprPuente, 2 * kTerrainTile, kTerrainTile, 0, 0, 1)
          .frames[0]);
}

}  // namespace art
