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

}  // namespace data
