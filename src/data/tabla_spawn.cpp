/*
 * Gives the wild creatures of a room as a view into a constant table of groups. The room index
 * leads to its row in the room table, that row's spawn to a group here, and the group to a span
 * over its filled entries. The counts in the span are still the table's own, so whoever creates
 * the creatures passes each through cantidadSpawn. Groups are found by position alone: inserting,
 * removing or moving one renumbers those after it, and the spawn values of the room table have to
 * change with them.
 */
#include "data/tabla_spawn.h"

#include <array>

#include "data/kind_numbers.h"
#include "data/room_filas.h"

namespace data {

namespace {

namespace k = kinds;

// One row, shared by the rooms whose spawn names it (the room table's `spawn`, the group's
// position here); the comment lists them. Unused entries stay {0, 0}: no entry has a count of 0.
struct Grupo {
  // The fixed size lets the whole table be a compile-time constant; a row with more than
  // kMaxEntradasSpawn entries does not compile. Entries left out of a row are zero-initialised,
  // and entradasDe relies on that to find where the row ends.
  std::array<EntradaSpawn, kMaxEntradasSpawn> entradas;
};

// clang-format off
constexpr Grupo kGrupos[] = {
    {{{{k::npc_lobo_invernal, 4}}}},  // 0: rooms 8
    {{{{k::npc_lobo_invernal, 3}, {k::npc_oso_polar, 3}}}},  // 1: rooms 9, 13
    {{{{k::npc_lobo_invernal, 3}, {k::npc_oso_polar, 2}, {k::npc_yeti, 1}}}},  // 2: rooms 10
    {{{{k::npc_lobo_invernal, 1}}}},  // 3: rooms 11
    {{{{k::npc_lobo_invernal, 2}, {k::npc_oso_polar, 3}, {k::npc_golem_hielo, 1}}}},  // 4: rooms 12
    {{{{k::npc_lobo_invernal, 8}}}},  // 5: rooms 14, 16
    {{{{k::npc_lobo, 3}, {k::npc_tortuga, 2}, {k::npc_murcielago, 2}, {k::npc_cuervo, 2}, {k::npc_aguila, 1}}}},  // 6: rooms 15
    {{{{k::npc_lobo, 1}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 7: rooms 17, 18, 25, 27, 29
    {{{{k::npc_tortuga, 2}, {k::npc_jabali, 2}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 8: rooms 19
    {{{{k::npc_oso_pardo, 4}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 9: rooms 20
    {{{{k::npc_lobo_invernal, 6}}}},  // 10: rooms 21
    {{{{k::npc_tortuga, 2}, {k::npc_jabali, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 11: rooms 22
    {{{{k::npc_bandido, 2}, {k::npc_asesino, 2}, {k::npc_lobo, 1}, {k::npc_murcielago, 2}, {k::npc_cuervo, 2}}}},  // 12: rooms 23
    {{{{k::npc_bandido, 2}, {k::npc_asesino, 4}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}}}},  // 13: rooms 24
    {{{{k::npc_oso_pardo, 3}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 14: rooms 26
    {{{{k::npc_goblin, 2}, {k::npc_duende, 2}, {k::npc_murcielago, 2}, {k::npc_tortuga, 2}, {k::npc_lobo, 2}}}},  // 15: rooms 30, 31
    {{{{k::npc_calamar, 4}}}},  // 16: rooms 32
    {{{{k::npc_galeon_fantasmal, 4}}}},  // 17: rooms 33
    {{{{k::npc_arania, 5}, {k::npc_escorpion, 3}, {k::npc_serpiente, 2}}}},  // 18: rooms 34, 35
    {{{{k::npc_lord_zombie, 2}, {k::npc_esqueleto_guerrero, 3}, {k::npc_escorpion, 2}, {k::npc_serpiente, 2}}}},  // 19: rooms 36
    {{{{k::npc_leviatan, 1}, {k::npc_orco_brujo, 1}, {k::npc_mago_malvado, 1}, {k::npc_lord_orco, 1}}}},  // 20: rooms 37, 38
    {{{{k::npc_arania, 4}, {k::npc_murcielago, 3}, {k::npc_lobo, 2}}}},  // 21: rooms 39, 40
    {{{{k::npc_tigre, 7}}}},  // 22: rooms 41
    {{{{k::npc_hormiga_gigante, 3}, {k::npc_goblin, 3}, {k::npc_lobo, 2}}}},  // 23: rooms 42
    {{{{k::npc_lobo, 1}, {k::npc_murcielago, 2}}}},  // 24: rooms 43, 50, 51
    {{{{k::npc_esqueleto_guerrero, 3}, {k::npc_lord_zombie, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}}}},  // 25: rooms 44
    {{{{k::npc_esqueleto, 3}, {k::npc_zombie, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},  // 26: rooms 45
    {{{{k::npc_oso_pardo, 4}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},  // 27: rooms 46, 47
    {{{{k::npc_zombie, 1}, {k::npc_esqueleto, 2}, {k::npc_serpiente, 2}, {k::npc_escorpion, 1}}}},  // 28: rooms 48
    {{{{k::npc_hormiga, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 29: rooms 52
    {{{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_gallo, 1}, {k::npc_murcielago, 4}}}},  // 30: rooms 53
    {{{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_murcielago, 1}, {k::npc_lobo, 2}, {k::npc_tortuga, 3}}}},  // 31: rooms 54, 61, 62
    {{{{k::npc_escorpion, 1}, {k::npc_lobo, 2}}}},  // 32: rooms 55, 56
    {{{{k::npc_escorpion, 1}, {k::npc_serpiente, 3}, {k::npc_gallo, 2}, {k::npc_murcielago, 3}}}},  // 33: rooms 57
    {{{{k::npc_escorpion, 2}, {k::npc_serpiente, 1}, {k::npc_murcielago, 1}, {k::npc_lobo, 4}}}},  // 34: rooms 58
    {{{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_gallo, 3}, {k::npc_murcielago, 2}}}},  // 35: rooms 59
    {{{{k::npc_hormiga, 3}, {k::npc_cuervo, 2}, {k::npc_aguila, 1}}}},  // 36: rooms 60
    {{{{k::npc_esqueleto_guerrero, 4}, {k::npc_lord_zombie, 3}, {k::npc_lobo, 2}, {k::npc_escorpion, 2}}}},  // 37: rooms 63
    {{{{k::npc_asesino, 3}, {k::npc_bandido, 2}, {k::npc_murcielago, 2}, {k::npc_lobo, 2}, {k::npc_escorpion, 2}}}},  // 38: rooms 64
    {{{{k::npc_hormiga_gigante, 3}, {k::npc_orco, 2}, {k::npc_lobo, 3}}}},  // 39: rooms 65, 69
    {{{{k::npc_lobo, 2}, {k::npc_murcielago, 1}}}},  // 40: rooms 66
    {{{{k::npc_arania, 5}, {k::npc_murcielago, 2}, {k::npc_lobo, 3}, {k::npc_escorpion, 2}}}},  // 41: rooms 67
    {{{{k::npc_goblin, 4}, {k::npc_duende, 3}, {k::npc_escorpion, 2}, {k::npc_lobo, 2}}}},  // 42: rooms 68
    {{{{k::npc_hormiga_gigante, 4}, {k::npc_orco, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},  // 43: rooms 70
    {{{{k::npc_goblin, 4}, {k::npc_duende, 3}, {k::npc_lobo, 2}}}},  // 44: rooms 71
    {{{{k::npc_lobo, 1}, {k::npc_cuervo, 2}}}},  // 45: rooms 72, 80, 82, 86
    {{{{k::npc_esqueleto, 4}, {k::npc_zombie, 4}, {k::npc_lobo, 3}}}},  // 46: rooms 73
    {{{{k::npc_bandido, 6}, {k::npc_esqueleto, 4}, {k::npc_lobo, 2}}}},  // 47: rooms 74
    {{{{k::npc_jabali, 4}, {k::npc_duende, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},  // 48: rooms 75
    {{{{k::npc_oso_pardo, 5}, {k::npc_lobo, 3}, {k::npc_murcielago, 2}}}},  // 49: rooms 76
    {{{{k::npc_bandido, 5}, {k::npc_lobo, 4}, {k::npc_murcielago, 2}}}},  // 50: rooms 77
    {{{{k::npc_oso_pardo, 5}, {k::npc_lobo, 3}, {k::npc_cuervo, 2}}}},  // 51: rooms 78
    {{{{k::npc_tigre, 5}, {k::npc_lobo, 3}, {k::npc_aguila, 1}, {k::npc_cuervo, 2}}}},  // 52: rooms 79
    {{{{k::npc_orco, 4}, {k::npc_lobo, 3}, {k::npc_aguila, 3}, {k::npc_cuervo, 2}}}},  // 53: rooms 81
    {{{{k::npc_hormiga, 3}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},  // 54: rooms 84
    {{{{k::npc_duende_molesto, 5}}}},  // 55: rooms 87
    {{{{k::npc_duende_molesto, 6}}}},  // 56: rooms 88
    {{{{k::npc_duende_molesto, 4}}}},  // 57: rooms 89, 90
    {{{{k::npc_duende_molesto, 3}}}},  // 58: rooms 91
    {{{{k::npc_mago_malvado, 2}, {k::npc_lord_orco, 2}, {k::npc_viuda_negra, 3}, {k::npc_dragon_pequenio, 1}, {k::npc_beholder, 2}}}},  // 59: rooms 92
    {{{{k::npc_ogro, 3}, {k::npc_arania, 2}, {k::npc_orco_brujo, 3}, {k::npc_orco, 1}, {k::npc_lord_zombie, 1}}}},  // 60: rooms 93
    {{{{k::npc_arania, 4}, {k::npc_orco, 3}, {k::npc_lord_zombie, 3}}}},  // 61: rooms 94
    {{{{k::npc_bruja, 4}, {k::npc_liche, 4}, {k::npc_medusa, 1}}}},  // 62: rooms 95
    {{{{k::npc_bruja, 1}, {k::npc_liche, 2}, {k::npc_medusa, 2}, {k::npc_reina_medusa, 3}}}},  // 63: rooms 96
    {{{{k::npc_golem, 1}, {k::npc_ozgarth, 1}, {k::npc_reina_medusa, 2}}}},  // 64: rooms 97
};
// clang-format on

// Every room names a group that is here.
static_assert([] {
  // Only the upper end is checked, because a negative spawn is the valid mark of a room without a
  // group. The cast to int matters: compared with an unsigned size, -1 would turn into a huge
  // number and fail the check. Reordering the groups still passes, since every number stays in
  // range while the rooms silently get other creatures.
  for (const FilaRoom& f : kFilasRoom)
    if (f.spawn >= static_cast<int>(std::size(kGrupos))) return false;
  return true;
}());

// Measures the run of entries with a positive count and returns a span over just those. The first
// count of 0 ends the list, so a zero placed in the middle of a row would hide the entries after
// it. The span points into the group it is given, which must therefore outlive it; the groups of
// kGrupos last for the whole program.
std::span<const EntradaSpawn> entradasDe(const Grupo& g) {
  // The size test comes first because a full row has no zero entry to stop at: group 9 fills all
  // six places and ends at n = 6, while group 0 ends at n = 1.
  std::size_t n = 0;
  while (n < g.entradas.size() && g.entradas[n].cantidad > 0) ++n;
  return {g.entradas.data(), n};
}

}  // namespace

// An index without a row and a room without a group both give an empty span, so a caller can loop
// over the result without checking the room first. Nothing is copied, and the span stays valid for
// the whole run.
std::span<const EntradaSpawn> filaSpawn(int room) {
  const FilaRoom* f = filaRoom(room);
  // The pointer is tested before spawn is read, and the negative test keeps the -1 of a room
  // without a group from indexing before the start of the table.
  if (!f || f->spawn < 0 || f->spawn >= static_cast<int>(std::size(kGrupos))) return {};
  return entradasDe(kGrupos[f->spawn]);
}

// For room 10, which uses group 2, the counts 3, 2 and 1 become 6, 4 and 1, eleven creatures in
// all. The largest count in the table, 8, becomes 16.
int cantidadSpawn(int cantidadTabla) {
  // Counts of 1 are left out of the multiplication so that a lone creature, such as the yeti of
  // group 2, stays alone whatever kModCantidadNPCs is set to.
  if (cantidadTabla > 1) return cantidadTabla * kModCantidadNPCs;
  return cantidadTabla == 1 ? 1 : 0;
}

}  // namespace data
