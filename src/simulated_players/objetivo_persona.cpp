/*
 * Each choice writes xObjetivo and yObjetivo, which the walking step follows one cell at a time,
 * and usually re-arms the goal timer. The entry point looks for a rival first, then hands over to
 * one routine: wandering, going for the player, going for the rival, or a plain point in the view.
 * Some branches leave the timer idle; the walking step arms it again when the persona is blocked
 * or nears its goal.
 */
#include "simulated_players/objetivo_persona.h"

#include <cmath>
#include <initializer_list>

#include "data/kind_numbers.h"
#include "game/celda.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "simulated_players/objetivos_ia.h"
#include "simulated_players/paso_persona.h"

namespace game {

namespace {

constexpr double kAlcanceItems = 250, kLejosParaLukear = 400;
constexpr double kMargenVista = 64;
constexpr double kCercaDeSi = 128, kRodeoX = 150, kRodeoY = 70;
// Draws of a goal near a rival before it is taken inside the room as it stands.
constexpr int kSorteosRodeo = 1000;
// The cells beside a held target, in the order they are tried: right, left, above, below.
constexpr double kJuntoDx[4] = {32, -32, 0, 0}, kJuntoDy[4] = {0, 0, -32, 32};

void fijar(persona& ia, double x, double y) {
  ia.xObjetivo = x;
  ia.yObjetivo = y;
}

void puntoDeSala(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  // Drawn in its own statement because C++ does not fix the order in which arguments are
  // evaluated; the same random sequence must give x first, then y.
  const double x = static_cast<double>(rnd.amount(0, r.roomWidth()));
  fijar(ia, x, static_cast<double>(rnd.amount(0, r.roomHeight())));
}

void puntoDeVista(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  const rt::View& v = r.view(0);
  // The margin keeps goals off the border: a view 800 wide starting at 100 gives an x between 164
  // and 836.
  const double x = static_cast<double>(rnd.amount(v.x + kMargenVista, v.x + v.w - kMargenVista));
  fijar(ia, x, static_cast<double>(rnd.amount(v.y + kMargenVista, v.y + v.h - kMargenVista)));
}

// A timer count of 60 × U[a, b), fractions kept.
double minutos(rt::Random& rnd, double a, double b) { return 60 * rnd.uniform(a, b); }

bool frenteTieneAlguno(const persona& ia, std::initializer_list<int> tipos) {
  const int d = direccionValida(ia.direccion);
  for (int k : tipos)
    if (celdaTiene(ia, d, k)) return true;
  return false;
}

// The comparison is exact, so a persona still walking toward the cell does not count until it
// stands on it.
bool alLadoDe(const persona& ia, const rt::Instance& otro) {
  for (int i = 0; i < 4; ++i)
    if (ia.x == otro.x + kJuntoDx[i] && ia.y == otro.y + kJuntoDy[i]) return true;
  return false;
}

// The first cell beside `otro` where `ia` would meet neither a wall nor `evitar`; the goal stays
// as it was when none is free.
void celdaJuntoA(persona& ia, const rt::Instance& otro, int evitar) {
  rt::Runtime& r = ia.rt();
  for (int i = 0; i < 4; ++i) {
    const double x = otro.x + kJuntoDx[i], y = otro.y + kJuntoDy[i];
    if (!r.placeMeeting(ia, x, y, kinds::bloque_basic) && !r.placeMeeting(ia, x, y, evitar)) {
      fijar(ia, x, y);
      return;
    }
  }
}

// The first ground item within reach that it does not stand on.
rt::Instance* itemCercano(persona& ia) {
  rt::Runtime& r = ia.rt();
  rt::Instance* hallado = nullptr;
  const rt::Box propia = r.box(ia);
  // Takes the first in visiting order, not the nearest. An item it already overlaps is passed
  // over, or the goal would be where it stands.
  r.forEachKind(kinds::item_basic, [&](rt::Instance& it) {
    if (hallado || r.distanceBetween(ia, it) > kAlcanceItems) return;
    if (!propia.overlaps(r.box(it))) hallado = &it;
  });
  return hallado;
}

void deambular(persona& ia, const pj* p) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  // The random point is the default; an item found below overwrites it.
  puntoDeSala(ia);
  if (ia.lukea) {
    if (frenteTieneAlguno(ia, {kinds::bloque_basic, kinds::telep, kinds::npc_basic, kinds::pj})) {
      // Something solid ahead ends the search for loot, so it does not keep pushing toward an item
      // behind a wall. Water ahead of one that cannot sail only skips this search.
      ia.lukea = false;
    } else if (ia.navega || !frenteTieneAlguno(ia, {kinds::bloqueo_agua})) {
      if (rt::Instance* it = itemCercano(ia)) {
        fijar(ia, it->x, it->y);
        ia.yaEncontroItem = true;
      }
    }
  }
  // Takes effect at the next choice, since the search above has already run. The health test comes
  // last so that a wounded persona never goes for loot.
  if (!p || r.distanceBetween(ia, *p) > kLejosParaLukear || rnd.chance(5)) ia.lukea = true;
  if (ia.salud < ia.saludMax) ia.lukea = false;
  // With an item as goal it chooses again on the next frame, since the mark is cleared at every
  // choice and the item may be gone.
  ia.alarm[kAlarmaObjetivoPersona] =
      ia.yaEncontroItem ? 1 : static_cast<double>(rnd.amount(240, 330));
}

void irPorElJugador(persona& ia, const pj& p) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  // The tests go from far to near: get into the view, stay if already beside him, step away from
  // an obstacle ahead for 90 to 120 counts, and only then head for a free cell next to him.
  if (ia.clase == kGuerreroIA && p.inmovilizado) {
    if (!r.view(0).contains(ia.x, ia.y)) {
      puntoDeVista(ia);
      ia.alarm[kAlarmaObjetivoPersona] = minutos(rnd, 3, 4);
    } else if (alLadoDe(ia, p)) {
      // Beside him already: it stays on that cell and strikes.
    } else if (frenteTieneAlguno(ia, {kinds::bloque_basic, kinds::telep, kinds::npc_basic})) {
      puntoDeVista(ia);
      ia.alarm[kAlarmaObjetivoPersona] = minutos(rnd, 1.5, 2);
    } else {
      celdaJuntoA(ia, p, kinds::npc_basic);
      ia.alarm[kAlarmaObjetivoPersona] = minutos(rnd, 5, 6);
    }
    return;
  }
  // A player in sight, or hidden but standing where it was last seen, keeps it in the view.
  const bool ubicado =
      !p.invisible || p.inmovilizado || p.meditando || (p.x == p.xMeditando && p.y == p.yMeditando);
  if (ubicado)
    puntoDeVista(ia);
  else
    puntoDeSala(ia);
}

void irPorElRival(persona& ia, const persona& rival, const pj* p) {
  rt::Runtime& r = ia.rt();
  rt::Random& rnd = r.random();
  const bool pjMuerto = !p || p->muerto;
  // A fighter rushes a held rival only when it is the single hostile persona in reach and no
  // living player is its enemy; otherwise it circles.
  if (ia.clase == kGuerreroIA && (ia.pk || rival.pk) && (!ia.enemigo || pjMuerto) &&
      cantidadIARivalCerca(ia) == 1 && rival.inmovilizado) {
    if (alLadoDe(ia, rival)) return;
    if (frenteTieneAlguno(ia, {kinds::bloque_basic, kinds::telep, kinds::pj})) {
      const double x = static_cast<double>(rnd.amount(ia.x - kCercaDeSi, ia.x + kCercaDeSi));
      fijar(ia, x, static_cast<double>(rnd.amount(ia.y - kCercaDeSi, ia.y + kCercaDeSi)));
      ia.alarm[kAlarmaObjetivoPersona] = minutos(rnd, 1.5, 2);
    } else {
      celdaJuntoA(ia, rival, kinds::pj);
      ia.alarm[kAlarmaObjetivoPersona] = minutos(rnd, 5, 6);
    }
    return;
  }
  // Circling the rival, inside the room.
  auto dentro = [&](double centro, double radio, double limite) {
    // Both edges are excluded. With the rival at x = 100 and a radius of 150 the draws run from
    // -50 to 250, and those at 0 or below are drawn again.
    for (int i = 0; i < kSorteosRodeo; ++i) {
      const double v = static_cast<double>(rnd.amount(centro - radio, centro + radio));
      if (v > 0 && v < limite) return v;
    }
    return std::floor(centro);
  };
  const double x = dentro(rival.x, kRodeoX, r.roomWidth());
  fijar(ia, x, dentro(rival.y, kRodeoY, r.roomHeight()));
  ia.alarm[kAlarmaObjetivoPersona] = static_cast<double>(rnd.amount(90, 120));
}

}  // namespace

void elegirObjetivoPersona(persona& ia) {
  // With the goal on its own position the walking step finds no direction to take.
  if (ia.muerto || ia.inmovilizado) {
    fijar(ia, ia.x, ia.y);
    return;
  }
  rt::Runtime& r = ia.rt();
  const pj* p = r.the<pj>();
  ia.yaEncontroItem = false;
  persona* rival = elegirIAObjetivoIA(ia, true);
  // The lottery comes after the cheaper tests, so it draws only when the answer matters. With two
  // rivals in reach the player wins one time in three. The rival is then dropped, but as rivals
  // are still near, the last branch below picks a point in the view.
  if (rival && ia.enemigo && p && !p->inmovilizado && !rival->inmovilizado && IAAtacaAPJ(ia) &&
      (!p->invisible || p->meditando))
    rival = nullptr;
  if (!ia.agitando)
    deambular(ia, p);
  else if (p && !p->muerto && cantidadIARivalCerca(ia) == 0)
    irPorElJugador(ia, *p);
  else if (rival)
    irPorElRival(ia, *rival, p);
  else {
    puntoDeVista(ia);
    ia.alarm[kAlarmaObjetivoPersona] = static_cast<double>(r.random().amount(90, 120));
  }
}

}  // namespace game
