// Global controllers of the screen and the touch points, and the options record.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The graphics options, read from "opciones.ini" at program start. One frame after a map
// starts it strips a safe zone for the low-detail towns; the rain clock and the rest of the
// ambience come with the weather.
class opciones : public rt::Instance {
  RT_KIND(opciones, rt::Instance, kinds::opciones)
 public:
  double opcionTechos = 1, opcionArboles = 1, opcionVibracion = 1, opcionAnimacionAgua = 1,
         opcionParticulas = 1, opcionNubes = 1, opcionPeces = 1, opcionOptimizarCiudades = 0,
         opcionInsigniaPionero = 1;
  double lloviendo = 0;
  double sonidoLluvia = -1;  // the playing rain loop
  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override;
};

// Fits the drawing surface to the display at every room start; F4 and Escape.
class control_vista : public rt::Instance {
  RT_KIND(control_vista, rt::Instance, kinds::control_vista)
 public:
  void onCreate() override { persistent = true; }
  void onRoomStart() override;
  void onKeyPress(int key) override;
};

// The largest 5:3 surface that fits a display of w x h pixels.
void ajustarSuperficie(int w, int h, int& outW, int& outH);

// Records which of the five touch points are down at the end of every frame.
class control_devices : public rt::Instance {
  RT_KIND(control_devices, rt::Instance, kinds::control_devices)
 public:
  std::array<double, 5> devicesL{0, 0, 0, 0, 0};
  void onCreate() override;
  void onEndStep() override { actualizarDevices(); }
  void actualizarDevices();
  void fields(rt::Fields& f) override { f("devicesL", devicesL); }
};

// The lowest touch point not down at the last end step (nor claimed since), or -1.
int elegirDeviceLibre();

}  // namespace game
