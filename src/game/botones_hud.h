// The HUD's buttons in the play set: the safety switch, the controller, the help button, the
// options button and panel, and the pause button.
//
// The four buttons sit on the edges of the main view. Each keeps its touch area, its picture
// placed at its anchor, under the picture the overlay draws there, and acts once per new touch
// on the lowest free touch point. They draw nothing themselves: the overlay does.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// What the four buttons share: the move to the anchor and the tap. Not a kind of its own.
class BotonDeVista : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}

 protected:
  // The anchor relative to the main view's top-left corner, given its width and height.
  virtual void anclaEnVista(double w, double h, double& dx, double& dy) const = 0;
  // Whether the button looks at the touches this frame.
  virtual bool atiendeToques() const { return true; }
  virtual void accion() = 0;
  void anclar();
};

// Attacking citizens is refused while it is on. Its frame shows the state: 1 on, 0 off.
class seguro : public BotonDeVista {
  RT_KIND(seguro, rt::Instance, kinds::seguro)
 public:
  bool activo = true;
  void onCreate() override;
  void onStep() override;
  void fields(rt::Fields& f) override { f("activo", activo); }

 protected:
  void anclaEnVista(double w, double h, double& dx, double& dy) const override;
  void accion() override;
};

// Holds no picture and does nothing.
class control : public rt::Instance {
  RT_KIND(control, rt::Instance, kinds::control)
 public:
  void onCreate() override;
};

// The help button: shows and hides the manual. In a new game it blinks, frame 0 and 1 by turns
// every 45 frames, until it is first touched.
class ayuda : public BotonDeVista {
  RT_KIND(ayuda, rt::Instance, kinds::ayuda)
 public:
  bool mostrado = false;
  bool titilando = false;
  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("mostrado", mostrado)("titilando", titilando); }

 protected:
  void anclaEnVista(double w, double h, double& dx, double& dy) const override;
  void accion() override;
};
constexpr double kPeriodoTitileo = 45;

// The options button: shows and hides the options panel.
class configuracion : public BotonDeVista {
  RT_KIND(configuracion, rt::Instance, kinds::configuracion)
 public:
  bool mostrado = false;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("mostrado", mostrado); }

 protected:
  void anclaEnVista(double w, double h, double& dx, double& dy) const override;
  void accion() override;
};

// Opens the pause, while the player stands on a cell and no arrow of the pad is held.
class boton_pausa : public BotonDeVista {
  RT_KIND(boton_pausa, rt::Instance, kinds::boton_pausa)
 public:
  void onCreate() override;

 protected:
  void anclaEnVista(double w, double h, double& dx, double& dy) const override;
  bool atiendeToques() const override;
  void accion() override;
};

// The floating texts of the safety switch.
inline constexpr const char* kTextoSeguroActivado = "Seguro activado";
inline constexpr const char* kTextoSeguroDesactivado = "Seguro desactivado";

// The buttons' places on the view's edges: the help button 2 pixels in from the top-right
// corner, the options button 24 pixels below it.
constexpr double kMargenBotones = 2;
constexpr double kBajadaOpciones = 26;

}  // namespace game
