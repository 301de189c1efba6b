// Any bytes as a save slot must show on the selection screen, be backed up and load without a
// crash, into a play set whose every value lies in its domain; the game then plays three frames
// in the saved room, leaves to the menu and takes the next input. fuzz_partida_carga is the
// fast variant that stops once the load has clamped its values.
#include <cstdint>

#include "data/kind_numbers.h"
#include "driver/headless_game.h"
#include "frontend/backups.h"
#include "frontend/cargas.h"
#include "frontend/vista_previa.h"
#include "app/game.h"
#include "frontend/fin_partida.h"
#include "game/controladores_globales.h"
#include "revisar_partida.h"

namespace {

driver::HeadlessGame& juego() {
  static driver::HeadlessGame g;
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  driver::HeadlessGame& g = juego();
  rt::Runtime& r = g.runtime();
  check(r.storage().writeAtomic("partida1.ini", fuzz::archivoDeLaEntrada(data, size)));
  game::DatosPJ filas;
  game::cargarPJs(filas, 1);
  check(filas[1].llena && filas[1].nroRaza >= 0 && filas[1].nroRaza <= 4);
  check(filas[1].pk == 0 || filas[1].pk == 1);
  game::hacerBackUpPartidas();
  game::cargarPartida(1);
  r.settle();
  r.collect();
  g.frames(3);
  fuzz::revisarPartida(r, true);
  game::terminarPartida();
  r.settle();
  r.collect();
  check(r.countKind(kinds::pj) == 0);
  return 0;
}
