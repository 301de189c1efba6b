#include "game/control_opciones.h"

#include "game/ini_access.h"
#include "runtime/runtime.h"

namespace game {

void control_opciones::onCreate() {
  persistent = true;
  if (!rt().storage().exists("opciones.ini")) return;
  abrirIni("opciones.ini");
  dificultad = read("opciones", "dificultad", 0) > 0.5 ? 1 : 0;
  simularHorarios = read("opciones", "simularHorarios", 0) > 0.5 ? 1 : 0;
  cerrarIni();
}

}  // namespace game
