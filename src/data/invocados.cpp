/*
 * Keeps the fight and walk numbers of the summoned kinds in one constant table and finds a row by
 * scanning for its kind number, so the order of the rows does not matter.
 */
#include "data/invocados.h"

#include "data/kind_numbers.h"

namespace data {

namespace {

namespace k = kinds;

// clang-format off
constexpr FilaInvocado kInvocados[] = {
    // health, melee, evasion, experience, clock, first attack, frames, period, spell, casts
    {k::npc_lobo_invocado, "npc_lobo_invocado", "Lobo", 75, 20, 30, 35, 1500, 120, 120, 240, 4, 6.25, 0, 0, false},
    {k::npc_zombie_invocado, "npc_zombie_invocado", "Zombie", 250, 27, 40, 20, 200, 120, 120, 240, 4, 6.25, 0, 0, false},
    {k::npc_ele_agua_invocado, "npc_ele_agua_invocado", "Elemental de Agua", 1200, 75, 120, 110, 0, 120, 120, 240, 8, 3.125, 0, 0, false},
    {k::npc_ele_tierra_invocado, "npc_ele_tierra_invocado", "Elemental de Tierra", 400, 0, 0, 50, 0, 600, 600, 600, 8, 3.125, 0, 0, true},
    {k::npc_ele_fuego_invocado, "npc_ele_fuego_invocado", "Elemental de Fuego", 400, 0, 0, 50, 0, 180, 180, 360, 8, 3.125, 80, 100, true},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table: it stays valid for the whole run and must not be
// freed. Callers have to test it for null before reading a field.
const FilaInvocado* filaInvocado(int kind) {
  for (const FilaInvocado& f : kInvocados)
    if (f.kind == kind) return &f;
  return nullptr;
}

}  // namespace data
