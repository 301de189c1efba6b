// A simulated fighter's melee on its clock: a rival simulated player on the faced cell, then the
// player there, with the shield and dodge rolls, the damage and the kill that it gloats over.
#pragma once

namespace game {

class persona;

// One firing of the melee timer; it re-arms the timer whatever happens.
void golpeMeleePersona(persona& ia);

// After a kill by its blow, spell or shot: its next line is a gloat and it chooses a new goal.
void festejarMuerte(persona& ia);

}  // namespace game
