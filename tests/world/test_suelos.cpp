// The grounds as every room lays them: no border between two grounds, nor between land and open
// water, runs straight along the cells' edges for more than two cells, and no 2 x 2 block of
// cells repeats within one view.
// Both are read from the tiles the room build lays, for every map room.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "art/sprites_base.h"
#include "art/terrain.h"
#include "data/room_table.h"
#include "data/suelos.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "map/capas.h"
#include "platform/headless/png.h"
#include "runtime/room.h"
#include "world/map_loader.h"

namespace {

constexpr int kT = art::kTerrainTile, kQ = art::kTransitionQuarter;
// A view is 640 x 304 room pixels: it touches at most 21 x 11 cells, so the top-left cells of
// two 2 x 2 blocks it shows lie less than 20 columns and 10 rows apart.
constexpr int kVistaColumnas = 20, kVistaFilas = 10;

// What a room laid on one cell: its ground cut, and its transition quarters in drawing order.
struct Celda {
  int suelo = -1;  // the ground tile's atlas row, -1 without one (water, planks)
  art::TileCut cut{-1, -1};
  struct Cuarto {
    int cuarto;
    art::TileCut cut;
  };
  std::vector<Cuarto> cuartos;
  bool tablas = false;        // planks of a bridge or a pier
  std::vector<Cuarto> playa;  // the quarters of a shore's beach over a water cell
  bool operator==(const Celda& o) const {
    if (cut.sx != o.cut.sx || cut.sy != o.cut.sy || cuartos.size() != o.cuartos.size())
      return false;
    for (size_t i = 0; i < cuartos.size(); ++i)
      if (cuartos[i].cuarto != o.cuartos[i].cuarto || cuartos[i].cut.sx != o.cuartos[i].cut.sx ||
          cuartos[i].cut.sy != o.cuartos[i].cut.sy)
        return false;
    return true;
  }
};

struct Suelos {
  int columnas = 0, filas = 0;
  std::vector<Celda> celdas;
  const Celda& en(int c, int f) const { return celdas[size_t(f) * columnas + c]; }

  // The ground row that shows at a pixel of the room: the ground's, or the last transition
  // quarter over it with a pixel there.
  int fuente(int x, int y) const {
    const Celda& k = en(x / kT, y / kT);
    int row = k.suelo;
    const int lx = x % kT, ly = y % kT, q = (lx / kQ) + 2 * (ly / kQ);
    const rt::Image& img = harness::bancoPintado().get(art::kSprTransicion)->frames[0];
    for (const Celda::Cuarto& c : k.cuartos)
      if (c.cuarto == q && (img.at(c.cut.sx + lx % kQ, c.cut.sy + ly % kQ) >> 24) != 0)
        row = c.cut.sy / kT;
    return row;
  }

  // At a pixel of the room: 1 on land (a ground, or a beach spilled over the water), 0 on open
  // water, -1 on planks.
  int tierra(int x, int y) const {
    const Celda& k = en(x / kT, y / kT);
    if (k.suelo >= 0) return 1;
    if (k.tablas) return -1;
    const int lx = x % kT, ly = y % kT, q = (lx / kQ) + 2 * (ly / kQ);
    const rt::Image& img = harness::bancoPintado().get(art::kSprOrilla)->frames[0];
    for (const Celda::Cuarto& c : k.playa)
      if (c.cuarto == q && (img.at(c.cut.sx + lx % kQ, c.cut.sy + ly % kQ) >> 24) != 0) return 1;
    return 0;
  }
};

// The quarters a tile of one, two or four quarters covers in its cell.
void cuartosDe(const rt::Tile& t, std::vector<Celda::Cuarto>& out) {
  for (int dy = 0; dy < t.h; dy += kQ)
    for (int dx = 0; dx < t.w; dx += kQ) {
      const int q = (int(t.x) % kT + dx) / kQ + 2 * ((int(t.y) % kT + dy) / kQ);
      out.push_back({q, {t.sx + dx, t.sy + dy}});
    }
}

Suelos sueloDe(const rt::RoomDef& def) {
  Suelos s;
  s.columnas = def.width / kT;
  s.filas = std::min(def.height / kT, 2400 / kT);
  s.celdas.resize(size_t(s.columnas) * s.filas);
  const int transicion = harness::bancoPintado().number("spr_transicion");
  const int playa = harness::bancoPintado().number("spr_orilla");
  const int puente = harness::bancoPintado().number("spr_puente");
  for (const rt::TileLayerDef& capa : def.tileLayers) {
    for (const rt::Tile& t : capa.tiles) {
      const int c = int(t.x) / kT, f = int(t.y) / kT;
      if (c < 0 || f < 0 || c >= s.columnas || f >= s.filas) continue;
      Celda& k = s.celdas[size_t(f) * s.columnas + c];
      if (t.picture == playa) cuartosDe(t, k.playa);
      if (t.picture == puente) k.tablas = true;
      if (capa.depth != game::kCapaSuelo) continue;
      if (t.picture != transicion) {
        k.suelo = t.sy / kT;
        k.cut = {t.sx, t.sy};
      } else {
        cuartosDe(t, k.cuartos);
      }
    }
  }
  return s;
}

// A layout built as room `indice` builds it, and read back as its grounds.
rt::RoomDef construirDef(const game::MapaTexto& m, int indice) {
  rt::RoomDef def;
  def.index = indice;
  game::construirRoom(def, m, harness::bancoPintado(), nullptr);
  return def;
}
Suelos construir(const game::MapaTexto& m, int indice) { return sueloDe(construirDef(m, indice)); }

// The longest run of pixels along one line of cell edges where the grounds on its two sides
// differ, over every such line of the room.
struct Tramo {
  int largo = 0, x = 0, y = 0;
  bool vertical = false;
};

// `valor` says what shows at a pixel (below 0: nothing to compare); `cercaDeBorde` whether two
// neighbouring cells may hold a border at all, to skip the lines that cannot.
template <class Valor, class Cerca>
Tramo tramoRectoMasLargo(const Suelos& s, Valor valor, Cerca cercaDeBorde) {
  Tramo peor;
  auto mirar = [&](bool vertical, int linea, int hasta) {
    int run = 0;
    for (int i = 0; i < hasta; ++i) {
      const int a = vertical ? valor(linea - 1, i) : valor(i, linea - 1);
      const int b = vertical ? valor(linea, i) : valor(i, linea);
      run = a >= 0 && b >= 0 && a != b ? run + 1 : 0;
      if (run > peor.largo)
        peor = {run, vertical ? linea : i - run + 1, vertical ? i - run + 1 : linea, vertical};
    }
  };
  for (int f = 1; f < s.filas; ++f) {
    bool alguno = false;
    for (int c = 0; c < s.columnas && !alguno; ++c) alguno = cercaDeBorde(c, f - 1, c, f);
    if (alguno) mirar(false, f * kT, s.columnas * kT);
  }
  for (int c = 1; c < s.columnas; ++c) {
    bool alguno = false;
    for (int f = 0; f < s.filas && !alguno; ++f) alguno = cercaDeBorde(c - 1, f, c, f);
    if (alguno) mirar(true, c * kT, s.filas * kT);
  }
  return peor;
}

// Between two grounds: only cells whose grounds differ or that carry transitions can hold one.
Tramo tramoRectoMasLargo(const Suelos& s) {
  return tramoRectoMasLargo(
      s, [&](int x, int y) { return s.fuente(x, y); },
      [&](int c0, int f0, int c1, int f1) {
        const Celda &a = s.en(c0, f0), &b = s.en(c1, f1);
        return a.suelo != b.suelo || !a.cuartos.empty() || !b.cuartos.empty();
      });
}

// Between land and open water: only where a cell of water has land or a beach beside it.
Tramo orillaRectaMasLarga(const Suelos& s) {
  return tramoRectoMasLargo(
      s, [&](int x, int y) { return s.tierra(x, y); },
      [&](int c0, int f0, int c1, int f1) {
        const Celda &a = s.en(c0, f0), &b = s.en(c1, f1);
        const bool aguaA = a.suelo < 0 && !a.tablas, aguaB = b.suelo < 0 && !b.tablas;
        return aguaA != aguaB || !a.playa.empty() || !b.playa.empty();
      });
}

// A repeated block: two top-left cells within one view whose 2 x 2 blocks lay the same tiles.
struct Repeticion {
  int c0 = -1, f0 = -1, c1 = -1, f1 = -1;
};

Repeticion bloqueRepetido(const Suelos& s) {
  auto clave = [&](int c, int f) {
    const Celda* k[4] = {&s.en(c, f), &s.en(c + 1, f), &s.en(c, f + 1), &s.en(c + 1, f + 1)};
    uint64_t h = 1469598103934665603ull;
    for (const Celda* x : k) {
      h = (h ^ uint64_t(x->cut.sx * 7919 + x->cut.sy)) * 1099511628211ull;
      for (const auto& q : x->cuartos)
        h = (h ^ uint64_t(q.cuarto * 17 + q.cut.sx * 7 + q.cut.sy * 100003)) * 1099511628211ull;
    }
    return h;
  };
  auto igual = [&](int c0, int f0, int c1, int f1) {
    for (int d = 0; d < 4; ++d)
      if (!(s.en(c0 + d % 2, f0 + d / 2) == s.en(c1 + d % 2, f1 + d / 2))) return false;
    return true;
  };
  std::map<uint64_t, std::vector<std::pair<int, int>>> vistos;
  for (int f = 0; f + 1 < s.filas; ++f)
    for (int c = 0; c + 1 < s.columnas; ++c) {
      // Water and planks lay no ground tile: the water is one moving picture, not tiles.
      if (s.en(c, f).suelo < 0 || s.en(c + 1, f).suelo < 0 || s.en(c, f + 1).suelo < 0 ||
          s.en(c + 1, f + 1).suelo < 0)
        continue;
      auto& lista = vistos[clave(c, f)];
      for (auto [c0, f0] : lista)
        if (std::abs(c - c0) < kVistaColumnas && f - f0 < kVistaFilas && igual(c0, f0, c, f))
          return {c0, f0, c, f};
      lista.push_back({c, f});
    }
  return {};
}

// Grounds laid as a small layout would be: straight borders between three grounds, a corner
// of a fourth, and a long plain field.
const char* kPrueba = R"(room rm_prueba
size 24 12
edges 0 23 0 11
terrain
........................
........................
.....,,,,,,,,,,.........
.....,,,,,,,,,,.........
.....,,,,,,,,,,.........
.....::::::::::++++++...
.....::::::::::++++++...
.....::::::::::++++++...
..........****..........
..........****..........
^^^^^^^^^^^^^^^^^^^^^^^^
^^^^^^^^^^^^^^^^^^^^^^^^
objects
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
)";

TEST(Suelos, ATestLayoutBordersWanderAndItsBlocksDoNotRepeat) {
  auto m = game::leerMapa(kPrueba);
  ASSERT_TRUE(m);
  const Suelos s = construir(*m, 8);
  // Every pair of neighbouring different grounds got a transition on the lower side.
  for (int f = 0; f < s.filas; ++f)
    for (int c = 0; c + 1 < s.columnas; ++c) {
      const char a = m->terrenoEn(c, f), b = m->terrenoEn(c + 1, f);
      if (a == b) continue;
      const Celda& bajo = art::terrainRank(a) < art::terrainRank(b) ? s.en(c, f) : s.en(c + 1, f);
      EXPECT_FALSE(bajo.cuartos.empty()) << "cells " << c << "," << f << " and " << c + 1;
    }
  Tramo t = tramoRectoMasLargo(s);
  EXPECT_LE(t.largo, 2 * kT) << "at " << t.x << "," << t.y;
  EXPECT_GT(t.largo, 0) << "where three grounds meet a border may follow an edge a little way";
  Repeticion r = bloqueRepetido(s);
  EXPECT_EQ(r.c0, -1) << r.c0 << "," << r.f0 << " and " << r.c1 << "," << r.f1;
}

// The checks themselves catch what they are for: without the transitions the borders are
// straight; with one variant everywhere the blocks repeat.
TEST(Suelos, TheScansFindStraightBordersAndRepeatedBlocks) {
  auto m = game::leerMapa(kPrueba);
  ASSERT_TRUE(m);
  const Suelos s = construir(*m, 8);
  Suelos sinTransiciones = s;
  for (Celda& k : sinTransiciones.celdas) k.cuartos.clear();
  EXPECT_EQ(tramoRectoMasLargo(sinTransiciones).largo, 24 * kT) << "the rock's edge, wall to wall";
  Suelos llano = sinTransiciones;
  for (Celda& k : llano.celdas) k.cut.sx = 0;
  Repeticion r = bloqueRepetido(llano);
  EXPECT_EQ(r.c0, 0);
  EXPECT_EQ(r.f0, 0);
  EXPECT_EQ(r.c1, 1) << "the very next block of the plain grass";
}

// The layouts will change: every pair of grounds, in the common look and in rooms of looks of
// their own, meets along long straight borders across and down and at a crossing, and no border
// follows the cells' edges for more than two cells.
TEST(Suelos, EveryPairOfGroundsMeetsWithoutAStraightBorder) {
  constexpr const char* kSuelos = ".,:*%+_\"^";
  const int rooms[] = {83, 35, 14, 54, 87, 95, 164};  // common, desert, snow, jungle, underground
  for (int room : rooms)
    for (int i = 0; kSuelos[i]; ++i)
      for (int j = i + 1; kSuelos[j]; ++j) {
        const char a = kSuelos[i], b = kSuelos[j];
        std::string texto = "room rm_par\nsize 16 10\nedges 0 15 0 9\nterrain\n";
        for (int f = 0; f < 10; ++f) {
          for (int c = 0; c < 16; ++c) texto += (c < 8) != (f < 5) ? a : b;
          texto += "\n";
        }
        texto += "objects\n";
        for (int f = 0; f < 10; ++f) texto += std::string(16, '.') + "\n";
        auto m = game::leerMapa(texto);
        ASSERT_TRUE(m);
        Tramo t = tramoRectoMasLargo(construir(*m, room));
        EXPECT_LE(t.largo, kT / 2) << "'" << a << "' and '" << b << "' in room " << room << ": "
                                   << t.largo << " px from " << t.x << "," << t.y;
      }
}

TEST(Suelos, EveryMapRoomsBordersAndShoresWanderAndItsBlocksDoNotRepeat) {
  int rooms = 0;
  for (int i = data::kPrimerRoomDeMapa; i <= data::kTotalRooms; ++i) {
    auto m = game::mapaDeRoom(data::roomName(i));
    if (!m) continue;
    ++rooms;
    const Suelos s = construir(*m, i);
    Tramo t = tramoRectoMasLargo(s);
    EXPECT_LE(t.largo, 2 * kT) << data::roomName(i) << ": a straight border of " << t.largo
                               << " px from " << t.x << "," << t.y
                               << (t.vertical ? " down" : " across");
    Tramo o = orillaRectaMasLarga(s);
    EXPECT_LE(o.largo, 2 * kT) << data::roomName(i) << ": a straight shore of " << o.largo
                               << " px from " << o.x << "," << o.y
                               << (o.vertical ? " down" : " across");
    Repeticion r = bloqueRepetido(s);
    EXPECT_EQ(r.c0, -1) << data::roomName(i) << ": the blocks at cells " << r.c0 << "," << r.f0
                        << " and " << r.c1 << "," << r.f1 << " are the same";
  }
  EXPECT_EQ(rooms, data::kTotalRooms - data::kPrimerRoomDeMapa + 1);
}

// Shores as layouts draw them: a lake with a bay and a cape, a pond, a channel a cell wide, a
// lone pool, a bridge, and water met by snow, mud and rock.
const char* kOrillas = R"(room rm_orillas
size 24 14
edges 0 23 0 13
terrain
........................
..~~~~~~~~......***.....
..~~~~~~~~~~....*~~*....
..~~~~~~~~~~....*~~*....
..~~~..~~~~~....****....
..~~~...~~~~............
..~~~~~~~~~~..~.........
.....~~~~~......%%%%%...
..........~.....%~~~%...
...........~....%%%%%...
..~~~~~~~=~~~~~~~~~~~...
..~~~~~~~=~~~~~~~~~~~...
.........=...^^^^^^^^...
.............^^^^^^^^...
objects
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
........................
)";

TEST(Suelos, ShoresWanderOverTheWaterAndRoundTheirCorners) {
  auto m = game::leerMapa(kOrillas);
  ASSERT_TRUE(m);
  for (int room : {8, 35, 64}) {
    SCOPED_TRACE(room);
    const Suelos s = construir(*m, room);
    Tramo t = orillaRectaMasLarga(s);
    EXPECT_LE(t.largo, kT / 2) << t.largo << " px from " << t.x << "," << t.y
                               << (t.vertical ? " down" : " across");
    // The water stays water: every cell keeps its kind, a beach covers no cell whole, and the
    // middle of every water cell shows water.
    for (int f = 0; f < s.filas; ++f)
      for (int c = 0; c < s.columnas; ++c) {
        const char terreno = m->terrenoEn(c, f);
        EXPECT_EQ(s.en(c, f).suelo >= 0, terreno != '~' && terreno != '=') << c << "," << f;
        if (terreno == '~') {
          EXPECT_EQ(s.tierra(c * kT + 16, f * kT + 16), 0) << c << "," << f;
        } else {
          EXPECT_TRUE(s.en(c, f).playa.empty()) << c << "," << f;
        }
      }
    // The corners are round: in a bay the beach fills the land's inner corner, round a cape it
    // curves past the water cell's corner. The island in the lake has a bay at water cell 7,4
    // (land west and south of it) and a cape at its north-west, cell 5,4.
    EXPECT_EQ(s.tierra(7 * kT + 9, 5 * kT - 9), 1) << "the bay's corner is filled";
    EXPECT_EQ(s.tierra(5 * kT - 7, 4 * kT - 7), 0) << "the cape's corner is rounded off";
    EXPECT_EQ(s.tierra(5 * kT - 2, 4 * kT - 2), 1) << "yet close to the cape is beach";
  }
  // Without the beach over the water the shore follows the cells' edges: the lake's south
  // shore below the bridge runs straight across from the west wall to the rock.
  Suelos sinPlaya = construir(*m, 8);
  for (Celda& k : sinPlaya.celdas) k.playa.clear();
  EXPECT_GE(orillaRectaMasLarga(sinPlaya).largo, 7 * kT);
}

// The spills only draw: they lie on water cells in the upper water mark's layer, so every land
// check reading the ground, coast and floor layers sees the cells as before; and their waves are
// fixed per world cell, the same at every build and different from room to room.
TEST(Suelos, ShoreSpillsOnlyDrawAndDependOnTheWorldCell) {
  auto m = game::leerMapa(kOrillas);
  ASSERT_TRUE(m);
  const int playa = harness::bancoPintado().number("spr_orilla");
  auto cortes = [&](int room) {
    std::vector<std::tuple<double, double, int, int, int, int>> out;
    for (const rt::TileLayerDef& capa : construirDef(*m, room).tileLayers)
      for (const rt::Tile& t : capa.tiles) {
        if (t.picture != playa) continue;
        EXPECT_EQ(capa.depth, game::kCapaMarcaAgua);
        EXPECT_EQ(m->terrenoEn(int(t.x) / kT, int(t.y) / kT), '~') << t.x << "," << t.y;
        out.emplace_back(t.x, t.y, t.sx, t.sy, t.w, t.h);
      }
    return out;
  };
  const auto a = cortes(8);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, cortes(8));
  EXPECT_NE(a, cortes(9));
  const rt::RoomDef def = construirDef(*m, 8);
  for (const rt::TileLayerDef& capa : def.tileLayers)
    if (capa.depth != game::kCapaMarcaAgua) {
      for (const rt::Tile& t : capa.tiles)
        EXPECT_NE(m->terrenoEn(int(t.x) / kT, int(t.y) / kT), '~') << capa.depth;
    }
}

// --- review pictures -----------------------------------------------------------------------

// The 640 x 304 view of a room where its layout holds most of the ground `suelo` (or of any
// border, for 0), drawn as the game draws it.
struct Toma {
  int room;
  char suelo;
  const char* nombre;
};

TEST(SuelosReview, ViewsOfEveryRegionAndEveryUndergroundFloor) {
  const Toma tomas[] = {
      {35, ':', "suelo_desierto.png"},
      {14, '*', "suelo_nevero.png"},
      {64, '%', "suelo_pantano.png"},
      {54, ',', "suelo_selva.png"},
      {83, '+', "suelo_ringville.png"},
      {87, '"', "suelo_mina_hierro_1.png"},
      {88, '"', "suelo_mina_oro.png"},
      {89, '"', "suelo_mina_plata_1.png"},
      {90, '"', "suelo_mina_plata_2.png"},
      {91, '"', "suelo_mina_hierro_2.png"},
      {92, '_', "suelo_zaa_cik.png"},
      {93, '_', "suelo_wurl.png"},
      {95, '_', "suelo_zerok.png"},
      {163, '+', "suelo_templo_legionario.png"},
      {164, '+', "suelo_templo_imperial.png"},
  };
  harness::Scenario s;
  for (const Toma& t : tomas) {
    SCOPED_TRACE(t.nombre);
    auto m = game::mapaDeRoom(data::roomName(t.room));
    ASSERT_TRUE(m);
    // The 20 x 10 window with most of the ground, and a border of another one in it.
    int mejor = -1, bc = 0, bf = 0;
    for (int f = 0; f + 10 <= std::min(m->filas, 75); f += 2)
      for (int c = 0; c + 20 <= m->columnas; c += 2) {
        int n = 0, otros = 0;
        for (int y = f; y < f + 10; ++y)
          for (int x = c; x < c + 20; ++x) {
            n += m->terrenoEn(x, y) == t.suelo;
            otros += m->terrenoEn(x, y) != t.suelo && m->terrenoEn(x, y) != '~';
          }
        const int valor = n + std::min(otros, 40) * 2;
        if (n >= 100 && valor > mejor) mejor = valor, bc = c, bf = f;
      }
    ASSERT_GE(mejor, 0) << "no view of '" << t.suelo << "'";
    s.run("goto " + std::to_string(t.room) + "\nframes 2");
    EXPECT_TRUE(platform::savePng(s.renderRegion(bc * kT, bf * kT, 640, 304),
                                  ::testing::TempDir() + t.nombre));
  }
}

// A layout as the room build lays it, every layer drawn in turn at twice its size.
void dibujarDeCerca(const char* texto, int room, const std::string& nombre) {
  auto m = game::leerMapa(texto);
  ASSERT_TRUE(m);
  rt::RoomDef def = construirDef(*m, room);
  std::sort(def.tileLayers.begin(), def.tileLayers.end(),
            [](const rt::TileLayerDef& a, const rt::TileLayerDef& b) { return a.depth > b.depth; });
  rt::Image mapa(m->columnas * kT, m->filas * kT, 0xFF17305E);
  for (const rt::TileLayerDef& capa : def.tileLayers)
    for (const rt::Tile& t : capa.tiles)
      if (t.picture >= 0)
        harness::blit(mapa, harness::bancoPintado().get(t.picture)->frames[0], t.sx, t.sy, t.w, t.h,
                      int(t.x), int(t.y));
  rt::Image doble(mapa.w * 2, mapa.h * 2);
  harness::blit(doble, mapa, 0, 0, mapa.w, mapa.h, 0, 0, 2);
  EXPECT_TRUE(platform::savePng(doble, ::testing::TempDir() + nombre));
}

// Each pair of the test layout's grounds meeting (in a jungle room, whose forest floor is the
// undergrowth), and the shores layout, for a close look at the borders.
TEST(SuelosReview, TheTestLayoutsUpClose) {
  dibujarDeCerca(kPrueba, 60, "suelo_bordes.png");
  dibujarDeCerca(kOrillas, 8, "suelo_orillas.png");
}

}  // namespace
