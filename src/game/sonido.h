// The one operation that starts a sound effect, anywhere in the game.
#pragma once

#include "runtime/audio.h"

namespace rt {
class Runtime;
}

namespace game {

// Plays sound `sonido` once or looped (`enBucle`); `forzar` plays it with the sound switch off.
// Nothing plays during a pause, or when the caller stands well outside the view. Returns the
// handle, or -1 when nothing started.
rt::SoundHandle reproducirSonido(rt::Runtime& r, int sonido, bool enBucle, bool forzar);

// A simulated player's footstep at the end of each grid step, run as that player: on water
// while it sails, else on land; silent when it cannot have moved.
void reproducirPaso(rt::Runtime& r, bool enBarca);

}  // namespace game
