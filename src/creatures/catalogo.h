// Every creature kind of the world. Each is the shared hostile creature; what sets one apart
// (numbers, loot, walk, picture, head, terrain) is its row of the catalogue in data/criaturas.
#pragma once

#include "creatures/criatura.h"
#include "data/kind_numbers.h"

namespace rt {
class KindRegistry;
}

// Every creature kind, once: the classes below and their registration come from this list.
#define REINOS_LISTA_CRIATURAS(X) \
  /* The land melee creatures. */ \
  X(npc_murcielago)               \
  X(npc_serpiente)                \
  X(npc_esqueleto)                \
  X(npc_bandido)                  \
  X(npc_esqueleto_guerrero)       \
  X(npc_zombie)                   \
  X(npc_lord_zombie)              \
  X(npc_goblin)                   \
  X(npc_duende)                   \
  X(npc_orco)                     \
  X(npc_hormiga_gigante)          \
  X(npc_asesino)                  \
  X(npc_ogro)                     \
  X(npc_beholder)                 \
  X(npc_liche)                    \
  X(npc_lord_orco)                \
  X(npc_dragon_pequenio)          \
  X(npc_golem)                    \
  /* Venomous. */                 \
  X(npc_escorpion)                \
  X(npc_arania)                   \
  X(npc_viuda_negra)              \
  /* Casters and the bosses. */   \
  X(npc_duende_molesto)           \
  X(npc_orco_brujo)               \
  X(npc_mago_malvado)             \
  X(npc_bruja)                    \
  X(npc_medusa)                   \
  X(npc_reina_medusa)             \
  X(npc_ozgarth)                  \
  /* The cold lands. */           \
  X(npc_lobo_invernal)            \
  X(npc_oso_polar)                \
  X(npc_yeti)                     \
  X(npc_golem_hielo)              \
  /* The sea. */                  \
  X(npc_calamar)                  \
  X(npc_galeon_fantasmal)         \
  X(npc_leviatan)

namespace game {

#define REINOS_CRIATURA(Nombre)               \
  class Nombre : public criatura {            \
    RT_KIND(Nombre, npc_basic, kinds::Nombre) \
  };
REINOS_LISTA_CRIATURAS(REINOS_CRIATURA)
#undef REINOS_CRIATURA

void registerCriaturas(rt::KindRegistry& k);
// The test dummy, registered after every creature and animal kind.
void registerCriaturaDePrueba(rt::KindRegistry& k);

}  // namespace game
