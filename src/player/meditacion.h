// Meditation over the player: while the meditate switch is on it turns the Meditar skill into
// mana every 25 frames, may raise the skill, and shows a glow that grows with the player's
// level. It ends itself when the switch goes off, the mana is full or the player dies; the
// last two also switch the key off, so meditation does not start again by itself.
#pragma once

#include "data/habilidades.h"
#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class meditacion : public rt::Instance {
  RT_KIND(meditacion, rt::Instance, kinds::meditacion)
 public:
  double manaIncrementada = 0;
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("manaIncrementada", manaIncrementada); }

 private:
  void terminar(bool apagarTecla);
};

// The skill that meditation turns into mana and may raise.
using data::kSkillMeditar;
// Frames between two ticks; the first comes one frame after the meditation starts.
constexpr double kIntervaloMeditar = 25;
// The virtual key that the meditate key presses and the meditation releases at its end.
constexpr int kTeclaMeditar = 117;

// The mana one tick adds: Meditar × 1.15 rounded to nearest, halves to even (10 gives 12,
// 30 gives 34, 70 gives 80).
double manaPorMeditar(double meditar);
// The glow's picture for the player's level.
int spriteMeditacion(double nivel);

}  // namespace game
