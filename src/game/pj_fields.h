// Reading a field of the player by name, for code that runs before the player's kind is built
// and for predicates that must hold when there is no player at all.
#pragma once

namespace rt {
class Runtime;
}

namespace game {

// The player's numeric field `name`, or `def` when there is no player or no such field.
double campoPJ(rt::Runtime& r, const char* name, double def);

}  // namespace game
