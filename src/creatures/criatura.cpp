#include "creatures/criatura.h"

#include "items/suelo.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr double kCelda = 32;
}

void criatura::onCreate() {
  roomInicial = rt().room();
  hostil = 1;
  domado = invocado = 0;
  salud = saludMax;
  inmovilizado = paralizado = 0;
  direccion = 0;
  moviendose = 0;
  puedeMoverse = 1;
  xInicio = x;
  yInicio = y;
  image_speed = 0;
}

void criatura::onStep() {
  if (salud <= 0) {
    rt().destroy(this);
    return;
  }
  depth = profundidadAnteJugador(*this);
}

// Removed with health left (a room change, the room memory) it leaves nothing.
void criatura::onDestroy() {
  if (salud > 0) return;
  xOro = xInicio;
  yOro = yInicio;
  if (moviendose > 0.5) {
    static constexpr double dx[] = {0, 0, -kCelda, kCelda}, dy[] = {kCelda, -kCelda, 0, 0};
    int d = static_cast<int>(direccion);
    if (d >= 0 && d < 4) {
      xOro += dx[d];
      yOro += dy[d];
    }
  }
  if (oro > 0)
    if (auto* pila = rt().create<game::oro>(xOro, yOro)) pila->valor = oro;
  if (itemDrop >= 0)
    if (auto* pila = rt().create<item>(xOro, yOro)) {
      pila->indice = itemDrop;
      pila->cantidad = 1;
    }
}

void criatura::fields(rt::Fields& f) {
  npc_basic::fields(f);
  f("xInicio", xInicio)("yInicio", yInicio)("oro", oro)("itemDrop", itemDrop)("xOro", xOro)(
      "yOro", yOro);
}

}  // namespace game
