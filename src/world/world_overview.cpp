/*
 * Paints the world in one pass over the grid of rooms: each cell takes the average colour of its
 * ground tile, darkened where an object stands. Rooms without a layout keep the deep-water colour
 * that fills the image from the start.
 */
#include "world/world_overview.h"

#include <map>

#include "art/terrain.h"
#include "data/room_table.h"
#include "data/world_grid.h"
#include "world/map_loader.h"

namespace game {

namespace {
constexpr int kPasoX = 55, kPasoY = 64;  // world cells between neighbouring maps
constexpr uint32_t kAguaProfunda = 0xFF1F4E79u;

// The average colour of a terrain's first tile.
uint32_t colorDe(char t, const rt::SpriteBank& sprites, std::map<char, uint32_t>& cache) {
  // Each terrain is averaged once per picture; without the cache every cell would read up to 1024
  // pixels again.
  auto it = cache.find(t);
  if (it != cache.end()) return it->second;
  uint32_t color = kAguaProfunda;
  const rt::Sprite* s = sprites.get(sprites.number(t == '=' ? "spr_puente" : "spr_terreno"));
  // Deep water, or a missing sprite, keeps the default colour.
  if (t != '~' && s && !s->frames.empty()) {
    art::TileCut cut = t == '=' ? art::bridgeCut(false) : art::terrainCut(t, 0);
    unsigned long r = 0, g = 0, b = 0, n = 0;
    const rt::Image& img = s->frames[0];
    for (int y = cut.sy; y < cut.sy + 32 && y < img.h; ++y)
      for (int x = cut.sx; x < cut.sx + 32 && x < img.w; ++x) {
        uint32_t p = img.at(x, y);
        r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF, ++n;
      }
    if (n) color = 0xFF000000u | uint32_t(r / n) << 16 | uint32_t(g / n) << 8 | uint32_t(b / n);
  }
  cache[t] = color;
  return color;
}

// Each channel drops to three fifths, so 200 becomes 120, and the result is opaque.
uint32_t oscurecer(uint32_t c) {
  return 0xFF000000u | (((c >> 16) & 0xFF) * 3 / 5) << 16 | (((c >> 8) & 0xFF) * 3 / 5) << 8 |
         (c & 0xFF) * 3 / 5;
}
}  // namespace

rt::Image vistaDelMundo(const rt::SpriteBank& sprites) {
  rt::Image out(kPasoX * data::kGridSize, kPasoY * data::kGridSize, kAguaProfunda);
  std::map<char, uint32_t> cache;
  for (int R = 0; R < data::kGridSize; ++R) {
    for (int C = 0; C < data::kGridSize; ++C) {
      auto mapa = mapaDeRoom(data::roomName(data::matRoomsIndx[R][C]));
      if (!mapa) continue;
      // The cells between the strips that no neighbour shows again: columns 1 to 55, rows 1 to 64.
      for (int f = 1; f <= kPasoY && f < mapa->filas; ++f) {
        for (int c = 1; c <= kPasoX && c < mapa->columnas; ++c) {
          uint32_t color = colorDe(mapa->terrenoEn(c, f), sprites, cache);
          char o = mapa->objetoEn(c, f);
          if (o != '.' && o != '!' && o != 'P' && o != 'p') color = oscurecer(color);
          // Cells count from 1 and pixels from 0: in map column 1, cells 1 to 55 land on x = 55 to
          // 109, and the next map starts at 110.
          out.at(C * kPasoX + c - 1, R * kPasoY + f - 1) = color;
        }
      }
    }
  }
  return out;
}

}  // namespace game
