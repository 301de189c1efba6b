// The cells of a room's grid reached from some cells by steps to the four neighbours: what the map
// generator and the map files' tests use to find closed pockets and cut-off arrivals.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace data {

// Marks in `seen` (cols * rows, row by row) the start cells and every cell reached from them
// through cells where open(c, r) holds, and returns how many were marked. The starts are taken as
// they are; starts and cells outside the grid are never entered.
template <class Open>
int floodFrom(int cols, int rows, const std::vector<std::pair<int, int>>& starts,
              std::vector<uint8_t>& seen, const Open& open) {
  seen.assign(static_cast<size_t>(cols) * rows, 0);
  std::deque<std::pair<int, int>> queue;
  int count = 0;
  for (auto [c, r] : starts) {
    if (c < 0 || c >= cols || r < 0 || r >= rows || seen[r * cols + c]) continue;
    seen[r * cols + c] = 1;
    ++count;
    queue.push_back({c, r});
  }
  while (!queue.empty()) {
    auto [c, r] = queue.front();
    queue.pop_front();
    const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      int nc = c + dc[k], nr = r + dr[k];
      if (nc < 0 || nc >= cols || nr < 0 || nr >= rows || seen[nr * cols + nc] || !open(nc, nr))
        continue;
      seen[nr * cols + nc] = 1;
      ++count;
      queue.push_back({nc, nr});
    }
  }
  return count;
}

// The same flood from one start cell.
template <class Open>
int floodFill(int cols, int rows, int c0, int r0, std::vector<uint8_t>& seen, const Open& open) {
  return floodFrom(cols, rows, {{c0, r0}}, seen, open);
}

// The same count when the marks are not needed.
template <class Open>
int floodFill(int cols, int rows, int c0, int r0, const Open& open) {
  std::vector<uint8_t> seen;
  return floodFill(cols, rows, c0, r0, seen, open);
}

}  // namespace data
