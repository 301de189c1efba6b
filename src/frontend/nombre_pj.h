// The name screen: an on-screen keyboard of 13 x 5 keys. "Listo" trims the name, refuses one
// that a saved character bears, and otherwise hands it to the creation screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/kind_numbers.h"
#include "frontend/partidas.h"
#include "runtime/instance.h"

namespace game {

constexpr int kTeclas = 65;
constexpr int kLargoMaximoNombre = 15;
constexpr int kFramesNombreRechazado = 80;
constexpr const char* kTextoNombreRechazado = "Nombre inválido o en uso por otro personaje";

class room_nombre : public rt::Instance {
  RT_KIND(room_nombre, rt::Instance, kinds::room_nombre)
 public:
  std::string nombre;
  std::array<std::string, kTeclas> letras;
  int dibuja = 0;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int timer) override;
  void onDraw() override;
  // What the key does; false for a number outside the keyboard.
  bool presionarTecla(int tecla);
  void fields(rt::Fields& f) override { f("nombre", nombre)("letras", letras)("dibuja", dibuja); }

 private:
  void listo();
  int resaltada_ = -1;  // the key last pressed, lit for a moment
  int framesResaltada_ = 0;
};

// The key under a screen point (13 * row + column), or -1 off the keyboard. Rows take their
// bottom edge; columns their left edge.
int teclaEn(double x, double y, int anchoPantalla);
// The name without blanks at its ends.
std::string recortarNombre(std::string_view nombre);
// Whether a saved character (slots 1 to 9) bears exactly this name; each save stays encoded.
bool nombreEnUso(std::string_view nombre);

}  // namespace game
