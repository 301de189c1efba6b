// The creation screens' choices, handed to the player as it is made.
#pragma once

#include "game/elecciones_creacion.h"

namespace rt {
class Runtime;
}

namespace game {

class pj;

// Reads the name, the gender, race and class selectors, the dice and the skill points, and
// removes those controls, in that order.
EleccionesCreacion tomarEleccionesDeCreacion(rt::Runtime& r);
// The head picker's choice (the picker stays: the creation screen ends with its room), or a
// random head of the player's race and gender, drawn as the player.
double cabezaDeCreacion(rt::Runtime& r, pj& p);

}  // namespace game
