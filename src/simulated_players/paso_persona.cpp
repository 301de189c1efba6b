/*
 * Runs a persona's frame: repair its position, register death, settle hostility and agitation,
 * turn, then walk. Walking is a small machine over pasos, which is 0 on a cell centre and counts
 * the moves made while crossing to the next one. A crossing starts only from 0 and is carried to
 * the far centre before a new direction is taken. The step does not choose goals itself; it sets
 * the goal timer to 1 when it needs one. Two timer handlers serve the animation and the end of a
 * step.
 */
#include "simulated_players/paso_persona.h"

#include <cmath>

#include "data/kind_numbers.h"
#include "game/celda.h"
#include "game/npc_basic.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "map/mapas_mundo.h"
#include "player/arma_escudo.h"
#include "runtime/runtime.h"
#include "simulated_players/charla_persona.h"
#include "simulated_players/objetivos_ia.h"
#include "simulated_players/personas_mundo.h"

namespace game {

namespace {

constexpr double kRadioAgitacion = 500;
constexpr double kTiempoLejosCiudadano = 2700, kTiempoLejosEnemigo = 3600;
constexpr double kAlfaAlMorir = 0.5, kDesvanecer = 0.0015;
constexpr double kPasoAnimacion = 6.25;
constexpr double kChancesFreno = 8.5;
// The order in which the fighter looks around itself: right, left, below, above.
constexpr int kOrdenVecinos[4] = {3, 2, 0, 1};

// Centres are multiples of 16 that are not multiples of 32: 16, 48 and 80 pass, while 32, 64 and
// 48.5 do not.
bool esCentroDeCelda(double v) {
  const double n = std::floor(v);
  return n == v && std::fmod(n, 16) == 0 && std::fmod(n, 32) != 0;
}

void moverEn(persona& ia, int d, double largo) {
  ia.rt().moveTo(ia, ia.x + kDx[d] * largo, ia.y + kDy[d] * largo);
}

bool vivo(const pj* p) { return p && !p->muerto; }

void marcarMuerte(persona& ia) {
  // The second test makes this happen once; without it each frame would restore the alpha and set
  // the death timer back to 1.
  if (ia.salud > 0 || ia.muerto) return;
  ia.image_alpha = kAlfaAlMorir;
  ia.muerto = true;
  ia.alarm[kAlarmaMuertePersona] = 1;
}

void agitar(persona& ia) {
  // Only the change from calm to agitated asks for a goal. Doing so on every frame would replace
  // the goal before it could be reached.
  if (ia.agitando) return;
  ia.agitando = true;
  ia.alarm[kAlarmaObjetivoPersona] = 1;
}

void decidirAgitacion(persona& ia, const pj* p) {
  rt::Runtime& r = ia.rt();
  const bool segura = esZonaSegura();
  // For an enemy of the living player distance alone decides, and rivals are not consulted. A safe
  // zone skips this and ends below with agitando false.
  if (ia.enemigo && vivo(p) && !segura) {
    ia.agitando = r.distanceBetween(ia, *p) <= kRadioAgitacion;
    return;
  }
  persona* rival = elegirIAObjetivoIA(ia, true);
  if (!segura && rival && !rival->muerto) {
    agitar(ia);
    agitar(*rival);
  } else {
    ia.agitando = false;
  }
}

void encararEnElObjetivo(persona& ia, const pj* p) {
  if (ia.clase != kGuerreroIA || ia.muerto || !ia.agitando) return;
  if (ia.x != ia.xObjetivo || ia.y != ia.yObjetivo) return;
  if (ia.inmovilizado && vivo(p) && ia.enemigo)
    for (int d : kOrdenVecinos)
      if (celdaTiene(ia, d, kinds::pj)) {
        ia.direccion = d;
        break;
      }
  // Runs after the turn toward the player, so a hostile persona alongside takes precedence. The
  // first neighbour found ends the search, even one that is dead or not hostile.
  for (int d : kOrdenVecinos) {
    auto* otra = static_cast<persona*>(ocupanteDeCelda(ia, d, kinds::persona));
    if (!otra) continue;
    if (!otra->muerto && (otra->pk || ia.pk)) ia.direccion = d;
    break;
  }
}

// Beyond a corner of the view it counts; long enough there, it leaves the world. True when it
// leaves.
bool contarTiempoLejos(persona& ia) {
  rt::Runtime& r = ia.rt();
  const rt::View& v = r.view(0);
  const bool fueraX = ia.x < v.x || ia.x > v.x + v.w, fueraY = ia.y < v.y || ia.y > v.y + v.h;
  if (!(fueraX && fueraY)) {
    // Coming back within the view's span on either axis restarts the count, so only unbroken
    // absence adds up.
    ia.tiempoLejosPJ = 0;
    return false;
  }
  ia.tiempoLejosPJ += 1;
  if (ia.tiempoLejosPJ < (ia.enemigo ? kTiempoLejosEnemigo : kTiempoLejosCiudadano)) return false;
  if (auto* m = r.the<personas_mundo>())
    for (int i = 0; i < kTotalMultiIA; ++i)
      if (!m->libre(i) && m->nombresGlobalIA[static_cast<size_t>(i)] == ia.nombre) {
        m->liberar(i);
        break;
      }
  // The slot has just been freed, so the spawner is woken on the next frame.
  if (auto* sp = r.the<respawn_personas>()) sp->alarm[kAlarmaOleada] = 1;
  return true;
}

void sortearOrden(persona& ia) { ia.ordenMovimientos = ia.rt().random().chance(5) ? 0 : 1; }

// The direction toward the goal by the axis order, -1 on the goal.
int direccionHaciaObjetivo(const persona& ia) {
  // Directions are 0 down, 1 up, 2 left, 3 right. From (48, 112) toward (112, 48), order 0 gives 1
  // and order 1 gives 3; once one axis is level, the other is used whatever the order.
  const int vertical = ia.y > ia.yObjetivo ? 1 : ia.y < ia.yObjetivo ? 0 : -1;
  const int horizontal = ia.x > ia.xObjetivo ? 2 : ia.x < ia.xObjetivo ? 3 : -1;
  if (ia.ordenMovimientos == 0) return vertical >= 0 ? vertical : horizontal;
  return horizontal >= 0 ? horizontal : vertical;
}

void empezarCelda(persona& ia, const pj* p) {
  if (ia.muerto || ia.inmovilizado || ia.moviendose || ia.pasos != 0) return;
  // A creature on any side asks for a new goal next frame, but does not stop the step that may
  // start now.
  for (int d = 0; d < 4; ++d)
    if (celdaTiene(ia, d, kinds::npc_basic)) ia.alarm[kAlarmaObjetivoPersona] = 1;
  // Looks ahead in the old direction, before a new one is chosen.
  const int f = direccionValida(ia.direccion);
  if (celdaTiene(ia, f, kinds::bloque_basic) || celdaTiene(ia, f, kinds::telep) ||
      (!ia.navega && celdaTiene(ia, f, kinds::bloqueo_agua)) ||
      (celdaTiene(ia, f, kinds::pj) && (!vivo(p) || !ia.agitando)))
    ia.alarm[kAlarmaObjetivoPersona] = 1;
  const int d = direccionHaciaObjetivo(ia);
  if (d < 0) return;
  // One that can sail boards when the next cell is water and lands when it is marked as land; one
  // that cannot treats water as a wall.
  bool bloqueadaPorAgua = false;
  if (!ia.navega)
    bloqueadaPorAgua = celdaTiene(ia, d, kinds::bloqueo_agua);
  else if (!ia.enBarca)
    ia.enBarca = celdaTiene(ia, d, kinds::bloqueo_agua);
  else if (celdaTiene(ia, d, kinds::bloqueo_tierra))
    ia.enBarca = false;
  const bool libre = !bloqueadaPorAgua && !celdaTiene(ia, d, kinds::pj) &&
                     !celdaTiene(ia, d, kinds::npc_basic) &&
                     !celdaTiene(ia, d, kinds::bloque_basic) && !celdaTiene(ia, d, kinds::telep);
  if (libre) {
    ia.alarm[kAlarmaAnimacionPersona] = 1;
    ia.moviendose = true;
    // The first move of the crossing. As pasos becomes 1, seguirCelda goes on with it in this same
    // frame.
    moverEn(ia, d, ia.spd);
    ia.pasos = 1;
  } else if (!ia.agitando) {
    ia.alarm[kAlarmaObjetivoPersona] = 1;
  }
  // Set even when the way is blocked: it turns to face the obstacle, which the tests ahead then
  // see on the next frame.
  ia.direccion = d;
}

// A goal within a cell on an axis: a calm persona snaps it onto itself, an agitated one asks
// for a new one, unless the player is held (so a fighter may reach the cell beside him).
void ajustarObjetivo(persona& ia, double& objetivo, double posicion, bool pjInmovilizado) {
  if (std::abs(objetivo - posicion) > kCelda) return;
  if (!ia.agitando)
    objetivo = posicion;
  else if (!pjInmovilizado)
    ia.alarm[kAlarmaObjetivoPersona] = 1;
}

void terminarCelda(persona& ia, const pj* p) {
  if (ia.muerto || ia.inmovilizado) {
    ia.alarm[kAlarmaObjetivoPersona] = 1;
    return;
  }
  ia.rt().runAs(&ia, [&] { reproducirPaso(ia.rt(), ia.enBarca); });
  ia.moviendose = false;
  ia.puedeMoverse = false;
  sortearOrden(ia);
  const bool pjInmovilizado = p && p->inmovilizado;
  ajustarObjetivo(ia, ia.xObjetivo, ia.x, pjInmovilizado);
  ajustarObjetivo(ia, ia.yObjetivo, ia.y, pjInmovilizado);
  // A calm persona sometimes stops here by taking its own position as goal, and waits for the goal
  // timer.
  if (!ia.agitando && ia.rt().random().chance(kChancesFreno)) {
    ia.xObjetivo = ia.x;
    ia.yObjetivo = ia.y;
  } else {
    ia.alarm[kAlarmaFinPasoPersona] = 1;
  }
}

// Does not ask whether the persona is held or dying, so a crossing already begun still ends on a
// cell centre.
void seguirCelda(persona& ia, const pj* p) {
  if (ia.pasos <= 0) {
    sortearOrden(ia);
    return;
  }
  const int d = direccionValida(ia.direccion);
  if (ia.pasos < ia.pasosMax) {
    moverEn(ia, d, ia.spd);
    ia.pasos += 1;
    return;
  }
  // The short last move, then onto the cell centre exactly: 32 pixels from where it began.
  double nx = ia.x + kDx[d] * ia.spdUltimoPaso, ny = ia.y + kDy[d] * ia.spdUltimoPaso;
  // Drops the fraction by which the last move overshoots. Going right from 16, 48.4 becomes 48;
  // going left from 48, 15.6 is floored to 15 and raised to 16.
  if (d >= 2)
    nx = std::floor(nx) + (d == 2 ? 1 : 0);
  else
    ny = std::floor(ny) + (d == 1 ? 1 : 0);
  ia.rt().moveTo(ia, nx, ny);
  ia.pasos = 0;
  terminarCelda(ia, p);
}

void desvanecer(persona& ia) {
  if (!ia.muerto) return;
  // From 0.5 the body takes 334 frames to vanish and be destroyed.
  ia.image_alpha -= kDesvanecer;
  if (ia.image_alpha <= 0) ia.rt().destroy(&ia);
}

}  // namespace

bool celdaTiene(const persona& ia, int d, int kind) {
  return ocupanteDeCelda(ia, d, kind) != nullptr;
}

rt::Instance* ocupanteDeCelda(const persona& ia, int d, int kind) {
  // Tests the persona's own collision box moved one whole cell, and yields a single occupant even
  // if several match.
  return ia.rt().instancePlace(ia, ia.x + kDx[d] * kCelda, ia.y + kDy[d] * kCelda, kind);
}

void detectarBugGrilla(persona& ia) {
  if (ia.pasos != 0 || ia.salud <= 0) return;
  if (esCentroDeCelda(ia.x) && esCentroDeCelda(ia.y)) return;
  // Moves only up and left: an x of 50 goes to 48, but 47 goes all the way back to 16.
  double x = ia.x, y = ia.y;
  while (!esCentroDeCelda(y)) y = std::floor(y - 1);
  while (!esCentroDeCelda(x)) x = std::floor(x - 1);
  ia.rt().moveTo(ia, x, y);
  ia.pasos = 0;
}

void pasoPersona(persona& ia) {
  rt::Runtime& r = ia.rt();
  const pj* p = r.the<pj>();
  detectarBugGrilla(ia);
  // Before everything that walks or turns, so one whose health ran out starts no new step in this
  // frame. The hostility set next is needed by the agitation and absence steps.
  marcarMuerte(ia);
  ia.enemigo = (p && p->pk) || ia.pk;
  if (r.view(0).contains(ia.x, ia.y)) charlaPersona(ia);
  decidirAgitacion(ia, p);
  encararEnElObjetivo(ia, p);
  // Only noted here; the persona is destroyed at the end because the steps between still use it.
  const bool seVa = contarTiempoLejos(ia);
  ia.puedeMoverse = true;
  empezarCelda(ia, p);
  seguirCelda(ia, p);
  actualizarProfundidadEnBanda(ia);
  desvanecer(ia);
  if (seVa) r.destroy(&ia);
}

void animarPersona(persona& ia) {
  rt::Runtime& r = ia.rt();
  const int d = direccionValida(ia.direccion);
  const bool anda = ia.moviendose && !ia.inmovilizado && !ia.muerto;
  // A frame outside the row counts as 0, which keeps the index within its table.
  auto cuadro = [](double f, int n) {
    const int c = static_cast<int>(f);
    return c >= 0 && c < n ? c : 0;
  };
  // Walking cycles the body through 0 to 4 and the weapon and shield through 0 to 3. Standing,
  // held or dying shows picture 0 and leaves the counters as they are.
  ia.image_index = ia.index[d][anda ? cuadro(ia.frame, 5) : 0];
  if (anda) ia.frame = cuadro(ia.frame, 5) == 4 ? 0 : cuadro(ia.frame, 5) + 1;
  for (rt::InstanceId id : {ia.graficoArma, ia.graficoEscudo}) {
    // A missing overlay gives null and is skipped.
    auto* o = dynamic_cast<overlay_persona*>(r.get(id));
    if (!o) continue;
    o->image_index = o->index[d][anda ? cuadro(o->frame, 4) : 0];
    if (anda) o->frame = cuadro(o->frame, 4) == 3 ? 0 : cuadro(o->frame, 4) + 1;
  }
  ia.alarm[kAlarmaAnimacionPersona] = kPasoAnimacion;
}

void finDePasoPersona(persona& ia) {
  if (!ia.puedeMoverse) ia.puedeMoverse = true;
}

}  // namespace game
