// Global controllers of the screen and the touch points, and the options record.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The graphics options, read from "opciones.ini" at program start, and the weather of play:
// the rain clock, the rebuild of a map's ambience one frame after it starts (fish, motes,
// rain, clouds, the low-detail towns) and the fish that gather while the player fishes.
class opciones : public rt::Instance {
  RT_KIND(opciones, rt::Instance, kinds::opciones)
 public:
  double opcionTechos = 1, opcionArboles = 1, opcionVibracion = 1, opcionAnimacionAgua = 1,
         opcionParticulas = 1, opcionNubes = 1, opcionPeces = 1, opcionOptimizarCiudades = 0,
         opcionInsigniaPionero = 1;
  bool lloviendo = false;
  double frecuenciaLluviaMin = 5, frecuenciaLluviaMax = 10;  // minutes between rain checks
  double probabilidadLluvia = 4;                             // tenths
  double cantidadGotasDeLluvia = 0;  // drops counted at a room start, re-made a frame later
  double sonidoLluvia = -1;          // the playing rain loop
  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override;
  // The option of panel row 0 to 8 (in the order of the options file), nullptr for others.
  double* opcion(int fila);

 private:
  void relojLluvia();
  void empezarLluvia();
  void reconstruir();
  void pecesDePesca();
  double intervaloLluvia();
};

// The options file's keys of the graphics section, in panel row order.
inline constexpr const char* kClavesOpcionesFX[] = {
    "opcionTechos",        "opcionArboles",           "opcionVibracion",
    "opcionAnimacionAgua", "opcionParticulas",        "opcionNubes",
    "opcionPeces",         "opcionOptimizarCiudades", "opcionInsigniaPionero"};

// Writes the nine graphics options to "opciones.ini"; every other key of the file stays.
void guardarOpciones();
// Brings the running map in line with the option of row `fila` just switched to its current
// value: roofs and trees back to normal, the water picture, fish, motes, rain and clouds
// removed or made again. The options panel flips the value, calls this, then guardarOpciones.
void aplicarOpcion(int fila);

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
  std::array<bool, 5> devicesL{};
  void onCreate() override;
  void onEndStep() override { actualizarDevices(); }
  void actualizarDevices();
  void fields(rt::Fields& f) override { f("devicesL", devicesL); }
};

// The lowest touch point not down at the last end step (nor claimed since), or -1.
int elegirDeviceLibre();

}  // namespace game
