// The room table's invariants; room-facts.tsv pins every row. The grid holds each outdoor room
// once, the shown map number of a cell is the cell's own, every map room has a distinct name
// number, and the underground rooms have their own numbers and no cell.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/room_filas.h"
#include "data/room_table.h"
#include "data/world_grid.h"

namespace {

TEST(RoomTable, EveryCellHoldsOneRoomThatNamesTheCell) {
  // Rooms already met in the grid; insert reports false in its second member when a room comes up
  // again.
  std::set<int> vistos;
  for (int f = 0; f < data::kGridSize; ++f)
    for (int c = 0; c < data::kGridSize; ++c) {
      const data::FilaRoom* r = data::filaRoom(data::matRoomsIndx[f][c]);
      // The row is read just below, so a missing one has to end the test here.
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->fila, f);
      EXPECT_EQ(r->columna, c);
      EXPECT_EQ(r->nroMapa, data::matRoomsNro[f][c]);
      EXPECT_FALSE(r->subterraneo);
      EXPECT_TRUE(vistos.insert(r->indice).second) << "room " << r->indice << " twice";
    }
  // The loop above found a different room in each cell. An equal count of rows with a cell
  // therefore means that no further row claims one.
  int conCelda = 0;
  for (const data::FilaRoom& r : data::kFilasRoom) conCelda += r.fila >= 0;
  EXPECT_EQ(conCelda, data::kGridSize * data::kGridSize);
}

TEST(RoomTable, NamesAndNumbersGoBothWays) {
  std::set<int> numeros;
  for (const data::FilaRoom& r : data::kFilasRoom) {
    SCOPED_TRACE(r.nombre);
    // The rooms before kPrimerRoomDeMapa are the screens outside the map. They carry -1 for
    // number, music and spawn, so the checks of names and numbers further down don't apply to
    // them.
    const bool frontEnd = r.indice < data::kPrimerRoomDeMapa;
    EXPECT_EQ(data::isFrontEndRoom(r.indice), frontEnd);
    if (frontEnd) {
      EXPECT_EQ(r.numero, -1);
      EXPECT_EQ(r.musica, -1);
      EXPECT_EQ(r.spawn, -1);
      continue;
    }
    // A room numbered 12 must be called rm_12, and looking up 12 must lead back to the same index.
    EXPECT_EQ(std::string(r.nombre), "rm_" + std::to_string(r.numero));
    EXPECT_EQ(data::roomIndexOfNumber(r.numero), r.indice);
    EXPECT_TRUE(numeros.insert(r.numero).second);
    EXPECT_GE(r.musica, 2);
    EXPECT_LE(r.musica, 22);
  }
}

TEST(RoomTable, UndergroundRoomsHaveTheirOwnNumbersAndNoCell) {
  std::set<int> numeros;
  for (const data::FilaRoom& r : data::kFilasRoom) {
    if (!r.subterraneo) {
      // Rooms above ground answer -1, and so do the front-end screens.
      EXPECT_EQ(data::numeroSubterraneo(r.indice), -1);
      continue;
    }
    int f = -1, c = -1;
    EXPECT_FALSE(data::celdaDeRoom(r.indice, f, c)) << r.indice;
    // Underground numbers lie beyond the count of grid cells.
    EXPECT_GT(r.nroMapa, data::kGridSize * data::kGridSize) << r.indice;
    EXPECT_EQ(data::numeroSubterraneo(r.indice), r.nroMapa);
    EXPECT_TRUE(numeros.insert(r.nroMapa).second) << r.indice;
  }
  EXPECT_EQ(numeros.size(), 13u);
}

TEST(RoomTable, IndicesOutsideTheTableHaveNoRow) {
  // One below the first index, the first past the last, and one far outside.
  for (int i : {-1, data::kRoomCount, 1000}) {
    EXPECT_EQ(data::filaRoom(i), nullptr);
    EXPECT_EQ(data::roomName(i), "");
    EXPECT_EQ(data::roomNumber(i), -1);
    EXPECT_FALSE(data::isFrontEndRoom(i));
    EXPECT_FALSE(data::isUndergroundRoom(i));
    EXPECT_STREQ(data::nombreRegion(i), data::kOceano);
  }
  // The -1 matters: front-end rows store it as their number, so a bare search for an equal number
  // would return one of those screens.
  for (int n : {-1, 0, 1, 2, 160, 1000}) EXPECT_EQ(data::roomIndexOfNumber(n), -1) << n;
}

}  // namespace
