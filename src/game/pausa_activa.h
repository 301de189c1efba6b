// Whether the game is paused: sounds, timers of play and the HUD ask it.
#pragma once

namespace game {

// No pause screen exists.
bool noEstaEnPausa();

}  // namespace game
