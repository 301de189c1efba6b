/*
 * Winds a running game down step by step, with the room change last.
 */
#include "frontend/fin_partida.h"

#include <vector>

#include "data/room_table.h"
#include "game/controladores_globales.h"
#include "game/controllers.h"
#include "runtime/runtime.h"
#include "world/clima.h"
#include "world/control_musica.h"

namespace game {

void terminarPartida() {
  rt::Runtime& r = rt::Runtime::current();
  // A save under way lands before the menus read or change the slots.
  r.worker().waitIdle();
  r.audio().stopAll();
  std::vector<rt::InstanceId> globales;
  for (int k : controladoresGlobales())
    r.forEachKind(
        k, [&](rt::Instance& i) { globales.push_back(i.id); }, true);
  // Whatever is not listed goes to sleep, so the ids are gathered first.
  r.deactivateAllExcept(globales);
  quitarNubes();
  // Forgets the last track, so the next room does not take its music as already playing.
  if (auto* m = r.the<control_musica>()) m->indxMusicaAnterior = -1;
  if (auto* o = r.the<opciones>()) o->lloviendo = false;
  r.goToRoom(data::kRmMenuPrincipal);
}

}  // namespace game
