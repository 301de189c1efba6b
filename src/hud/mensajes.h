// Floating texts over characters: the message `INFO` that follows an entity and rises or
// stays, sharing the player's two text places with the other notes of `msj_basic`.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "runtime/types.h"

namespace rt {
class KindRegistry;
}

namespace game {

void registerMensajesKinds(rt::KindRegistry& k);

class msj_basic : public rt::Instance {
  RT_KIND(msj_basic, rt::Instance, kinds::msj_basic)
};

class INFO : public msj_basic {
  RT_KIND(INFO, msj_basic, kinds::INFO)
 public:
  std::string texto;
  double padre = -1;        // the entity it follows; the player when the creator sets none
  double color = 0xFFFFFF;  // packed 0xRRGGBB
  double fuente = 2;
  double tiempo = -1;  // frames at full opacity before it goes; -1 rises and fades
  double limite = 12;
  void fields(rt::Fields& f) override {
    f("texto", texto)("padre", padre)("color", color)("fuente", fuente)("tiempo", tiempo)(
        "limite", limite);
  }
};

constexpr double colorRGB(int r, int g, int b) { return r * 65536 + g * 256 + b; }

// A message over the player (or over `padre` when given), in `color`, rising and fading unless
// `tiempo` frames are given.
INFO* mostrarInfo(const std::string& texto, double color = colorRGB(255, 255, 255),
                  double tiempo = -1, rt::Instance* padre = nullptr);

}  // namespace game
