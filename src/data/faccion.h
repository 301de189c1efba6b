// The two factions' garments, catalogue items 164 to 211: one pair of a tall and a short size
// per class group, side and rank. The player's nine classes and the simulated players' three
// share the same six groups of items, by different tables of bases.
#pragma once

#include "data/dibujos_personaje.h"

namespace data {

// The kills a faction rank needs, counted as a running total.
constexpr int kPrimerRango = 50, kSegundoRango = 100, kTercerRango = 200, kRangoMaximo = 3;

// The first garment of a player's class group (Armada Imperial, rank 1, tall); -1 for a class
// outside 0 to 8.
constexpr int baseItemFaccion(int clase) {
  switch (clase) {
    case 0:
    case 6: return 176;
    case 1:
    case 3:
    case 8: return 200;
    case 2:
    case 4:
    case 5: return 164;
    case 7: return 188;
    default: return -1;
  }
}

// The same for a simulated player's class: 0 fighter, 1 caster, 2 archer.
constexpr int baseItemFaccionIA(int clase) {
  switch (clase) {
    case 0: return 164;
    case 1: return 188;
    case 2: return 200;
    default: return -1;
  }
}

// The garment for a side, a rank of 1 to 3 and a race (a short one takes the second size) from its
// group's base; -1 when the base is.
inline int itemFaccion(int base, bool legion, int rango, int nroRaza) {
  if (base < 0) return -1;
  return base + (legion ? 6 : 0) + 2 * (rango - 1) + (razaBaja(nroRaza) ? 1 : 0);
}

}  // namespace data
