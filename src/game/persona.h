// A simulated player, in the form the player's rules need until the simulated players think
// for themselves: what it wears and carries, its alignment and the marks of its mood. It
// stands where it is put, wears its overlays and dies when its health runs out.
#pragma once

#include <string>

#include "game/npc_basic.h"
#include "data/kind_numbers.h"

namespace game {

class persona : public npc_basic {
  RT_KIND(persona, npc_basic, kinds::persona)
 public:
  bool muerto = false;   // while dying: no longer a target
  bool pk = false;       // a criminal, else a citizen
  bool enemigo = false;  // hostile to the player; set from outside until it decides for itself
  bool sigue = false;
  double clase = 0;  // 0 fighter, 1 caster, 2 archer
  int eqArma = 8, eqFlechas = -1, eqRopa = -1, eqCascoGorro = -1, eqEscudo = -1;
  double nroRaza = 0;
  bool enBarca = false;
  double xObjetivo = 0, yObjetivo = 0;
  bool yaHablo = false, agitando = false;
  double tiempoLejosPJ = 0, tiempoEnView = 0;
  bool yaHabloEnojado1 = false, yaHabloEnojado2 = false, yaHabloEnojado3 = false;
  bool gano = false;     // it killed its target: its next line is a gloat
  int rangoFaccion = 0;  // 0 none, 1 to 3
  std::string cabeza = "spr_cabeza_1";
  int roomOrigen = -1;  // the room it was made in

  void onCreate() override;
  void onEndStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override;
};

// The simulated player nearest to a creature by the gap between their boxes, dying ones
// included; nullptr when the room holds none.
persona* elegirIAObjetivoNPCs(const rt::Instance& criatura);

// Timers of a simulated player that others set.
constexpr int kAlarmaLiberarPersona = 4, kAlarmaObjetivoPersona = 5, kAlarmaPuedeRemoverse = 7,
              kAlarmaPalabrasPersona = 9;

// Held by a paralysing attack: it may try to free itself after 170 frames and is freed after
// 1800.
inline void paralizarPersona(persona& ia) {
  ia.alarm[kAlarmaPuedeRemoverse] = 170;
  ia.inmovilizado = true;
  ia.alarm[kAlarmaLiberarPersona] = 1800;
}

}  // namespace game
