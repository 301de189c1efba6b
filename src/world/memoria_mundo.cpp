#include "world/memoria_mundo.h"

#include "runtime/runtime.h"

namespace game {

void copiarCuentasDeRooms(rt::Instance& self, double& totalRooms, double& primerRoomDeMapa) {
  totalRooms = data::kTotalRooms;
  primerRoomDeMapa = data::kPrimerRoomDeMapa;
  if (auto* n = self.rt().the<npcs_mundo>()) {
    totalRooms = n->totalRooms;
    primerRoomDeMapa = n->primerRoomDeMapa;
  }
}

void items_mundo::onCreate() { copiarCuentasDeRooms(*this, totalRooms, primerRoomDeMapa); }

}  // namespace game
