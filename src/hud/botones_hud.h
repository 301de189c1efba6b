// The HUD's buttons in the play set: the safety switch, the controller, the help button, the
// settings and options panels and the pause button.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Attacking citizens is refused while it is on.
class seguro : public rt::Instance {
  RT_KIND(seguro, rt::Instance, kinds::seguro)
 public:
  double activo = 1;
  void fields(rt::Fields& f) override { f("activo", activo); }
};

class control : public rt::Instance {
  RT_KIND(control, rt::Instance, kinds::control)
};

// The help button: in a new game it blinks, frame 0 and 1 by turns every 45 frames, until it
// is first touched.
class ayuda : public rt::Instance {
  RT_KIND(ayuda, rt::Instance, kinds::ayuda)
 public:
  double titilando = 0;
  void onAlarm(int t) override;
  void onTouchPressed() override;
  void fields(rt::Fields& f) override { f("titilando", titilando); }
};
constexpr double kPeriodoTitileo = 45;

class configuracion : public rt::Instance {
  RT_KIND(configuracion, rt::Instance, kinds::configuracion)
};
class panel_opciones : public rt::Instance {
  RT_KIND(panel_opciones, rt::Instance, kinds::panel_opciones)
};
class boton_pausa : public rt::Instance {
  RT_KIND(boton_pausa, rt::Instance, kinds::boton_pausa)
};

}  // namespace game
