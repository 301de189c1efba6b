#include "world/map_loader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "art/props.h"
#include "art/terrain.h"
#include "data/kind_numbers.h"
#include "data/maps_embedded.h"
#include "data/room_table.h"
#include "data/suelos.h"
#include "data/world_grid.h"
#include "map/capas.h"
#include "map/casas.h"
#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/room.h"
#include "runtime/sprites.h"

namespace game {

namespace {

// Nothing of a map is laid from this height down: the on-screen keys' strip shows there.
constexpr int kFilaFinal = 2400 / 32;
constexpr std::string_view kTerrenos = "~.,:*%+_\"^=";
constexpr std::string_view kObjetos = ".#TW!Ppchjfm";

// The region props of the object rows: each shows its picture on its cell over a wall.
int kindDeProp(char o) {
  switch (o) {
    case 'c': return kinds::cacto;
    case 'h': return kinds::huesos;
    case 'j': return kinds::juncos;
    case 'f': return kinds::arbusto_helado;
    case 'm': return kinds::maleza;
    default: return -1;
  }
}

bool esAgua(char t) { return t == '~' || t == '='; }  // planks lie over water

bool leerFilas(std::istringstream& in, int filas, int columnas, std::string_view validos,
               std::vector<std::string>& out, int& linea, std::string& error) {
  std::array<bool, 256> valido{};
  for (char ch : validos) valido[static_cast<unsigned char>(ch)] = true;
  std::string row;
  for (int f = 0; f < filas; ++f) {
    if (!std::getline(in, row)) return error = "faltan filas", false;
    ++linea;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (static_cast<int>(row.size()) != columnas)
      return error = "fila de largo " + std::to_string(row.size()), false;
    for (char ch : row)
      if (!valido[static_cast<unsigned char>(ch)])
        return error = std::string("carácter desconocido '") + ch + "'", false;
    out.push_back(row);
  }
  return true;
}

// Runs of equal cells along a row become one stretched instance, so a sea is a few dozen
// blockers, not thousands.
template <class Pred>
void porTramos(const MapaTexto& m, int kind, Pred esDelTipo, std::vector<rt::Placement>& out) {
  for (int f = 0; f < m.filas; ++f) {
    for (int c = 0; c < m.columnas;) {
      if (!esDelTipo(c, f)) {
        ++c;
        continue;
      }
      int desde = c;
      while (c < m.columnas && esDelTipo(c, f)) ++c;
      rt::Placement p = rt::placeAt(kind, xObstaculo(desde), yObstaculo(f));
      p.xscale = c - desde;
      out.push_back(p);
    }
  }
}

// Where a map's cells sit among the world's, so the ground's variants continue across map edges.
struct OrigenEnMundo {
  int columna, fila;
  explicit OrigenEnMundo(int room) {
    int f, c;
    if (data::celdaDeRoom(room, f, c)) {
      columna = c * 55;
      fila = f * 64;
    } else {
      columna = 1000 * room;
      fila = 0;
    }
  }
};

// Lays a cell's quarters of one sprite, those whose cuts lie side by side in it as one tile.
void ponerCuartos(const std::array<art::TileCut, 4>& cuartos, std::array<bool, 4> hay, int c, int f,
                  int dibujo, rt::TileLayerDef& capa) {
  // Two quarters go together when the second's cut lies beside the first's in the sprite.
  constexpr int kQ = art::kTransitionQuarter;
  auto juntos = [&](int a, int b, int dx, int dy) {
    return hay[size_t(a)] && hay[size_t(b)] &&
           cuartos[size_t(b)].sx == cuartos[size_t(a)].sx + dx &&
           cuartos[size_t(b)].sy == cuartos[size_t(a)].sy + dy;
  };
  auto poner = [&](int q, int w, int h) {
    capa.tiles.push_back(rt::Tile{dibujo, cuartos[size_t(q)].sx, cuartos[size_t(q)].sy, w, h,
                                  32.0 * c + kQ * (q % 2), 32.0 * f + kQ * (q / 2)});
  };
  if (juntos(0, 1, kQ, 0) && juntos(0, 2, 0, kQ) && juntos(0, 3, kQ, kQ)) return poner(0, 32, 32);
  for (int q : {0, 2})
    if (juntos(q, q + 1, kQ, 0)) {
      poner(q, 32, kQ);
      hay[size_t(q)] = hay[size_t(q) + 1] = false;
    }
  for (int q : {0, 1})
    if (juntos(q, q + 2, 0, kQ)) {
      poner(q, kQ, 32);
      hay[size_t(q)] = hay[size_t(q) + 2] = false;
    }
  for (int q = 0; q < 4; ++q)
    if (hay[size_t(q)]) poner(q, kQ, kQ);
}

// Where grounds meet, each quarter of the lower cell takes the spill of the highest ground among
// its three neighbours (the one above or below, the one beside, the one at its corner); where
// two higher grounds meet at one quarter, the lower one's edge there stays straight for less than
// half a cell. Quarters of one spill are cut together. They lie in the ground's layer, each after
// its cell's ground tile, so the layer still bakes into one picture.
// The rank of every cell's ground, with a ring of water around the map: looked up nine times
// per cell, so read once.
struct Rangos {
  int columnas;
  std::vector<signed char> r;
  explicit Rangos(const MapaTexto& m) : columnas(m.columnas + 2) {
    r.assign(size_t(columnas) * size_t(m.filas + 2), -1);
    for (int f = 0; f < m.filas; ++f)
      for (int c = 0; c < m.columnas; ++c)
        r[size_t(f + 1) * columnas + size_t(c + 1)] =
            static_cast<signed char>(art::terrainRank(m.terreno[size_t(f)][size_t(c)]));
  }
  int en(int c, int f) const { return r[size_t(f + 1) * columnas + size_t(c + 1)]; }
};

void ponerTransiciones(const MapaTexto& m, const Rangos& rangos, int c, int f, data::Suelo suelo,
                       int dibujo, rt::TileLayerDef& capa) {
  const int propio = rangos.en(c, f);
  // Most cells have no higher ground around them at all.
  bool alguno = false;
  for (int df = -1; df <= 1; ++df)
    for (int dc = -1; dc <= 1; ++dc) alguno |= rangos.en(c + dc, f + df) > propio;
  if (!alguno) return;
  std::array<art::TileCut, 4> cuartos;
  std::array<bool, 4> hay{};
  for (int q = 0; q < 4; ++q) {
    const int dc = q % 2 ? 1 : -1, df = q / 2 ? 1 : -1;
    const char vecinos[3] = {m.terrenoEn(c, f + df), m.terrenoEn(c + dc, f),
                             m.terrenoEn(c + dc, f + df)};
    const int rangoDe[3] = {rangos.en(c, f + df), rangos.en(c + dc, f), rangos.en(c + dc, f + df)};
    char alto = 0;
    int rango = propio;
    for (int i = 0; i < 3; ++i)
      if (rangoDe[i] > rango) rango = rangoDe[i], alto = vecinos[i];
    if (!alto) continue;
    const int tipo =
        art::transitionKind(vecinos[0] == alto, vecinos[1] == alto, vecinos[2] == alto);
    cuartos[size_t(q)] = art::transitionCut(art::terrainRow(alto, suelo), q, tipo);
    hay[size_t(q)] = true;
  }
  ponerCuartos(cuartos, hay, c, f, dibujo, capa);
}

// The beach of the land around a water cell spills over it: each quarter takes the spill of
// whichever of its three neighbours are land, so the water's edge wavers inside the water cell
// and rounds off at the corners. Beyond the map's border the next map goes on: no spill from
// there. The spills lie in the upper water mark's layer, whose tiles no land check reads.
void ponerOrilla(const MapaTexto& m, int c, int f, int variante, int dibujo,
                 rt::TileLayerDef& capa) {
  auto tierra = [&](int cc, int ff) {
    if (cc < 0 || ff < 0 || cc >= m.columnas || ff >= m.filas) return false;
    const char t = m.terrenoEn(cc, ff);
    return t != '~' && t != '=';
  };
  std::array<art::TileCut, 4> cuartos;
  std::array<bool, 4> hay{};
  for (int q = 0; q < 4; ++q) {
    const int dc = q % 2 ? 1 : -1, df = q / 2 ? 1 : -1;
    const int tipo =
        art::transitionKind(tierra(c, f + df), tierra(c + dc, f), tierra(c + dc, f + df));
    if (tipo < 0) continue;
    cuartos[size_t(q)] = art::shoreCut(variante, q, tipo);
    hay[size_t(q)] = true;
  }
  ponerCuartos(cuartos, hay, c, f, dibujo, capa);
}

void ponerTiles(rt::RoomDef& def, const MapaTexto& m, const rt::SpriteBank& sprites) {
  int terreno = sprites.number("spr_terreno");
  int transicion = sprites.number("spr_transicion");
  int costa = sprites.number("spr_costa");
  int puente = sprites.number("spr_puente");
  int playa = sprites.number("spr_orilla");
  rt::TileLayerDef suelo{kCapaSuelo, {}}, orilla{kCapaCosta, {}}, pisos{kCapaPisos, {}};
  // Where the shore meets the water every layer holds a tile, which tells the fishing start that
  // water is at hand; above the coast's picture the marks carry none, so the shore looks the same.
  rt::TileLayerDef marcaAlta{kCapaMarcaAgua, {}}, marcaBaja{kCapaMarcaAguaBaja, {}};
  // A cell's ground, and for about one cell in four the spills over it.
  suelo.tiles.reserve(size_t(std::max(0, m.filas)) * size_t(std::max(0, m.columnas)) * 5 / 4);
  const OrigenEnMundo mundo(def.index);
  const Rangos rangos(m);
  const data::Suelo aspecto = data::sueloDeRoom(def.index);
  std::array<int, 256> filaDe{};  // the atlas row of each ground character in this room
  for (char t : kTerrenos) filaDe[static_cast<unsigned char>(t)] = art::terrainRow(t, aspecto);
  for (int f = 0; f < m.filas && f < kFilaFinal; ++f) {
    for (int c = 0; c < m.columnas; ++c) {
      char t = m.terrenoEn(c, f);
      double x = 32.0 * c, y = 32.0 * f;
      if (t == '=') {
        // Water above and below: the planks cross it east to west; otherwise they run north.
        bool vertical = !(esAgua(m.terrenoEn(c, f - 1)) && esAgua(m.terrenoEn(c, f + 1)));
        art::TileCut cut = art::bridgeCut(vertical);
        pisos.tiles.push_back(rt::Tile{puente, cut.sx, cut.sy, 32, 32, x, y});
        continue;
      }
      if (t == '~') {
        ponerOrilla(m, c, f, art::shoreVariant(mundo.columna + c, mundo.fila + f), playa,
                    marcaAlta);
        continue;
      }
      art::TileCut cut = art::rowCut(filaDe[static_cast<unsigned char>(t)],
                                     art::terrainVariant(mundo.columna + c, mundo.fila + f));
      suelo.tiles.push_back(rt::Tile{terreno, cut.sx, cut.sy, 32, 32, x, y});
      ponerTransiciones(m, rangos, c, f, aspecto, transicion, suelo);
      // Beyond the map's border the next map goes on: no shore is drawn there.
      auto agua = [&](int cc, int ff) {
        bool fuera = cc < 0 || ff < 0 || cc >= m.columnas || ff >= m.filas;
        return !fuera && m.terrenoEn(cc, ff) == '~';
      };
      int mascara =
          agua(c, f - 1) | agua(c + 1, f) << 1 | agua(c, f + 1) << 2 | agua(c - 1, f) << 3;
      if (mascara && t != '^') {
        art::TileCut borde = art::coastCut(mascara);
        orilla.tiles.push_back(rt::Tile{costa, borde.sx, borde.sy, 32, 32, x, y});
        const rt::Tile marca{-1, 0, 0, 32, 32, x, y};
        pisos.tiles.push_back(marca);
        marcaAlta.tiles.push_back(marca);
        marcaBaja.tiles.push_back(marca);
      }
    }
  }
  def.tileLayers.clear();
  def.tileLayers.push_back(std::move(suelo));
  def.tileLayers.push_back(std::move(orilla));
  def.tileLayers.push_back(std::move(pisos));
  def.tileLayers.push_back(std::move(marcaAlta));
  def.tileLayers.push_back(std::move(marcaBaja));
  rt::BackgroundDef agua;
  agua.picture = sprites.number("spr_agua");
  def.backgrounds = {agua};
}

// The four strips along the edges, in the order west, east, south, north; each leads to the
// neighbouring cell of the world grid, or nowhere (then it becomes a wall).
void ponerBordes(rt::RoomDef& def, const MapaTexto& m, std::vector<rt::Placement>& out) {
  int fila, columna, oeste = -1, este = -1, sur = -1, norte = -1;
  if (data::celdaDeRoom(def.index, fila, columna)) {
    const auto& g = data::matRoomsIndx;
    if (columna > 0) oeste = g[fila][columna - 1];
    if (columna < data::kGridSize - 1) este = g[fila][columna + 1];
    if (fila < data::kGridSize - 1) sur = g[fila + 1][columna];
    if (fila > 0) norte = g[fila - 1][columna];
  }
  int alto = m.bordeSur - m.bordeNorte + 1, ancho = m.bordeEste - m.bordeOeste + 1;
  auto tira = [&](int c, int f, double xs, double ys, int destino) {
    rt::Placement p = rt::placeAt(kinds::telep, xObstaculo(c), yObstaculo(f));
    p.xscale = xs;
    p.yscale = ys;
    p.numbers = {{"roomTP", destino}};
    out.push_back(p);
  };
  tira(m.bordeOeste, m.bordeNorte, 1, alto, oeste);
  tira(m.bordeEste, m.bordeNorte, 1, alto, este);
  tira(m.bordeOeste, m.bordeSur, ancho, 1, sur);
  tira(m.bordeOeste, m.bordeNorte, ancho, 1, norte);
}
// Trees take the look of their ground and region; a wide tree stands on the left edge of its
// cell, so that its four blockers fill the two cells on each side of it.
void ponerArboles(const rt::RoomDef& def, const MapaTexto& m, std::vector<rt::Placement>& out) {
  std::string region = data::nombreRegion(def.index);
  for (int f = 0; f < m.filas && f < kFilaFinal; ++f) {
    for (int c = 0; c < m.columnas; ++c) {
      char o = m.objetoEn(c, f);
      if (o != 'T' && o != 'W') continue;
      int frame = art::treeFrameForTerrain(m.terrenoEn(c, f), region);
      rt::Placement p = o == 'T' ? rt::placeAt(kinds::arbol_1, xCelda(c), yCelda(f))
                                 : rt::placeAt(kinds::arbol_20, 32.0 * c, yCelda(f));
      if (o == 'W') frame = frame == 3 ? 1 : 0;
      p.setup = [frame](rt::Instance& i) { i.image_index = frame; };
      out.push_back(p);
    }
  }
}
// A house marker's cell corner is its (x, y): the houses' walls then fall on whole cells.
void ponerCasas(rt::RoomDef& def, const MapaTexto& m, const rt::SpriteBank& sprites) {
  for (const MapaCasa& c : m.casas) {
    double x = 32.0 * c.col, y = 32.0 * c.fila;
    if (c.deRoom) {
      agregarCasaDeRoom(def, x, y, c.tipoTecho, sprites);
      continue;
    }
    rt::Placement p = rt::placeAt(kinds::casa, x, y);
    p.numbers = {{"tipoTecho", c.tipoTecho}};
    p.texts = {{"tipoCasa", c.tipoCasa}};
    int techo = c.tipoTecho;
    std::string tipo = c.tipoCasa;
    p.setup = [techo, tipo](rt::Instance& marcador) { crearCasa(marcador, techo, tipo); };
    def.instances.push_back(p);
  }
}

void ponerPiezas(const MapaTexto& m, const rt::KindRegistry& kinds,
                 std::vector<rt::Placement>& out) {
  for (const MapaPieza& pieza : m.piezas) {
    const rt::KindInfo* k = kinds.find(pieza.kind);
    if (!k) continue;
    rt::Placement p = rt::placeAt(k->number, pieza.x, pieza.y);
    for (const auto& [campo, valor] : pieza.valores) {
      char* fin = nullptr;
      double v = std::strtod(valor.c_str(), &fin);
      if (!valor.empty() && fin && *fin == '\0')
        p.numbers.emplace_back(campo, v);
      else
        p.texts.emplace_back(campo, valor);
    }
    out.push_back(p);
  }
}
}  // namespace

std::optional<MapaTexto> leerMapa(std::string_view texto, std::string* errorOut) {
  MapaTexto m;
  std::istringstream in{std::string(texto)};
  std::string line, error;
  int linea = 0;
  auto falla = [&](const std::string& e) -> std::optional<MapaTexto> {
    if (errorOut) *errorOut = "línea " + std::to_string(linea) + ": " + e;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++linea;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string cmd;
    w >> cmd;
    if (cmd == "room") {
      w >> m.nombre;
    } else if (cmd == "size") {
      if (!(w >> m.columnas >> m.filas) || m.columnas < 1 || m.filas < 1 || m.columnas > 400 ||
          m.filas > 400)
        return falla("tamaño inválido");
    } else if (cmd == "edges") {
      if (!(w >> m.bordeOeste >> m.bordeEste >> m.bordeNorte >> m.bordeSur))
        return falla("bordes inválidos");
    } else if (cmd == "terrain" || cmd == "objects") {
      if (m.columnas < 1) return falla("falta size");
      bool esTerreno = cmd == "terrain";
      if (!leerFilas(in, m.filas, m.columnas, esTerreno ? kTerrenos : kObjetos,
                     esTerreno ? m.terreno : m.objetos, linea, error))
        return falla(error);
    } else if (cmd == "tp") {
      MapaTeleport t;
      if (!(w >> t.col >> t.fila >> t.roomTP >> t.xTP >> t.yTP >> t.nivelRequerido))
        return falla("teleport inválido");
      m.teleports.push_back(t);
    } else if (cmd == "house" || cmd == "building") {
      MapaCasa c;
      c.deRoom = cmd == "building";
      if (!(w >> c.col >> c.fila >> c.tipoTecho) || c.tipoTecho < 1 || c.tipoTecho > 4 ||
          (!c.deRoom && !(w >> c.tipoCasa)))
        return falla("casa inválida");
      m.casas.push_back(c);
    } else if (cmd == "place") {
      MapaPieza p;
      if (!(w >> p.kind >> p.x >> p.y)) return falla("pieza inválida");
      std::string par;
      while (w >> par) {
        size_t igual = par.find('=');
        if (igual == std::string::npos || igual == 0) return falla("valor inválido: " + par);
        p.valores.emplace_back(par.substr(0, igual), par.substr(igual + 1));
      }
      m.piezas.push_back(p);
    } else if (cmd == "nook") {
      // A dead end the layout keeps on purpose: only the layout's checks read it.
      int c, f;
      if (!(w >> c >> f)) return falla("rincón inválido");
    } else if (cmd == "vein") {
      MapaVeta v;
      if (!(w >> v.col >> v.fila >> v.tipo >> v.indice)) return falla("veta inválida");
      m.vetas.push_back(v);
    } else {
      return falla("orden desconocida: " + cmd);
    }
  }
  if (m.terreno.empty() || m.objetos.empty()) return falla("faltan las capas");
  auto dentro = [&](int v, int n) { return v >= 0 && v < n; };
  if (!dentro(m.bordeOeste, m.columnas) || !dentro(m.bordeEste, m.columnas) ||
      !dentro(m.bordeNorte, m.filas) || !dentro(m.bordeSur, m.filas) ||
      m.bordeOeste >= m.bordeEste || m.bordeNorte >= m.bordeSur)
    return falla("bordes fuera del mapa");
  return m;
}

void construirRoom(rt::RoomDef& def, const MapaTexto& m, const rt::SpriteBank& sprites,
                   const rt::KindRegistry* kinds) {
  def.width = 32 * m.columnas;
  def.height = 32 * m.filas;
  ponerTiles(def, m, sprites);
  std::vector<rt::Placement>& out = def.instances;
  ponerBordes(def, m, out);
  porTramos(
      m, kinds::bloqueo,
      [&](int c, int f) { return m.objetoEn(c, f) == '#' || kindDeProp(m.objetoEn(c, f)) >= 0; },
      out);
  porTramos(
      m, kinds::bloqueo_agua, [&](int c, int f) { return m.terrenoEn(c, f) == '~'; }, out);
  porTramos(
      m, kinds::bloqueo_tierra,
      [&](int c, int f) {
        char t = m.terrenoEn(c, f);
        if (esAgua(t)) return false;
        return m.terrenoEn(c, f - 1) == '~' || m.terrenoEn(c + 1, f) == '~' ||
               m.terrenoEn(c, f + 1) == '~' || m.terrenoEn(c - 1, f) == '~';
      },
      out);
  for (int f = 0; f < m.filas; ++f) {
    for (int c = 0; c < m.columnas; ++c) {
      char o = m.objetoEn(c, f);
      int kind = o == '!'   ? kinds::tile_invalido
                 : o == 'P' ? kinds::bloqueo_polo_entrada
                 : o == 'p' ? kinds::bloqueo_polo_salida
                            : -1;
      if (kind >= 0) out.push_back(rt::placeAt(kind, xObstaculo(c), yObstaculo(f)));
      if (int prop = kindDeProp(o); prop >= 0 && f < kFilaFinal)
        out.push_back(rt::placeAt(prop, xCelda(c), yCelda(f)));
    }
  }
  ponerArboles(def, m, out);
  for (const MapaVeta& v : m.vetas) {
    rt::Placement p = rt::placeAt(kinds::minas, xCelda(v.col), yCelda(v.fila));
    p.texts = {{"tipo", v.tipo}};
    p.numbers = {{"indice", v.indice}};
    out.push_back(p);
  }
  // Every tile is laid hidden, doors as much as traps: a pass through one shows no arrival.
  for (const MapaTeleport& t : m.teleports) {
    rt::Placement p = rt::placeAt(kinds::tp, xObstaculo(t.col), yObstaculo(t.fila));
    p.numbers = {{"roomTP", t.roomTP},
                 {"xTP", t.xTP},
                 {"yTP", t.yTP},
                 {"nivelRequerido", t.nivelRequerido},
                 {"visible", 0}};
    out.push_back(p);
  }
  ponerCasas(def, m, sprites);
  if (kinds) ponerPiezas(m, *kinds, out);
}

std::optional<MapaTexto> mapaDeRoom(std::string_view nombreRoom) {
  std::string_view texto = data::textoDeMapa(nombreRoom);
  if (texto.empty()) return std::nullopt;
  return leerMapa(texto);
}

}  // namespace game
