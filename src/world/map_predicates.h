// Questions about the current room that many parts of the game ask.
#pragma once

namespace game {

// A map room is current (not one of the eight front-end screens).
bool esMapaJugable();
// The current room lies under the open sky: anything but the 13 underground rooms (so also
// the front-end screens).
bool esMapaDescubierto();
// No pause screen exists.
bool noEstaEnPausa();

}  // namespace game
