// Frees the player from an enemy's paralysis when its timer runs out. The timer is saved with
// the game, so a paralysis outlasts a save and a load.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_inmo_pj : public rt::Instance {
  RT_KIND(control_inmo_pj, rt::Instance, kinds::control_inmo_pj)
 public:
  void onAlarm(int t) override;
};

// The release timer of control_inmo_pj.
constexpr int kAlarmaFinInmovilizado = 0;
// How long an enemy's paralysis holds: warriors shake it off sooner.
constexpr double kInmovilizadoGuerrero = 600, kInmovilizadoOtros = 1800;

// What an enemy that paralyses or immobilises the player does: the player is held, and the
// release is set anew, replacing any count still running.
void inmovilizarPJ();

}  // namespace game
