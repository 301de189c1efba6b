// A game in an open map room with its characters taken away, for the fights of simulated
// players: they are placed beside the player with the numbers a test gives, and their timers
// are fired by hand, so nothing else of their life runs in between.
#pragma once

#include <string>

#include "creatures/npc_prueba.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "runtime/runtime.h"

namespace prueba {

struct PeleaIA {
  explicit PeleaIA(int room = 84) {
    p = s.newGame(room);
    s.rt().forEach<game::npc_basic>([&](game::npc_basic& c) { s.rt().destroy(&c); });
    s.rt().destroyAll<game::item_basic>();
    p->nivel = 30;
    p->salud = p->saludMax = 100000;
  }
  // A simulated player `dx`, `dy` from the player, criminal (so the player's foe), calm, with
  // plenty of mana and nothing in hand.
  game::persona* ia(double dx, double dy, int clase) {
    auto* a = s.rt().create<game::persona>(p->x + dx, p->y + dy);
    a->clase = clase;
    a->pk = a->enemigo = true;
    a->agitando = a->muerto = a->inmovilizado = a->puedeRemoverse = false;
    a->mana = a->manaMax = 5000;
    a->salud = a->saludMax = 100000;
    a->gradoIA = 0.65;
    a->eqArma = a->eqEscudo = a->eqCascoGorro = -1;
    a->pasos = 0;
    return a;
  }
  game::npc_prueba* criatura(double dx, double dy) {
    auto* c = s.rt().create<game::npc_prueba>(p->x + dx, p->y + dy);
    c->hostil = true;
    return c;
  }
  void destruirTextos() { s.rt().destroyAll<game::msj_basic>(); }
  // The floating texts over `quien` that read `texto`.
  int textos(const rt::Instance& quien, const std::string& texto) {
    int n = 0;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.texto == texto && i.entidad(true) == &quien) ++n;
    });
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

}  // namespace prueba
