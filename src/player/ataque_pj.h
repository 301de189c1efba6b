// The melee swing's odds, shared by the attack key and whoever explains them.
#pragma once

namespace game {

class pj;
class npc_basic;

// The miss threshold of the player's swing at `objetivo`: the swing misses when a draw on 0 to
// 10 falls below it, and a simulated player's shield blocks when a draw on 0 to 20 does.
double chancesDeFallo(const pj& p, const npc_basic& objetivo);

}  // namespace game
