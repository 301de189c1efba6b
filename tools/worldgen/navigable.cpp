// Forests a player can walk: every free cell of a map is reached from where players arrive, and
// outside towns and dungeons no free cell is a pocket open on one side only. The outdoor maps are
// windows on one world, so every opening is made in each map that shows the cell.
#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <map>
#include <string_view>

#include "data/flood_fill.h"
#include "data/room_table.h"
#include "data/world_grid.h"
#include "generators.h"
#include "tables.h"

namespace worldgen {

namespace {

constexpr int kDc[4] = {1, -1, 0, 0}, kDr[4] = {0, 0, 1, -1};

bool outdoor(const Map& m) { return m.cols == 58; }

// Towns and ports keep their yards and doorsteps; the rooms under the ground are built as halls.
bool settled(int room) {
  std::string_view n = data::nombreRegion(room);
  return n == "Greage" || n == "Lotch" || n == "Ringville" || n.substr(0, 11) == "Duhmundorth" ||
         n.substr(0, 7) == "Puerto ";
}

// Boats cross the open water of the sea's maps, so there the water joins the land it touches.
bool byBoat(int room) { return isOceanRoom(room) || isIslandsRoom(room); }

// Where players walk: between the strips of an outdoor map, anywhere in a room underground.
bool walkArea(const Map& m, int c, int r) {
  if (!outdoor(m)) return m.inside(c, r);
  return c >= 1 && c <= 56 && r >= 1 && r <= 65;
}

// A cell a walker may step onto: a free cell, a door tile, or a cell whose marker is walked over.
// A door tile takes the walker away, so the floods never pass through one.
bool stepOpen(const Map& m, int c, int r) {
  if (!m.inside(c, r)) return false;
  char t = m.groundAt(c, r), o = m.objectAt(c, r);
  if (t == '~') return byBoat(m.room) && (o == '.' || o == 'P' || o == 'p');
  if (!walkableGround(t) || m.isBuilt(c, r) || underWideTree(m, c, r) || m.isVein(c, r))
    return false;
  return o == '.' || o == 'P' || o == 'p' || o == '!';
}

std::vector<std::pair<int, int>> arrivals(const Map& m) {
  std::vector<std::pair<int, int>> out;
  for (const TeleportGroup& g : teleportGroups())
    if (g.to == m.room)
      for (auto [x, y] : g.arrivals) out.push_back({cellOf(x), cellOf(y)});
  if (m.room == 83)
    for (auto [x, y] : {std::pair{1296, 1808}, std::pair{1328, 1232}})
      out.push_back({cellOf(x), cellOf(y)});
  int R, C;
  if (!outdoor(m) || !data::celdaDeRoom(m.room, R, C)) return out;
  // A crossing lands two cells inside the strip it comes through.
  const int last = data::kGridSize - 1;
  for (int k = 1; k <= 65; ++k) {
    if (C > 0) out.push_back({2, k});
    if (C < last) out.push_back({55, k});
  }
  for (int k = 1; k <= 56; ++k) {
    if (R > 0) out.push_back({k, 2});
    if (R < last) out.push_back({k, 64});
  }
  return out;
}

// Marks in `seen` the cells of the walk area reached from the map's arrivals.
void floodFromArrivals(const Map& m, std::vector<uint8_t>& seen) {
  std::vector<std::pair<int, int>> starts;
  for (auto [c, r] : arrivals(m))
    if (walkArea(m, c, r) && stepOpen(m, c, r)) starts.push_back({c, r});
  data::floodFrom(m.cols, m.rows, starts, seen, [&](int c, int r) {
    return walkArea(m, c, r) && stepOpen(m, c, r) && !m.isTeleport(c, r);
  });
}

bool isNook(const Map& m, int c, int r) {
  return std::find(m.nooks.begin(), m.nooks.end(), std::pair{c, r}) != m.nooks.end();
}

// What stands in the way on a cell, and what taking it away costs (INT_MAX: it stays).
int removalCost(const Map& m, int c, int r) {
  if (!walkArea(m, c, r) || m.isBuilt(c, r) || m.isTeleport(c, r) || m.isVein(c, r)) return INT_MAX;
  char t = m.groundAt(c, r), o = m.objectAt(c, r);
  if (!walkableGround(t)) return INT_MAX;
  if (o == 'T' || std::string_view("chjfm").find(o) != std::string_view::npos) return 1;
  if (o == 'W') return 3;
  if (underWideTree(m, c, r)) return 3;
  return stepOpen(m, c, r) ? 0 : INT_MAX;
}

struct Index {
  std::map<int, Map*> byRoom;
  std::map<int, std::pair<int, int>> cellOfRoom;  // grid row and column of the outdoor maps
};

// Changes cell (c, r) of map m in every outdoor map that shows the same cell.
template <class Change>
void changeCell(Index& ix, const Map& m, int c, int r, const Change& change) {
  auto at = ix.cellOfRoom.find(m.room);
  if (at == ix.cellOfRoom.end()) {
    change(*ix.byRoom.at(m.room), c, r);
    return;
  }
  int x = at->second.second * 55 + c, y = at->second.first * 64 + r;
  for (auto& [room, rc] : ix.cellOfRoom) {
    int cc = x - rc.second * 55, rr = y - rc.first * 64;
    if (cc >= 0 && cc < 58 && rr >= 0 && rr < 78) change(*ix.byRoom.at(room), cc, rr);
  }
}

// Takes away what blocks a cell.
void clearCell(Index& ix, const Map& m, int c, int r) {
  changeCell(ix, m, c, r, [](Map& map, int cc, int rr) {
    char& o = map.object(cc, rr);
    if (o != '.' && o != 'P' && o != 'p' && o != '!' && o != '#') o = '.';
    for (int k : {1, 2, -1})
      if (map.objectAt(cc + k, rr) == 'W') map.object(cc + k, rr) = '.';
  });
}

// A pocket walled in by rock or water, or a dead end in them, joins the rock. Never on
// the bands where the maps meet, which the crossings need free.
bool fillWithRock(Index& ix, const Map& m, int c, int r) {
  if (outdoor(m) && (c <= 4 || c >= 53 || r <= 4 || r >= 62)) return false;
  changeCell(ix, m, c, r, [](Map& map, int cc, int rr) {
    // The floor of a cave mouth behind its door tiles keeps its look under an unseen wall.
    char& g = map.ground(cc, rr);
    if (g != '"' && g != '_' && g != '+') g = '^';
    map.object(cc, rr) = '#';
  });
  return true;
}

// The cheapest way from the reached cells to (tc, tr) through cells whose blockers may go; the
// blocked cells on it are cleared. False when nothing may open it.
bool openWayTo(Index& ix, const Map& m, const std::vector<uint8_t>& seen, int tc, int tr) {
  const int n = m.cols * m.rows;
  std::vector<int> cost(n, INT_MAX), from(n, -1);
  std::deque<int> queue;
  for (int i = 0; i < n; ++i)
    if (seen[i]) {
      cost[i] = 0;
      queue.push_back(i);
    }
  // Costs are small, so a queue revisited on every improvement finds the cheapest way.
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    int c = i % m.cols, r = i / m.cols;
    for (int k = 0; k < 4; ++k) {
      int nc = c + kDc[k], nr = r + kDr[k];
      if (!m.inside(nc, nr)) continue;
      int step = removalCost(m, nc, nr);
      if (step == INT_MAX) continue;
      int j = nr * m.cols + nc;
      if (cost[i] + step < cost[j]) {
        cost[j] = cost[i] + step;
        from[j] = i;
        queue.push_back(j);
      }
    }
  }
  int j = tr * m.cols + tc;
  if (cost[j] == INT_MAX) return false;
  for (; j >= 0 && !seen[j]; j = from[j])
    if (removalCost(m, j % m.cols, j / m.cols) > 0) clearCell(ix, m, j % m.cols, j / m.cols);
  return true;
}

// Opens one blocked side of a dead end, the one whose cell then joins most open cells.
bool openDeadEnd(Index& ix, const Map& m, int c, int r) {
  int best = -1, bestScore = -1;
  for (int k = 0; k < 4; ++k) {
    int nc = c + kDc[k], nr = r + kDr[k];
    int cost = removalCost(m, nc, nr);
    if (cost == INT_MAX || cost == 0) continue;
    int score = 8 - cost;
    for (int q = 0; q < 4; ++q) score += stepOpen(m, nc + kDc[q], nr + kDr[q]) ? 2 : 0;
    if (score > bestScore) {
      bestScore = score;
      best = k;
    }
  }
  if (best < 0) return false;
  clearCell(ix, m, c + kDc[best], r + kDr[best]);
  return true;
}

}  // namespace

Navigation navigation(const Map& m) {
  Navigation nav;
  std::vector<uint8_t> seen;
  floodFromArrivals(m, seen);
  bool deadEndsMatter = outdoor(m) && !settled(m.room) && !data::isUndergroundRoom(m.room);
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) {
      if (!walkArea(m, c, r) || !freeCell(m, c, r)) continue;
      if (!seen[r * m.cols + c]) nav.unreached.push_back({c, r});
      if (!deadEndsMatter || isNook(m, c, r)) continue;
      int blocked = 0;
      for (int k = 0; k < 4; ++k) {
        int nc = c + kDc[k], nr = r + kDr[k];
        // Beyond the walk area lies a strip: open when a crossing can be made there.
        bool open = walkArea(m, nc, nr) ? stepOpen(m, nc, nr)
                                        : walkableGround(m.groundAt(nc, nr)) || byBoat(m.room);
        blocked += !open;
      }
      if (blocked >= 3) nav.deadEnds.push_back({c, r});
    }
  return nav;
}

void openForests(std::vector<Map>& maps) {
  Index ix;
  for (Map& m : maps) {
    ix.byRoom[m.room] = &m;
    int R, C;
    if (outdoor(m) && data::celdaDeRoom(m.room, R, C)) ix.cellOfRoom[m.room] = {R, C};
  }
  for (int pass = 0; pass < 200; ++pass) {
    bool changed = false;
    for (Map& m : maps) {
      Navigation nav = navigation(m);
      if (!nav.unreached.empty()) {
        std::vector<uint8_t> seen;
        floodFromArrivals(m, seen);
        for (auto [c, r] : nav.unreached)
          if (openWayTo(ix, m, seen, c, r) || fillWithRock(ix, m, c, r)) {
            changed = true;
            break;
          }
      }
      for (auto [c, r] : nav.deadEnds)
        changed = openDeadEnd(ix, m, c, r) || fillWithRock(ix, m, c, r) || changed;
    }
    if (!changed) break;
  }
  // What is left open on one side only is kept on purpose.
  for (Map& m : maps)
    for (auto cell : navigation(m).deadEnds) m.nooks.push_back(cell);
}

}  // namespace worldgen
