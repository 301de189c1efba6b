// Questions about the current room that many parts of the game ask.
#pragma once

namespace game {

// A map room is current (not one of the eight front-end screens).
bool esMapaJugable();
// The current room lies under the open sky: anything but the 13 underground rooms (so also
// the front-end screens).
bool esMapaDescubierto();
// The current room is one of the ten polar maps: the nine "Bosques Helados" rooms and room
// 19, which is named for the mature forests but dresses simulated players for the cold.
bool esMapaPolo();
// The player stands inside the polar zone (its `estaEnPolo` flag, latched by the ground
// markers); false when there is no player.
bool esPolo();
// The player wears one of the three winter garments.
bool estaAbrigado();
// Water the player may fish from land: a tile on every one of the five tile layers at the
// point.
bool hayAguaEn(double xPos, double yPos);

}  // namespace game
