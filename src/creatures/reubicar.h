// The move of a called pet or a summoned creature off the cell it was made on: it stays when its
// cell is free, else it takes the first free ground cell of the rings around it; with none in
// reach it is given up and removed.
#pragma once

#include <utility>
#include <vector>

namespace game {

class criatura;

// The cells of ring i in the order the search tries them, each once.
std::vector<std::pair<int, int>> celdasDeAnillo(int i);
// How many rings a search tries with a main view `anchoVista` pixels wide (ring 1 always).
int anillosProbados(double anchoVista);
// Whether the creature placed at (x, y) meets no player, wall, water blocker, other character,
// gold or item, and a ground tile lies there.
bool celdaLibreParaUbicar(const criatura& c, double x, double y);
// The search itself, as the creature's timer 6 runs it; false when it gave up, and then the
// creature is already destroyed.
bool reubicarEnCeldaLibre(criatura& c);

}  // namespace game
