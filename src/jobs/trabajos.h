// The gathering jobs: the work sites' presses that start woodcutting, mining and smelting, and
// the job tick that every running job shares (the player's timer 11).
#pragma once

#include "runtime/instance.h"

namespace game {

class pj;

enum class Sitio { Arbol, Veta, Fragua };

// A new press on the site starts its job when the player stands beside it with what the job
// needs; a failed press does nothing at all.
void tocarSitio(rt::Instance& sitio, Sitio tipo);

// One tick of the running job: the goods, the sound, the skill roll and the next tick, or the
// job's end.
void tickDeTrabajo(pj& p);

}  // namespace game
