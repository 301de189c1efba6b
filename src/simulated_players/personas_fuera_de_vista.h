// The life of the simulated players the player left behind: their records age, roam their own
// map or walk after the player to the edge or tile teleport it took, and cross into the
// player's room once there. Also the winter clothes put on in the polar maps.
#pragma once

namespace game {

class persona;
class personas_mundo;

// One frame of every away record, in slot order.
void pasoFueraDeVista(personas_mundo& m);

// Timer 0 of personas_mundo: dresses the first living simulated player of a polar map that is
// not dressed for the cold, then waits 90 to 120 frames.
void alarmaAbrigo(personas_mundo& m);

// Winter clothes by race and gender into the bag and on, and a remark about the cold.
void abrigaIA(persona& ia);

}  // namespace game
