// The weapon and shield overlays: they follow their character every frame, show the picture of
// the equipped item and share its walking frame; the weapon also plays the swing of an attack.
// The player has `arma` and `escudo`; every simulated player owns an `arma_persona` and an
// `escudo_persona`.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Images per direction: the player's overlays walk 0, 1, 2, 3, 1 of their row of four.
class overlay_pj : public rt::Instance {
 public:
  std::array<std::array<double, 5>, 4> index{};
  double frame = 0;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("index", index)("frame", frame); }
};

class arma : public overlay_pj {
  RT_KIND(arma, rt::Instance, kinds::arma)
 public:
  void onStep() override;
  void onAlarm(int t) override;  // timer 0: the swing
};

class escudo : public overlay_pj {
  RT_KIND(escudo, rt::Instance, kinds::escudo)
 public:
  void onStep() override;
};

// A simulated player's overlays: four images per direction, following `padre` until it is gone.
class overlay_persona : public rt::Instance {
 public:
  std::array<std::array<double, 4>, 4> index{};
  double frame = 0;
  rt::InstanceId padre = rt::kNoone;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("index", index)("frame", frame)("padre", padre); }

 protected:
  // The simulated player, or nullptr once it is gone (this overlay then removes itself).
  rt::Instance* dueno();
};

class arma_persona : public overlay_persona {
  RT_KIND(arma_persona, rt::Instance, kinds::arma_persona)
 public:
  void onStep() override;
  void onAlarm(int t) override;  // timer 0: the swing
};

class escudo_persona : public overlay_persona {
  RT_KIND(escudo_persona, rt::Instance, kinds::escudo_persona)
 public:
  void onStep() override;
};

// How long each image of a swing shows.
constexpr double kPasoGolpe = 2.5;

}  // namespace game
