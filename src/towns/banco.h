// The bank: twenty slots of stored items, the same columns a merchant's stock has. One store
// serves every banker; only the trade panel in bank mode and the loader write it, so a death,
// the death drop, a room change or the world's cleanup leave it as it was.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "towns/tienda.h"

namespace game {

class banco : public rt::Instance, public SlotsTienda {
  RT_KIND(banco, rt::Instance, kinds::banco)
 public:
  void fields(rt::Fields& f) override { camposTienda(f); }
};

}  // namespace game
