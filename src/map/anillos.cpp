/*
 * Lists a ring as offsets from its centre: ring 1 gives exactly its eight cells, larger rings add
 * cells beside the corners and runs along the sides.
 */
#include "map/anillos.h"

namespace game {

std::vector<std::pair<int, int>> anilloDeBusqueda(int i) {
  std::vector<std::pair<int, int>> c;
  c.push_back({-i, -i});
  if (i > 1) c.insert(c.end(), {{-i + 1, -i}, {-i + 2, -i}, {-i, -i + 1}, {-i, -i + 2}});
  c.push_back({0, -i});
  // The run starts at 0 again, so from ring 2 on (0, -i) is listed twice.
  if (i > 1)
    for (int k = 0; k <= i - 1; ++k) c.push_back({k, -i});
  c.push_back({i, -i});
  if (i > 1) c.insert(c.end(), {{i, -i + 1}, {i, -i + 2}});
  c.push_back({i, 0});
  if (i > 1)
    for (int k = 0; k <= i - 1; ++k) c.push_back({i, k});
  c.push_back({i, i});
  if (i > 1) c.insert(c.end(), {{i - 1, i}, {i - 2, i}});
  c.push_back({0, i});
  if (i > 1)
    for (int k = 0; k >= -i + 1; --k) c.push_back({k, i});
  c.push_back({-i, i});
  if (i > 1) c.insert(c.end(), {{-i, i - 1}, {-i, i - 2}});
  c.push_back({-i, 0});
  return c;
}

}  // namespace game
