#include "player/meditacion.h"

#include "hud/teclas.h"
#include "player/pj.h"
#include "runtime/runtime.h"

namespace game {

void meditacion::onStep() {
  auto* p = rt().the<pj>();
  auto* f6 = rt().the<tecla_f6>();
  if (p && f6 && f6->teclaApretada > 0.5 && p->muerto < 0.5 && p->mana < p->manaMax) {
    x = p->x;
    y = p->y;
    return;
  }
  if (p) p->meditando = 0;
  if (f6) f6->teclaApretada = 0;
  rt().destroy(this);
}

}  // namespace game
