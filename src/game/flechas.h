// The arrow pad in the main view's bottom-left corner: four arrows that hold the direction keys
// down while the pad's touch point lies on them, and the pad's touch area, which decides which
// of the five touch points owns the pad.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Whether the room point (px, py) lies on the painted pixels of the instance's current frame.
// A hidden instance counts too: the controls test their own visibility where it matters.
bool sobreDibujo(const rt::Instance& i, double px, double py);

// The pad's centre in room pixels: 70 in from the main view's left and bottom edges.
void centroFlechas(double& x, double& y);
constexpr double kMargenFlechas = 70;

class flecha_basic : public rt::Instance {
 public:
  bool apretada = false;
  double valido = 1;
  bool PJTelep = false;
  void fields(rt::Fields& f) override {
    f("apretada", apretada)("valido", valido)("PJTelep", PJTelep);
  }
  void onCreate() override;
  void onAlarm(int t) override;
  void onDraw() override;

  // The direction key this arrow holds, and its frame of the pad's picture.
  virtual int mapeoTecla() const = 0;
  virtual int cuadro() const = 0;

 protected:
  // One frame of the arrow: the three other arrow kinds keep two keys from going down at once.
  void controlFlechaMovimiento(int otra1, int otra2, int otra3);

 private:
  bool puedeCaminar(int punto) const;
  void caminar();
};

class flecha_arriba : public flecha_basic {
  RT_KIND(flecha_arriba, rt::Instance, kinds::flecha_arriba)
 public:
  int mapeoTecla() const override { return 38; }
  int cuadro() const override { return 1; }
  void onStep() override {
    controlFlechaMovimiento(kinds::flecha_abajo, kinds::flecha_izq, kinds::flecha_der);
  }
};
class flecha_abajo : public flecha_basic {
  RT_KIND(flecha_abajo, rt::Instance, kinds::flecha_abajo)
 public:
  int mapeoTecla() const override { return 40; }
  int cuadro() const override { return 0; }
  void onStep() override {
    controlFlechaMovimiento(kinds::flecha_arriba, kinds::flecha_izq, kinds::flecha_der);
  }
};
class flecha_izq : public flecha_basic {
  RT_KIND(flecha_izq, rt::Instance, kinds::flecha_izq)
 public:
  int mapeoTecla() const override { return 37; }
  int cuadro() const override { return 2; }
  void onStep() override {
    controlFlechaMovimiento(kinds::flecha_abajo, kinds::flecha_arriba, kinds::flecha_der);
  }
};
class flecha_der : public flecha_basic {
  RT_KIND(flecha_der, rt::Instance, kinds::flecha_der)
 public:
  int mapeoTecla() const override { return 39; }
  int cuadro() const override { return 3; }
  void onStep() override {
    controlFlechaMovimiento(kinds::flecha_abajo, kinds::flecha_arriba, kinds::flecha_izq);
  }
};

// The pad's touch area. Its draw handler also lays the bottom strip's plate, behind the keys.
class area_flechas : public rt::Instance {
  RT_KIND(area_flechas, rt::Instance, kinds::area_flechas)
 public:
  double deviceEnAreaFlechas = -1;  // the touch point that owns the pad, -1 none
  void fields(rt::Fields& f) override { f("deviceEnAreaFlechas", deviceEnAreaFlechas); }
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
};

// Whether the room point lies on the pad (the player's aim taps keep off it).
bool sobreAreaFlechas(double px, double py);
// Whether any arrow holds its key: the test that the player is walking by touch.
bool algunaFlechaApretada();
// On a map change: for two frames the arrows keep a held key although the pad moved away from
// the finger, so the walk goes on in the new map.
void flechasEnTeleport();

// Drawing depths: the strip's plate and the pad's base lie behind the arrows and the keys;
// anything else drawn in the strip must lie in front of the plate (a smaller depth).
constexpr double kProfundidadFranja = -9000;
constexpr double kProfundidadFlechas = -9010;

}  // namespace game
