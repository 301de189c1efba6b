// Questions about rooms that many parts of the game ask.
#pragma once

namespace game {

// A map room (indices 8 to 164), as opposed to a front-end screen.
bool esMapaJugable(int room);
// A map under the open sky: every map but the 13 underground rooms.
bool esMapaDescubierto(int room);
// No pause screen exists.
bool noEstaEnPausa();

}  // namespace game
