#include "data/tabla_spawn.h"

#include <array>

#include "data/kind_numbers.h"
#include "data/room_table.h"

namespace data {

namespace {

namespace k = kinds;

// One row and every room that shares it. Unused room slots stay 0 and unused entries {0, 0}:
// room 0 is a front-end screen, never looked up here, and no entry has a count of 0.
struct Grupo {
  std::array<int, 5> rooms;
  std::array<EntradaSpawn, kMaxEntradasSpawn> entradas;
};

// clang-format off
constexpr Grupo kGrupos[] = {
    {{8}, {{{k::npc_lobo_invernal, 4}}}},
    {{9, 13}, {{{k::npc_lobo_invernal, 3}, {k::npc_oso_polar, 3}}}},
    {{10}, {{{k::npc_lobo_invernal, 3}, {k::npc_oso_polar, 2}, {k::npc_yeti, 1}}}},
    {{11}, {{{k::npc_lobo_invernal, 1}}}},
    {{12}, {{{k::npc_lobo_invernal, 2}, {k::npc_oso_polar, 3}, {k::npc_golem_hielo, 1}}}},
    {{14, 16}, {{{k::npc_lobo_invernal, 8}}}},
    {{15}, {{{k::npc_lobo, 3}, {k::npc_tortuga, 2}, {k::npc_murcielago, 2}, {k::npc_cuervo, 2}, {k::npc_aguila, 1}}}},
    {{17, 18, 25, 27, 29}, {{{k::npc_lobo, 1}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{19}, {{{k::npc_tortuga, 2}, {k::npc_jabali, 2}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{20}, {{{k::npc_oso_pardo, 4}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{21}, {{{k::npc_lobo_invernal, 6}}}},
    {{22}, {{{k::npc_tortuga, 2}, {k::npc_jabali, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{23}, {{{k::npc_bandido, 2}, {k::npc_asesino, 2}, {k::npc_lobo, 1}, {k::npc_murcielago, 2}, {k::npc_cuervo, 2}}}},
    {{24}, {{{k::npc_bandido, 2}, {k::npc_asesino, 4}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}}}},
    {{26}, {{{k::npc_oso_pardo, 3}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{30, 31}, {{{k::npc_goblin, 2}, {k::npc_duende, 2}, {k::npc_murcielago, 2}, {k::npc_tortuga, 2}, {k::npc_lobo, 2}}}},
    {{32}, {{{k::npc_calamar, 4}}}},
    {{33}, {{{k::npc_galeon_fantasmal, 4}}}},
    {{34, 35}, {{{k::npc_arania, 5}, {k::npc_escorpion, 3}, {k::npc_serpiente, 2}}}},
    {{36}, {{{k::npc_lord_zombie, 2}, {k::npc_esqueleto_guerrero, 3}, {k::npc_escorpion, 2}, {k::npc_serpiente, 2}}}},
    {{37, 38}, {{{k::npc_leviatan, 1}, {k::npc_orco_brujo, 1}, {k::npc_mago_malvado, 1}, {k::npc_lord_orco, 1}}}},
    {{39, 40}, {{{k::npc_arania, 4}, {k::npc_murcielago, 3}, {k::npc_lobo, 2}}}},
    {{41}, {{{k::npc_tigre, 7}}}},
    {{42}, {{{k::npc_hormiga_gigante, 3}, {k::npc_goblin, 3}, {k::npc_lobo, 2}}}},
    {{43, 50, 51}, {{{k::npc_lobo, 1}, {k::npc_murcielago, 2}}}},
    {{44}, {{{k::npc_esqueleto_guerrero, 3}, {k::npc_lord_zombie, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 1}}}},
    {{45}, {{{k::npc_esqueleto, 3}, {k::npc_zombie, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},
    {{46, 47}, {{{k::npc_oso_pardo, 4}, {k::npc_duende, 2}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},
    {{48}, {{{k::npc_zombie, 1}, {k::npc_esqueleto, 2}, {k::npc_serpiente, 2}, {k::npc_escorpion, 1}}}},
    {{52}, {{{k::npc_hormiga, 2}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{53}, {{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_gallo, 1}, {k::npc_murcielago, 4}}}},
    {{54, 61, 62}, {{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_murcielago, 1}, {k::npc_lobo, 2}, {k::npc_tortuga, 3}}}},
    {{55, 56}, {{{k::npc_escorpion, 1}, {k::npc_lobo, 2}}}},
    {{57}, {{{k::npc_escorpion, 1}, {k::npc_serpiente, 3}, {k::npc_gallo, 2}, {k::npc_murcielago, 3}}}},
    {{58}, {{{k::npc_escorpion, 2}, {k::npc_serpiente, 1}, {k::npc_murcielago, 1}, {k::npc_lobo, 4}}}},
    {{59}, {{{k::npc_escorpion, 2}, {k::npc_serpiente, 2}, {k::npc_gallo, 3}, {k::npc_murcielago, 2}}}},
    {{60}, {{{k::npc_hormiga, 3}, {k::npc_cuervo, 2}, {k::npc_aguila, 1}}}},
    {{63}, {{{k::npc_esqueleto_guerrero, 4}, {k::npc_lord_zombie, 3}, {k::npc_lobo, 2}, {k::npc_escorpion, 2}}}},
    {{64}, {{{k::npc_asesino, 3}, {k::npc_bandido, 2}, {k::npc_murcielago, 2}, {k::npc_lobo, 2}, {k::npc_escorpion, 2}}}},
    {{65, 69}, {{{k::npc_hormiga_gigante, 3}, {k::npc_orco, 2}, {k::npc_lobo, 3}}}},
    {{66}, {{{k::npc_lobo, 2}, {k::npc_murcielago, 1}}}},
    {{67}, {{{k::npc_arania, 5}, {k::npc_murcielago, 2}, {k::npc_lobo, 3}, {k::npc_escorpion, 2}}}},
    {{68}, {{{k::npc_goblin, 4}, {k::npc_duende, 3}, {k::npc_escorpion, 2}, {k::npc_lobo, 2}}}},
    {{70}, {{{k::npc_hormiga_gigante, 4}, {k::npc_orco, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},
    {{71}, {{{k::npc_goblin, 4}, {k::npc_duende, 3}, {k::npc_lobo, 2}}}},
    {{72, 80, 82, 86}, {{{k::npc_lobo, 1}, {k::npc_cuervo, 2}}}},
    {{73}, {{{k::npc_esqueleto, 4}, {k::npc_zombie, 4}, {k::npc_lobo, 3}}}},
    {{74}, {{{k::npc_bandido, 6}, {k::npc_esqueleto, 4}, {k::npc_lobo, 2}}}},
    {{75}, {{{k::npc_jabali, 4}, {k::npc_duende, 3}, {k::npc_lobo, 2}, {k::npc_murcielago, 2}}}},
    {{76}, {{{k::npc_oso_pardo, 5}, {k::npc_lobo, 3}, {k::npc_murcielago, 2}}}},
    {{77}, {{{k::npc_bandido, 5}, {k::npc_lobo, 4}, {k::npc_murcielago, 2}}}},
    {{78}, {{{k::npc_oso_pardo, 5}, {k::npc_lobo, 3}, {k::npc_cuervo, 2}}}},
    {{79}, {{{k::npc_tigre, 5}, {k::npc_lobo, 3}, {k::npc_aguila, 1}, {k::npc_cuervo, 2}}}},
    {{81}, {{{k::npc_orco, 4}, {k::npc_lobo, 3}, {k::npc_aguila, 3}, {k::npc_cuervo, 2}}}},
    {{84}, {{{k::npc_hormiga, 3}, {k::npc_cuervo, 1}, {k::npc_aguila, 1}}}},
    {{87}, {{{k::npc_duende_molesto, 5}}}},
    {{88}, {{{k::npc_duende_molesto, 6}}}},
    {{89, 90}, {{{k::npc_duende_molesto, 4}}}},
    {{91}, {{{k::npc_duende_molesto, 3}}}},
    {{92}, {{{k::npc_mago_malvado, 2}, {k::npc_lord_orco, 2}, {k::npc_viuda_negra, 3}, {k::npc_dragon_pequenio, 1}, {k::npc_beholder, 2}}}},
    {{93}, {{{k::npc_ogro, 3}, {k::npc_arania, 2}, {k::npc_orco_brujo, 3}, {k::npc_orco, 1}, {k::npc_lord_zombie, 1}}}},
    {{94}, {{{k::npc_arania, 4}, {k::npc_orco, 3}, {k::npc_lord_zombie, 3}}}},
    {{95}, {{{k::npc_bruja, 4}, {k::npc_liche, 4}, {k::npc_medusa, 1}}}},
    {{96}, {{{k::npc_bruja, 1}, {k::npc_liche, 2}, {k::npc_medusa, 2}, {k::npc_reina_medusa, 3}}}},
    {{97}, {{{k::npc_golem, 1}, {k::npc_ozgarth, 1}, {k::npc_reina_medusa, 2}}}},
};
// clang-format on

std::span<const EntradaSpawn> entradasDe(const Grupo& g) {
  std::size_t n = 0;
  while (n < g.entradas.size() && g.entradas[n].cantidad > 0) ++n;
  return {g.entradas.data(), n};
}

}  // namespace

std::span<const EntradaSpawn> filaSpawn(int room) {
  if (room < kPrimerRoomDeMapa || room >= kRoomCount) return {};
  for (const Grupo& g : kGrupos)
    for (int r : g.rooms)
      if (r == room) return entradasDe(g);
  return {};
}

int cantidadSpawn(int cantidadTabla) {
  if (cantidadTabla > 1) return cantidadTabla * kModCantidadNPCs;
  return cantidadTabla == 1 ? 1 : 0;
}

}  // namespace data
