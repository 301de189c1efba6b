// The simulated players' records while the player is elsewhere: who follows the player out,
// storing the room's players on leaving, re-creating them at the room's start, and the distance
// test of the spawner's cells.
#pragma once

namespace rt {
class Runtime;
}

namespace game {

class personas_mundo;

// Every simulated player present follows, but a citizen stays within reach of an immobilised
// criminal while neither it nor the player is criminal.
void IAsSiguenAlOtroMapa(rt::Runtime& r);

// Stores every living simulated player of the room into its own slot and removes it.
void actualizarIAs(rt::Runtime& r);

// The hand-over's common part of a room change, a trap tile and the rune, once roomAnterior is
// set: the player's facing and unseen flag, then the store.
void guardarIAsAlSalir(rt::Runtime& r);

// The rune's store: nobody follows through it.
void guardarIAsPorRuna(rt::Runtime& r);

// Re-creates the marked records of the current room (crea 0) or of roomAnterior (crea 1).
void crearIADelMundo(personas_mundo& m);

// Lets engaged citizens of other rooms follow again.
void actualizarCiudas(personas_mundo& m);

// Whether the point is more than 250 pixels from the player, else a one-in-ten chance.
bool posicionLejosDePJ(rt::Runtime& r, double x, double y);

// Carries a coordinate one pixel at a time in direction d (0 down, 1 up, 2 left, 3 right) until
// the coordinate along d is a cell position (a multiple of 16, not of 32), within [0, limite).
void llevarACelda(double& x, double& y, int d, double anchoRoom, double altoRoom);

}  // namespace game
