// The trade and bank panel: shown over a merchant's stock or the bank.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class panel_items : public rt::Instance {
  RT_KIND(panel_items, rt::Instance, kinds::panel_items)
 public:
  bool mostrado = false;
  rt::InstanceId idPadre = rt::kNoone;  // the merchant or the bank whose slots fill the left column
  void fields(rt::Fields& f) override { f("mostrado", mostrado)("idPadre", idPadre); }
};

}  // namespace game
