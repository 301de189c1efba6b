/*
 * Stores tiles in layers sorted by depth and answers whether one covers a point. reset() sizes a
 * grid of 32 px cells, add() marks the layer's index stale, and at() rebuilds it when needed, then
 * tests just the tiles listed for the point's cell. layers_ and index_ run in parallel, so an
 * insertion in one needs the same in the other. at() is const but may write the index, so
 * simultaneous look-ups need a lock outside.
 */
#include "runtime/tiles.h"

#include <algorithm>
#include <cmath>

namespace rt {

void TileLayers::reset(int roomW, int roomH) {
  ++version_;
  layers_.clear();
  index_.clear();
  w_ = roomW;
  h_ = roomH;
  // Rounds up so a partial cell at the edge counts: a width of 100 gives 4 columns. An empty room
  // still gets one.
  cols_ = std::max(1, (roomW + kCell - 1) / kCell);
  rows_ = std::max(1, (roomH + kCell - 1) / kCell);
}

int TileLayers::layerIndex(double depth) const {
  // Depths match by exact equality, with no tolerance.
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].depth == depth) return static_cast<int>(i);
  return -1;
}

void TileLayers::add(double depth, const Tile& t) { add(depth, std::span<const Tile>(&t, 1)); }

void TileLayers::add(double depth, std::span<const Tile> tiles) {
  if (tiles.empty()) return;  // a layer exists once it has a tile
  ++version_;
  int li = layerIndex(depth);
  if (li < 0) {
    // Keep layers sorted by depth, deepest first, so they draw in order.
    auto it = std::find_if(layers_.begin(), layers_.end(),
                           [&](const TileLayerDef& l) { return l.depth < depth; });
    // Taken before the insertion, which invalidates the iterator. With layers at 100 and 50, depth
    // 70 goes in at 1.
    li = static_cast<int>(it - layers_.begin());
    layers_.insert(it, TileLayerDef{depth, {}});
    index_.insert(index_.begin() + li, Index{});
  }
  layers_[li].tiles.insert(layers_[li].tiles.end(), tiles.begin(), tiles.end());
  index_[li].current = false;
}

void TileLayers::buildIndex(int li) const {
  const std::vector<Tile>& tiles = layers_[li].tiles;
  Index& idx = index_[li];
  // The cells a tile touches, clipped to the room.
  auto cellsOf = [&](const Tile& t, auto&& visit) {
    int c0 = std::max(0, int(std::floor(t.x / kCell)));
    int r0 = std::max(0, int(std::floor(t.y / kCell)));
    // A right edge on a cell border stays out of the next cell: x 32 and width 32 end at 64, and 2
    // - 1 keeps column 1.
    int c1 = std::min(cols_ - 1, int(std::ceil((t.x + t.w) / kCell)) - 1);
    int r1 = std::min(rows_ - 1, int(std::ceil((t.y + t.h) / kCell)) - 1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) visit(size_t(r) * cols_ + c);
  };
  // Nearly every tile is one cell, on the grid: its cell is found once, with no rounding.
  constexpr int kSeveral = -1;
  std::vector<int> only(tiles.size(), kSeveral);
  for (size_t ti = 0; ti < tiles.size(); ++ti) {
    const Tile& t = tiles[ti];
    if (t.w != kCell || t.h != kCell || !(t.x >= 0 && t.y >= 0 && t.x < w_ && t.y < h_)) continue;
    int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    // Fractional or off-grid positions may touch several cells and are left to cellsOf().
    if (x != t.x || y != t.y || x % kCell || y % kCell) continue;
    only[ti] = (y / kCell) * cols_ + x / kCell;
  }
  auto eachCell = [&](size_t ti, auto&& visit) {
    if (only[ti] != kSeveral)
      visit(size_t(only[ti]));
    else
      cellsOf(tiles[ti], visit);
  };
  // Counting sort: counts go one slot late, so the running sum turns them into starts. Cells
  // holding 2, 0 and 1 tiles give 0, 2, 2, 3.
  idx.first.assign(size_t(cols_) * rows_ + 1, 0);
  for (size_t ti = 0; ti < tiles.size(); ++ti)
    eachCell(ti, [&](size_t cell) { ++idx.first[cell + 1]; });
  for (size_t c = 1; c < idx.first.size(); ++c) idx.first[c] += idx.first[c - 1];
  idx.tiles.resize(size_t(idx.first.back()));
  // A moving write position per cell, copied so that first keeps the starts. Both passes must
  // visit the same cells.
  std::vector<int> next(idx.first.begin(), idx.first.end() - 1);
  for (size_t ti = 0; ti < tiles.size(); ++ti)
    eachCell(ti, [&](size_t cell) { idx.tiles[size_t(next[cell]++)] = int(ti); });
  idx.current = true;
}

bool TileLayers::at(double x, double y, double depth) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  int li = layerIndex(depth);
  if (li < 0) return false;
  int c = int(x / kCell), r = int(y / kCell);
  if (c >= cols_ || r >= rows_) return false;
  if (!index_[li].current) buildIndex(li);
  const Index& idx = index_[li];
  const std::vector<Tile>& tiles = layers_[li].tiles;
  size_t cell = size_t(r) * cols_ + c;
  for (int k = idx.first[cell]; k < idx.first[cell + 1]; ++k) {
    const Tile& t = tiles[size_t(idx.tiles[size_t(k)])];
    // Sharing the cell is not enough; the tile must cover the point, right and bottom edges
    // excluded.
    if (x >= t.x && x < t.x + t.w && y >= t.y && y < t.y + t.h) return true;
  }
  return false;
}

}  // namespace rt
