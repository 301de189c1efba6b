// The bank: twenty slots of stored items, the same columns a merchant's stock has.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

constexpr int kSlotsBanco = 20;

class banco : public rt::Instance {
  RT_KIND(banco, rt::Instance, kinds::banco)
 public:
  std::array<double, kSlotsBanco> indiceNpc, cantNpc;
  std::array<std::string, kSlotsBanco> nombreNpc;
  banco() {
    indiceNpc.fill(-1);
    cantNpc.fill(0);
    nombreNpc.fill("Vacío");
  }
  void fields(rt::Fields& f) override {
    f("indiceNpc", indiceNpc)("cantNpc", cantNpc)("nombreNpc", nombreNpc);
  }
};

}  // namespace game
