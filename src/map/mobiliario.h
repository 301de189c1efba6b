// Furniture and other props without behaviour of their own: chests, pots, barrels, counters,
// bookcases, shelves, church furniture, and the props of the regions and plazas. Each shows its
// picture ("spr_" + its kind's name) and sorts against the player by its feet; only the low-detail
// towns remove some of them (casas.cpp).
#pragma once

#include "map/props.h"

namespace game {

class mueble_basic : public prop_basic {
 public:
  void onCreate() override;
};

#define REINOS_MUEBLE(Kind)                  \
  class Kind : public mueble_basic {         \
    RT_KIND(Kind, rt::Instance, kinds::Kind) \
  };

REINOS_MUEBLE(biblioteca_1)
REINOS_MUEBLE(biblioteca_2)
REINOS_MUEBLE(biblioteca_3)
REINOS_MUEBLE(cofre_cerrado)
REINOS_MUEBLE(cofre_abierto)
REINOS_MUEBLE(olla)
REINOS_MUEBLE(balde)
REINOS_MUEBLE(barril_1)
REINOS_MUEBLE(barril_2)
REINOS_MUEBLE(mesa_1)
REINOS_MUEBLE(mesa_2)
REINOS_MUEBLE(mesa_3)
REINOS_MUEBLE(mesa_4)
REINOS_MUEBLE(mesa_5)
REINOS_MUEBLE(mesa_6)
REINOS_MUEBLE(armas)
REINOS_MUEBLE(canias)
REINOS_MUEBLE(repisa_copas)
REINOS_MUEBLE(repisa_ollas)
REINOS_MUEBLE(colgante_pez_1)
REINOS_MUEBLE(colgante_pez_2)
REINOS_MUEBLE(cruz)
REINOS_MUEBLE(planta)
REINOS_MUEBLE(banco_iglesia)
REINOS_MUEBLE(altar)
REINOS_MUEBLE(organo)
// The region props and plaza landmarks: pictures only, their walls come from the layout.
REINOS_MUEBLE(cacto)
REINOS_MUEBLE(huesos)
REINOS_MUEBLE(juncos)
REINOS_MUEBLE(arbusto_helado)
REINOS_MUEBLE(maleza)
REINOS_MUEBLE(fuente)
REINOS_MUEBLE(estatua)
REINOS_MUEBLE(pozo)

#undef REINOS_MUEBLE

}  // namespace game
