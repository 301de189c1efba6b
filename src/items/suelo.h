// Loot lying on the ground: item stacks and gold piles. One frame after it is made a pile
// moves to a free cell near it (or is lost when none is in reach) and shows itself.
#pragma once

#include "data/items.h"
#include "data/kind_numbers.h"
#include "game/palabra_tipo_item.h"
#include "runtime/instance.h"

namespace game {

class item_basic : public rt::Instance {
  RT_KIND(item_basic, rt::Instance, kinds::item_basic)
 public:
  double noSetearAlarm = 0;  // 1: keeps its place instead of moving to a free cell
  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("noSetearAlarm", noSetearAlarm); }

 protected:
  virtual bool quedaDondeEsta() const { return noSetearAlarm > 0.5; }
  virtual void alColocarse() {}

 private:
  bool libre(double px, double py) const;
};

class item : public item_basic {
  RT_KIND(item, item_basic, kinds::item)
 public:
  double indice = 0, cantidad = 1;
  data::TipoItem tipo = data::TipoItem::Ninguno;
  double superpone = 0;  // 1: dropped by the player on its own cell, where it stays
  void onCreate() override;
  void fields(rt::Fields& f) override {
    item_basic::fields(f);
    f("indice", indice)("tipo", tipo)("cantidad", cantidad)("superpone", superpone);
  }

 protected:
  bool quedaDondeEsta() const override { return item_basic::quedaDondeEsta() || superpone > 0.5; }
  void alColocarse() override { image_index = indice; }
};

class oro : public item_basic {
  RT_KIND(oro, item_basic, kinds::oro)
 public:
  double valor = 1;
  void onCreate() override;
  void fields(rt::Fields& f) override {
    item_basic::fields(f);
    f("valor", valor);
  }
};

// The pile under the point 16 pixels above a character standing at (x, y); nullptr if none.
item_basic* pilaBajo(double x, double y);

}  // namespace game
