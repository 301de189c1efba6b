/*
 * Answers questions about a room from its row in the table. The lookups by index go through
 * filaRoom, whose range check lets each fall back to a neutral answer, while roomIndexOfNumber
 * scans the rows for a number.
 */
#include "data/room_table.h"

#include "data/room_filas.h"

namespace data {

const FilaRoom* filaRoom(int index) {
  if (index < 0 || index >= kRoomCount) return nullptr;
  return &kFilasRoom[size_t(index)];
}

std::string roomName(int index) {
  const FilaRoom* f = filaRoom(index);
  return f ? f->nombre : std::string();
}

int roomIndexOfNumber(int number) {
  // The front-end rows hold -1 as their number, so without this test a search for -1 would return
  // the first of them.
  if (number < 0) return -1;
  for (const FilaRoom& f : kFilasRoom)
    if (f.numero == number) return f.indice;
  return -1;
}

bool isFrontEndRoom(int index) {
  const FilaRoom* f = filaRoom(index);
  return f && f->numero < 0;
}

bool isUndergroundRoom(int index) {
  const FilaRoom* f = filaRoom(index);
  return f && f->subterraneo;
}

int roomNumber(int index) {
  const FilaRoom* f = filaRoom(index);
  return f ? f->numero : -1;
}

}  // namespace data
