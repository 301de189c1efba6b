// The recipe table of the three crafting trades: which skill makes an item, from which level
// of it the recipe is offered, and how many units of each material one unit costs.
#pragma once

#include <span>
#include "data/habilidades.h"

namespace data {

// The record of one item: smithing's second and third materials are the silver and gold
// ingots; the other trades use the first alone.
struct DatosTrabajo {
  int nroSkillTrabajo = 10;
  int skillRequeridoTrabajo = 0;
  int cantMaterial1 = 0, cantMaterial2 = 0, cantMaterial3 = 0;
  bool operator==(const DatosTrabajo&) const = default;
};

// The trades, in the order of the crafting panel's modes.
enum class Oficio { Carpinteria = 0, Herreria = 1, Sastreria = 2 };

// The record of an item; an item without a recipe gives skill 10, level 0 and no materials.
DatosTrabajo datosTrabajo(int item);
// The trade's products in the rows of its list.
std::span<const int> recetasDeOficio(Oficio oficio);

}  // namespace data
