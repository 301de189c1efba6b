/*
 * Resolves one firing of a simulated fighter's melee clock. A living warrior outside a safe zone
 * tries the cell it faces twice, first for a rival simulated player and then for the player, so
 * one firing can strike both. Each attempt goes through a shield roll, the weapon swing, a dodge
 * roll and the damage, in that order, and stops at the first roll that saves the target. A kill on
 * either path ends in festejarMuerte.
 */
#include "simulated_players/pelea_persona.h"

#include <cmath>

#include "data/kind_numbers.h"
#include "data/tablas_golpe.h"
#include "game/celda.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "map/mapas_mundo.h"
#include "player/arma_escudo.h"
#include "player/defensa_pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kPesoEvasionIA = 0.01, kFactorGolpeIAaIA = 0.85;

// The direction indexes kDx and kDy, so it passes through direccionValida first.
void celdaEnfrenteIA(const persona& ia, double& x, double& y) {
  const int d = direccionValida(ia.direccion);
  x = ia.x + kCelda * kDx[d];
  y = ia.y + kCelda * kDy[d];
}

void blandirArmaIA(persona& ia) {
  if (auto* a = ia.rt().get<arma_persona>(ia.graficoArma)) a->alarm[0] = 1;
}

double baseGolpeIA(persona& ia) {
  return rt::roundHalfEven(ia.rt().random().uniform(ia.danoMeleeMin, ia.danoMeleeMax));
}

// A rival on the faced cell, when either of the two is a criminal.
void golpearRivalCuerpoACuerpo(persona& ia, const pj& p) {
  rt::Runtime& r = ia.rt();
  double fx, fy;
  celdaEnfrenteIA(ia, fx, fy);
  auto* t = static_cast<persona*>(r.instancePlace(ia, fx, fy, kinds::persona));
  if (!t || t->muerto || (!t->pk && !ia.pk)) return;
  rt::Random& azar = r.random();
  // One chance serves two rolls: on 0 to 10 it is the odds of hitting, so 6 would hit about 60% of
  // the time, and on 0 to 20 it is the base of the shield's odds.
  const double banda = data::kChancesNivelIA[data::bandaDeNivelIA(p.nivel)];
  // The shield's roll is on 0 to 20 and reads the player's agility, not the target's own.
  if (t->eqEscudo != -1 && azar.uniform(0, 20) < banda + ia.evasion * kPesoEvasionIA -
                                                     obtenerAtributoAgilidadPJ(p) / 22 -
                                                     p.modEvasionEscu) {
    mostrarInfo(r, "¡Defendido con escudo!", kColorRojo, -1, t);
    sonar(ia, kSndEscudo);
    return;
  }
  // A blow stopped by the shield has already returned, so only one that gets past it shows the
  // swing.
  blandirArmaIA(ia);
  if (azar.uniform(0, 10) > banda) {
    mostrarInfo(r, "¡Falla!", kColorRojo, -1, &ia);
    return;
  }
  const double base = baseGolpeIA(ia) * p.modDanoLvl;
  // Floored after the factor: 41 becomes 34.85 and lands as 34.
  const int dano =
      static_cast<int>(std::floor(kFactorGolpeIAaIA * calcularDanoFisicoIAaIA(azar, base, ia, *t)));
  mostrarDano(dano, *t);
  sonar(ia, kSndGolpePersona);
  t->salud -= dano;
  if (t->salud < 1) festejarMuerte(ia);
}

// The player on the faced cell, when this fighter is the player's foe; invisible or not.
void golpearPJCuerpoACuerpo(persona& ia, pj& p) {
  rt::Runtime& r = ia.rt();
  double fx, fy;
  celdaEnfrenteIA(ia, fx, fy);
  if (!ia.enemigo || p.muerto || !r.placeMeeting(ia, fx, fy, kinds::pj)) return;
  if (bloqueaConEscudo(p, ia.evasion)) return;
  blandirArmaIA(ia);
  if (esquivaGolpe(p, ia, ia.evasion)) return;
  const int dano =
      calcularDanoFisicoNPC(p, r.random(), std::floor(baseGolpeIA(ia) * p.modDanoLvl), ia);
  if (recibirGolpePJ(p, dano, false)) festejarMuerte(ia);
}

}  // namespace

// A timer of 1 runs out at once, so the new goal is not left to whatever wait was pending.
void festejarMuerte(persona& ia) {
  ia.yaHablo = false;
  ia.gano = true;
  ia.alarm[kAlarmaObjetivoPersona] = 1;
}

void golpeMeleePersona(persona& ia) {
  pj* p = ia.rt().the<pj>();
  if (p && !ia.muerto && ia.clase == kGuerreroIA && !esZonaSegura()) {
    golpearRivalCuerpoACuerpo(ia, *p);
    golpearPJCuerpoACuerpo(ia, *p);
  }
  // Outside the test, so that a firing spent dead or in a safe zone still sets up the next one.
  ia.alarm[kAlarmaAtaquePersona] = ia.intervaloAtaque;
}

}  // namespace game
