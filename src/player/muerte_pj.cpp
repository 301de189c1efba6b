#include "player/muerte_pj.h"

#include "player/pj.h"
#include "runtime/runtime.h"

namespace game {

void muertePJ() {
  auto* p = rt::Runtime::current().the<pj>();
  if (!p) return;
  p->salud = 0;
  p->muerto = 1;
  p->desnudo = 1;
}

}  // namespace game
