// Reading a map layout (src/data/maps/FORMAT.md) and building its room from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
struct RoomDef;
class SpriteBank;
class KindRegistry;
}  // namespace rt

namespace game {

struct MapaTeleport {
  int col = 0, fila = 0;
  int roomTP = -1;
  double xTP = 0, yTP = 0;
  int nivelRequerido = 0;
};

struct MapaVeta {
  int col = 0, fila = 0;
  std::string tipo;
  int indice = 0;
};

// A piece of the room data by its kind's name, at a pixel position, with field values.
struct MapaPieza {
  std::string kind;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, std::string>> valores;
};

// A house around the marker at the top-left corner of cell (col, fila): built by the room as
// it starts (`tipoCasa` set), or part of the layout (a stone house, no shop).
struct MapaCasa {
  int col = 0, fila = 0;
  int tipoTecho = 1;
  std::string tipoCasa;
  bool deRoom = false;
};

struct MapaTexto {
  std::string nombre;
  int columnas = 0, filas = 0;
  int bordeOeste = 0, bordeEste = 0, bordeNorte = 0, bordeSur = 0;
  std::vector<std::string> terreno;  // one string per row
  std::vector<std::string> objetos;
  std::vector<MapaTeleport> teleports;
  std::vector<MapaVeta> vetas;
  std::vector<MapaCasa> casas;
  std::vector<MapaPieza> piezas;

  // Asked a few times for every cell of every room built, so kept inline.
  char terrenoEn(int c, int f) const {  // '~' outside the map
    if (f < 0 || f >= filas || c < 0 || c >= columnas) return '~';
    return terreno[f][c];
  }
  char objetoEn(int c, int f) const {  // '.' outside the map
    if (f < 0 || f >= filas || c < 0 || c >= columnas) return '.';
    return objetos[f][c];
  }
};

// Parses a layout; nullopt with the reason (and its line) in `error` when it is malformed.
std::optional<MapaTexto> leerMapa(std::string_view texto, std::string* error = nullptr);

// The position of a character standing on cell (c, f), and of the box's top-left that
// obstacles of that cell are placed at.
inline double xCelda(int c) { return 32.0 * c + 16; }
inline double yCelda(int f) { return 32.0 * f + 16; }
inline double xObstaculo(int c) { return 32.0 * c; }
inline double yObstaculo(int f) { return 32.0 * f - 16; }

// Fills a map room from its layout: size, ground, coast and bridge tiles, the water
// background, walls, water and shore blockers, markers, the four edge teleports with their
// destinations on the world grid, the tile teleports, the houses and the placed pieces (whose
// kinds are found by name in `kinds`; without it, and for an unknown name, a piece is left
// out).
void construirRoom(rt::RoomDef& def, const MapaTexto& mapa, const rt::SpriteBank& sprites,
                   const rt::KindRegistry* kinds = nullptr);

// The layout of a room by name, parsed; nullopt when there is none or it is malformed.
std::optional<MapaTexto> mapaDeRoom(std::string_view nombreRoom);

}  // namespace game
