// A simulated player's attack at a distance, on its spell timer: it picks a creature that hunts
// it, one of the player's companions, a rival or the player, and immobilises it, casts one of
// the player's attack spells at it or, as an archer, shoots it. Nothing happens in a town or
// while it is dying; the timer re-arms on every firing.
#pragma once

namespace game {

class persona;

// One firing of the spell timer.
void alarmaHechizoIA(persona& ia);

// The attack spell cast at a rival or at the player: the row of data::kAtaquesHechizoIA, or -1
// when the draw fails or the mana does not reach Misil Mágico. Makes at most one draw.
int elegirAtaqueIA(persona& ia, int nivel);

}  // namespace game
