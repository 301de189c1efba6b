/*
 * Expands the shared creature list into one registration per kind, and registers the practice
 * dummy through a separate call.
 */
#include "creatures/catalogo.h"

#include "creatures/npc_prueba.h"
#include "runtime/kinds.h"

namespace game {

void registerCriaturas(rt::KindRegistry& k) {
#define REINOS_REGISTRAR(Nombre) k.add<Nombre>();
  REINOS_LISTA_CRIATURAS(REINOS_REGISTRAR)
#undef REINOS_REGISTRAR
}

void registerCriaturaDePrueba(rt::KindRegistry& k) { k.add<npc_prueba>(); }

}  // namespace game
