// A creature's blow on its clock: on the player when the player (or nothing) is its target, on
// the nearest simulated player when that is; only a victim on the faced cell is reached. The
// player may block with a shield and dodge, each on its skill, and each success may raise it.
#include <cmath>

#include "creatures/criatura.h"
#include "data/tablas_golpe.h"
#include "game/celda.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/formulas_dano.h"
#include "player/muerte_pj.h"
#include "player/nivel_pj.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr double kPesoEvasion = 0.01, kUmbralSubida = 5;
constexpr int kSkillTacticas = 1, kSkillEscudos = 6;

double umbral(double skill, double evasion) {
  return data::kChancesDefensa[data::bandaDeSkill(skill)] + evasion * kPesoEvasion;
}

}  // namespace

void criatura::golpear() {
  golpearJugador();
  alarm[kAlarmaGolpe] = intervaloAtaque;
  golpearPersona();
}

double criatura::danoBase() {
  return rt::roundHalfEven(rt().random().uniform(danoMeleeMin, danoMeleeMax));
}

int criatura::direccionGolpe() const {
  int d = static_cast<int>(direccion);
  return d < 0 || d > 3 ? 0 : d;
}

void criatura::golpearJugador() {
  auto* p = rt().first<pj>();
  int d = direccionGolpe();
  rt::Random& azar = rt().random();
  if ((target.isNone() || target.player) && p && !p->muerto && !paralizado &&
      rt().placeMeeting(*this, x + kCelda * kDx[d], y + kCelda * kDy[d], kinds::pj)) {
    for (int i = 0; i < 3; ++i) {
      for (double idAliado : {p->criaturasHijas[i][kMascotaId], p->criaturasInvocadas[i]})
        if (idAliado != -1)
          if (auto* aliado = rt().get<npc_basic>(static_cast<rt::InstanceId>(idAliado)))
            aliado->targetNPC = this->id;
    }
    double agilidad = obtenerAtributoAgilidadPJ(jugadorODefecto(rt())) / 22;
    bool conEscudo = p->escudoEnInv != -1 && p->escudoActual != -1;
    if (conEscudo && azar.uniform(0, 10) >
                         umbral(p->skills[kSkillEscudos], evasion) - agilidad - p->modEvasionEscu) {
      mostrarInfo(rt(), "¡Defendido con escudo!", kColorRojo, -1, p);
      reproducirSonido(rt(), kSndEscudo, false, false);
      subirSkillPorUso(kSkillEscudos, kUmbralSubida);
    } else if (azar.uniform(0, 10) >
               umbral(p->skills[kSkillTacticas], evasion) - agilidad - p->modEvasion) {
      mostrarInfo(rt(), "¡Falla!", kColorRojo, -1, this);
      subirSkillPorUso(kSkillTacticas, kUmbralSubida);
    } else {
      int danoTotal = calcularDanoFisicoNPC(jugadorODefecto(rt()), azar, danoBase(), *this);
      mostrarDano(danoTotal, *p);
      reproducirSonido(rt(), kSndGolpePersona, false, false);
      vibrarPantalla(rt());
      if (p->salud - danoTotal >= 1)
        p->salud -= danoTotal;
      else
        muertePJ();
    }
  }
}

void criatura::golpearPersona() {
  if (target.isNone() || target.player || personaRoom == rt::kNoone) return;
  auto* p = rt().first<pj>();
  int d = direccionGolpe();
  rt::Random& azar = rt().random();

  auto* ia = rt().get<persona>(personaRoom);
  if (!ia || ia->muerto || paralizado ||
      !rt().boxAt(*this, x + kCelda * kDx[d], y + kCelda * kDy[d]).overlaps(rt().box(*ia)))
    return;
  double skillEscudos = p ? p->skills[kSkillEscudos] : 0,
         skillTacticas = p ? p->skills[kSkillTacticas] : 0;
  if (ia->eqEscudo != -1 && azar.uniform(0, 10) > umbral(skillEscudos, evasion)) {
    mostrarInfo(rt(), "¡Defendido con escudo!", kColorRojo, -1, ia);
    reproducirSonido(rt(), kSndEscudo, false, false);
  } else if (azar.uniform(0, 10) > umbral(skillTacticas, evasion)) {
    mostrarInfo(rt(), "¡Falla!", kColorRojo, -1, ia);
  } else {
    int danoTotal = calcularDanoFisicoNPCaIA(azar, danoBase(), *ia);
    mostrarDano(danoTotal, *ia);
    ia->salud -= danoTotal;
    reproducirSonido(rt(), kSndGolpePersona, false, false);
  }
}

}  // namespace game
