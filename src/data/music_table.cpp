/*
 * Reads a room's track from its room table row, giving -1 when the index has no row.
 */
#include "data/music_table.h"

#include "data/room_table.h"

namespace data {

int musicaDeRoom(int roomIndex) {
  const FilaRoom* f = filaRoom(roomIndex);
  return f ? f->musica : -1;
}

}  // namespace data
