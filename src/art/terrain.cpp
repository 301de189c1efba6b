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

namespace {
// The shared noise of a few (seed, cell) pairs, whole tiles of it: every variant of a row reads
// the same one, and a painter reads two or three in turn.
struct BaseNoise {
  uint32_t seed = 0;
  int cell = -1;
  std::array<int16_t, kT * kT> v{};
};

int baseValue(int x, int y, uint32_t seed, int cell) {
  thread_local std::array<BaseNoise, 4> cache;
  thread_local size_t next = 0;
  BaseNoise* hit = nullptr;
  for (BaseNoise& b : cache)
    if (b.cell == cell && b.seed == seed) hit = &b;
  if (!hit) {
    hit = &cache[next];
    next = (next + 1) % cache.size();
    hit->seed = seed;
    hit->cell = cell;
    const NoiseParams base{seed, cell, 3, kT};
    for (int py = 0; py < kT; ++py)
      for (int px = 0; px < kT; ++px)
        hit->v[size_t(py * kT + px)] = static_cast<int16_t>(valueNoise(px, py, base));
  }
  return hit->v[size_t(mod(y, kT) * kT + mod(x, kT))];
}
}  // namespace

int groundValue(int x, int y, int variant, uint32_t seed, int cell) {
  int v = baseValue(x, y, seed, cell);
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
constexpr Painter kRowPainters[kRowSelva + 1] = {
    terrain::paintGrass, terrain::paintForest, terrain::paintSand,      terrain::paintSnow,
    terrain::paintSwamp, terrain::paintPaved,  terrain::paintCave,      terrain::paintMine,
    terrain::paintRock,  terrain::paintDunes,  terrain::paintSnowfield, terrain::paintJungle};

// How much of its own each variant carries: one plain, two and two with more, one accent.
constexpr int kDetailOfVariant[kTerrainVariants] = {0, 1, 1, 2, 2, 3};

// The atlas row of every ground character (row 0 for an unknown one), looked up once per cell of
// every room built.
constexpr std::array<unsigned char, 256> kTerrainRowOf = [] {
  std::array<unsigned char, 256> rows{};
  for (int r = 0; r < kBaseTerrainRows; ++r)
    rows[static_cast<unsigned char>(kTerrainRows[r])] = static_cast<unsigned char>(r);
  return rows;
}();

// Lowest first: what lies on top spills over what lies under it. Rock and stone floors take the
// others' edges; grass overgrows sand and paving; snow lies over everything.
constexpr char kRankOrder[] = "^_\"+:%,.*";
constexpr std::array<signed char, 256> kRankOf = [] {
  std::array<signed char, 256> ranks{};
  for (auto& r : ranks) r = -1;
  for (int i = 0; kRankOrder[i]; ++i)
    ranks[static_cast<unsigned char>(kRankOrder[i])] = static_cast<signed char>(i);
  return ranks;
}();

// Found by a search over the torus: every 2 x 2 block of these digits differs from every other
// one less than 20 columns and 10 rows away, wrapping around.
constexpr const char* kVariantPattern[kVariantPeriodY] = {
    "2135004024511003301044040102404230154123", "1304225104451003504321355323433511510424",
    "3252240543121331504422024343052355005525", "4532335202224130521013330133411342512530",
    "1031451534122013423411544555135433530253", "0101310240003140240014315204230003332410",
    "5254351401421540425552421214542314113511", "4322002121542352201013121345034250503513",
    "1352053330053110143514435214410054043131", "1425241422434052354434141410314011134504",
    "0254443040112004540532440415233424354241", "3131332050301220154521213254531511534323",
    "1121324223350324424001002201213523144435", "2020513022502041023302532410451012011252",
    "0123400220200034415313455153434251121555", "1320003550311053452415203112302124211212",
    "1022022451140020134530225105415503253125", "4510545355424440535555100414223340505451",
    "3203054405405422021511552330352045311412", "2555444113032505453252233304440302304323",
};

}  // namespace

int terrainRow(char terrain, data::Suelo suelo) {
  const int row = kTerrainRowOf[static_cast<unsigned char>(terrain)];
  switch (suelo) {
    case data::Suelo::comun: return row;
    case data::Suelo::desierto:
      return terrain == ':' ? kRowDunas : terrain == '^' ? kRowArenisca : row;
    case data::Suelo::helado: return terrain == '*' ? kRowNevero : row;
    case data::Suelo::selva: return terrain == ',' ? kRowSelva : row;
    default: break;
  }
  // Underground, the floor of every kind ('_', '"', '+') takes the look's floor, rock its rock.
  const int look = static_cast<int>(suelo) - static_cast<int>(data::Suelo::minaHierroI);
  if (terrain == '^') return kFirstLookRow + 2 * look + 1;
  if (terrain == '_' || terrain == '"' || terrain == '+') return kFirstLookRow + 2 * look;
  return row;
}

TileCut rowCut(int row, int variant) {
  row = std::clamp(row, 0, kTerrainRowCount - 1);
  if (variant < 0 || variant >= kTerrainVariants) variant = mod(variant, kTerrainVariants);
  return {variant * kTerrainTile, row * kTerrainTile};
}

TileCut terrainCut(char terrain, int variant) {
  return rowCut(terrainRow(terrain, data::Suelo::comun), variant);
}

TileCut terrainCut(char terrain, int variant, data::Suelo suelo) {
  return rowCut(terrainRow(terrain, suelo), variant);
}

TileCut coastCut(int waterMask) { return {(waterMask & 15) * kTerrainTile, 0}; }

TileCut bridgeCut(bool vertical) { return {vertical ? kTerrainTile : 0, 0}; }

int terrainVariant(int worldCol, int worldRow) {
  return kVariantPattern[mod(worldRow, kVariantPeriodY)][mod(worldCol, kVariantPeriodX)] - '0';
}

int terrainRank(char terrain) { return kRankOf[static_cast<unsigned char>(terrain)]; }

int transitionKind(bool vertical, bool beside, bool corner) {
  if (vertical && beside) return 2;
  if (vertical) return 0;
  if (beside) return 1;
  return corner ? 3 : -1;
}

TileCut transitionCut(int row, int quarter, int kind) {
  row = std::clamp(row, 0, kTerrainRowCount - 1);
  return {(kind & 3) * kTerrainTile + (quarter & 1) * kTransitionQuarter,
          row * kTerrainTile + ((quarter >> 1) & 1) * kTransitionQuarter};
}

TileCut shoreCut(int variant, int quarter, int kind) {
  return {(kind & 3) * kTerrainTile + (quarter & 1) * kTransitionQuarter,
          mod(variant, kShoreVariants) * kTerrainTile + ((quarter >> 1) & 1) * kTransitionQuarter};
}

int shoreVariant(int worldCol, int worldRow) {
  return int(hash2(worldCol, worldRow, 0x0E11Au) % uint32_t(kShoreVariants));
}

void paintTerrainSprites(rt::SpriteBank& bank) {
  rt::Image& atlas =
      addBoxedSprite(bank, "spr_terreno", kSprTerreno, kTerrainTile * kTerrainVariants,
                     kTerrainTile * kTerrainRowCount, 0, 0, 1)
          .frames[0];
  // Variant 0 first: a painter may copy what every variant shares from it.
  for (int row = 0; row <= kRowSelva; ++row)
    for (int v = 0; v < kTerrainVariants; ++v)
      kRowPainters[row]({atlas, v * kTerrainTile, row * kTerrainTile, v, kDetailOfVariant[v]});
  terrain::paintLooks(atlas);
  terrain::paintTransitions(addBoxedSprite(bank, "spr_transicion", kSprTransicion, 4 * kTerrainTile,
                                           kTerrainTile * kTerrainRowCount, 0, 0, 1)
                                .frames[0],
                            atlas);

  terrain::paintCoast(
      addBoxedSprite(bank, "spr_costa", kSprCosta, 16 * kTerrainTile, kTerrainTile, 0, 0, 1)
          .frames[0]);
  terrain::paintShoreSpills(addBoxedSprite(bank, "spr_orilla", kSprOrilla, 4 * kTerrainTile,
                                           kShoreVariants * kTerrainTile, 0, 0, 1)
                                .frames[0]);
  rt::Sprite& water = addBoxedSprite(bank, "spr_agua", kSprAgua, kWaterSize, kWaterSize, 0, 0, 2);
  for (int f = 0; f < 2; ++f) terrain::paintWater(water.frames[f], f);
  terrain::paintBridge(
      addBoxedSprite(bank, "spr_puente", kSprPuente, 2 * kTerrainTile, kTerrainTile, 0, 0, 1)
          .frames[0]);
}

}  // namespace art
