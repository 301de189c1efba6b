#include "player/meditacion.h"

#include <algorithm>

#include "art/meditacion.h"
#include "game/teclas.h"
#include "player/nivel_pj.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// In front of the player, so the glow lies over the body.
constexpr double kDelanteDelPJ = 3;
constexpr double kVelocidadBrillo = 0.5, kAlfaBrillo = 0.5;
constexpr double kUmbralSubirMeditar = 6.5;

}  // namespace

double manaPorMeditar(double meditar) {
  // Skills are whole numbers: × 115 / 100 keeps the halves exact, where × 1.15 would land a
  // hair below them and lose the tie.
  return rt::roundHalfEven(meditar * 115 / 100);
}

int spriteMeditacion(double nivel) {
  if (nivel >= 1 && nivel < 15) return art::kSprMeditacion1;
  if (nivel >= 15 && nivel < 30) return art::kSprMeditacion2;
  if (nivel >= 30 && nivel < 40) return art::kSprMeditacion3;
  if (nivel >= 40 && nivel < 47) return art::kSprMeditacion4;
  return art::kSprMeditacion5;
}

void meditacion::onCreate() {
  auto* p = rt().the<pj>();
  sprite_index = spriteMeditacion(p ? p->nivel : 1);
  image_index = 0;
  image_speed = kVelocidadBrillo;
  image_alpha = kAlfaBrillo;
  if (p) {
    depth = p->depth - kDelanteDelPJ;
    manaIncrementada = manaPorMeditar(p->skills[kSkillMeditar]);
  }
  alarm[0] = 1;
}

void meditacion::onAlarm(int t) {
  if (t != 0) return;
  alarm[0] = kIntervaloMeditar;
  auto* p = rt().the<pj>();
  if (!p) return;
  // Read again at every tick, so a rise counts from the next one on.
  manaIncrementada = manaPorMeditar(p->skills[kSkillMeditar]);
  if (p->mana < p->manaMax) p->mana = std::min(p->manaMax, p->mana + manaIncrementada);
  subirSkillPorUso(kSkillMeditar, kUmbralSubirMeditar);
}

void meditacion::onStep() {
  auto* p = rt().the<pj>();
  auto* f6 = rt().the<tecla_f6>();
  if (!p) return terminar(false);
  sprite_index = spriteMeditacion(p->nivel);
  if (!f6 || !f6->teclaApretada) return terminar(false);
  if (p->mana >= p->manaMax) return terminar(true);
  if (p->muerto) return terminar(true);
}

void meditacion::terminar(bool apagarTecla) {
  if (auto* p = rt().the<pj>()) p->meditando = false;
  if (apagarTecla)
    if (auto* f6 = rt().the<tecla_f6>()) f6->teclaApretada = false;
  terminarTeclaVirtual(kTeclaMeditar);
  rt().destroy(this);
}

}  // namespace game
