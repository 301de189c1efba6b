// Every creature and animal stands out from the grounds it spawns on: its outline and each
// ground picture of its spawn rooms, both as the game paints them, far enough apart in
// luminance to be told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/creatures_monsters.h"
#include "art/sprites_base.h"
#include "data/criaturas.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"
#include "harness/images.h"
#include "map/capas.h"
#include "runtime/room.h"
#include "world/map_loader.h"

namespace {

constexpr double kContrasteMinimo = 1.5;

// A ground picture as the room lays it: which cut of which sprite, and its mean luminance.
struct Suelo {
  std::string nombre;
  double luminancia = 0;
};

// `src` laid over `dst` at (x, y), a solid pixel over whatever was there.
void encima(rt::Image& dst, const rt::Image& src, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      const uint32_t p = src.at(sx, sy);
      if ((p >> 24) >= (dst.at(x + sx, y + sy) >> 24)) dst.at(x + sx, y + sy) = p;
    }
}

rt::Image recorte(const rt::Image& src, int sx, int sy, int w, int h) {
  rt::Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = src.at(sx + x, sy + y);
  return out;
}

// The ground pictures a creature walks on in a built room: each cut of the ground layer, or for
// a sea creature the open water under the tiles, in each of its frames.
std::vector<Suelo> suelosDe(const rt::RoomDef& def, bool marina) {
  const rt::SpriteBank& bank = harness::bancoPintado();
  std::vector<Suelo> out;
  if (marina) {
    for (const rt::BackgroundDef& b : def.backgrounds)
      if (const rt::Sprite* s = bank.get(b.picture))
        for (size_t f = 0; f < s->frames.size(); ++f)  // each picture of the water's swell
          out.push_back(
              {s->name + " frame " + std::to_string(f), harness::meanLuminance(s->frames[f])});
    return out;
  }
  std::set<std::tuple<int, int, int>> vistos;
  for (const rt::TileLayerDef& capa : def.tileLayers) {
    if (capa.depth < game::kCapaSuelo) continue;  // the ground, and anything laid under it
    for (const rt::Tile& t : capa.tiles) {
      const rt::Sprite* s = bank.get(t.picture);
      if (!s || !vistos.insert({t.picture, t.sx, t.sy}).second) continue;
      out.push_back({s->name + " (" + std::to_string(t.sx) + ", " + std::to_string(t.sy) + ")",
                     harness::meanLuminance(recorte(s->frames.at(0), t.sx, t.sy, t.w, t.h))});
    }
  }
  return out;
}

// Every frame of a creature as the game draws it: the body, and the head over it for the
// kinds that wear one, in one picture per frame.
std::vector<rt::Image> cuadrosDe(const data::FilaCriatura& f) {
  const rt::SpriteBank& bank = harness::bancoPintado();
  const rt::Sprite* cuerpo = bank.get(bank.number(std::string("spr_") + f.objeto));
  if (!cuerpo) return {};
  const rt::Sprite* cabeza =
      f.cabeza ? bank.get(bank.number(art::cabezaDeCriatura(f.cabeza))) : nullptr;
  if (!cabeza) return cuerpo->frames;
  // Both pictures placed around the creature's position, the head `altoCabeza` above it.
  const int alto = int(f.altoCabeza);
  const int x0 = std::min(-cuerpo->xorigin, -cabeza->xorigin);
  const int y0 = std::min(-cuerpo->yorigin, -alto - cabeza->yorigin);
  const int x1 = std::max(cuerpo->w - cuerpo->xorigin, cabeza->w - cabeza->xorigin);
  const int y1 = std::max(cuerpo->h - cuerpo->yorigin, cabeza->h - alto - cabeza->yorigin);
  std::vector<rt::Image> out;
  const int porDireccion = std::max(1, f.frames);
  for (size_t i = 0; i < cuerpo->frames.size(); ++i) {
    rt::Image img(x1 - x0, y1 - y0);
    encima(img, cuerpo->frames[i], -cuerpo->xorigin - x0, -cuerpo->yorigin - y0);
    const int d = std::min(int(i) / porDireccion, cabeza->frameCount() - 1);
    encima(img, cabeza->frames[d], -cabeza->xorigin - x0, -alto - cabeza->yorigin - y0);
    out.push_back(std::move(img));
  }
  return out;
}

TEST(ContrasteCriaturas, EveryCreatureStandsOutFromEveryGroundOfItsSpawnRooms) {
  const rt::SpriteBank& bank = harness::bancoPintado();
  std::map<int, double> contorno;  // by kind
  int pares = 0;
  for (int room = 0; room < data::kRoomCount; ++room) {
    const auto fila = data::filaSpawn(room);
    if (fila.empty()) continue;
    const std::string nombre = data::roomName(room);
    auto mapa = game::mapaDeRoom(nombre);
    ASSERT_TRUE(mapa.has_value()) << nombre;
    rt::RoomDef def;
    def.index = room;
    game::construirRoom(def, *mapa, bank);
    for (const data::EntradaSpawn& e : fila) {
      const data::FilaCriatura* f = data::filaCriatura(e.kind);
      ASSERT_NE(f, nullptr) << nombre << " " << e.kind;
      if (!contorno.count(e.kind)) {
        const std::vector<rt::Image> cuadros = cuadrosDe(*f);
        ASSERT_FALSE(cuadros.empty()) << f->objeto;
        contorno[e.kind] = harness::outlineLuminance(cuadros);
      }
      const std::vector<Suelo> suelos = suelosDe(def, f->marina);
      ASSERT_FALSE(suelos.empty()) << nombre << " " << f->objeto;
      for (const Suelo& s : suelos) {
        ++pares;
        const double c = harness::contrastRatio(contorno[e.kind], s.luminancia);
        EXPECT_GE(c, kContrasteMinimo) << f->objeto << " (outline " << contorno[e.kind] << ") on "
                                       << s.nombre << " (" << s.luminancia << ") of " << nombre;
      }
    }
  }
  EXPECT_GT(pares, 100);
}

}  // namespace
