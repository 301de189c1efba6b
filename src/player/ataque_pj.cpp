// The attack key: a swing at the character on the faced cell, with the rules about simulated
// players, the hit and block rolls, the damage and the stab, skill rises and the experience
// taken from the target's pool.
#include <algorithm>
#include <cmath>

#include "game/celda.h"
#include "player/ataque_pj.h"

#include "game/npc_basic.h"
#include "data/habilidades.h"
#include "data/tablas_golpe.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "player/arma_escudo.h"
#include "game/formulas_dano.h"
#include "player/nivel_pj.h"
#include "player/reglas_combate.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr int kTeclaAtaque = rt::key::kCtrl;
// The least energy a swing needs and also what it costs, so a player with exactly 12 can still
// strike and ends at 0.
constexpr double kEnergiaGolpe = 12;
constexpr int kAsesino = 1, kBardo = 2;
// Weapon numbers are compared as ranges: -1 is bare hands, 0 to 7 can stab, and up to 17 can be
// swung with this key.
constexpr int kUltimaArmaApunala = 7, kUltimaArmaCuerpoACuerpo = 17;
constexpr double kFactorAsesino = 1.25, kFactorApunalada = 3.4, kSkillApunalaMin = 10;
constexpr double kPesoEvasion = 0.0085;

bool teclaDesdePantalla() {
  auto* t = rt::Runtime::current().the<tecla_ctrl>();
  return t && t->teclaApretada;
}

int skillDeArma(const pj& p) {
  return p.armaActual >= 0 ? data::kSkillArmas : data::kSkillSinArmas;
}

bool armaApunala(const pj& p) { return p.armaActual >= 0 && p.armaActual <= kUltimaArmaApunala; }
// An assassin may stab at any skill, while the other classes need 10 points in the stabbing skill.
// Both need a stabbing weapon in hand.
bool puedeApunalar(const pj& p) {
  return armaApunala(p) &&
         (p.clase == kAsesino || p.skills[data::kSkillApunalar] >= kSkillApunalaMin);
}

// The blow's damage before the stab: the player's formula, the level factor, the assassin's
// and the bard's edge with a stabbing weapon.
double danoDelGolpe(pj& p, npc_basic& objetivo, bool esIA) {
  double base = p.rt().random().uniform(p.danoMin, p.danoMax);
  double dano =
      calcularDanoFisicoPJ(jugadorODefecto(p.rt()), p.rt().random(), base, esIA, objetivo);
  // The floor comes before the edge factor, so the order changes the result: 10.9 becomes 10, then
  // 12.5, which rounds half to even and gives 12. The lower bound of 1 means a blow that lands
  // takes off at least one point.
  dano = std::max(1.0, std::floor(dano * p.modDanoLvl));
  bool filo = p.clase == kAsesino ||
              (p.clase == kBardo && p.skills[data::kSkillApunalar] >= kSkillApunalaMin);
  if (armaApunala(p) && filo) dano = rt::roundHalfEven(dano * kFactorAsesino);
  return dano;
}

bool intentaApunalar(pj& p) {
  if (!puedeApunalar(p)) return false;
  // A lower threshold means more stabs. With a table value of 6 the draw passes in 1.5 of 7.5
  // cases, or 20 percent; the assassin's threshold of 4.5 raises that to 40 percent.
  double chances = data::kChancesApunalar[data::bandaDeSkill(p.skills[data::kSkillApunalar])];
  if (p.clase == kAsesino)
    chances -= 1.5;
  else if (p.clase == kBardo)
    chances -= 0.5;
  return p.rt().random().uniform(0, 7.5) > chances;
}

void subirSkillsDeGolpe(pj& p) {
  if (p.armaActual < 0) {
    subirSkillPorUso(data::kSkillSinArmas);
    return;
  }
  // A stabbing weapon gives two separate chances of a rise, and the stabbing skill gets its chance
  // even when this blow did not stab.
  if (puedeApunalar(p)) subirSkillPorUso(data::kSkillApunalar);
  subirSkillPorUso(data::kSkillArmas);
}

void golpear(pj& p, npc_basic& objetivo, persona* ia) {
  double dano = danoDelGolpe(p, objetivo, ia != nullptr);
  efecto_dano* numero = p.rt().create<efecto_dano>(objetivo.x, objetivo.y);
  if (p.armaActual >= 0 && intentaApunalar(p)) {
    // The factor applies to damage that is already rounded, so 12 becomes 40.8 and then 41.
    dano = rt::roundHalfEven(dano * kFactorApunalada);
    if (numero) numero->apunala = true;
  }
  // Skills may rise only after the damage and the stab are settled, so a rise counts from the next
  // swing.
  subirSkillsDeGolpe(p);
  // Worked out before the health is reduced, while the target still holds what it had when the
  // blow landed.
  double exp = experienciaDelGolpe(objetivo, dano);
  if (numero) {
    numero->padre = rt::InstanceOrPlayer::instance(objetivo.id);
    numero->dano = dano;
  }
  objetivo.salud -= dano;
  sonar(p, ia ? kSndGolpePersona : kSndGolpeCriatura);
  vibrarPantalla(p.rt());
  despuesDelGolpe(p, objetivo, exp);
}

}  // namespace

double chancesDeFallo(const pj& p, const npc_basic& objetivo) {
  double skill = p.skills[skillDeArma(p)];
  double chances = data::kChancesFallo[data::bandaDeSkill(skill)] -
                   obtenerAtributoAgilidadPJ(jugadorODefecto(p.rt())) / 18 +
                   objetivo.evasion * kPesoEvasion;
  // A larger class factor lowers the threshold: 5 divided by 1.25 gives 4, a miss in 40 percent of
  // swings. A factor of zero or less counts as 1, which avoids a division by zero.
  return chances / (p.modProbCuerpoACuerpo > 0 ? p.modProbCuerpoACuerpo : 1);
}

void pj::atacar() {
  bool armaValida = armaActual >= -1 && armaActual <= kUltimaArmaCuerpoACuerpo;
  if (teclaDesdePantalla() && !muerto && !meditando && puedeAtacar && armaValida) {
    if (energia < kEnergiaGolpe) {
      mostrarInfo(rt(), "¡Energía menor a 12!");
    } else {
      // Invisibility ends as soon as the swing is allowed, before the target is looked up, so
      // striking an empty cell also reveals the player.
      if (invisible) {
        invisible = false;
        despertarAgitados();
      }
      // The direction indexes the step tables, so it is held to 0 to 3. The point tested lies half
      // a cell above the faced position.
      int d = std::clamp(static_cast<int>(direccion), 0, 3);
      auto* objetivo = static_cast<npc_basic*>(rt().instancePosition(
          x + kCelda * kDx[d], y - kCelda / 2 + kCelda * kDy[d], kinds::npc_basic));
      lanzarGolpe(objetivo);
    }
  }
  // Runs on every path, including a refused swing, so the virtual key does not stay pressed.
  terminarTeclaVirtual(kTeclaAtaque);
}

void pj::lanzarGolpe(npc_basic* objetivo) {
  auto* ia =
      objetivo && rt().isA(*objetivo, kinds::persona) ? static_cast<persona*>(objetivo) : nullptr;
  // These refusals come before any cost: a swing at nothing, at a target that is not hostile or at
  // a dead simulated player takes no energy and starts no wait.
  if (!objetivo || !objetivo->hostil || (ia && ia->muerto)) return;
  if (ia && !reglaDeAtaque(*this, *ia)) return;
  // A citizen turns criminal on the swing itself, whatever it then does.
  if (ia) volverseCriminal(*this, *ia);

  double chances = chancesDeFallo(*this, *objetivo);
  rt::Random& azar = rt().random();
  bool falla = azar.uniform(0, 10) < chances;
  // The block is rolled only after a hit on a simulated player with a shield. Its range is twice
  // as wide, so a threshold of 4 blocks 20 percent of the swings that did not miss.
  bool bloquea = !falla && ia && ia->eqEscudo != -1 && azar.uniform(0, 20) < chances;
  defendidoConEscudo = bloquea;

  if (auto* a = rt().the<arma>()) a->alarm[0] = 1;
  alarm[kAlarmaAtaque] = intervaloGolpe;
  // Paid before the outcome is handled, so a miss or a block costs as much as a hit.
  energia = std::max(0.0, energia - kEnergiaGolpe);

  if (falla) {
    mostrarInfo(rt(), "¡Fallás!", kColorRojo);
    sonar(*this, kSndFallo);
  } else if (bloquea) {
    mostrarInfo(rt(), "¡Defendido con escudo!", kColorRojo, -1, objetivo);
    sonar(*this, kSndEscudo);
  } else {
    golpear(*this, *objetivo, ia);
  }
}

}  // namespace game
