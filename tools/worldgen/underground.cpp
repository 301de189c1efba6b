// The mines, dungeons and temples: chambers carved out of solid rock around their doors,
// joined by tunnels, with the ore veins against the chamber walls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/flood_fill.h"
#include "data/world_grid.h"
#include "generators.h"
#include "noise.h"
#include "tables.h"

namespace worldgen {

namespace {

constexpr int kCols = 70, kRows = 78;
// Carving stays inside these bounds: the strips (columns 0 and 69, rows 0 and 74) and a cell
// beside them are always rock.
constexpr int kMinC = 2, kMaxC = 67, kMinR = 2, kMaxR = 72;

struct Rect {
  int c0, r0, c1, r1;  // inclusive
  int cx() const { return (c0 + c1) / 2; }
  int cy() const { return (r0 + r1) / 2; }
  int width() const { return c1 - c0 + 1; }
  int height() const { return r1 - r0 + 1; }
};

enum class Style { Mine, Dungeon };

Map solidRock(int room) {
  Map m;
  m.room = room;
  m.cols = kCols;
  m.rows = kRows;
  m.west = 0;
  m.east = kCols - 1;
  m.north = 0;
  m.south = 74;
  m.terrain.assign(kRows, std::string(kCols, '^'));
  m.objects.assign(kRows, std::string(kCols, '#'));
  return m;
}

bool carvable(int c, int r) { return c >= kMinC && c <= kMaxC && r >= kMinR && r <= kMaxR; }

void dig(Map& m, int c, int r, char floor) {
  if (!carvable(c, r)) return;
  m.ground(c, r) = floor;
  m.object(c, r) = '.';
}

void digRect(Map& m, const Rect& b, char floor) {
  for (int r = b.r0; r <= b.r1; ++r)
    for (int c = b.c0; c <= b.c1; ++c) dig(m, c, r, floor);
}

// A cave: an ellipse with a ragged rim.
void digCave(Map& m, const Rect& b, char floor, uint32_t seed) {
  double rx = b.width() / 2.0, ry = b.height() / 2.0;
  double cx = (b.c0 + b.c1) / 2.0, cy = (b.r0 + b.r1) / 2.0;
  for (int r = b.r0 - 2; r <= b.r1 + 2; ++r)
    for (int c = b.c0 - 2; c <= b.c1 + 2; ++c) {
      double dx = (c - cx) / rx, dy = (r - cy) / ry;
      double rag = 0.45 * (valueNoise(c, r, 3, seed) - 0.5);
      if (dx * dx + dy * dy <= 1 + rag) dig(m, c, r, floor);
    }
}

// An L-shaped passage between two points, `width` cells wide; mine tunnels wander a little.
void digPassage(Map& m, int ac, int ar, int bc, int br, int width, char floor, bool wander,
                uint32_t seed, bool horizontalFirst) {
  auto spot = [&](int c, int r, int k) {
    int extra = wander && valueNoise(c + k, r, 4, seed) > 0.7 ? 1 : 0;
    for (int dy = 0; dy < width + extra; ++dy)
      for (int dx = 0; dx < width + extra; ++dx)
        dig(m, c + dx - width / 2, r + dy - width / 2, floor);
  };
  int mc = horizontalFirst ? bc : ac, mr = horizontalFirst ? ar : br;
  int k = 0;
  for (int c = std::min(ac, mc); c <= std::max(ac, mc); ++c)
    spot(c, horizontalFirst ? ar : mr, k++);
  for (int r = std::min(ar, br); r <= std::max(ar, br); ++r) spot(mc, r, k++);
  for (int c = std::min(mc, bc); c <= std::max(mc, bc); ++c)
    spot(c, horizontalFirst ? br : br, k++);
}

struct Door {
  std::vector<std::pair<int, int>> cells;  // arrivals and tiles of one place
};

// Arrival points into the room and the fixed tiles leaving it, gathered into the places they
// stand at (cells within a few steps of each other).
std::vector<Door> doorsOf(int room) {
  std::vector<std::pair<int, int>> cells;
  for (const TeleportGroup& g : teleportGroups()) {
    if (g.to == room)
      for (auto [x, y] : g.arrivals) cells.push_back({cellOf(x), cellOf(y)});
    if (g.from == room && g.col >= 0)
      for (size_t i = 0; i < g.arrivals.size(); ++i)
        cells.push_back(g.vertical ? std::pair{g.col, g.row + static_cast<int>(i)}
                                   : std::pair{g.col + static_cast<int>(i), g.row});
  }
  std::vector<Door> doors;
  for (auto cell : cells) {
    Door* home = nullptr;
    for (Door& d : doors)
      for (auto o : d.cells)
        if (std::abs(o.first - cell.first) <= 6 && std::abs(o.second - cell.second) <= 6) home = &d;
    if (home)
      home->cells.push_back(cell);
    else
      doors.push_back(Door{{cell}});
  }
  return doors;
}

Rect around(const Door& d) {
  Rect b{kCols, kRows, 0, 0};
  for (auto [c, r] : d.cells) {
    b.c0 = std::min(b.c0, c);
    b.c1 = std::max(b.c1, c);
    b.r0 = std::min(b.r0, r);
    b.r1 = std::max(b.r1, r);
  }
  b.c0 = std::max(kMinC, b.c0 - 3);
  b.c1 = std::min(kMaxC, b.c1 + 3);
  b.r0 = std::max(kMinR, b.r0 - 2);
  b.r1 = std::min(kMaxR, b.r1 + 2);
  return b;
}

bool overlaps(const Rect& a, const Rect& b, int gap) {
  return a.c0 - gap <= b.c1 && b.c0 - gap <= a.c1 && a.r0 - gap <= b.r1 && b.r0 - gap <= a.r1;
}

// Chambers: one at every door, then as many more as fit.
std::vector<Rect> planChambers(int room, int extra, Style style, int& doorCount) {
  std::vector<Rect> rooms;
  for (const Door& d : doorsOf(room)) rooms.push_back(around(d));
  doorCount = static_cast<int>(rooms.size());
  Stream s(kSeed + room * 977);
  int wanted = doorCount + extra;
  for (int tries = 0; tries < 4000 && static_cast<int>(rooms.size()) < wanted; ++tries) {
    int w = style == Style::Mine ? s.range(8, 15) : s.range(10, 16);
    int h = style == Style::Mine ? s.range(6, 11) : s.range(7, 11);
    Rect b{s.range(kMinC + 1, kMaxC - w), 0, 0, 0};
    b.r0 = s.range(kMinR + 1, kMaxR - h);
    b.c1 = b.c0 + w - 1;
    b.r1 = b.r0 + h - 1;
    bool fits = true;
    for (const Rect& o : rooms) fits = fits && !overlaps(b, o, 3);
    if (fits) rooms.push_back(b);
  }
  return rooms;
}

// Joins every chamber by a spanning tree of short links, plus a couple of loops.
std::vector<std::pair<int, int>> planLinks(const std::vector<Rect>& rooms) {
  int n = static_cast<int>(rooms.size());
  auto dist = [&](int a, int b) {
    return std::abs(rooms[a].cx() - rooms[b].cx()) + std::abs(rooms[a].cy() - rooms[b].cy());
  };
  std::vector<std::pair<int, int>> links;
  std::vector<bool> in(n, false);
  in[0] = true;
  for (int k = 1; k < n; ++k) {
    int ba = -1, bb = -1;
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        if (in[a] && !in[b] && (ba < 0 || dist(a, b) < dist(ba, bb))) ba = a, bb = b;
    in[bb] = true;
    links.push_back({ba, bb});
  }
  // Two loops: the shortest pairs not yet linked.
  for (int extra = 0; extra < 2; ++extra) {
    int ba = -1, bb = -1;
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        bool used = false;
        for (auto l : links)
          used = used || (l.first == a && l.second == b) || (l.first == b && l.second == a);
        if (!used && (ba < 0 || dist(a, b) < dist(ba, bb))) ba = a, bb = b;
      }
    if (ba >= 0) links.push_back({ba, bb});
  }
  return links;
}

// Floor cells that cannot be reached from (c, r) become rock again.
void fillPockets(Map& m, int c0, int r0) {
  std::vector<uint8_t> seen;
  data::floodFill(kCols, kRows, c0, r0, seen,
                  [&](int c, int r) { return walkableGround(m.groundAt(c, r)); });
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (!seen[r * kCols + c] && walkableGround(m.groundAt(c, r))) {
        m.ground(c, r) = '^';
        m.object(c, r) = '#';
      }
}

// Whether every free floor cell is still reached from (c, r) with tiles and veins in the way.
bool oneComponent(const Map& m, int c0, int r0) {
  return data::floodFill(kCols, kRows, c0, r0, [&](int c, int r) { return freeCell(m, c, r); }) ==
         freeCells(m);
}

bool nearDoor(int room, int c, int r, int reach) {
  for (const Door& d : doorsOf(room))
    for (auto [dc, dr] : d.cells)
      if (std::abs(dc - c) <= reach && std::abs(dr - r) <= reach) return true;
  return false;
}

// Veins stand on chamber floor against a wall, spread over the chambers in turn.
void placeVeins(Map& m, const std::vector<Rect>& rooms, int firstC, int firstR) {
  const VeinSet* set = nullptr;
  for (const VeinSet& v : veinSets())
    if (v.room == m.room) set = &v;
  if (!set) return;
  std::vector<std::vector<std::pair<int, int>>> spots(rooms.size());
  for (size_t k = 0; k < rooms.size(); ++k) {
    const Rect& b = rooms[k];
    for (int r = b.r0 - 2; r <= b.r1 + 2; ++r)
      for (int c = b.c0 - 2; c <= b.c1 + 2; ++c) {
        if (!freeCell(m, c, r) || nearDoor(m.room, c, r, 3)) continue;
        // Against rock on one side, open floor on the other three.
        const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        int rock = 0, open = 0;
        for (int i = 0; i < 4; ++i) {
          if (m.groundAt(c + dc[i], r + dr[i]) == '^')
            ++rock;
          else if (freeCell(m, c + dc[i], r + dr[i]))
            ++open;
        }
        if (rock == 1 && open == 3) spots[k].push_back({c, r});
      }
  }
  Stream s(kSeed + m.room * 31);
  size_t placed = 0;
  for (int round = 0; placed < set->shapes.size() && round < 40; ++round)
    for (size_t k = 0; k < rooms.size() && placed < set->shapes.size(); ++k) {
      auto& list = spots[k];
      while (!list.empty()) {
        size_t pick = s.next() % list.size();
        auto [c, r] = list[pick];
        list.erase(list.begin() + static_cast<long>(pick));
        bool spaced = true;
        for (const Vein& v : m.veins)
          spaced = spaced && (std::abs(v.col - c) > 2 || std::abs(v.row - r) > 2);
        if (!spaced || !freeCell(m, c, r)) continue;
        m.veins.push_back({c, r, set->metal, set->shapes[placed]});
        if (!oneComponent(m, firstC, firstR)) {
          m.veins.pop_back();
          continue;
        }
        ++placed;
        break;
      }
    }
}

// The first arrival point into the room: every check floods from there.
std::pair<int, int> firstArrival(int room) {
  for (const TeleportGroup& g : teleportGroups())
    if (g.to == room) return {cellOf(g.arrivals[0].first), cellOf(g.arrivals[0].second)};
  return {kCols / 2, kRows / 2};
}

Map cave(int room, Style style) {
  Map m = solidRock(room);
  char floor = style == Style::Mine ? '"' : '_';
  int doorCount = 0;
  std::vector<Rect> rooms = planChambers(room, style == Style::Mine ? 11 : 10, style, doorCount);
  uint32_t seed = kSeed + room * 13;
  for (size_t k = 0; k < rooms.size(); ++k) {
    if (style == Style::Mine) {
      digCave(m, rooms[k], floor, seed + static_cast<uint32_t>(k));
      if (static_cast<int>(k) < doorCount) digRect(m, rooms[k], floor);
    } else {
      digRect(m, rooms[k], floor);
    }
  }
  int width = style == Style::Mine ? 2 : 3;
  Stream s(seed);
  for (auto [a, b] : planLinks(rooms))
    digPassage(m, rooms[a].cx(), rooms[a].cy(), rooms[b].cx(), rooms[b].cy(), width, floor,
               style == Style::Mine, seed + a * 7 + b, s.next() % 2 == 0);
  auto [fc, fr] = firstArrival(room);
  fillPockets(m, fc, fr);
  // Trap groups stand in the middle of chambers away from the doors, so they can be walked
  // round.
  std::vector<std::pair<int, int>> traps;
  int trapGroups = 0, trapLen = 0;
  for (const TeleportGroup& g : teleportGroups())
    if (g.from == room && g.col < 0) {
      ++trapGroups;
      trapLen = static_cast<int>(g.arrivals.size());
    }
  for (size_t k = doorCount; k < rooms.size() && static_cast<int>(traps.size()) < trapGroups; ++k) {
    const Rect& b = rooms[k];
    if (b.width() < trapLen + 4 || b.height() < 5) continue;
    traps.push_back({b.cx() - trapLen / 2, b.cy() - 1});
  }
  addTableTeleports(m, traps);
  placeVeins(m, rooms, fc, fr);
  return m;
}

void pave(Map& m, const Rect& b) { digRect(m, b, '+'); }

// Dressed rock, so the pillar shows as well as it blocks.
void pillar(Map& m, int c, int r) {
  for (int dr = 0; dr < 2; ++dr)
    for (int dc = 0; dc < 2; ++dc) {
      m.ground(c + dc, r + dr) = '^';
      m.object(c + dc, r + dr) = '#';
    }
}

// A long hall with two rows of pillars (a nave between side aisles), side chapels and a
// vestibule down to the door.
Map legionTemple(int room) {
  Map m = solidRock(room);
  pave(m, {9, 8, 60, 60});
  pave(m, {29, 60, 40, 70});
  pave(m, {3, 24, 9, 34});
  pave(m, {60, 24, 66, 34});
  for (int r = 14; r <= 54; r += 6) {
    pillar(m, 19, r);
    pillar(m, 49, r);
  }
  // The altar stands on a rock dais at the head of the nave.
  for (int c = 30; c <= 39; ++c) {
    m.ground(c, 9) = '^';
    m.object(c, 9) = '#';
  }
  addTableTeleports(m);
  return m;
}

// A cross-shaped church: nave, transept, pillared aisles and a vestibule.
Map imperialTemple(int room) {
  Map m = solidRock(room);
  pave(m, {22, 6, 47, 61});
  pave(m, {5, 20, 64, 34});
  pave(m, {29, 61, 40, 70});
  for (int r = 38; r <= 56; r += 6) {
    pillar(m, 26, r);
    pillar(m, 42, r);
  }
  for (int c = 10; c <= 58; c += 8) {
    if (c > 20 && c < 48) continue;
    pillar(m, c, 23);
    pillar(m, c, 30);
  }
  addTableTeleports(m);
  return m;
}

}  // namespace

void addTableTeleports(Map& m, const std::vector<std::pair<int, int>>& trapStarts) {
  size_t trap = 0;
  for (const TeleportGroup& g : teleportGroups()) {
    if (g.from != m.room) continue;
    int c0 = g.col, r0 = g.row;
    if (c0 < 0) {
      if (trap >= trapStarts.size()) {
        std::fprintf(stderr, "worldgen: no place for a trap group in room %d\n", m.room);
        std::exit(1);
      }
      c0 = trapStarts[trap].first;
      r0 = trapStarts[trap].second;
      ++trap;
    }
    for (size_t i = 0; i < g.arrivals.size(); ++i) {
      int c = g.vertical ? c0 : c0 + static_cast<int>(i);
      int r = g.vertical ? r0 + static_cast<int>(i) : r0;
      m.teleports.push_back(
          {c, r, g.to, g.arrivals[i].first, g.arrivals[i].second, g.level, g.col < 0});
    }
  }
}

Map buildUndergroundRoom(int room) {
  std::string_view name = data::nombreRegion(room);
  if (room == 163) return legionTemple(room);
  if (room == 164) return imperialTemple(room);
  if (name.substr(0, 5) == "Minas") return cave(room, Style::Mine);
  return cave(room, Style::Dungeon);
}

}  // namespace worldgen
