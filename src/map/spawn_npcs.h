// Where creatures come into the world: the random free-cell search, the move off a teleport
// that every creature makes first when it is created, and the room's wild population.
#pragma once

#include <utility>
#include <vector>

#include "runtime/instance.h"

namespace game {

// The terrain a new creature needs, and whether teleports block it (they do not for a pet's
// wild replacement).
enum class VarianteCelda { Tierra, Agua, Reemplazo };

// A random cell centre of the current room that fits the variant and has no player, wall,
// teleport or character at the point 16 pixels above it. The same draws as ever, but after
// 100,000 of them the allowed cells are scanned from a random start; false when none fits.
bool buscarCeldaLibreAlAzar(VarianteCelda variante, double& x, double& y);

// Every cell centre the draws can reach in the current room, and how many of them fit a variant
// now.
std::vector<std::pair<double, double>> celdasDelSorteo();
int contarCeldasLibres(VarianteCelda variante);

// A creature just made over a teleport moves to a random free cell of its terrain, tested
// with its own shape; anywhere else it stays.
void corregirPosNPCEnTelep(rt::Instance& criatura, bool marina);

// Creates the wild creatures of the room's row of the spawn table in the current room.
void crearNPCsRoom(int indiceRoom);

}  // namespace game
