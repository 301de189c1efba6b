/*
 * Turns experience and practice into growth: gained experience either adds up or triggers a level,
 * and a level raises the health, mana, energy and damage factor and hands out free skill points.
 * Practice can raise a skill separately, up to a cap set by the level. The functions find the
 * player themselves and do nothing when there is none.
 */
#include "player/nivel_pj.h"

#include <algorithm>

#include "data/habilidades.h"
#include "data/ganancias_nivel.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/inventario.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr double kModDanoPorNivel = 0.0053;
constexpr double kSkillsLibresPorNivel = 5, kEnergiaPorNivel = 9;

// An index outside the table falls back to entry 0, not to the nearest end.
int acotado(double v, int n) {
  int i = static_cast<int>(v);
  return i >= 0 && i < n ? i : 0;
}

// A Constitución outside what creation can give (a hand-edited save) takes the nearest end.
double chancesVida(double constitucion) {
  int c =
      std::clamp(static_cast<int>(constitucion), data::kConstitucionMin, data::kConstitucionMax);
  return data::kChancesVida[c - data::kConstitucionMin];
}

double manaPorNivel(const pj& p) {
  int clase = acotado(p.clase, data::kClases), raza = acotado(p.nroRaza, data::kRazas);
  int grupo = data::kGrupoManaClase[clase];
  if (grupo < 0) return 0;
  double inteligencia = p.atributos[data::kAtrInteligencia];
  double penalidad = 0;
  // The match is exact, so an intelligence that is not among the race's three values carries no
  // penalty.
  for (int i = 0; i < 3; ++i)
    if (inteligencia == data::kInteligenciaRaza[raza][i])
      penalidad = data::kPenalidadInteligencia[i];
  return data::kManaPorNivel[raza][grupo] - penalidad;
}

}  // namespace

void subirNivel() {
  rt::Runtime& r = rt::Runtime::current();
  auto* p = r.the<pj>();
  if (!p || p->nivel >= p->nivelMax) return;
  cerrarSkillsLibres(r);
  // Experience beyond the requirement is lost: at 90 of 100, a gain of 50 gives the level and
  // leaves 0.
  p->experiencia = 0;
  p->nivel += 1;
  p->modDanoLvl += kModDanoPorNivel;
  p->skillsLibres += kSkillsLibresPorNivel;
  p->energiaMax += kEnergiaPorNivel;
  r.create<efecto_subir_lvl>(p->x, p->y);

  p->saludMax += data::kSaludPorNivel[acotado(p->clase, data::kClases)];
  double chances = chancesVida(p->atributos[data::kAtrConstitucion]);
  rt::Random& azar = r.random();
  // The second draw happens only if the first fails. A threshold of 7 gives one extra point in 70
  // percent of levels, one less in 9 percent and no change in 21 percent.
  if (azar.uniform(0, 10) < chances)
    p->saludMax += 1;
  else if (azar.uniform(0, 10) > chances)
    p->saludMax -= 1;
  p->salud = p->saludMax;

  p->manaMax += manaPorNivel(*p);
  // A penalty can push the total below 1, and such a maximum becomes 0.
  if (p->manaMax < 1) p->manaMax = 0;
  p->mana = p->manaMax;
  r.runAs(p, [&r] { reproducirSonido(r, kSndSubirNivel, false, false); });
}

void otorgarExperiencia(double cantidad) {
  auto* p = rt::Runtime::current().the<pj>();
  if (!p || p->nivel >= p->nivelMax) return;
  int n = std::clamp(static_cast<int>(p->nivel), 1, static_cast<int>(p->expLvl.size()) - 1);
  // Reaching the requirement exactly already gives the level, and one call raises at most one.
  if (p->experiencia < p->expLvl[n] - cantidad)
    p->experiencia += cantidad;
  else
    subirNivel();
}

bool subirSkillPorUso(int k, double umbral) {
  rt::Runtime& r = rt::Runtime::current();
  auto* p = r.the<pj>();
  if (!p || k < 0 || k >= static_cast<int>(p->skills.size())) return false;
  int n =
      std::clamp(static_cast<int>(p->nivel), 0, static_cast<int>(p->skillsNaturales.size()) - 1);
  // The chance is drawn only while the skill is below the level's cap.
  if (p->skills[k] >= p->skillsNaturales[n] || !r.random().chance(umbral)) return false;
  p->skills[k] += 1;
  cerrarSkillsLibres(r);
  mostrarSubirSkill(r, k);
  return true;
}

void subirNivelMaxGM() {
  rt::Runtime& r = rt::Runtime::current();
  auto* p = r.the<pj>();
  if (!p) return;
  while (p->nivel < p->nivelMax) subirNivel();
  // Written directly, past the cap that practice obeys, and after the levels have been gained one
  // by one with their usual rolls.
  p->skills.fill(data::kSkillMaximo);
  p->oro = p->oroMax;
  if (auto* inv = r.the<inventario>()) {
    inv->llenarSlot(14, 163, 100);
    const int materiales[] = {146, 28, 151, 152, 153};
    for (int i = 0; i < 5; ++i) inv->llenarSlot(15 + i, materiales[i], 10000);
  }
}

}  // namespace game
