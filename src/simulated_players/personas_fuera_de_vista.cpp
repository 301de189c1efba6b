/*
 * Moves the simulated players that are in another room, where they are only rows of numbers in
 * personas_mundo. Each frame a record's timers run down and it ages; then it wanders, follows the
 * player's exit in direccionPJ, or stands still. A follower that crosses is marked with kCreaIA
 * and crearIADelMundo is called at once. actualizarCiudas decides which agitated citizens take up
 * following, and a separate timer dresses live simulated players in polar maps.
 */
#include "simulated_players/personas_fuera_de_vista.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/items.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "map/map_predicates.h"
#include "runtime/runtime.h"
#include "simulated_players/bolsa_ia.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/personas_mundo.h"
#include "simulated_players/registros_ia.h"

namespace game {

namespace {

// Counted in steps away from the player; an enemy's record lasts 900 steps longer than a
// citizen's.
constexpr double kVidaLejosCiudadano = 2700, kVidaLejosEnemigo = 3600;
constexpr int kNivelAutoLiberarse = 24;
constexpr double kEsperaAutoLiberarse = 240;
constexpr double kPasoFuera = 2, kAcercaTP = 1.25;
// The area a roaming record keeps to, and where a follower crossing an edge comes in.
constexpr double kBordeAbajo = 2224, kBordeArriba = 144, kBordeIzquierdo = 320,
                 kBordeDerecho = 2080;
// Each return value lies 32 pixels inside its border, so a wanderer that reaches y 2224 is put
// back at 2192.
constexpr double kVueltaAbajo = 2192, kVueltaArriba = 176, kVueltaIzquierda = 352,
                 kVueltaDerecha = 2048;
constexpr double kEntraArriba = 176, kEntraAbajo = 2192, kEntraDerecha = 2064,
                 kEntraIzquierda = 320;
// Four is enough: there are five records in all, so held criminals in five rooms would leave no
// citizen to keep back.
constexpr int kMaxMapasConPKs = 4;
constexpr double kTiempoComentarioFrio = 300;
const char* const kComentariosFrio[] = {
    "¡Hace frío aquí!",       "Brrrr... ¡Qué frío!",      "Por suerte traje mi abrigo...",
    "¡Me estaba congelando!", "Detesto el clima frío...", "Espero que tengas abrigo... ¡Ja!"};

using Registro = std::vector<double>;

// Returns a reference, so assigning through it changes the record. The index is not checked;
// callers must pass a full-length record.
double& campo(Registro& d, int i) { return d[static_cast<size_t>(i)]; }

// Directions pair up as 0 with 1 and 2 with 3.
int opuesta(int d) { return d == 0 ? 1 : d == 1 ? 0 : d == 2 ? 3 : 2; }

// Direction 0 is down, 1 up, 2 left, and anything else right.
void mover(Registro& d, int direccion, double largo) {
  switch (direccion) {
    case 0: campo(d, kYIA) += largo; break;
    case 1: campo(d, kYIA) -= largo; break;
    case 2: campo(d, kXIA) -= largo; break;
    default: campo(d, kXIA) += largo; break;
  }
}

// A wanderer heading the way the player left turns round, so it does not trail the player by
// chance. The turn is stored even on a step when the roll keeps it in place.
void deambular(Registro& d, int direccionPJ, rt::Random& rnd) {
  int direccion = static_cast<int>(campo(d, kDireccionIA));
  if (direccion == direccionPJ) {
    direccion = opuesta(direccion);
    campo(d, kDireccionIA) = direccion;
  }
  if (!rnd.chance(5)) return;
  mover(d, direccion, kPasoFuera);
  double &x = campo(d, kXIA), &y = campo(d, kYIA);
  if (y >= kBordeAbajo) y = kVueltaAbajo;
  if (y < kBordeArriba) y = kVueltaArriba;
  if (x < kBordeIzquierdo) x = kVueltaIzquierda;
  if (x >= kBordeDerecho) x = kVueltaDerecha;
}

// After an edge exit: on to that edge, then in on the far side of the player's new room. True
// when it crosses.
bool seguirPorElBorde(Registro& d, int direccionPJ) {
  // It walks 2 pixels a step toward the exit. Going down from y 2223 it reaches 2225, passes 2224,
  // and comes in at the top at y 176; x is kept.
  mover(d, direccionPJ, kPasoFuera);
  campo(d, kDireccionIA) = direccionPJ;
  double &x = campo(d, kXIA), &y = campo(d, kYIA);
  bool cruza = true;
  if (y >= kBordeAbajo)
    y = kEntraArriba;
  else if (y < kBordeArriba)
    y = kEntraAbajo;
  else if (x < kBordeIzquierdo)
    x = kEntraDerecha;
  else if (x >= kBordeDerecho)
    x = kEntraIzquierda;
  else
    cruza = false;
  return cruza;
}

// After a tile teleport: level with it along the player's axis, and the stored distance spent.
// True when it crosses.
bool seguirPorElTP(Registro& d, int direccionPJ) {
  double& v = direccionPJ < 2 ? campo(d, kYIA) : campo(d, kXIA);
  const double meta = direccionPJ < 2 ? campo(d, kYTPCercaIA) : campo(d, kXTPCercaIA);
  // Never past it: it stands level once there.
  if (v < meta) v = std::min(meta, v + kPasoFuera);
  // This cannot undo the line before: with v 99 and the goal 100, the first clamps to 100 and the
  // second then finds nothing to do.
  if (v > meta) v = std::max(meta, v - kPasoFuera);
  campo(d, kDireccionIA) = direccionPJ;
  double& distancia = campo(d, kDistanciaTPIA);
  // The distance runs down whether or not the record is level yet. From 100 it takes 80 steps to
  // spend, and the crossing comes on the next one.
  if (distancia > 0) {
    distancia -= kAcercaTP;
    return false;
  }
  return true;
}

// Ages the record, true when it is dropped.
bool envejecer(Registro& d, rt::Runtime& r) {
  double& lejos = campo(d, kTiempoLejosPJIA);
  lejos += 1;
  if (lejos < (campo(d, kEnemigoIA) == 1 ? kVidaLejosEnemigo : kVidaLejosCiudadano)) return false;
  // An x of -1 is what libre() takes for a free slot.
  campo(d, kXIA) = -1;
  // The main wave's timer is cut to 1, so a newcomer may soon take the place.
  if (auto* sp = r.the<respawn_personas>()) sp->alarm[kAlarmaOleada] = 1;
  return true;
}

void descontarInmovilizacion(Registro& d, int nivel) {
  double& inmo = campo(d, kTiempoInmoIA);
  // These counts were copied from the live player's alarms when it was stored; -1 means the alarm
  // was not running.
  if (inmo != -1) {
    if (inmo > 1)
      inmo -= 1;
    else
      campo(d, kInmovilizadoIA) = 0;
  }
  double& hechizo = campo(d, kTiempoHechizoIA);
  // The player's level decides this: below 24, a record's spell timer never frees it.
  if (nivel < kNivelAutoLiberarse || hechizo == -1) return;
  if (hechizo > 1) {
    hechizo -= 1;
  } else {
    // Reloading makes it a cycle: while the record stays away, it is freed again every 240 steps.
    hechizo = kEsperaAutoLiberarse;
    campo(d, kInmovilizadoIA) = 0;
  }
}

bool esRopaInvernal(int item) {
  return item == data::item::kRopaInvernal || item == data::item::kRopaInvernalMujer ||
         item == data::item::kRopaInvernalEG;
}

}  // namespace

void pasoFueraDeVista(personas_mundo& m) {
  rt::Runtime& r = m.rt();
  const pj* p = r.the<pj>();
  const bool pjVivo = p && !p->muerto;
  const int nivel = leerNivelPJ(r);
  const int direccionPJ = static_cast<int>(m.direccionPJ);
  for (int slot = 0; slot < kTotalMultiIA; ++slot) {
    if (m.libre(slot)) continue;
    Registro& d = m.globalIA[static_cast<size_t>(slot)];
    // The fields are read by number without a check, so a shorter record must not go further.
    if (d.size() < static_cast<size_t>(kCamposDatosIA)) continue;
    // A record of the current room is not moved here, nor is one already marked for creation.
    if (campo(d, kRoomIA) == r.room() || campo(d, kCreaIA) != 0) continue;
    // Before the movement, so that one freed on this step can follow on this same step.
    descontarInmovilizacion(d, nivel);
    if (envejecer(d, r)) {
      // liberar leaves d with a single field, so the rest of this turn must be skipped.
      m.liberar(slot);
      continue;
    }
    const bool agitado = campo(d, kAgitandoIA) == 1;
    bool cruza = false;
    // An agitated record that is held or not following meets neither branch and stays where it is.
    // When the player is dead or invisible, even the agitated wander.
    if (!agitado || m.PJInvi == 1 || !pjVivo)
      deambular(d, direccionPJ, r.random());
    else if (campo(d, kInmovilizadoIA) != 1 && campo(d, kSigueIA) == 1)
      cruza = campo(d, kTPCercaIA) == -1 ? seguirPorElBorde(d, direccionPJ)
                                         : seguirPorElTP(d, direccionPJ);
    if (cruza) {
      campo(d, kCreaIA) = 1;
      m.crea = true;
      crearIADelMundo(m);
    }
  }
}

// Two passes: the first notes the rooms where an agitated criminal is held, the second makes
// agitated citizens in other rooms follow. The first must finish beforehand, since the criminal
// may sit in a later slot than the citizen.
void actualizarCiudas(personas_mundo& m) {
  const int room = m.rt().room();
  std::array<double, kMaxMapasConPKs> mapaConPKs{};
  int cuantos = 0;
  // Only the filled part is searched; the unused zeros would otherwise count as room 0.
  auto enLista = [&](double sala) {
    return std::find(mapaConPKs.begin(), mapaConPKs.begin() + cuantos, sala) !=
           mapaConPKs.begin() + cuantos;
  };
  auto registros = [&](auto&& fn) {
    for (int i = 0; i < kTotalMultiIA; ++i) {
      Registro& d = m.globalIA[static_cast<size_t>(i)];
      if (!m.libre(i) && d.size() >= static_cast<size_t>(kCamposDatosIA) &&
          campo(d, kRoomIA) != room && campo(d, kAgitandoIA) == 1)
        fn(d);
    }
  };
  registros([&](Registro& d) {
    if (campo(d, kPkIA) == 1 && campo(d, kInmovilizadoIA) == 1 && !enLista(campo(d, kRoomIA)) &&
        cuantos < kMaxMapasConPKs)
      mapaConPKs[static_cast<size_t>(cuantos++)] = campo(d, kRoomIA);
  });
  registros([&](Registro& d) {
    if (campo(d, kPkIA) == 0 && campo(d, kSigueIA) == 0 && !enLista(campo(d, kRoomIA)))
      campo(d, kSigueIA) = 1;
  });
}

void alarmaAbrigo(personas_mundo& m) {
  rt::Runtime& r = m.rt();
  if (esMapaPolo()) {
    persona* elegida = nullptr;
    r.forEach<persona>([&](persona& ia) {
      if (!elegida && ia.salud > 0 && !esRopaInvernal(ia.eqRopa)) elegida = &ia;
    });
    // Dressed after the search, so that abrigaIA creates and destroys nothing while the instances
    // are being walked.
    if (elegida) abrigaIA(*elegida);
  }
  m.alarm[kAlarmaAbrigo] = static_cast<double>(r.random().integer(90, 120));
}

void abrigaIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  const int raza = static_cast<int>(ia.nroRaza);
  // Race is tested before gender: from race 3 up, both genders wear the same garment.
  const int ropa = raza >= 3        ? data::item::kRopaInvernalEG
                   : ia.genero == 1 ? data::item::kRopaInvernalMujer
                                    : data::item::kRopaInvernal;
  IAAgarraIndiceItemForzado(ia, ropa);
  ia.eqRopa = ropa;
  dibujarIA(ia);
  // Clears its earlier texts before the remark is made, so the remark itself is not swept away.
  r.forEach<INFO>([&](INFO& t) {
    if (t.padre == rt::InstanceOrPlayer::instance(ia.id)) r.destroy(&t);
  });
  // Both ends are included, hence the size less one.
  const auto n = static_cast<size_t>(r.random().integer(0, std::size(kComentariosFrio) - 1));
  mostrarInfo(r, kComentariosFrio[n], colorRGB(255, 255, 255), kTiempoComentarioFrio, &ia);
}

void personas_mundo::onStep() { pasoFueraDeVista(*this); }

void personas_mundo::onAlarm(int t) {
  switch (t) {
    case kAlarmaAbrigo: alarmaAbrigo(*this); break;
    default: break;
  }
}

}  // namespace game
