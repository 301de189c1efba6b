// A creature's blow on its clock: on the player when the player (or nothing) is its target, on
// the nearest simulated player when that is; only a victim on the faced cell is reached. The
// player may block with a shield and dodge, each on its skill, and each success may raise it.
// A venomous kind's blow that lands may poison the player; the casters cast instead.
#include <cmath>

#include "creatures/criatura.h"
#include "data/habilidades.h"
#include "data/tablas_golpe.h"
#include "game/celda.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/formulas_dano.h"
#include "player/defensa_pj.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr double kPesoEvasion = 0.01, kUmbralVeneno = 8;

double umbral(double skill, double evasion) {
  return data::kChancesDefensa[data::bandaDeSkill(skill)] + evasion * kPesoEvasion;
}

}  // namespace

void criatura::golpear() {
  if (hechicera()) {
    lanzarHechizo();
    return;
  }
  if (target.isNone() || target.player) golpeMeleeNPCaPJ();
  alarm[kAlarmaGolpe] = intervaloAtaque;
  if (!target.isNone() && !target.player) golpeMeleeNPCaIA();
}

bool criatura::alcanzaConGolpe(const rt::Instance& victima) const {
  int d = direccionValida(direccion);
  return rt().boxAt(*this, x + kCelda * kDx[d], y + kCelda * kDy[d]).overlaps(rt().box(victima));
}

void criatura::golpeMeleeNPCaPJ() {
  auto* p = rt().first<pj>();
  if (!p || p->muerto || paralizado) return;
  int d = direccionValida(direccion);
  if (!rt().placeMeeting(*this, x + kCelda * kDx[d], y + kCelda * kDy[d], kinds::pj)) return;
  for (int i = 0; i < 3; ++i) {
    for (double idAliado : {p->criaturasHijas[i][kMascotaId], p->criaturasInvocadas[i]})
      if (idAliado != -1)
        if (auto* aliado = rt().get<npc_basic>(static_cast<rt::InstanceId>(idAliado)))
          aliado->targetNPC = this->id;
  }
  rt::Random& azar = rt().random();
  if (bloqueaConEscudo(*p, evasion) || esquivaGolpe(*p, *this, evasion)) return;
  double base = rt::roundHalfEven(azar.uniform(danoMeleeMin, danoMeleeMax));
  int danoTotal = calcularDanoFisicoNPC(jugadorODefecto(rt()), azar, base, *this);
  if (!recibirGolpePJ(*p, danoTotal, true)) envenenar(*p);
}

// A venomous kind's landed blow that left the player alive poisons one time in five; a player
// already poisoned is left as they are, without a draw.
void criatura::envenenar(pj& p) {
  if (!envenena || p.envenenado) return;
  if (!rt().random().chance(kUmbralVeneno)) return;
  p.envenenado = true;
  p.veneno = veneno;
  p.alarm[kAlarmaEnvenenar] = 1;
  mostrarInfo(rt(), "¡Envenenado!", kColorVerde, -1, &p);
}

void criatura::golpeMeleeNPCaIA() {
  auto* ia = personaRoom == rt::kNoone ? nullptr : rt().get<persona>(personaRoom);
  if (!ia || ia->muerto || paralizado || !alcanzaConGolpe(*ia)) return;
  const pj* p = rt().first<pj>();
  double skillEscudos = p ? p->skills[data::kSkillEscudos] : 0,
         skillTacticas = p ? p->skills[data::kSkillTacticas] : 0;
  rt::Random& azar = rt().random();
  if (ia->eqEscudo != -1 && azar.uniform(0, 10) > umbral(skillEscudos, evasion)) {
    mostrarInfo(rt(), "¡Defendido con escudo!", kColorRojo, -1, ia);
    reproducirSonido(rt(), kSndEscudo, false, false);
  } else if (azar.uniform(0, 10) > umbral(skillTacticas, evasion)) {
    mostrarInfo(rt(), "¡Falla!", kColorRojo, -1, ia);
  } else {
    double base = rt::roundHalfEven(azar.uniform(danoMeleeMin, danoMeleeMax));
    int danoTotal = calcularDanoFisicoNPCaIA(azar, base, *ia);
    mostrarDano(danoTotal, *ia);
    ia->salud -= danoTotal;
    reproducirSonido(rt(), kSndGolpePersona, false, false);
  }
}

}  // namespace game
