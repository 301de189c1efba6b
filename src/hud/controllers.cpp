#include "hud/controllers.h"

#include "frontend/ini_access.h"
#include "world/casas.h"
#include "world/map_predicates.h"
#include "world/mapas_mundo.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

void opciones::fields(rt::Fields& f) {
  f("opcionTechos", opcionTechos)("opcionArboles", opcionArboles)(
      "opcionVibracion", opcionVibracion)("opcionAnimacionAgua", opcionAnimacionAgua)(
      "opcionParticulas", opcionParticulas)("opcionNubes", opcionNubes)("opcionPeces", opcionPeces)(
      "opcionOptimizarCiudades", opcionOptimizarCiudades)(
      "opcionInsigniaPionero", opcionInsigniaPionero)("lloviendo", lloviendo)(
      "sonidoLluvia", sonidoLluvia);
}

void opciones::onCreate() {
  persistent = true;
  if (!rt().storage().exists("opciones.ini")) return;
  abrirIni("opciones.ini");
  struct Key { const char* name; double* field; };
  for (Key k : {Key{"opcionTechos", &opcionTechos}, Key{"opcionArboles", &opcionArboles},
                Key{"opcionVibracion", &opcionVibracion},
                Key{"opcionAnimacionAgua", &opcionAnimacionAgua},
                Key{"opcionParticulas", &opcionParticulas}, Key{"opcionNubes", &opcionNubes},
                Key{"opcionPeces", &opcionPeces},
                Key{"opcionOptimizarCiudades", &opcionOptimizarCiudades},
                Key{"opcionInsigniaPionero", &opcionInsigniaPionero}})
    *k.field = read("opcionesFX", k.name, *k.field) > 0.5 ? 1 : 0;
  cerrarIni();
}

// The map's ambience is rebuilt one frame after it starts, when every piece of it exists.
void opciones::onRoomStart() {
  if (esMapaJugable() && noEstaEnPausa()) alarm[0] = 1;
}

void opciones::onAlarm(int t) {
  if (t != 0) return;
  if (opcionOptimizarCiudades >= 0.5 && esZonaSegura()) optimizarCiudad();
}

void ajustarSuperficie(int w, int h, int& outW, int& outH) {
  constexpr double r = 5.0 / 3.0;
  if (h * r <= w) {
    outW = static_cast<int>(rt::roundHalfEven(h * r));
    outH = h;
  } else {
    outW = w;
    outH = static_cast<int>(rt::roundHalfEven(w / r));
  }
}

void control_vista::onRoomStart() {
  int w, h;
  ajustarSuperficie(rt().platform().displayWidth(), rt().platform().displayHeight(), w, h);
  rt().platform().setSurfaceSize(w, h);
}

void control_vista::onKeyPress(int key) {
  if (key == rt::key::kF4) rt().platform().setFullscreen(!rt().platform().fullscreen());
  if (key == rt::key::kEscape) rt().endProgram();
}

void control_devices::onCreate() {
  // Our touch input never turns a double tap into a second-button click, so there is no
  // emulation to switch off.
  persistent = true;
  devicesL.fill(0);
}

void control_devices::actualizarDevices() {
  for (int i = 0; i < 5; ++i) devicesL[i] = rt().input().touch(i).down ? 1 : 0;
}

int elegirDeviceLibre() {
  auto* c = rt::Runtime::current().the<control_devices>();
  if (!c) return 0;
  for (int i = 0; i < 5; ++i)
    if (c->devicesL[i] < 0.5) return i;
  return -1;
}

}  // namespace game
