// A game in a room with its creatures taken away, so a creature test places its own.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "creatures/criatura.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "game/persona.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "runtime/runtime.h"

namespace prueba {

struct Campo {
  explicit Campo(int room = 84) {
    p = s.newGame(room);
    vaciar();
  }
  void vaciar() {
    s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) { s.rt().destroy(&c); });
    s.rt().destroyAll<game::item_basic>();
  }
  template <class T>
  T* poner(double dx, double dy) {
    T* t = s.rt().create<T>(p->x + dx, p->y + dy);
    // A simulated player put down as a target stays where it was put.
    if constexpr (std::is_same_v<T, game::persona>) harness::sinObjetivo(*t);
    return t;
  }
  // A creature of a kind by its number, for the kinds that live above this folder (the animals).
  game::criatura* ponerDe(int kind, double dx, double dy) {
    return static_cast<game::criatura*>(s.rt().createKind(kind, p->x + dx, p->y + dy));
  }
  bool hayTexto(const std::string& t) { return s.showsFloatingText(t); }
  // The sounds played since the log was last cleared that creatures play, the landscape's
  // birds and wind left out.
  std::vector<int> sonidos() {
    std::vector<int> n;
    for (int k : s.rt().soundLog().sounds)
      if (k < 50) n.push_back(k);
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

}  // namespace prueba
