// Whether the game is paused: sounds, timers of play and the HUD ask it.
#pragma once

namespace rt {
class Runtime;
}

namespace game {

// No pause screen exists.
bool noEstaEnPausa(rt::Runtime& r);

}  // namespace game
