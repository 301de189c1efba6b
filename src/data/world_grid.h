// The outdoor world's 12 x 12 grid of maps, the number shown for every map and the region
// name of every room. The grid is the one layout of the outdoor world: edge exits, the pause
// screen's world map and the simulated players' spawn factors all follow its cells.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/room_filas.h"

namespace data {

constexpr int kGridSize = 12;
using WorldGrid = std::array<std::array<int, kGridSize>, kGridSize>;

// Room index of the outdoor map in each cell: rows north to south, columns west to east,
// from the cells of the room table. The ocean maps 98 to 162 fill the sea cells in reading
// order.
inline constexpr WorldGrid matRoomsIndx = [] {
  WorldGrid g{};
  for (const FilaRoom& f : kFilasRoom)
    if (f.fila >= 0) g[size_t(f.fila)][size_t(f.columna)] = f.indice;
  return g;
}();

// Map number of each cell: 1 in the north-west corner, 12 in the north-east, 144 in the
// south-east.
inline constexpr WorldGrid matRoomsNro = [] {
  WorldGrid g{};
  for (int f = 0; f < kGridSize; ++f)
    for (int c = 0; c < kGridSize; ++c) g[f][c] = kGridSize * f + c + 1;
  return g;
}();

inline constexpr const char* kOceano = "Océano";

// The region name of a room index; "Océano" outside the table.
constexpr const char* nombreRegion(int indiceRoom) {
  if (indiceRoom < 0 || indiceRoom >= kRoomCount) return kOceano;
  return kFilasRoom[size_t(indiceRoom)].region;
}

// The grid cell of an outdoor map; false for the underground and front-end rooms.
bool celdaDeRoom(int indiceRoom, int& fila, int& columna);

// The map number of an underground room (they have no cell; their numbers follow the order
// of descent), -1 for any other room.
int numeroSubterraneo(int indiceRoom);

// "Ringville - M. 115": the region name of indiceRoom and a map number. Underground rooms use
// their own number; otherwise the given cell's number, or with (-1, -1) that of roomActual's
// cell (the room in play; -1 for none).
std::string obtenerNombreMapa(int indiceRoom, int filaMapa, int columnaMapa, int roomActual);

// The room index of the cell with that outdoor map number (rounded down), -1 outside 1..144.
int obtenerRoomIndex(double nroMapa);
int obtenerRoomIndex(std::string_view nroMapa);

}  // namespace data
