/*
 * Adds each kind named in REINOS_LISTA_ANIMALES to the registry by its class.
 */
#include "animals/catalogo_animales.h"

#include "runtime/kinds.h"

namespace game {

void registerAnimales(rt::KindRegistry& k) {
#define REINOS_REGISTRAR(Nombre) k.add<Nombre>();
  REINOS_LISTA_ANIMALES(REINOS_REGISTRAR)
#undef REINOS_REGISTRAR
}

}  // namespace game
