/*
 * Settles a melee blow against the player with two independent rolls, one for the shield and one
 * for the dodge, and a last step that applies the damage. A roll succeeds when its draw exceeds a
 * threshold, and success also gives the skill used a chance to rise.
 */
#include "player/defensa_pj.h"

#include "data/habilidades.h"
#include "data/tablas_golpe.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "player/muerte_pj.h"
#include "player/nivel_pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kPesoEvasionDefensa = 0.01, kUmbralSubidaDefensa = 5;

double umbralDefensa(const pj& p, int skill, double evasion) {
  return data::kChancesDefensa[data::bandaDeSkill(p.skills[static_cast<size_t>(skill)])] +
         evasion * kPesoEvasionDefensa - obtenerAtributoAgilidadPJ(p) / 22;
}

}  // namespace

bool bloqueaConEscudo(pj& p, double evasionAtacante) {
  rt::Runtime& r = p.rt();
  if (p.escudoEnInv == -1 || p.escudoActual == -1) return false;
  // After the class factor is taken off, a threshold of 7 leaves a 30 percent chance to block.
  if (!(r.random().uniform(0, 10) >
        umbralDefensa(p, data::kSkillEscudos, evasionAtacante) - p.modEvasionEscu))
    return false;
  mostrarInfo(r, "¡Defendido con escudo!", kColorRojo, -1, &p);
  reproducirSonido(r, kSndEscudo, false, false);
  subirSkillPorUso(data::kSkillEscudos, kUmbralSubidaDefensa);
  return true;
}

bool esquivaGolpe(pj& p, rt::Instance& atacante, double evasionAtacante) {
  rt::Runtime& r = p.rt();
  if (!(r.random().uniform(0, 10) >
        umbralDefensa(p, data::kSkillTacticas, evasionAtacante) - p.modEvasion))
    return false;
  mostrarInfo(r, "¡Falla!", kColorRojo, -1, &atacante);
  subirSkillPorUso(data::kSkillTacticas, kUmbralSubidaDefensa);
  return true;
}

bool recibirGolpePJ(pj& p, int dano, bool sacude) {
  rt::Runtime& r = p.rt();
  mostrarDano(dano, p);
  reproducirSonido(r, kSndGolpePersona, false, false);
  if (sacude) vibrarPantalla(r);
  // With 10 health, a blow of 9 leaves 1 and the player lives, while 10 kills. The death routine
  // sets the health to 0 itself.
  if (p.salud - dano >= 1) {
    p.salud -= dano;
    return false;
  }
  muertePJ();
  return true;
}

}  // namespace game
