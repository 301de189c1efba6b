#include "world/map_predicates.h"

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/runtime.h"

namespace game {

bool esMapaJugable(int room) {
  return room >= data::kPrimerRoomDeMapa && room <= data::kTotalRooms;
}

bool esMapaDescubierto(int room) {
  // The mines, dungeons and temples: rm_83 to rm_93 (87 to 97), rm_158 (163), rm_159 (164).
  bool underground = (room >= 87 && room <= 97) || room == 163 || room == 164;
  return esMapaJugable(room) && !underground;
}

bool noEstaEnPausa() { return rt::Runtime::current().firstOf(kinds::pausa, true) == nullptr; }

}  // namespace game
