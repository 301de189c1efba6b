// The map layout files of src/data/maps: one per map room, well formed, with the doors and
// veins of the world's tables, free arrival cells, room for creatures, and edges that join.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/flood_fill.h"
#include "data/room_table.h"
#include "data/world_grid.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMapsDir = fs::path(__FILE__).parent_path() / "../../src/data/maps";

struct Tp {
  int col, row, room, x, y, level;
};
struct Vein {
  int col, row;
  std::string metal;
  int shape;
};
// A house's marker is the top-left corner of its cell; the house fills nine columns from six
// left of it and seven rows from five above it.
struct House {
  int col, row;
};
struct Piece {
  std::string kind;
  int x, y;
};
struct MapFile {
  std::string name;
  int cols = 0, rows = 0;
  int edges[4] = {};
  std::vector<std::string> terrain, objects;
  std::vector<Tp> tps;
  std::vector<Vein> veins;
  std::vector<House> houses;
  std::vector<Piece> pieces;
  std::vector<std::pair<int, int>> nooks;  // dead ends kept on purpose

  bool inside(int c, int r) const { return c >= 0 && c < cols && r >= 0 && r < rows; }
  char ground(int c, int r) const { return inside(c, r) ? terrain[r][c] : '^'; }
  char object(int c, int r) const { return inside(c, r) ? objects[r][c] : '#'; }
  bool teleportAt(int c, int r) const {
    for (const Tp& t : tps)
      if (t.col == c && t.row == r) return true;
    return false;
  }
  bool veinAt(int c, int r) const {
    for (const Vein& v : veins)
      if (v.col == c && v.row == r) return true;
    return false;
  }
  bool builtAt(int c, int r) const {
    for (const House& h : houses)
      if (c >= h.col - 6 && c <= h.col + 2 && r >= h.row - 5 && r <= h.row + 1) return true;
    for (const Piece& p : pieces) {
      if (p.kind == "bloqueo" && p.x == 32 * c && p.y == 32 * r - 16) return true;
      if (p.kind.rfind("npc_", 0) == 0 && p.x == 32 * c + 16 && p.y == 32 * r + 16) return true;
    }
    return false;
  }
  // Somewhere a character can stand: walkable ground, nothing on it, no door or vein, no house
  // and no wall or character the room data places there.
  bool free(int c, int r) const {
    char t = ground(c, r);
    return inside(c, r) && t != '~' && t != '^' && object(c, r) == '.' && !teleportAt(c, r) &&
           !veinAt(c, r) && !builtAt(c, r);
  }
};

// Reads one file; `error` says what was wrong.
MapFile parse(const fs::path& path, std::string& error) {
  MapFile m;
  std::ifstream in(path);
  std::string line;
  auto rowsInto = [&](std::vector<std::string>& out) {
    for (int r = 0; r < m.rows && std::getline(in, line); ++r) out.push_back(line);
  };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string cmd;
    w >> cmd;
    if (cmd == "room") {
      w >> m.name;
    } else if (cmd == "size") {
      w >> m.cols >> m.rows;
    } else if (cmd == "edges") {
      w >> m.edges[0] >> m.edges[1] >> m.edges[2] >> m.edges[3];
    } else if (cmd == "terrain") {
      rowsInto(m.terrain);
    } else if (cmd == "objects") {
      rowsInto(m.objects);
    } else if (cmd == "tp") {
      Tp t{};
      if (!(w >> t.col >> t.row >> t.room >> t.x >> t.y >> t.level)) error = "bad tp: " + line;
      m.tps.push_back(t);
    } else if (cmd == "vein") {
      Vein v{};
      if (!(w >> v.col >> v.row >> v.metal >> v.shape)) error = "bad vein: " + line;
      m.veins.push_back(v);
    } else if (cmd == "house" || cmd == "building") {
      House h{};
      if (!(w >> h.col >> h.row)) error = "bad house: " + line;
      m.houses.push_back(h);
    } else if (cmd == "place") {
      Piece p{};
      if (!(w >> p.kind >> p.x >> p.y)) error = "bad piece: " + line;
      m.pieces.push_back(p);
    } else if (cmd == "nook") {
      std::pair<int, int> n;
      if (!(w >> n.first >> n.second)) error = "bad nook: " + line;
      m.nooks.push_back(n);
    } else {
      error = "unknown line: " + line;
    }
  }
  return m;
}

// Every map room's file, read once for all tests.
const std::map<int, MapFile>& allMaps() {
  static const std::map<int, MapFile> maps = [] {
    std::map<int, MapFile> out;
    for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room) {
      fs::path p = kMapsDir / (data::roomName(room) + ".map");
      if (!fs::exists(p)) continue;
      std::string error;
      out[room] = parse(p, error);
      if (!error.empty()) out[room].name = "error: " + error;
    }
    return out;
  }();
  return maps;
}

const MapFile& mapOf(int room) { return allMaps().at(room); }

// The tile teleports leaving each room, in the order of the room's data: destination,
// arrival point, level gate.
struct Door {
  int from, to, x, y, level;
};
std::vector<Door> doorTable() {
  struct Row {
    int from, to, level;
    std::vector<std::pair<int, int>> points;
  };
  const std::vector<std::pair<int, int>> trap1 = {
      {1872, 2128}, {1904, 2128}, {1936, 2128}, {1968, 2128}};
  const std::vector<std::pair<int, int>> trap2 = {{1936, 2128}, {1904, 2128}, {1872, 2128}};
  const std::vector<Row> rows = {
      {31, 91, 0, {{1104, 1936}, {1136, 1936}, {1168, 1936}}},
      {32, 92, 28, {{1200, 2160}, {1200, 2160}, {1232, 2160}}},
      {33, 95, 37, {{1936, 2128}, {1904, 2096}, {1936, 2096}, {1904, 2128}}},
      {34, 88, 0, {{1840, 2000}, {1872, 2000}, {1808, 2000}}},
      {36, 163, 0, {{1104, 2128}, {1136, 2128}, {1168, 2128}}},
      {40, 89, 0, {{592, 592}, {528, 592}, {560, 592}}},
      {55, 87, 0, {{1040, 2064}, {1072, 2064}, {1104, 2064}}},
      {71, 94, 15, {{848, 2160}, {816, 2160}}},
      {80, 90, 0, {{464, 1936}, {496, 1936}, {528, 1936}}},
      {85, 164, 0, {{1104, 2128}, {1136, 2128}, {1168, 2128}}},
      {87, 55, 0, {{816, 656}, {848, 656}, {848, 656}, {880, 656}}},
      {88, 34, 0, {{1168, 1008}, {1200, 1008}, {1200, 1008}, {1232, 1008}}},
      {89, 40, 0, {{1040, 1776}, {1072, 1776}, {1072, 1776}, {1104, 1776}}},
      {90, 80, 0, {{1072, 1712}, {1104, 1712}, {1104, 1712}, {1136, 1712}}},
      {91, 31, 0, {{1040, 1104}, {1072, 1104}, {1072, 1104}, {1104, 1104}}},
      {92, 32, 0, {{1168, 976}, {1200, 976}}},
      {93, 94, 0, {{688, 336}, {720, 336}}},
      {94, 71, 0, {{1200, 816}, {1232, 816}}},
      {94, 93, 0, {{688, 2096}, {720, 2096}}},
      {95, 33, 0, {{1200, 1584}, {1200, 1584}, {1232, 1584}, {1232, 1584}}},
      {95, 95, 0, trap1},
      {95, 95, 0, trap1},
      {95, 95, 0, trap1},
      {95, 96, 0, {{528, 2128}, {560, 2128}, {592, 2128}, {624, 2128}}},
      {96, 95, 0, {{1744, 336}, {1776, 336}, {1808, 336}, {1840, 336}}},
      {96, 95, 0, trap2},
      {96, 95, 0, trap2},
      {96, 95, 0, trap2},
      {96, 97, 0, {{464, 1072}, {464, 1104}, {464, 1136}}},
      {97, 96, 0, {{1904, 1008}, {1904, 1040}, {1904, 1072}}},
      {163, 36, 0, {{1584, 1072}, {1648, 1072}, {1616, 1072}, {1616, 1072}}},
      {164, 85, 0, {{1456, 1392}, {1520, 1392}, {1488, 1392}, {1488, 1392}}},
  };
  std::vector<Door> doors;
  for (const Row& r : rows)
    for (auto [x, y] : r.points) doors.push_back({r.from, r.to, x, y, r.level});
  return doors;
}

int cellOf(int pixel) { return (pixel - 16) / 32; }

// Free cells reached from (c, r) by steps between free cells; an outdoor map's scenery below
// its south strip is out of reach.
int reached(const MapFile& m, int c0, int r0) {
  if (!m.free(c0, r0)) return 0;
  int lastRow = m.cols == 58 ? m.edges[3] : m.rows;
  return data::floodFill(m.cols, m.rows, c0, r0,
                         [&](int c, int r) { return r < lastRow && m.free(c, r); });
}

bool isOcean(int room) { return std::string_view(data::nombreRegion(room)) == data::kOceano; }
bool isIslands(int room) {
  return std::string_view(data::nombreRegion(room)).substr(0, 5) == "Islas";
}

TEST(MapFiles, OneFilePerMapRoomAndNoOthers) {
  EXPECT_EQ(allMaps().size(), 157u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(kMapsDir))
    if (e.path().extension() == ".map") ++files;
  EXPECT_EQ(files, 157);
  for (const auto& [room, m] : allMaps()) EXPECT_EQ(m.name, data::roomName(room)) << room;
}

TEST(MapFiles, SizesStripsAndLegend) {
  const std::string_view grounds = "~.,:*%+_\"^=", objects = ".#TW!Ppchjfm";
  for (const auto& [room, m] : allMaps()) {
    SCOPED_TRACE(m.name);
    bool under = data::isUndergroundRoom(room);
    EXPECT_EQ(m.cols, under ? 70 : 58);
    EXPECT_EQ(m.rows, 78);
    EXPECT_EQ(m.edges[0], 0);
    EXPECT_EQ(m.edges[1], m.cols - 1);
    EXPECT_EQ(m.edges[2], 0);
    EXPECT_EQ(m.edges[3], under ? 74 : 66);
    ASSERT_EQ(m.terrain.size(), 78u);
    ASSERT_EQ(m.objects.size(), 78u);
    for (int r = 0; r < m.rows; ++r) {
      ASSERT_EQ(m.terrain[r].size(), static_cast<size_t>(m.cols)) << "row " << r;
      ASSERT_EQ(m.objects[r].size(), static_cast<size_t>(m.cols)) << "row " << r;
      for (int c = 0; c < m.cols; ++c) {
        char t = m.terrain[r][c], o = m.objects[r][c];
        ASSERT_NE(grounds.find(t), std::string_view::npos) << c << "," << r;
        ASSERT_NE(objects.find(o), std::string_view::npos) << c << "," << r;
        if (t == '^') {
          EXPECT_EQ(o, '#') << "rock without a wall at " << c << "," << r;
        }
        // Underground rooms are closed: strips and everything below the south one are walls.
        if (under && (c == 0 || c == m.cols - 1 || r == 0 || r >= 74)) {
          EXPECT_EQ(o, '#') << "open strip at " << c << "," << r;
        }
      }
    }
  }
}

TEST(MapFiles, TileTeleportsFollowTheTableOnWalkableFloor) {
  std::map<int, std::vector<Door>> byRoom;
  for (const Door& d : doorTable()) byRoom[d.from].push_back(d);
  size_t total = 0;
  for (const auto& [room, m] : allMaps()) {
    SCOPED_TRACE(m.name);
    const std::vector<Door>& want = byRoom[room];
    ASSERT_EQ(m.tps.size(), want.size());
    total += m.tps.size();
    for (size_t i = 0; i < want.size(); ++i) {
      const Tp& t = m.tps[i];
      EXPECT_EQ(t.room, want[i].to) << "tile " << i;
      EXPECT_EQ(t.x, want[i].x) << "tile " << i;
      EXPECT_EQ(t.y, want[i].y) << "tile " << i;
      EXPECT_EQ(t.level, want[i].level) << "tile " << i;
      char g = m.ground(t.col, t.row);
      EXPECT_TRUE(g != '~' && g != '^' && g != '=' && m.object(t.col, t.row) == '.')
          << "tile " << i << " at " << t.col << "," << t.row;
    }
  }
  EXPECT_EQ(total, 105u);
}

TEST(MapFiles, VeinsFollowTheTableAgainstChamberWalls) {
  struct Set {
    int room;
    const char* metal;
    std::vector<int> shapes;
  };
  const std::vector<Set> sets = {
      {87, "hierro", {0, 0, 1, 2, 3, 0, 2, 3, 0, 0, 1, 3, 2, 1}},
      {88, "oro", {0, 0, 1, 0, 1, 2, 3, 3, 2, 3}},
      {89, "plata", {1, 0, 0, 2, 1, 2, 3, 3, 0, 2, 3, 3, 1}},
      {90, "plata", {0, 0, 3, 2, 1, 0, 0, 3, 1, 3, 2}},
      {91, "hierro", {0, 0, 1, 2, 3, 1, 2, 3, 3}},
  };
  size_t total = 0;
  for (const auto& [room, m] : allMaps()) {
    SCOPED_TRACE(m.name);
    const Set* set = nullptr;
    for (const Set& s : sets)
      if (s.room == room) set = &s;
    ASSERT_EQ(m.veins.size(), set ? set->shapes.size() : 0u);
    total += m.veins.size();
    for (size_t i = 0; i < m.veins.size(); ++i) {
      const Vein& v = m.veins[i];
      EXPECT_EQ(v.metal, set->metal);
      EXPECT_EQ(v.shape, set->shapes[i]) << "vein " << i;
      EXPECT_TRUE(m.ground(v.col, v.row) == '"' && m.object(v.col, v.row) == '.') << "vein " << i;
      bool wall = m.ground(v.col + 1, v.row) == '^' || m.ground(v.col - 1, v.row) == '^' ||
                  m.ground(v.col, v.row + 1) == '^' || m.ground(v.col, v.row - 1) == '^';
      EXPECT_TRUE(wall) << "vein " << i << " not against a wall";
    }
  }
  EXPECT_EQ(total, 57u);
}

TEST(MapFiles, ArrivalPointsAreFreeAndJoinTheRoom) {
  for (const Door& d : doorTable()) {
    const MapFile& m = mapOf(d.to);
    int c = cellOf(d.x), r = cellOf(d.y);
    SCOPED_TRACE(m.name + " arrival " + std::to_string(d.x) + "," + std::to_string(d.y));
    ASSERT_TRUE(m.free(c, r));
    int n = reached(m, c, r);
    if (data::isUndergroundRoom(d.to)) {
      // Underground every free cell is reached: no door or vein walls part of a room off.
      int all = 0;
      for (int rr = 0; rr < m.rows; ++rr)
        for (int cc = 0; cc < m.cols; ++cc) all += m.free(cc, rr);
      EXPECT_EQ(n, all);
    } else {
      EXPECT_GE(n, 300);
    }
  }
}

TEST(MapFiles, NewGameStartAndHomesInRingvilleAreFree) {
  const MapFile& ringville = mapOf(83);
  for (auto [x, y] : {std::pair{1296, 1808}, std::pair{1328, 1232}}) {
    EXPECT_TRUE(ringville.free(cellOf(x), cellOf(y))) << x << "," << y;
    EXPECT_GE(reached(ringville, cellOf(x), cellOf(y)), 300) << x << "," << y;
  }
}

// Creatures are placed on cell centres with x from 48 to W - 528 and y from 16 to H - 528.
TEST(MapFiles, SpawnWindowHoldsGroundAndSeaWhereNeeded) {
  for (const auto& [room, m] : allMaps()) {
    if (data::isUndergroundRoom(room)) continue;
    SCOPED_TRACE(m.name);
    int ground = 0, water = 0;
    for (int r = 1; 32 * r + 16 <= 32 * m.rows - 528; ++r)
      for (int c = 1; 32 * c + 16 <= 32 * m.cols - 528; ++c) {
        if (m.object(c, r) != '.' || m.teleportAt(c, r) || m.builtAt(c, r)) continue;
        char t = m.ground(c, r);
        if (t == '~')
          ++water;
        else if (t != '^' && t != '=')
          ++ground;
      }
    if (!isOcean(room)) {
      EXPECT_GE(ground, 300);
    }
    if (room == 32 || room == 33 || room == 37 || room == 38) {
      EXPECT_GE(water, 100);
    }
  }
}

// Neighbouring maps are windows on one world: the cells they share are the same, and every
// crossing lands where it left (land on free land, water on water; only land between two
// land maps).
TEST(MapFiles, NeighboursShareTheirEdgesAndCrossingsLandFree) {
  const auto& g = data::matRoomsIndx;
  auto solid = [](int room) { return !isOcean(room) && !isIslands(room); };
  auto kind = [](const MapFile& m, int c, int r) {
    char t = m.ground(c, r), o = m.object(c, r);
    bool open = o == '.' || o == 'P' || o == 'p';
    if (t == '~' && open) return 1;
    if (t != '~' && t != '^' && t != '=' && open) return 2;
    return 0;
  };
  for (int R = 0; R < data::kGridSize; ++R)
    for (int C = 0; C < data::kGridSize; ++C) {
      const MapFile& a = mapOf(g[R][C]);
      SCOPED_TRACE(a.name);
      if (C + 1 < data::kGridSize) {
        const MapFile& b = mapOf(g[R][C + 1]);
        bool both = solid(g[R][C]) && solid(g[R][C + 1]);
        for (int r = 0; r < 78; ++r) {
          ASSERT_EQ(a.terrain[r].substr(55), b.terrain[r].substr(0, 3)) << "row " << r;
          ASSERT_EQ(a.objects[r].substr(55), b.objects[r].substr(0, 3)) << "row " << r;
        }
        for (int r = 1; r < 66; ++r) {
          int k = kind(a, 55, r);
          EXPECT_TRUE(k != 0 && kind(a, 56, r) == k && kind(a, 57, r) == k) << "east, row " << r;
          if (both) {
            EXPECT_EQ(k, 2) << "east, row " << r;
          }
        }
      }
      if (R + 1 < data::kGridSize) {
        const MapFile& b = mapOf(g[R + 1][C]);
        bool both = solid(g[R][C]) && solid(g[R + 1][C]);
        for (int k = 0; k < 14; ++k) {
          ASSERT_EQ(a.terrain[64 + k], b.terrain[k]) << "row " << 64 + k;
          ASSERT_EQ(a.objects[64 + k], b.objects[k]) << "row " << 64 + k;
        }
        for (int c = 1; c < 57; ++c) {
          int k = kind(a, c, 64);
          EXPECT_TRUE(k != 0 && kind(a, c, 65) == k && kind(a, c, 66) == k)
              << "south, column " << c;
          if (both) {
            EXPECT_EQ(k, 2) << "south, column " << c;
          }
        }
      }
    }
}

// Where a player can walk: between the strips outdoors, anywhere under the ground. A wide tree
// blocks the cells one left, two left and one right of its own; the sea's maps are crossed by
// boat, so their open water joins the land.
bool boatRoom(int room) { return isOcean(room) || isIslands(room); }
bool walkArea(const MapFile& m, int c, int r) {
  if (m.cols != 58) return m.inside(c, r);
  return c >= 1 && c <= 56 && r >= 1 && r <= 65;
}
bool underWideTree(const MapFile& m, int c, int r) {
  return m.object(c + 1, r) == 'W' || m.object(c + 2, r) == 'W' || m.object(c - 1, r) == 'W';
}
bool standable(const MapFile& m, int c, int r) { return m.free(c, r) && !underWideTree(m, c, r); }
bool stepOpen(const MapFile& m, int c, int r, int room) {
  char t = m.ground(c, r), o = m.object(c, r);
  bool marker = o == '.' || o == 'P' || o == 'p' || o == '!';
  if (t == '~') return boatRoom(room) && marker;
  return t != '^' && marker && !m.builtAt(c, r) && !m.veinAt(c, r) && !underWideTree(m, c, r);
}

// Every free cell of every room is reached by four-way steps from where players arrive (doors,
// the new game's start and homes, two cells inside each strip that leads somewhere), and outside
// the towns and the rooms under the ground no free cell has three blocked sides unless the layout
// keeps it as a nook. Lists every cell that fails.
TEST(MapFiles, EveryFreeCellIsReachedAndNoForestPocketIsADeadEnd) {
  std::map<int, std::vector<std::pair<int, int>>> doorArrivals;
  for (const Door& d : doorTable()) doorArrivals[d.to].push_back({cellOf(d.x), cellOf(d.y)});
  doorArrivals[83].push_back({cellOf(1296), cellOf(1808)});
  doorArrivals[83].push_back({cellOf(1328), cellOf(1232)});
  auto town = [](int room) {
    std::string_view n = data::nombreRegion(room);
    return n == "Greage" || n == "Lotch" || n == "Ringville" || n.substr(0, 11) == "Duhmundorth" ||
           n.substr(0, 7) == "Puerto ";
  };
  std::vector<std::string> failures;
  for (const auto& entry : allMaps()) {
    // Named copies rather than structured bindings, which lambdas may not capture in C++17.
    const int room = entry.first;
    const auto& m = entry.second;
    std::vector<std::pair<int, int>> starts = doorArrivals[room];
    int R, C;
    if (m.cols == 58 && data::celdaDeRoom(room, R, C)) {
      const int last = data::kGridSize - 1;
      for (int k = 1; k <= 65; ++k) {
        if (C > 0) starts.push_back({2, k});
        if (C < last) starts.push_back({55, k});
      }
      for (int k = 1; k <= 56; ++k) {
        if (R > 0) starts.push_back({k, 2});
        if (R < last) starts.push_back({k, 64});
      }
    }
    std::erase_if(starts, [&](auto p) {
      return !walkArea(m, p.first, p.second) || !stepOpen(m, p.first, p.second, room);
    });
    std::vector<uint8_t> seen;
    data::floodFrom(m.cols, m.rows, starts, seen, [&](int c, int r) {
      // A door tile takes the walker away: the flood never passes through one.
      return walkArea(m, c, r) && stepOpen(m, c, r, room) && !m.teleportAt(c, r);
    });
    bool deadEndsMatter = m.cols == 58 && !town(room);
    for (int r = 0; r < m.rows; ++r)
      for (int c = 0; c < m.cols; ++c) {
        if (!walkArea(m, c, r) || !standable(m, c, r)) continue;
        std::string at = m.name + " cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
        if (!seen[r * m.cols + c]) failures.push_back(at + " is not reached");
        bool nook = std::find(m.nooks.begin(), m.nooks.end(), std::pair{c, r}) != m.nooks.end();
        if (!deadEndsMatter || nook) continue;
        int blocked = 0;
        const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
          int nc = c + dc[k], nr = r + dr[k];
          char t = m.ground(nc, nr);
          bool open = walkArea(m, nc, nr) ? stepOpen(m, nc, nr, room)
                                          : (t != '~' && t != '^') || boatRoom(room);
          blocked += !open;
        }
        if (blocked >= 3) failures.push_back(at + " is a dead end");
      }
  }
  std::string list;
  for (const std::string& f : failures) list += f + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " cells:\n" << list;
}

}  // namespace
