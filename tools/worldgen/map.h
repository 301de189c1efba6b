// One room's layout as the generator builds it, in the text form of src/data/maps/FORMAT.md.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace worldgen {

struct Teleport {
  int col, row, room, x, y, level;
  bool hidden = false;  // a trap tile: nothing shows it
};

struct Vein {
  int col, row;
  std::string metal;
  int shape;
};

// A house around the marker at the top-left corner of cell (col, row): a shop the room builds
// as it starts (`type` set), or a stone house of the layout (`type` empty).
struct House {
  int col, row, style;
  std::string type;
};

// One piece of the room data by kind name at a pixel position, with its field values
// ("optimizable=1").
struct Piece {
  std::string kind;
  int x, y;
  std::string values;
};

struct Map {
  int room = 0;
  int cols = 0, rows = 0;
  int west = 0, east = 0, north = 0, south = 0;  // strip columns and rows
  std::vector<std::string> terrain, objects;
  std::vector<Teleport> teleports;
  std::vector<Vein> veins;
  std::vector<House> houses;
  std::vector<Piece> pieces;
  // Free cells with three blocked sides that the layout keeps on purpose.
  std::vector<std::pair<int, int>> nooks;

  char& ground(int c, int r) { return terrain[r][c]; }
  char& object(int c, int r) { return objects[r][c]; }
  char groundAt(int c, int r) const { return inside(c, r) ? terrain[r][c] : '^'; }
  char objectAt(int c, int r) const { return inside(c, r) ? objects[r][c] : '#'; }
  bool inside(int c, int r) const { return c >= 0 && c < cols && r >= 0 && r < rows; }
  bool isTeleport(int c, int r) const {
    for (const Teleport& t : teleports)
      if (t.col == c && t.row == r) return true;
    return false;
  }
  bool isVein(int c, int r) const {
    for (const Vein& v : veins)
      if (v.col == c && v.row == r) return true;
    return false;
  }
  // Inside a house's nine by seven cells, or under a wall or a character placed as a piece.
  bool isBuilt(int c, int r) const;
};

// Ground a character may stand on (planks included); water and rock excluded.
inline bool walkableGround(char t) { return t != '~' && t != '^'; }

// A wide tree stands on the left edge of its cell and blocks the two cells on each side of that
// edge: the cells one left, two left and one right of its own are blocked though empty.
inline bool underWideTree(const Map& m, int c, int r) {
  return m.objectAt(c + 1, r) == 'W' || m.objectAt(c + 2, r) == 'W' || m.objectAt(c - 1, r) == 'W';
}

// A cell a character can be put on: walkable ground with nothing standing on it.
inline bool freeCell(const Map& m, int c, int r) {
  return m.inside(c, r) && walkableGround(m.groundAt(c, r)) && m.objectAt(c, r) == '.' &&
         !m.isTeleport(c, r) && !m.isVein(c, r) && !m.isBuilt(c, r) && !underWideTree(m, c, r);
}

// How many cells of the map are free.
inline int freeCells(const Map& m) {
  int total = 0;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) total += freeCell(m, c, r);
  return total;
}

std::string mapText(const Map& m, const std::string& header);

}  // namespace worldgen
