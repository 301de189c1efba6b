// The outdoor world's 12 x 12 grid of maps, the number shown for every map and the region
// name of every room. The grid is the one layout of the outdoor world: edge exits, the pause
// screen's world map and the simulated players' spawn factors all follow its cells.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace data {

constexpr int kGridSize = 12;
using WorldGrid = std::array<std::array<int, kGridSize>, kGridSize>;

// Room index of the outdoor map in each cell: rows north to south, columns west to east.
// The ocean maps 98 to 162 fill the sea cells in reading order.
inline constexpr WorldGrid matRoomsIndx = {{
    {98, 99, 100, 101, 102, 103, 104, 21, 16, 13, 12, 11},
    {105, 106, 107, 108, 109, 24, 23, 22, 19, 14, 9, 10},
    {110, 111, 112, 31, 30, 25, 26, 28, 20, 15, 8, 113},
    {114, 115, 116, 117, 118, 119, 27, 29, 18, 17, 120, 121},
    {122, 80, 123, 124, 125, 32, 126, 127, 128, 39, 40, 43},
    {78, 79, 81, 82, 129, 34, 48, 130, 131, 42, 41, 44},
    {76, 77, 85, 86, 132, 35, 36, 133, 134, 51, 49, 45},
    {75, 74, 73, 72, 135, 136, 137, 138, 33, 50, 47, 46},
    {71, 70, 68, 65, 139, 60, 84, 52, 140, 37, 38, 141},
    {142, 69, 67, 64, 62, 59, 83, 53, 143, 144, 145, 146},
    {147, 148, 66, 63, 61, 58, 57, 54, 149, 150, 151, 152},
    {153, 154, 155, 156, 157, 158, 56, 55, 159, 160, 161, 162},
}};

// Map number of each cell: 1 in the north-west corner, 12 in the north-east, 144 in the
// south-east.
inline constexpr WorldGrid matRoomsNro = [] {
  WorldGrid g{};
  for (int f = 0; f < kGridSize; ++f)
    for (int c = 0; c < kGridSize; ++c) g[f][c] = kGridSize * f + c + 1;
  return g;
}();

// The mines, dungeons and temples have no cell; their numbers follow the order of descent
// (the upper Wurl level 94 comes before 93, the level below it).
struct NumeroSubterraneo {
  int room, nro;
};
inline constexpr std::array<NumeroSubterraneo, 13> kNumerosSubterraneos = {{
    {87, 145}, {88, 146}, {89, 147}, {90, 148}, {91, 149}, {92, 150}, {93, 152},
    {94, 151}, {95, 153}, {96, 154}, {97, 155}, {163, 156}, {164, 157},
}};

// Region names by runs of room indices, in index order; any index outside them is ocean.
struct Region {
  int desde, hasta;
  const char* nombre;
};
inline constexpr const char* kOceano = "Océano";
inline constexpr Region kRegiones[] = {
    {8, 14, "Bosques Helados"},
    {15, 15, "Bosques Maduros"},
    {16, 16, "Bosques Helados"},
    {17, 20, "Bosques Maduros"},
    {21, 21, "Bosques Helados"},
    {22, 27, "Bosques Maduros"},
    {28, 28, "Greage"},
    {29, 29, "Puerto Greage"},
    {30, 30, "Islas Espejismo"},
    {31, 31, "Islas Espejismo (Minas Hierro)"},
    {32, 32, "Entrada Dungeon Zaá Cik'"},
    {33, 33, "Entrada Dungeon Zerök"},
    {34, 34, "Desierto (Minas Oro)"},
    {35, 35, "Desierto"},
    {36, 36, "Desierto (Demonio Legión Oscura)"},
    {37, 38, "Islas Cálidas"},
    {39, 39, "Bosques Místicos"},
    {40, 40, "Bosques Místicos (Minas Plata)"},
    {41, 47, "Bosques Místicos"},
    {48, 48, "Desierto"},
    {49, 49, "Lotch"},
    {50, 50, "Bosques Místicos"},
    {51, 51, "Puerto Lotch"},
    {52, 54, "Gran Selva Húmeda"},
    {55, 55, "Gran Selva Húmeda (Minas Hierro)"},
    {56, 70, "Gran Selva Húmeda"},
    {71, 71, "Entrada Dungeon Wurl"},
    {72, 77, "Gran Selva Húmeda"},
    {78, 79, "Bosques de Bruma"},
    {80, 80, "Bosques de Bruma (Minas Plata)"},
    {81, 82, "Bosques de Bruma"},
    {83, 83, "Ringville"},
    {84, 84, "Puerto Ringville"},
    {85, 85, "Duhmundorth (Rey Armada Imperial)"},
    {86, 86, "Bosques de Bruma"},
    {87, 87, "Minas de Hierro"},
    {88, 88, "Minas de Oro"},
    {89, 90, "Minas de Plata"},
    {91, 91, "Minas de Hierro"},
    {92, 92, "Dungeon Zaá Cik'"},
    {93, 94, "Dungeon Wurl"},
    {95, 97, "Dungeon Zerök"},
    {98, 162, "Océano"},
    {163, 163, "Templo Legionario"},
    {164, 164, "Templo Imperial"},
};

// The region name of a room index; "Océano" for any index not named.
constexpr const char* nombreRegion(int indiceRoom) {
  for (const Region& r : kRegiones)
    if (indiceRoom >= r.desde && indiceRoom <= r.hasta) return r.nombre;
  return kOceano;
}

// The grid cell of an outdoor map; false for the underground and front-end rooms.
bool celdaDeRoom(int indiceRoom, int& fila, int& columna);

// The map number of an underground room, -1 for any other room.
int numeroSubterraneo(int indiceRoom);

// "Ringville - M. 115": the region name of indiceRoom and a map number. Underground rooms use
// their own number; otherwise the given cell's number, or with (-1, -1) that of roomActual's
// cell (the room in play; -1 for none).
std::string obtenerNombreMapa(int indiceRoom, int filaMapa, int columnaMapa, int roomActual);

// The room index of the cell with that outdoor map number (rounded down), -1 outside 1..144.
int obtenerRoomIndex(double nroMapa);
int obtenerRoomIndex(std::string_view nroMapa);

}  // namespace data
