// The faction garment a character is entitled to by its side, rank, class and race.
#pragma once

#include "data/faccion.h"
#include "game/persona.h"
#include "game/pj.h"

namespace game {

// The player's garment for its current side (`pk`) and `rangoFaccion`, which is 1 to 3.
inline int elegirItemFaccion(const pj& p) {
  return data::itemFaccion(data::baseItemFaccion(static_cast<int>(p.clase)), p.pk, p.rangoFaccion,
                           static_cast<int>(p.nroRaza));
}

// A simulated player's garment, by its own class, side, rank and race.
inline int elegirItemFaccionIA(const persona& ia) {
  return data::itemFaccion(data::baseItemFaccionIA(static_cast<int>(ia.clase)), ia.pk,
                           ia.rangoFaccion, static_cast<int>(ia.nroRaza));
}

}  // namespace game
