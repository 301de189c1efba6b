// The player's trips between rooms that the world carries out.
#pragma once

namespace rt {
class Runtime;
}

namespace game {

// The rune's trip home for a dead player: the room is handed to the memories and the home
// room asked for; the caller then puts the player at its home point.
void usarRuna(rt::Runtime& r);

}  // namespace game
