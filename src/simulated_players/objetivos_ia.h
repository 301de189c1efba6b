// Whom a simulated player fights, and which simulated player a creature turns on. None of these
// keeps state or changes anyone but the caller's own working lists; all measure the gap between
// collision boxes. The creatures' side, elegirIAObjetivoNPCs, is declared with persona.
#pragma once

#include "game/npc_basic.h"
#include "game/persona.h"

namespace game {

// The gap within which a simulated player sees rivals, allies and creatures.
inline constexpr double kAlcanceIA = 250;

// A hostile creature for a simulated player's spells, drawn at random among those that are
// neither immobilised nor paralysed and lie within reach of the simulated player nearest to
// them (at most the first 20); nullptr when there is none. Fills the caller's NPCsEnView.
npc_basic* seleccionarNPCObjetivoIA(persona& ia);
// A simulated player for the caller to fight, nullptr when it deals with the player or with
// creatures instead. `ayudarAliados` lets a citizen take up the choice of a citizen ally near
// it. Fills the caller's inmovilizados when the player is held.
persona* elegirIAObjetivoIA(persona& ia, bool ayudarAliados);
// Whether the caller turns on the player rather than on a rival: an even share among the
// player and every rival within reach.
bool IAAtacaAPJ(const persona& ia);
// A living simulated player of the opposite alignment within reach.
bool hayEnemigosCerca(const persona& ia);
// The other simulated players within reach that form a hostile pair with the caller, dying
// ones included.
int cantidadIARivalCerca(const persona& ia);

}  // namespace game
