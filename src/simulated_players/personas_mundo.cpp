#include "simulated_players/personas_mundo.h"

#include "game/control_opciones.h"
#include "runtime/runtime.h"
#include "map/memoria_mundo.h"

namespace game {

void personas_mundo::onCreate() { copiarCuentasDeRooms(*this, totalRooms, primerRoomDeMapa); }

void respawn_personas::onCreate() {
  roomCreacion = rt().room();
  if (auto* c = rt().the<control_opciones>()) simularHorarios = c->simularHorarios;
}

}  // namespace game
