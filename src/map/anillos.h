// The order in which the cells around a point are searched for a free one: ring by ring,
// clockwise from the north-west corner. From ring 4 on a few cells of a ring are never tried.
#pragma once

#include <utility>
#include <vector>

namespace game {

// The cells of ring i (dx east, dy south, in cells), in the order they are tried.
std::vector<std::pair<int, int>> anilloDeBusqueda(int i);

}  // namespace game
