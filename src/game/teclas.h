// The on-screen action keys in the fixed strip below the map. Attack, pick up, use and cast
// turn a new touch into a press of their virtual key, so touch and keyboard share one handler;
// two keys swap the bottom bar between the inventory and the spell book, and one switches
// meditation. Each key's painted shape is where a finger counts.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The keys whose pressed state is saved.
class tecla_con_estado : public rt::Instance {
 public:
  bool teclaApretada = false;
  void fields(rt::Fields& f) override { f("teclaApretada", teclaApretada); }
};

// Attack: presses 17, and marks that the press came from the screen, so a physical 17 alone
// does not attack.
class tecla_ctrl : public tecla_con_estado {
  RT_KIND(tecla_ctrl, rt::Instance, kinds::tecla_ctrl)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
};
// Meditate: the switch the player reads; its frame shows whether the player meditates.
class tecla_f6 : public tecla_con_estado {
  RT_KIND(tecla_f6, rt::Instance, kinds::tecla_f6)
 public:
  void onCreate() override;
  void onStep() override;
};
// Holds the inventory's drop flag; shown with the inventory bar, hidden with the spell bar.
class tecla_T : public tecla_con_estado {
  RT_KIND(tecla_T, rt::Instance, kinds::tecla_T)
};
// Pick up: presses 65.
class tecla_A : public rt::Instance {
  RT_KIND(tecla_A, rt::Instance, kinds::tecla_A)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
};
// Use: presses 85 while the inventory bar is shown. With the spell bar shown it wears the cast
// look (frames 2 and 3) under the cast key, which alone takes the press there.
class tecla_U : public rt::Instance {
  RT_KIND(tecla_U, rt::Instance, kinds::tecla_U)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  // Its frame at rest with the bar now shown.
  int cuadroNormal() const;
};
// Cast: presses 76; it acts only while the spell bar is shown.
class tecla_lanzar : public rt::Instance {
  RT_KIND(tecla_lanzar, rt::Instance, kinds::tecla_lanzar)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
};
// Shows the inventory bar (seen while the spell bar is shown).
class tecla_inventario : public rt::Instance {
  RT_KIND(tecla_inventario, rt::Instance, kinds::tecla_inventario)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
};
// Shows the spell bar (seen while the inventory bar is shown).
class tecla_hechizos : public rt::Instance {
  RT_KIND(tecla_hechizos, rt::Instance, kinds::tecla_hechizos)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
};

// What the handlers of 17, 65, 85 and 76 do at their end: release the key, clear the attack
// mark for 17, and let the on-screen key show its pressed picture two frames longer.
void terminarTeclaVirtual(int codigo);

// The texts the keys show over the player.
inline constexpr const char* kTextoMuerto = "¡Estás muerto!";
inline constexpr const char* kTextoMeditarEnMovimiento = "¡No podés meditar en movimiento!";

// The keys' drawing depth (in front of the strip's plate; the cast
// key lies over the use key that shares its spot).
constexpr double kProfundidadTeclas = -9020;

}  // namespace game
