// The priest of every town: a double tap raises a dead player (unclothed) and heals and cures
// a living one, free and for anyone; a touch held on him makes his town the player's home; and
// while he is on screen he strikes criminals, each strike on the player wearing one point off
// the criminal record.
#pragma once

#include <string>

#include "towns/personajes_pueblo.h"

namespace game {

class npc_cura : public personaje_pueblo {
  RT_KIND(npc_cura, npc_basic, kinds::npc_cura)
 public:
  std::string desc1, desc2, desc3, desc4, desc5;
  int deviceMantener = -1;   // the touch point that last pressed him
  bool elegirHogar = false;  // the hold has lasted long enough to choose
  bool yaEligio = false;     // the home was chosen during this hold

  // His timers: the double-tap window, the hold and the strike.
  static constexpr int kAlarmaVentana = 1, kAlarmaMantener = 2, kAlarmaGolpe = 3;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onGlobalRelease() override;
  void fields(rt::Fields& f) override;

 protected:
  Figura figura() const override { return {"spr_cuerpo_cura", "spr_cabeza_2", 0, -36}; }
  std::string saludo() const override { return desc1; }
  std::string textoToque() const override;
  bool actuaConMuerto() const override { return true; }
  int timerVentana() const override { return kAlarmaVentana; }
  void tocado(int device) override { deviceMantener = device; }
  void accion() override;

 private:
  bool esHogar() const;
  void mantener();
  void golpear();
};

}  // namespace game
