// What every generated map must satisfy before it is written: the doors of the table, free
// arrival cells, room for the creatures to spawn, and crossings that land on free cells.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/flood_fill.h"
#include "data/room_table.h"
#include "data/world_grid.h"
#include "generators.h"
#include "tables.h"

namespace worldgen {

namespace {

// Every terrain character a map may use. checkShape reports anything else, so a new ground type
// has to be added here as well.
constexpr std::string_view kGroundChars = "~.,:*%+_\"^=";
// The object layer's alphabet, where '.' means nothing stands on the cell.
constexpr std::string_view kObjectChars = ".#TW!Ppchjfm";

std::string where(const Map& m) {
  return data::roomName(m.room) + " (room " + std::to_string(m.room) + ")";
}

// The free cells reached from (c, r), tiles and veins in the way; below the south strip an outdoor
// map is scenery nobody walks.
int reach(const Map& m, int c0, int r0) {
  // A blocked start counts as zero cells, so callers can compare the result with a minimum without
  // testing the start themselves.
  if (!freeCell(m, c0, r0)) return 0;
  // The limit is exclusive: with the south strip at row 66 an outdoor flood stops at row 65, while
  // an underground one may use all 78 rows.
  int lastRow = m.cols == 58 ? m.south : m.rows;
  return data::floodFill(m.cols, m.rows, c0, r0,
                         [&](int c, int r) { return r < lastRow && freeCell(m, c, r); });
}

// Tests go from the outside in: size, row count, row length, then single cells. A wrong row count
// or length ends the check, because the loops after it index by `rows` and `cols`.
void checkShape(const Map& m, std::vector<std::string>& out) {
  bool under = data::isUndergroundRoom(m.room);
  int cols = under ? 70 : 58;
  int south = under ? 74 : 66;
  if (m.cols != cols || m.rows != 78 || m.west != 0 || m.east != cols - 1 || m.north != 0 ||
      m.south != south)
    out.push_back(where(m) + ": wrong size or strips");
  if (static_cast<int>(m.terrain.size()) != m.rows ||
      static_cast<int>(m.objects.size()) != m.rows) {
    out.push_back(where(m) + ": wrong row count");
    return;
  }
  for (int r = 0; r < m.rows; ++r) {
    if (static_cast<int>(m.terrain[r].size()) != m.cols ||
        static_cast<int>(m.objects[r].size()) != m.cols) {
      out.push_back(where(m) + ": row " + std::to_string(r) + " has the wrong length");
      return;
    }
    for (int c = 0; c < m.cols; ++c) {
      char t = m.terrain[r][c], o = m.objects[r][c];
      if (kGroundChars.find(t) == std::string_view::npos ||
          kObjectChars.find(o) == std::string_view::npos)
        out.push_back(where(m) + ": unknown character at " + std::to_string(c) + "," +
                      std::to_string(r));
      // The rule holds one way only. A wall may stand on other ground, as when fillWithRock keeps
      // a cave mouth's floor under its '#'.
      if (t == '^' && o != '#')
        out.push_back(where(m) + ": rock without a wall at " + std::to_string(c) + "," +
                      std::to_string(r));
    }
  }
  if (under) {
    for (int r = 0; r < m.rows; ++r)
      for (int c = 0; c < m.cols; ++c) {
        // The closed rim underground is one cell wide at the west, east and north, but four rows
        // deep at the south: rows 74 to 77.
        bool strip = c == 0 || c == m.cols - 1 || r == 0 || r >= 74;
        if (strip && m.objects[r][c] != '#')
          out.push_back(where(m) + ": open strip at " + std::to_string(c) + "," +
                        std::to_string(r));
      }
  }
}

// Compares a map's doors and veins with the tables by position in the list, so the generator has
// to add them in table order. A wrong count ends the check, since the pairs would no longer match
// up.
void checkDoors(const Map& m, std::vector<std::string>& out) {
  std::vector<Teleport> expected;
  for (const TeleportGroup& g : teleportGroups())
    if (g.from == m.room)
      for (auto [x, y] : g.arrivals) expected.push_back({0, 0, g.to, x, y, g.level});
  if (expected.size() != m.teleports.size()) {
    out.push_back(where(m) + ": wrong number of tile teleports");
    return;
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    const Teleport& t = m.teleports[i];
    const Teleport& e = expected[i];
    if (t.room != e.room || t.x != e.x || t.y != e.y || t.level != e.level)
      out.push_back(where(m) + ": tile teleport " + std::to_string(i) + " differs from the table");
    // freeCell cannot be used for this, as it rejects any cell holding a teleport. Planks count as
    // walkable ground, so '=' has to be ruled out separately.
    if (!m.inside(t.col, t.row) || !walkableGround(m.groundAt(t.col, t.row)) ||
        m.groundAt(t.col, t.row) == '=' || m.objectAt(t.col, t.row) != '.')
      out.push_back(where(m) + ": tile teleport " + std::to_string(i) + " not on walkable floor");
  }
  const VeinSet* set = nullptr;
  for (const VeinSet& v : veinSets())
    if (v.room == m.room) set = &v;
  // A room without a vein set wants zero veins, so any vein found there is an error.
  size_t want = set ? set->shapes.size() : 0;
  if (m.veins.size() != want) {
    out.push_back(where(m) + ": " + std::to_string(m.veins.size()) + " veins, want " +
                  std::to_string(want));
    return;
  }
  for (size_t i = 0; i < want; ++i) {
    const Vein& v = m.veins[i];
    if (v.metal != set->metal || v.shape != set->shapes[i])
      out.push_back(where(m) + ": vein " + std::to_string(i) + " differs from the table");
    // Cells outside the map read as '^', so a neighbour beyond the border counts as rock too.
    bool againstRock = m.groundAt(v.col + 1, v.row) == '^' || m.groundAt(v.col - 1, v.row) == '^' ||
                       m.groundAt(v.col, v.row + 1) == '^' || m.groundAt(v.col, v.row - 1) == '^';
    if (!walkableGround(m.groundAt(v.col, v.row)) || m.objectAt(v.col, v.row) != '.' ||
        m.isTeleport(v.col, v.row) || !againstRock)
      out.push_back(where(m) + ": vein " + std::to_string(i) + " not on floor against a wall");
  }
}

// Looks at each door from its far end: the pixel position it sends the player to must be a free
// cell with enough ground around it.
void checkArrivals(const std::map<int, const Map*>& byRoom, std::vector<std::string>& out) {
  for (const TeleportGroup& g : teleportGroups()) {
    auto it = byRoom.find(g.to);
    // checkMaps has already confirmed the regular range of rooms, so this catches a table entry
    // that leads outside it.
    if (it == byRoom.end()) {
      out.push_back("room " + std::to_string(g.to) + " missing");
      continue;
    }
    const Map& m = *it->second;
    for (auto [x, y] : g.arrivals) {
      int c = cellOf(x), r = cellOf(y);
      std::string at = where(m) + ": arrival " + std::to_string(x) + "," + std::to_string(y);
      if (!freeCell(m, c, r)) {
        out.push_back(at + " is not a free cell");
        continue;
      }
      int n = reach(m, c, r);
      // Underground, one closed-off free cell is enough to fail, because every arrival must reach
      // them all. Outdoors 300 reached cells suffice and 299 are reported.
      if (data::isUndergroundRoom(m.room)) {
        int total = freeCells(m);
        if (n != total)
          out.push_back(at + " reaches " + std::to_string(n) + " of " + std::to_string(total) +
                        " cells");
      } else if (n < 300) {
        out.push_back(at + " reaches only " + std::to_string(n) + " cells");
      }
    }
  }
}

bool solidLand(int room) { return !isOceanRoom(room) && !isIslandsRoom(room); }

// Free land or open water: what a crossing may land on.
enum class Crossing { Land, Water, Blocked };
// Water is tested first because walkableGround refuses it. Planks come out as Blocked, and so does
// anything outside the map, which reads as rock.
Crossing crossingAt(const Map& m, int c, int r) {
  char t = m.groundAt(c, r), o = m.objectAt(c, r);
  bool open = o == '.' || o == 'P' || o == 'p';  // the polar markers are walked over
  if (t == '~' && open) return Crossing::Water;
  if (walkableGround(t) && t != '=' && open) return Crossing::Land;
  return Crossing::Blocked;
}

// Each map checks only its east and south borders; its west and north ones are covered by the
// neighbours on those sides, so no border is reported twice.
void checkSeams(const std::map<int, const Map*>& byRoom, std::vector<std::string>& out) {
  const auto& g = data::matRoomsIndx;
  for (int r = 0; r < data::kGridSize; ++r)
    for (int c = 0; c < data::kGridSize; ++c) {
      const Map& a = *byRoom.at(g[r][c]);
      // Reading one map is enough because neighbours overlap: columns 55 to 57 here are columns 0
      // to 2 of the eastern map, and rows 64 to 66 are rows 0 to 2 of the southern one. A player
      // leaving at column 57 thus appears at the neighbour's column 2, on the same world cell.
      auto band = [&](int other, bool east) {
        bool both = solidLand(a.room) && solidLand(other);
        for (int k = 1; k < (east ? 66 : 57); ++k) {
          Crossing cells[3];
          for (int i = 0; i < 3; ++i)
            cells[i] = east ? crossingAt(a, 55 + i, k) : crossingAt(a, k, 64 + i);
          // All three cells must be of one open kind. Three of water pass beside an ocean or
          // islands map but fail between two solid lands, and two of land followed by one of water
          // fail everywhere.
          bool uniform =
              cells[0] == cells[1] && cells[1] == cells[2] && cells[0] != Crossing::Blocked;
          if (!uniform || (both && cells[0] != Crossing::Land))
            out.push_back(where(a) + ": " + (east ? "east" : "south") + " crossing at " +
                          std::to_string(k) + " does not land on a free cell");
        }
      };
      if (c + 1 < data::kGridSize) band(g[r][c + 1], true);
      if (r + 1 < data::kGridSize) band(g[r + 1][c], false);
    }
}

void checkSpawnRoom(const Map& m, std::vector<std::string>& out) {
  if (data::isUndergroundRoom(m.room)) return;
  // Creatures are placed with x from 48 to W - 528 and y from 16 to H - 528.
  int ground = 0, water = 0;
  // With 78 rows the limit is 2496 - 528 = 1968, so the last row counted is 61; with 58 columns it
  // is 1856 - 528 = 1328, so the last column is 41.
  for (int r = 1; 32 * r + 16 <= 32 * m.rows - 528; ++r)
    for (int c = 1; 32 * c + 16 <= 32 * m.cols - 528; ++c) {
      char t = m.groundAt(c, r);
      if (m.objectAt(c, r) != '.' || m.isTeleport(c, r)) continue;
      if (t == '~')
        ++water;
      else if (t != '^' && t != '=')
        ++ground;
    }
  // Islands maps need this much ground too; only ocean maps are excused.
  if (!isOceanRoom(m.room) && ground < 300)
    out.push_back(where(m) + ": only " + std::to_string(ground) + " free ground cells to spawn on");
  bool sea = m.room == 32 || m.room == 33 || m.room == 37 || m.room == 38;
  if (sea && water < 100)
    out.push_back(where(m) + ": only " + std::to_string(water) + " open-water cells to spawn on");
}

}  // namespace

// Presence is settled first because the later checks look rooms up with `at`, which throws for an
// absent one. After that all problems are gathered in one run instead of stopping at the first.
std::vector<std::string> checkMaps(const std::vector<Map>& maps) {
  std::vector<std::string> out;
  std::map<int, const Map*> byRoom;
  // The map holds pointers into `maps`, valid while that vector is unchanged. If a room came
  // twice, the later one would be used for lookups.
  for (const Map& m : maps) byRoom[m.room] = &m;
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room)
    if (!byRoom.count(room)) out.push_back("room " + std::to_string(room) + " missing");
  if (!out.empty()) return out;
  for (const Map& m : maps) {
    checkShape(m, out);
    checkDoors(m, out);
    checkSpawnRoom(m, out);
  }
  for (const Map& m : maps) {
    Navigation nav = navigation(m);
    for (auto [c, r] : nav.unreached)
      out.push_back(where(m) + ": free cell " + std::to_string(c) + "," + std::to_string(r) +
                    " is not reached from the arrivals");
    // openForests records the dead ends it leaves as nooks, which navigation skips. One listed
    // here therefore arose after that step, or in a map that did not go through it.
    for (auto [c, r] : nav.deadEnds)
      out.push_back(where(m) + ": free cell " + std::to_string(c) + "," + std::to_string(r) +
                    " is a dead end");
  }
  checkArrivals(byRoom, out);
  checkSeams(byRoom, out);
  // The new game's start and the two homes in Ringville.
  const Map& ringville = *byRoom.at(83);
  // The same two points are starts in navigable.cpp's `arrivals`, so moving one means changing
  // both places.
  for (auto [x, y] : {std::pair{1296, 1808}, std::pair{1328, 1232}})
    if (!freeCell(ringville, cellOf(x), cellOf(y)) || reach(ringville, cellOf(x), cellOf(y)) < 300)
      out.push_back(where(ringville) + ": start " + std::to_string(x) + "," + std::to_string(y) +
                    " is not free");
  return out;
}

}  // namespace worldgen
