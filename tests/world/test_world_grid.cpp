// The world grid, the map numbers and the region names, and the two look-ups built on them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "data/world_grid.h"

namespace {

using data::matRoomsIndx;
using data::obtenerNombreMapa;
using data::obtenerRoomIndex;

// Compares sample rows, the first and last included, cell by cell. A slip in the remaining rows
// has to be caught by the tests below, which walk the whole grid.
TEST(WorldGrid, RowsAreCopiedExactly) {
  using Row = std::array<int, 12>;
  EXPECT_EQ(matRoomsIndx[0], (Row{98, 99, 100, 101, 102, 103, 104, 21, 16, 13, 12, 11}));
  EXPECT_EQ(matRoomsIndx[4], (Row{122, 80, 123, 124, 125, 32, 126, 127, 128, 39, 40, 43}));
  EXPECT_EQ(matRoomsIndx[6], (Row{76, 77, 85, 86, 132, 35, 36, 133, 134, 51, 49, 45}));
  EXPECT_EQ(matRoomsIndx[9], (Row{142, 69, 67, 64, 62, 59, 83, 53, 143, 144, 145, 146}));
  EXPECT_EQ(matRoomsIndx[11], (Row{153, 154, 155, 156, 157, 158, 56, 55, 159, 160, 161, 162}));
}

// Twelve rows of twelve give 144 cells, so 144 distinct values already mean that no room appears
// twice. The loop then checks that these are the right rooms: from 8 up, leaving out the
// underground ones.
TEST(WorldGrid, EveryOutdoorRoomStandsInExactlyOneCellAndNothingElseDoes) {
  std::map<int, int> veces;
  for (const auto& fila : matRoomsIndx)
    for (int room : fila) ++veces[room];
  EXPECT_EQ(veces.size(), 144u);
  for (int room = 0; room < data::kRoomCount; ++room) {
    bool exterior = room >= 8 && !data::isUndergroundRoom(room);
    // Asking count first keeps operator[] from adding an entry for a room that is absent.
    EXPECT_EQ(veces.count(room) ? veces[room] : 0, exterior ? 1 : 0) << room;
  }
}

// Rooms from 98 up are the sea maps. Read row by row from the top left, they must appear in
// ascending order without a gap, whatever land cells lie between them.
TEST(WorldGrid, OceanMapsFillTheSeaCellsInReadingOrder) {
  int siguiente = 98;
  for (const auto& fila : matRoomsIndx)
    for (int room : fila) {
      if (room >= 98) {
        EXPECT_EQ(room, siguiente++);
      }
    }
  // The counter stops one past the last sea map, 162, which makes 65 sea cells. Without this check
  // a grid that ended early would pass.
  EXPECT_EQ(siguiente, 163);
}

// The number is row * 12 + column + 1, so row 9, column 6 gives 108 + 6 + 1 = 115.
TEST(WorldGrid, MapNumbersCountFromTheNorthWestCorner) {
  EXPECT_EQ(data::matRoomsNro[0][0], 1);
  EXPECT_EQ(data::matRoomsNro[0][11], 12);
  EXPECT_EQ(data::matRoomsNro[1][0], 13);
  EXPECT_EQ(data::matRoomsNro[9][6], 115);
  EXPECT_EQ(data::matRoomsNro[11][11], 144);
}

// Every land map's number as the region table lists it: a cross-check of the grid's cells.
TEST(WorldGrid, LandMapsHaveTheNumbersOfTheirCells) {
  const std::map<int, int> nro = {
      {8, 35},   {9, 23},   {10, 24},  {11, 12},  {12, 11},  {13, 10},  {14, 22},  {16, 9},
      {21, 8},   {15, 34},  {17, 46},  {18, 45},  {19, 21},  {20, 33},  {22, 20},  {23, 19},
      {24, 18},  {25, 30},  {26, 31},  {27, 43},  {28, 32},  {29, 44},  {30, 29},  {31, 28},
      {32, 54},  {33, 93},  {34, 66},  {35, 78},  {48, 67},  {36, 79},  {37, 106}, {38, 107},
      {39, 58},  {41, 71},  {42, 70},  {43, 60},  {44, 72},  {45, 84},  {46, 96},  {47, 95},
      {50, 94},  {40, 59},  {49, 83},  {51, 82},  {52, 104}, {53, 116}, {54, 128}, {56, 139},
      {57, 127}, {58, 126}, {59, 114}, {60, 102}, {61, 125}, {62, 113}, {63, 124}, {64, 112},
      {65, 100}, {66, 123}, {67, 111}, {68, 99},  {69, 110}, {70, 98},  {72, 88},  {73, 87},
      {74, 86},  {75, 85},  {76, 73},  {77, 74},  {55, 140}, {71, 97},  {78, 61},  {79, 62},
      {81, 63},  {82, 64},  {86, 76},  {80, 50},  {83, 115}, {84, 103}, {85, 75}};
  // A std::map drops a repeated key silently, so the size shows that no room was entered twice in
  // the list above.
  EXPECT_EQ(nro.size(), 79u);  // 8 to 86
  for (auto [room, esperado] : nro) {
    int f = -1, c = -1;
    ASSERT_TRUE(data::celdaDeRoom(room, f, c)) << room;
    EXPECT_EQ(data::matRoomsNro[f][c], esperado) << room;
    // The look-up must also work in reverse: room to cell to number, and that number back to the
    // same room.
    EXPECT_EQ(obtenerRoomIndex(esperado), room);
  }
}

// Covers ids below the first map, underground rooms and ids past the end. On failure the output
// arguments keep what the caller had in them, so callers must test the result before using them.
TEST(WorldGrid, CellOfRoomIsFalseOffTheGrid) {
  int f = 7, c = 7;
  for (int room : {-1, 0, 2, 7, 87, 93, 97, 163, 164, 165}) {
    EXPECT_FALSE(data::celdaDeRoom(room, f, c)) << room;
  }
  EXPECT_EQ(f, 7);  // untouched
  ASSERT_TRUE(data::celdaDeRoom(21, f, c));
  EXPECT_EQ(f, 0);
  EXPECT_EQ(c, 7);
}

// Ids with no region of their own, such as 3 and 200, get the ocean name and not null, so the
// result can be used as a string directly.
TEST(WorldGridRegions, NamesOfSomeRoomsAndTheCounts) {
  struct Case {
    int room;
    const char* nombre;
  };
  std::vector<Case> cases = {{8, "Bosques Helados"},
                             {15, "Bosques Maduros"},
                             {19, "Bosques Maduros"},
                             {21, "Bosques Helados"},
                             {32, "Entrada Dungeon Zaá Cik'"},
                             {33, "Entrada Dungeon Zerök"},
                             {36, "Desierto (Demonio Legión Oscura)"},
                             {37, "Islas Cálidas"},
                             {48, "Desierto"},
                             {50, "Bosques Místicos"},
                             {55, "Gran Selva Húmeda (Minas Hierro)"},
                             {71, "Entrada Dungeon Wurl"},
                             {80, "Bosques de Bruma (Minas Plata)"},
                             {86, "Bosques de Bruma"},
                             {91, "Minas de Hierro"},
                             {94, "Dungeon Wurl"},
                             {97, "Dungeon Zerök"},
                             {98, "Océano"},
                             {162, "Océano"},
                             {163, "Templo Legionario"},
                             {164, "Templo Imperial"},
                             {3, "Océano"},
                             {200, "Océano"}};
  for (const auto& c : cases) EXPECT_STREQ(data::nombreRegion(c.room), c.nombre) << c.room;

  std::map<std::string, int> cuenta;
  // Names are counted as whole strings, so "Gran Selva Húmeda" and "Gran Selva Húmeda (Minas
  // Hierro)" are separate entries.
  for (int room = 8; room <= 164; ++room) ++cuenta[data::nombreRegion(room)];
  EXPECT_EQ(cuenta["Bosques Helados"], 9);
  EXPECT_EQ(cuenta["Bosques Maduros"], 11);
  EXPECT_EQ(cuenta["Gran Selva Húmeda"], 24);
  EXPECT_EQ(cuenta["Bosques Místicos"], 9);
  // Exactly the 65 sea maps from 98 to 162; a higher figure would mean that a land or underground
  // room had fallen through to the default name.
  EXPECT_EQ(cuenta["Océano"], 65);
  EXPECT_EQ(cuenta.size(), 33u);
}

namespace {
// The name of the room in play, asked with no cell.
std::string enRoom(int room) { return obtenerNombreMapa(room, -1, -1, room); }
}  // namespace

// With -1 for row and column the number comes from the cell of the room in play: room 83 sits at
// row 9, column 6, hence 115.
TEST(WorldGridName, CurrentRoomsCellWhenNoCellIsGiven) {
  EXPECT_EQ(enRoom(83), "Ringville - M. 115");
  EXPECT_EQ(enRoom(85), "Duhmundorth (Rey Armada Imperial) - M. 75");
  EXPECT_EQ(enRoom(19), "Bosques Maduros - M. 21");
  EXPECT_EQ(enRoom(28), "Greage - M. 32");
  EXPECT_EQ(enRoom(162), "Océano - M. 144");
}

// Underground rooms have numbers of their own above 144, tied to the room. Room 93 stays at 152
// even when cell 0, 0 is passed, which would otherwise give 1.
TEST(WorldGridName, UndergroundRoomsIgnoreTheCell) {
  struct Case {
    int room, fila, columna;
    const char* texto;
  };
  std::vector<Case> cases = {
      {93, -1, -1, "Dungeon Wurl - M. 152"},       {94, -1, -1, "Dungeon Wurl - M. 151"},
      {93, 0, 0, "Dungeon Wurl - M. 152"},         {164, 5, 5, "Templo Imperial - M. 157"},
      {163, -1, -1, "Templo Legionario - M. 156"}, {87, 11, 11, "Minas de Hierro - M. 145"}};
  // The room in play (83) must not leak into an underground name.
  for (const auto& c : cases)
    EXPECT_EQ(obtenerNombreMapa(c.room, c.fila, c.columna, 83), c.texto) << c.room;
}

// The name comes from the first argument and the number from the cell, and the two are not checked
// against each other. That is why Ringville with cell 0, 0 reads as map 1.
TEST(WorldGridName, AGivenCellGivesTheNumberWhateverRoomIsNamed) {
  EXPECT_EQ(obtenerNombreMapa(98, 0, 0, 83), "Océano - M. 1");
  EXPECT_EQ(obtenerNombreMapa(21, 0, 7, 83), "Bosques Helados - M. 8");
  EXPECT_EQ(obtenerNombreMapa(162, 11, 11, 83), "Océano - M. 144");
  EXPECT_EQ(obtenerNombreMapa(83, 0, 0, 83), "Ringville - M. 1");
}

// When the room in play has no cell, the number is taken from the cell of the room being named.
TEST(WorldGridName, OffTheGridCurrentRoomFallsBackToTheNamedRoomsCell) {
  EXPECT_EQ(obtenerNombreMapa(83, -1, -1, 90), "Ringville - M. 115");  // 90, a mine: no cell
  EXPECT_EQ(obtenerNombreMapa(83, -1, -1, -1), "Ringville - M. 115");  // no room in play
}

// Fractions are cut off, not rounded: 32.9 means map 32 and so room 28, where rounding would give
// map 33 and room 20. Text is converted to a number first and follows the same rule.
TEST(WorldGridIndex, MapNumberToRoom) {
  EXPECT_EQ(obtenerRoomIndex(115), 83);
  EXPECT_EQ(obtenerRoomIndex("115"), 83);
  EXPECT_EQ(obtenerRoomIndex(32.9), 28);
  EXPECT_EQ(obtenerRoomIndex("32.9"), 28);
  EXPECT_EQ(obtenerRoomIndex(1), 98);
  EXPECT_EQ(obtenerRoomIndex(144), 162);
  EXPECT_EQ(obtenerRoomIndex(144.99), 162);
}

// Cutting comes before the range check, so 0.99 becomes 0 and is rejected. Numbers such as 151 and
// 157 do appear in underground names, yet they have no grid cell and give -1, so a displayed
// number cannot always be turned back into a room.
TEST(WorldGridIndex, OutsideTheGridIsNoRoom) {
  for (double n : {0.0, 0.99, -3.0, 145.0, 151.0, 157.0, 1e9})
    EXPECT_EQ(obtenerRoomIndex(n), -1) << n;
  // Text that holds no number gives -1 as well, the same answer as a number off the grid.
  for (const char* t : {"", "abc", "0", "145", " "}) EXPECT_EQ(obtenerRoomIndex(t), -1) << t;
}

}  // namespace
