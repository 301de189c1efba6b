#include "simulated_players/objetivos_ia.h"

#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// Two characters are a hostile pair when either is a criminal.
bool parHostil(const persona& a, const persona& b) { return a.pk || b.pk; }

// A bar above any gap in the room.
double barraDeSala(const rt::Runtime& r) {
  return static_cast<double>(r.roomWidth()) * static_cast<double>(r.roomHeight());
}

// Visits every simulated player but `ia`, in creation order.
template <class F>
void paraOtrasIA(const persona& ia, F&& fn) {
  ia.rt().forEach<persona>([&](persona& otra) {
    if (&otra != &ia) fn(otra);
  });
}

// The first other simulated player that `elegible` accepts.
template <class F>
persona* primeraIA(const persona& ia, F&& elegible) {
  persona* hallada = nullptr;
  paraOtrasIA(ia, [&](persona& otra) {
    if (!hallada && elegible(otra)) hallada = &otra;
  });
  return hallada;
}

// With the player held and the caller hostile to it: one of the other held simulated players,
// or nullptr (an even chance) to stay on the player.
persona* elegirEntreInmovilizados(persona& ia, const pj& jugador) {
  rt::Runtime& r = ia.rt();
  ia.inmovilizados.fill(-1);
  int n = 0;
  paraOtrasIA(ia, [&](persona& otra) {
    if (n >= static_cast<int>(ia.inmovilizados.size()) || otra.muerto || !otra.inmovilizado) return;
    bool listada = false;
    if (otra.pk && !jugador.pk)
      listada = !ia.pk;
    else if (!otra.pk && jugador.pk)
      listada = ia.pk;
    else if (otra.pk)
      listada = ia.pk;
    if (listada) ia.inmovilizados[n++] = otra.id;
  });
  if (n == 0) return nullptr;
  if (r.random().uniform(0, n) > n / 2.0) return nullptr;
  for (int i = 0; i < n; ++i) {
    auto* s = r.get<persona>(static_cast<rt::InstanceId>(ia.inmovilizados[i]));
    if (s && s->pk != ia.pk) return s;
  }
  return r.get<persona>(
      static_cast<rt::InstanceId>(ia.inmovilizados[r.random().integer(0, n - 1)]));
}

}  // namespace

persona* elegirIAObjetivoNPCs(const rt::Instance& criatura) {
  rt::Runtime& r = criatura.rt();
  persona* mejor = nullptr;
  double barra = barraDeSala(r);
  r.forEach<persona>([&](persona& ia) {
    double d = r.distanceBetween(criatura, ia);
    if (d < barra) {
      mejor = &ia;
      barra = d;
    }
  });
  return mejor;
}

bool hayEnemigosCerca(const persona& ia) {
  rt::Runtime& r = ia.rt();
  return primeraIA(ia, [&](const persona& otra) {
           return !otra.muerto && otra.pk != ia.pk && r.distanceBetween(ia, otra) <= kAlcanceIA;
         }) != nullptr;
}

int cantidadIARivalCerca(const persona& ia) {
  rt::Runtime& r = ia.rt();
  int n = 0;
  paraOtrasIA(ia, [&](const persona& otra) {
    if (parHostil(ia, otra) && r.distanceBetween(ia, otra) <= kAlcanceIA) ++n;
  });
  return n;
}

bool IAAtacaAPJ(const persona& ia) {
  const int n = 1 + cantidadIARivalCerca(ia);
  if (n == 1) return true;
  return ia.rt().random().uniform(0, n) > n - 1;
}

npc_basic* seleccionarNPCObjetivoIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  auto esCriatura = [&](const npc_basic& c) { return c.hostil && !r.isA(c, kinds::persona); };
  bool hay = false;
  r.forEach<npc_basic>([&](npc_basic& c) { hay = hay || esCriatura(c); });
  if (!hay) return nullptr;
  ia.NPCsEnView.fill(-1);
  int n = 0;
  r.forEach<npc_basic>([&](npc_basic& c) {
    if (n >= static_cast<int>(ia.NPCsEnView.size()) || !esCriatura(c) || c.inmovilizado ||
        c.paralizado)
      return;
    // Near any simulated player, not only the caller: the spell timer measures its own reach.
    persona* cercana = elegirIAObjetivoNPCs(c);
    if (cercana && r.distanceBetween(c, *cercana) <= kAlcanceIA) ia.NPCsEnView[n++] = c.id;
  });
  if (n == 0) return nullptr;
  // A draw over the whole list until it names a filled entry: uniform among the collected.
  double elegida = -1;
  while (elegida < 0) elegida = ia.NPCsEnView[r.random().integer(0, ia.NPCsEnView.size() - 1)];
  return r.get<npc_basic>(static_cast<rt::InstanceId>(elegida));
}

persona* elegirIAObjetivoIA(persona& ia, bool ayudarAliados) {
  rt::Runtime& r = ia.rt();
  const pj* jugador = r.the<pj>();
  const bool jugadorVivo = jugador && !jugador->muerto;
  const bool jugadorPK = jugador && jugador->pk;
  const bool enemigosCerca = hayEnemigosCerca(ia);
  // A visible player of the opposite alignment, with no rival near, comes first.
  if (jugadorVivo && !enemigosCerca && ia.pk != jugadorPK &&
      (!jugador->invisible || jugador->meditando))
    return nullptr;
  const bool jugadorInmovilizado = jugador && jugador->inmovilizado;
  if (jugadorInmovilizado && !(enemigosCerca && ia.pk && jugadorPK) && ia.enemigo)
    return elegirEntreInmovilizados(ia, *jugador);

  auto cerca = [&](const persona& otra, double alcance) {
    return r.distanceBetween(ia, otra) <= alcance;
  };
  // A held rival of the other side.
  persona* mejor = primeraIA(ia, [&](const persona& otra) {
    return !otra.muerto && otra.pk != ia.pk && otra.inmovilizado && cerca(otra, kAlcanceIA);
  });
  // A held rival with no one of the other side near it.
  if (!mejor)
    mejor = primeraIA(ia, [&](const persona& otra) {
      return !otra.muerto && parHostil(ia, otra) && otra.inmovilizado && cerca(otra, kAlcanceIA) &&
             !hayEnemigosCerca(otra);
    });
  double barra = barraDeSala(r);
  // The nearest one of the other side.
  if (!mejor)
    paraOtrasIA(ia, [&](persona& otra) {
      const double d = r.distanceBetween(ia, otra);
      if (otra.pk != ia.pk && d <= kAlcanceIA && d < barra) {
        mejor = &otra;
        barra = d;
      }
    });
  // The nearest rival a little further out, or what a citizen ally near by is fighting.
  if (!mejor)
    paraOtrasIA(ia, [&](persona& otra) {
      const double d = r.distanceBetween(ia, otra);
      if (parHostil(ia, otra) && d <= 320 && d < barra) {
        if (!(ia.pk && otra.pk) || !hayEnemigosCerca(otra)) {
          mejor = &otra;
          barra = d;
        }
      } else if (ayudarAliados && !ia.pk && !otra.pk && d <= kAlcanceIA) {
        if (persona* suya = elegirIAObjetivoIA(otra, false)) {
          mejor = suya;
          barra = r.distanceBetween(otra, *suya);
        }
      }
    });
  return mejor;
}

}  // namespace game
