// Loot lying on the ground: item stacks and gold piles. They keep what they hold until the
// ground loot gives them their pictures, pick-up and placing.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class item_basic : public rt::Instance {
  RT_KIND(item_basic, rt::Instance, kinds::item_basic)
 public:
  double noSetearAlarm = 0;  // 1: keeps its place instead of moving to a free cell
  void fields(rt::Fields& f) override { f("noSetearAlarm", noSetearAlarm); }
};

class item : public item_basic {
  RT_KIND(item, item_basic, kinds::item)
 public:
  double indice = -1, cantidad = 0;
  std::string tipo;
  void fields(rt::Fields& f) override {
    item_basic::fields(f);
    f("indice", indice)("tipo", tipo)("cantidad", cantidad);
  }
};

class oro : public item_basic {
  RT_KIND(oro, item_basic, kinds::oro)
 public:
  double valor = 0;
  void fields(rt::Fields& f) override {
    item_basic::fields(f);
    f("valor", valor);
  }
};

}  // namespace game
