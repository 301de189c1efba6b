// A wild room cleared around the player of every creature, item, wall, teleport and water, so
// that a test of the simulated players' walk places its own obstacles.
#pragma once

#include <vector>

#include "data/kind_numbers.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "runtime/runtime.h"
#include "simulated_players/personas_mundo.h"

namespace prueba {

struct CampoIA {
  static constexpr int kSalaSalvaje = 84;
  explicit CampoIA(int room = kSalaSalvaje) {
    p = s.newGame(room);
    m = s.rt().the<game::personas_mundo>();
    despejar(p->x - 700, p->y - 500, p->x + 700, p->y + 500);
  }
  // Takes away what stands in the rectangle, but the player and the play set.
  void despejar(double x0, double y0, double x1, double y1) {
    rt::Runtime& r = s.rt();
    std::vector<rt::Instance*> fuera;
    const rt::Box area{x0, y0, x1, y1};
    for (int k : {kinds::npc_basic, kinds::item_basic, kinds::bloque_basic, kinds::telep,
                  kinds::bloqueo_agua, kinds::bloqueo_tierra})
      r.forEachKind(k, [&](rt::Instance& i) {
        if (r.box(i).overlaps(area)) fuera.push_back(&i);
      });
    for (rt::Instance* i : fuera) r.destroy(i);
  }
  // A citizen simulated player at the offset from the player, standing with no goal due.
  game::persona* nueva(double dx, double dy) {
    auto* ia = s.rt().create<game::persona>(p->x + dx, p->y + dy);
    ia->pk = false;
    harness::sinObjetivo(*ia);
    return ia;
  }
  game::persona* guardada(double dx, double dy) {
    game::persona* ia = nueva(dx, dy);
    game::guardarDatosIAEnGlobalIA(*ia);
    return ia;
  }
  // An obstacle of a cell kind on the cell where a character standing at (x, y) would be.
  template <class T>
  T* enCelda(double x, double y) {
    return s.rt().create<T>(x - 16, y - 32);
  }
  bool existe(rt::InstanceId id) {
    const rt::Instance* i = s.rt().get(id);
    return i && i->alive();
  }
  int personas() {
    int n = 0;
    s.rt().forEach<game::persona>([&](game::persona&) { ++n; });
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::personas_mundo* m = nullptr;
};

}  // namespace prueba
