// What every blow of the player shares, whatever strikes it (sword, arrow or spell): the rules
// about simulated players, the criminal record, the experience taken from the target's pool and
// what a blow leaves behind.
#pragma once

namespace game {

class pj;
class npc_basic;

// False, with its refusal shown over the player, when a simulated player may not be attacked
// here: dying, in a safe zone, or a citizen while the player is a citizen of the Armada or has
// the safety on. Any other target passes.
bool reglaDeAtaque(pj& p, npc_basic& objetivo);
// A citizen who attacks a citizen simulated player turns criminal with 5 to 7 points, and the
// target speaks anew and chooses its target again.
void volverseCriminal(pj& p, npc_basic& objetivo);
// The share of the target's pool a blow of `dano` takes, on the health before it: none from a
// target at 0 health or less, the whole rest when the share would empty the pool.
double tomarExperiencia(npc_basic& objetivo, double dano);
// The share of the target's pool a blow of `dano` takes, on the health before it; pets and
// summons hand over nothing though their pool shrinks.
double experienciaDelGolpe(npc_basic& objetivo, double dano);
// After the blow: a pet's stored health, the count of simulated players killed, and the award.
void despuesDelGolpe(pj& p, npc_basic& objetivo, double ganada);

}  // namespace game
