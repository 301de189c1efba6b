// A simulated archer's arrows, shot where the other classes cast: at a creature that hunts it,
// at a rival simulated player or at the player. The rolls mirror the player's own: the player's
// archery misses against creatures, the player's shield and dodge skills when the player is
// shot, the player's level bands between simulated players. Arrows are never used up.
#pragma once

namespace game {

class npc_basic;
class persona;

// The shot at a creature already chosen as the victim.
void dispararANPCIA(persona& ia, npc_basic& victima);

// The shot at `rival`, or at the player with nullptr; nothing in a safe zone. A hostile archer
// may turn from its rival to the player on a fresh draw, whatever the view and the player's
// invisibility.
void IAAtacaConArco(persona& ia, persona* rival);

}  // namespace game
