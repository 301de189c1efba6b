// The play set: the 91 instances a running game is made of, built in one fixed order.
#pragma once

namespace game {

// -1 builds the play set of a new game; a slot number 1 to 9 that of a loaded game. Runs while
// the calling screen is still the current room.
void crearObjetosBasicos(int nroPartida);

}  // namespace game
