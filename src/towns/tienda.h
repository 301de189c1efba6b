// The twenty slots of a store: a merchant's stock and the bank hold the same three columns, so
// the trade panel reads either through this one shape.
#pragma once

#include <array>
#include <string>

#include "data/comerciantes.h"
#include "runtime/fields.h"

namespace game {

constexpr int kSlotsBanco = data::kSlotsTienda;
constexpr const char* kNombreVacio = "Vacío";

struct SlotsTienda {
  std::array<double, kSlotsBanco> indiceNpc, cantNpc;
  std::array<std::string, kSlotsBanco> nombreNpc;

  SlotsTienda() {
    for (int k = 0; k < kSlotsBanco; ++k) vaciarSlotTienda(k);
  }
  virtual ~SlotsTienda() = default;
  void vaciarSlotTienda(int k) {
    indiceNpc[k] = -1;
    cantNpc[k] = 0;
    nombreNpc[k] = kNombreVacio;
  }
  void camposTienda(rt::Fields& f) {
    f("indiceNpc", indiceNpc)("cantNpc", cantNpc)("nombreNpc", nombreNpc);
  }
};

}  // namespace game
