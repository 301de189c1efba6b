// The room facts: every fact the game holds about each of the 165 rooms, one row per index:
// the index formulas, the world grid, regions, music, spawn rows, safe zones, what the manual
// says of a map, and what its layout builds (size, edge exits, teleports, shops, veins).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/criaturas.h"
#include "app/fact_files.h"
#include "data/kind_numbers.h"
#include "data/manual_texto.h"
#include "data/music_table.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"
#include "data/world_grid.h"
#include "harness/runtime_env.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "world/map_loader.h"
#include "map/map_predicates.h"
#include "map/mapas_mundo.h"

namespace {

using namespace hechos;

// The creatures a room's spawn row makes: "npc_lobo x3" per entry, the table's count.
std::string spawnDe(int i) {
  std::vector<std::string> v;
  for (const data::EntradaSpawn& e : data::filaSpawn(i)) {
    const data::FilaCriatura* f = data::filaCriatura(e.kind);
    v.push_back((f ? std::string(f->objeto) : "kind " + std::to_string(e.kind)) + " x" +
                std::to_string(e.cantidad));
  }
  return unir(v, ", ");
}

// The manual's world tables: for each map number, its row's last cell.
std::map<int, std::string> filasDelManual() {
  std::map<int, std::string> m;
  for (const data::PaginaManual& p : data::paginasManual())
    for (const data::LineaManual& l : p.lineas) {
      if (l.tipo != data::TipoLinea::Fila || l.texto.rfind("M. ", 0) != 0) continue;
      std::vector<std::string> celdas = partir(l.texto, '|');
      int nro = 0;
      auto leido = std::from_chars(celdas[0].data() + 3, celdas[0].data() + celdas[0].size(), nro);
      if (leido.ec == std::errc() && celdas.size() >= 3 && !m.count(nro)) m[nro] = celdas.back();
    }
  return m;
}

std::string layoutDe(const std::optional<game::MapaTexto>& m) {
  return m ? std::to_string(m->columnas) + "x" + std::to_string(m->filas) : "";
}
// Where the layout's teleport tiles lead: "93" a room, "93 nivel 25" one that asks for a
// level.
std::string teleportesDe(const std::optional<game::MapaTexto>& m) {
  if (!m) return "";
  std::set<std::pair<int, std::string>> destinos;
  for (const game::MapaTeleport& t : m->teleports)
    destinos.insert({t.roomTP, t.nivelRequerido > 0 ? " nivel " + std::to_string(t.nivelRequerido)
                                                    : std::string()});
  std::vector<std::string> v;
  for (const auto& [room, extra] : destinos) v.push_back(std::to_string(room) + extra);
  return unir(v, ",");
}
std::string casasDe(const std::optional<game::MapaTexto>& m) {
  if (!m) return "";
  std::vector<std::string> v;
  for (const game::MapaCasa& c : m->casas)
    if (!c.tipoCasa.empty()) v.push_back(c.tipoCasa);
  std::sort(v.begin(), v.end());
  return unir(v, ",");
}
std::string vetasDe(const std::optional<game::MapaTexto>& m) {
  if (!m) return "";
  std::map<std::string, int> n;
  for (const game::MapaVeta& v : m->vetas) ++n[v.tipo];
  std::vector<std::string> t;
  for (const auto& [tipo, k] : n) t.push_back(tipo + " x" + std::to_string(k));
  return unir(t, ", ");
}

// A map room as its layout builds it: its size, and where its four edges lead (west, east,
// south, north; -1 a wall). The edge strips are the teleports that name no landing point.
struct RoomConstruida {
  std::string tamano, bordes;
};
RoomConstruida construida(const rt::Runtime& r, int i, const std::optional<game::MapaTexto>& m) {
  const rt::RoomDef* d = r.roomDef(i);
  if (!d) return {};
  rt::RoomDef copia = *d;
  if (m) game::construirRoom(copia, *m, r.sprites(), nullptr);
  std::vector<std::string> bordes;
  for (const rt::Placement& p : copia.instances)
    if (p.kind == kinds::telep && p.numbers.size() == 1 && p.numbers[0].first == "roomTP")
      bordes.push_back(num(p.numbers[0].second));
  return {std::to_string(copia.width) + "x" + std::to_string(copia.height), unir(bordes, ",")};
}

std::string hechosDeRooms() {
  // The room definitions the game registers, read without building them.
  harness::RuntimeEnv definiciones;
  rt::Runtime& rd = definiciones.start();
  game::registerRooms(rd);
  // The questions about "the current room", asked with each index current in turn.
  harness::RuntimeEnv actual;
  rt::Runtime& ra = actual.start();
  for (int i = 0; i < data::kRoomCount; ++i) actual.addRoom(i);
  std::array<std::string, data::kRoomCount> polo, nombreMapaActual;
  for (int i = 0; i < data::kRoomCount; ++i) {
    ra.goToRoom(i);
    polo[size_t(i)] = ra.room() == i ? siNo(game::esMapaPolo()) : "?";
    nombreMapaActual[size_t(i)] = data::obtenerNombreMapa(i, -1, -1, ra.room());
  }

  game::mapas_mundo mapas;
  mapas.onCreate();
  const std::map<int, std::string> manual = filasDelManual();
  std::array<std::optional<game::MapaTexto>, data::kRoomCount> layouts;
  std::array<RoomConstruida, data::kRoomCount> construidas;
  for (int i = 0; i < data::kRoomCount; ++i) {
    layouts[size_t(i)] = game::mapaDeRoom(data::roomName(i));
    construidas[size_t(i)] = construida(rd, i, layouts[size_t(i)]);
  }

  auto celda = [](int i) {
    int f = -1, c = -1;
    return data::celdaDeRoom(i, f, c) ? std::to_string(f) + "," + std::to_string(c) : std::string();
  };
  // The map number: the cell's, or the underground room's own.
  auto nroMapa = [](int i) {
    int f = -1, c = -1;
    if (data::celdaDeRoom(i, f, c)) return data::matRoomsNro[size_t(f)][size_t(c)];
    return data::numeroSubterraneo(i);
  };
  auto de = [](const std::array<std::string, data::kRoomCount>& a) {
    return [&a](int i) { return a[size_t(i)]; };
  };
  const std::vector<Columna> columnas = {
      {"indice", [](int i) { return std::to_string(i); }},
      {"nombre", [](int i) { return data::roomName(i); }},
      {"numero", [](int i) { return std::to_string(data::roomNumber(i)); }},
      {"indiceDeNumero",
       [](int i) { return std::to_string(data::roomIndexOfNumber(data::roomNumber(i))); }},
      {"frontEnd", [](int i) { return siNo(data::isFrontEndRoom(i)); }},
      {"subterraneo", [](int i) { return siNo(data::isUndergroundRoom(i)); }},
      {"region", [](int i) { return std::string(data::nombreRegion(i)); }},
      {"celda", celda},
      {"nroMapa", [&](int i) { return std::to_string(nroMapa(i)); }},
      {"roomDeNroMapa",
       [&](int i) {
         return celda(i).empty() ? "" : std::to_string(data::obtenerRoomIndex(nroMapa(i)));
       }},
      {"nombreMapa", de(nombreMapaActual)},
      {"musica", [](int i) { return std::to_string(data::musicaDeRoom(i)); }},
      {"zonaSegura",
       [&](int i) { return i < int(mapas.mapas.size()) ? num(mapas.mapas[size_t(i)]) : ""; }},
      {"polo", de(polo)},
      {"spawn", spawnDe},
      {"manual",
       [&](int i) {
         auto it = manual.find(nroMapa(i));
         return it == manual.end() ? std::string() : it->second;
       }},
      {"tamano", [&](int i) { return construidas[size_t(i)].tamano; }},
      {"bordes", [&](int i) { return construidas[size_t(i)].bordes; }},
      {"layout", [&](int i) { return layoutDe(layouts[size_t(i)]); }},
      {"teleportes", [&](int i) { return teleportesDe(layouts[size_t(i)]); }},
      {"casas", [&](int i) { return casasDe(layouts[size_t(i)]); }},
      {"vetas", [&](int i) { return vetasDe(layouts[size_t(i)]); }},
  };
  return tsv(columnas, data::kRoomCount);
}

TEST(FactFiles, RoomFactsMatchTheCommittedFile) {
  compararConArchivo("room-facts.tsv", hechosDeRooms());
}

}  // namespace
