// Tile layers by depth: what the room data lays and what code adds, queried at a point.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/room.h"

namespace rt {

class TileLayers {
 public:
  void reset(int roomW, int roomH);
  void add(double depth, const Tile& t);
  void add(double depth, std::span<const Tile> tiles);
  // True when a tile of the layer at `depth` covers the point; false outside the room.
  bool at(double x, double y, double depth) const;
  const std::vector<TileLayerDef>& layers() const { return layers_; }
  int layerIndex(double depth) const;  // -1 when there is no such layer
  // Changes whenever a tile is laid or the layers are reset, so a renderer that keeps a layer's
  // pixels knows when they are stale.
  uint64_t version() const { return version_; }

 private:
  static constexpr int kCell = 32;
  // The tiles touching each 32 px cell, cell after cell, built at the first look-up after a
  // change: a room lays thousands of tiles, and one list per cell cost as many allocations.
  struct Index {
    std::vector<int> first;  // where each cell's tiles start in `tiles`; one more at the end
    std::vector<int> tiles;  // tile indices, ascending within a cell
    bool current = false;
  };
  void buildIndex(int layer) const;
  std::vector<TileLayerDef> layers_;
  mutable std::vector<Index> index_;
  int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
  uint64_t version_ = 0;
};

}  // namespace rt
