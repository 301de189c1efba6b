#include "frontend/creacion_pj.h"

#include "runtime/kinds.h"
#include "runtime/room.h"

namespace game {

void registerCreationKinds(rt::KindRegistry&) {}
void layCreationRooms(rt::Runtime&, rt::RoomDef&) {}

}  // namespace game
