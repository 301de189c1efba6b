/*
 * Reads two saved switches once, at creation; without the file both keep their default, off.
 */
#include "game/control_opciones.h"

#include "game/ini_access.h"
#include "runtime/runtime.h"

namespace game {

void control_opciones::onCreate() {
  persistent = true;
  if (!rt().storage().exists("opciones.ini")) return;
  abrirIni(rt(), "opciones.ini");
  // Above 0.5 is on: 1 gives true, 0 false.
  dificultad = read(rt(), "opciones", "dificultad", 0) > 0.5;
  simularHorarios = read(rt(), "opciones", "simularHorarios", 0) > 0.5;
  cerrarIni(rt());
}

}  // namespace game
