// The pick-up key: the pile under the player, one per press.
#include <algorithm>

#include "hud/teclas.h"
#include "items/suelo.h"
#include "player/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"

namespace game {

void pj::onKeyPress(int key) {
  if (key == rt::key::kA) recoger();
}

// Gold joins the purse up to its cap and whatever passes it is lost with the pile. Stacks join
// the inventory once it keeps slots.
void pj::recoger() {
  if (muerto < 0.5) {
    if (auto* o = dynamic_cast<game::oro*>(pilaBajo(x, y))) {
      oro = std::min(oroMax, oro + o->valor);
      rt().destroy(o);
    }
  }
  terminarTeclaVirtual(rt::key::kA);
}

}  // namespace game
