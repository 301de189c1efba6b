// What a simulated player may wear: the level from which each garment, helmet and shield may be
// drawn, and the faction garments.
#pragma once

namespace data {

// The player's level from which a simulated player may be given the item; 1 for the rest.
constexpr int nivelDeItemIA(int item) {
  switch (item) {
    case 72:
    case 73: return 8;
    case 75:
    case 76: return 12;
    case 37:
    case 38: return 21;
    case 43:
    case 44:
    case 83: return 25;
    case 93: return 6;
    case 96: return 20;
    case 99: return 22;
    default: return 1;
  }
}

// One garment per class, rank (1 to 3) and alignment, the short races' version one index above
// the tall races'; -1 outside the table.
constexpr int itemFaccion(int nroRaza, int clase, int rango, bool pk) {
  constexpr int kBase[3] = {164, 188, 200};  // fighter, caster, archer: a rank-1 citizen's
  if (clase < 0 || clase > 2 || rango < 1 || rango > 3) return -1;
  int item = kBase[clase] + 2 * (rango - 1) + (pk ? 6 : 0);
  return nroRaza >= 3 ? item + 1 : item;
}

}  // namespace data
