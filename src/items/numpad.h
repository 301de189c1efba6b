// The quantity pad: the player types how many units of the selected slot to drop. It opens
// when the second tap of a double tap on a slot is held, and closes with its own drop.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class numpad : public rt::Instance {
  RT_KIND(numpad, rt::Instance, kinds::numpad)
 public:
  std::string cantidadS = "0";
  double posX = 0, posY = 0;
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("cantidadS", cantidadS)("posX", posX)("posY", posY); }

  // A key of the pad: 0 to 9 a digit, -1 clear, -2 drop.
  void pulsar(int tecla);

 private:
  void seguirVista();
};

// The key under a point of the pad, or nothing (-3).
int teclaDelNumpad(const numpad& pad, double x, double y);

}  // namespace game
