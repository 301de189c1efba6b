// The ten tameable animal kinds. Each is the shared animal; what sets one apart (numbers, loot,
// walk, picture, taming points) is its row of the catalogue in data/criaturas.
#pragma once

#include "animals/animal.h"
#include "data/kind_numbers.h"

namespace rt {
class KindRegistry;
}

// Every animal kind, once: the classes below and their registration come from this list.
#define REINOS_LISTA_ANIMALES(X) \
  X(npc_hormiga)                 \
  X(npc_rata)                    \
  X(npc_cuervo)                  \
  X(npc_aguila)                  \
  X(npc_gallo)                   \
  X(npc_lobo)                    \
  X(npc_tortuga)                 \
  X(npc_jabali)                  \
  X(npc_oso_pardo)               \
  X(npc_tigre)

namespace game {

#define REINOS_ANIMAL(Nombre)                 \
  class Nombre : public animal {              \
    RT_KIND(Nombre, npc_basic, kinds::Nombre) \
  };
REINOS_LISTA_ANIMALES(REINOS_ANIMAL)
#undef REINOS_ANIMAL

void registerAnimales(rt::KindRegistry& k);

}  // namespace game
