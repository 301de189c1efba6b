// The keys the player acts on: pick-up (the pile under the player, one per press) and attack.
#include <algorithm>

#include "game/teclas.h"
#include "items/stock_inventario.h"
#include "items/suelo.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"

namespace game {

void pj::onKeyPress(int key) {
  if (key == rt::key::kA) recoger();
  if (key == rt::key::kCtrl) atacar();
}

// Gold joins the purse up to its cap and whatever passes it is lost with the pile; a stack
// joins the bag whole, or stays on the ground when the bag has no room for it.
void pj::recoger() {
  if (!muerto) {
    item_basic* pila = pilaBajo(x, y);
    if (auto* o = dynamic_cast<game::oro*>(pila)) {
      oro = std::min(oroMax, oro + o->valor);
      rt().destroy(o);
    } else if (auto* it = dynamic_cast<item*>(pila)) {
      if (agarrarPila(static_cast<int>(it->indice), it->cantidad)) rt().destroy(it);
    }
  }
  terminarTeclaVirtual(rt::key::kA);
}

}  // namespace game
