// The spell book, and the button that swaps the bottom bar to it.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class hechizos : public rt::Instance {
  RT_KIND(hechizos, rt::Instance, kinds::hechizos)
 public:
  double seleccionado = -1;  // the chosen slot, -1 none
  void onCreate() override { visible = false; }  // the inventory bar shows first
  void fields(rt::Fields& f) override { f("seleccionado", seleccionado); }
};

// Learns the spell of scroll item 120 to 139 into the lowest empty slot; 1 when added, 0 when
// the book already holds it.
int agregarHechizo(int indiceItem);

class cambiar_vista_hechizos : public rt::Instance {
  RT_KIND(cambiar_vista_hechizos, rt::Instance, kinds::cambiar_vista_hechizos)
};

}  // namespace game
