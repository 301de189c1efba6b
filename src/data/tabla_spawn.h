// The wild population of each map room: which creature kinds a room start creates, and how
// many. Towns, the ocean maps and the temples have no row.
#pragma once

#include <span>

namespace data {

struct EntradaSpawn {
  int kind;      // kinds::npc_...
  int cantidad;  // the table's count, before cantidadSpawn
};

constexpr int kMaxEntradasSpawn = 6;
constexpr int kModCantidadNPCs = 2;

// A room's entries in list order; empty for a room with no row (or an index outside 0 to 164).
std::span<const EntradaSpawn> filaSpawn(int room);

// How many creatures an entry makes: a count above 1 is multiplied by kModCantidadNPCs, a
// count of 1 makes exactly one; 0 or less makes none.
int cantidadSpawn(int cantidadTabla);

}  // namespace data
