// The player's death: a ghost with nothing equipped, whose bag falls to the ground unless it
// dies at sea.
#pragma once

namespace game {

// Called instead of taking off a blow that would leave less than 1 hit point.
void muertePJ();

}  // namespace game
