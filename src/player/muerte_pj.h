// The player's death. For now it only leaves the player a naked ghost; the drop of the bag and
// the rest come with combat.
#pragma once

namespace game {

void muertePJ();

}  // namespace game
