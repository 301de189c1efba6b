// The outdoor world: one continuous field of cells sampled once, then cut into the 144 maps,
// so coasts, forests and roads run on across every edge by construction.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/world_grid.h"
#include "generators.h"
#include "noise.h"
#include "tables.h"

namespace worldgen {

namespace {

constexpr int kMapCols = 58, kMapRows = 78;
constexpr int kStepX = 55, kStepY = 64;  // neighbouring maps share 3 columns or 14 rows
constexpr int kGrid = data::kGridSize;
constexpr int kWorldW = (kGrid - 1) * kStepX + kMapCols;
constexpr int kWorldH = (kGrid - 1) * kStepY + kMapRows;

enum class Kind { Ocean, Islands, Land };
enum class Biome : uint8_t { Ocean, Snow, Mature, Mystic, Mist, Jungle, Desert, Islands, Islet };
enum class Feature { None, Town, Port };

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The land around a settlement or entrance takes the forest or desert it stands in.
Biome biomeOfName(std::string_view n) {
  if (n == data::kOceano) return Biome::Ocean;
  if (startsWith(n, "Bosques Helados")) return Biome::Snow;
  if (startsWith(n, "Bosques Maduros") || n == "Greage" || n == "Puerto Greage")
    return Biome::Mature;
  if (startsWith(n, "Bosques Místicos") || n == "Lotch" || n == "Puerto Lotch" ||
      n == "Entrada Dungeon Zerök")
    return Biome::Mystic;
  if (startsWith(n, "Bosques de Bruma") || startsWith(n, "Duhmundorth")) return Biome::Mist;
  if (startsWith(n, "Gran Selva") || n == "Ringville" || n == "Puerto Ringville" ||
      n == "Entrada Dungeon Wurl")
    return Biome::Jungle;
  if (startsWith(n, "Desierto") || n == "Entrada Dungeon Zaá Cik'") return Biome::Desert;
  if (startsWith(n, "Islas")) return Biome::Islands;
  return Biome::Mature;
}

Feature featureOfName(std::string_view n) {
  if (n == "Greage" || n == "Lotch" || n == "Ringville" || startsWith(n, "Duhmundorth"))
    return Feature::Town;
  if (startsWith(n, "Puerto ")) return Feature::Port;
  return Feature::None;
}

struct GridCell {
  int room = 0;
  Kind kind = Kind::Ocean;
  Biome biome = Biome::Ocean;
  Feature feature = Feature::None;
  bool coastal = false;  // a land map whose coast lies well inside it (sea creatures spawn)
};

// Which side of a port its harbour opens to.
enum class Side { North, South, West, East };

struct World {
  std::array<std::array<GridCell, kGrid>, kGrid> grid{};
  std::vector<uint8_t> land, clear, rockFree, pool;
  std::vector<char> ground, object;
  std::vector<Biome> biome;
  std::vector<int> waterDist;

  World()
      : land(kWorldW * kWorldH, 0),
        clear(kWorldW * kWorldH, 0),
        rockFree(kWorldW * kWorldH, 0),
        pool(kWorldW * kWorldH, 0),
        ground(kWorldW * kWorldH, '~'),
        object(kWorldW * kWorldH, '.'),
        biome(kWorldW * kWorldH, Biome::Ocean),
        waterDist(kWorldW * kWorldH, 0) {}

  static bool inside(int x, int y) { return x >= 0 && x < kWorldW && y >= 0 && y < kWorldH; }
  static int at(int x, int y) { return y * kWorldW + x; }
  // The map whose own (unshared) part holds the point.
  static int coreCol(int x) { return std::clamp(x / kStepX, 0, kGrid - 1); }
  static int coreRow(int y) { return std::clamp(y / kStepY, 0, kGrid - 1); }
  const GridCell& cellAt(int x, int y) const { return grid[coreRow(y)][coreCol(x)]; }
  Kind kindOf(int r, int c) const {
    if (r < 0 || r >= kGrid || c < 0 || c >= kGrid) return Kind::Land;  // the world's rim
    return grid[r][c].kind;
  }
};

// --- land and sea -------------------------------------------------------------------------

// How far a land map's coast reaches past its own part (negative: the sea reaches in).
double coastReach(const World& w, int r, int c, double x, double y, double toLandSide) {
  double reach = 4 + 12 * fbm(x, y, 16, kSeed + 11);
  if (!w.grid[r][c].coastal) return reach;
  // Coastal maps let the sea in, but meet their land neighbours' coasts smoothly.
  double inward = -(10 + 8 * fbm(x, y, 14, kSeed + 12));
  double t = smooth(std::clamp(toLandSide / 18.0, 0.0, 1.0));
  return reach + (inward - reach) * t;
}

// Signed score of land map (r, c) at a point: positive where its land reaches.
double landScore(const World& w, int r, int c, int x, int y) {
  double x0 = c * kStepX, x1 = c * kStepX + kStepX - 1;
  double y0 = r * kStepY, y1 = r * kStepY + kStepY - 1;
  if (c == kGrid - 1) x1 = kWorldW - 1;
  if (r == kGrid - 1) y1 = kWorldH - 1;
  // Sides towards land (or the world's rim) are pushed out over the shared strip, so two
  // land maps always meet; only sides towards the sea make a coast.
  bool landW = w.kindOf(r, c - 1) == Kind::Land, landE = w.kindOf(r, c + 1) == Kind::Land;
  bool landN = w.kindOf(r - 1, c) == Kind::Land, landS = w.kindOf(r + 1, c) == Kind::Land;
  const double push = 4;
  if (landW) x0 -= push;
  if (landE) x1 += push;
  if (landN) y0 -= push;
  if (landS) y1 += push;
  double ox = std::max({x0 - x, x - x1, 0.0}), oy = std::max({y0 - y, y - y1, 0.0});
  double d;
  if (ox > 0 || oy > 0) {
    d = std::sqrt(ox * ox + oy * oy);
  } else {
    d = 1e9;
    if (!landW) d = std::min(d, x - x0);
    if (!landE) d = std::min(d, x1 - x);
    if (!landN) d = std::min(d, y - y0);
    if (!landS) d = std::min(d, y1 - y);
    d = -d;
  }
  double toLand = 1e9;
  if (landW) toLand = std::min(toLand, std::abs(x - x0));
  if (landE) toLand = std::min(toLand, std::abs(x1 - x));
  if (landN) toLand = std::min(toLand, std::abs(y - y0));
  if (landS) toLand = std::min(toLand, std::abs(y1 - y));
  return coastReach(w, r, c, x, y, toLand) - d;
}

void sampleLand(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int gr = World::coreRow(y), gc = World::coreCol(x);
      bool land = false;
      for (int r = gr - 1; r <= gr + 1 && !land; ++r)
        for (int c = gc - 1; c <= gc + 1 && !land; ++c)
          if (r >= 0 && r < kGrid && c >= 0 && c < kGrid && w.grid[r][c].kind == Kind::Land &&
              landScore(w, r, c, x, y) >= 0)
            land = true;
      Kind k = w.grid[gr][gc].kind;
      if (k == Kind::Islands && fbm(x, y, 11, kSeed + 21) > 0.54) land = true;
      if (k == Kind::Ocean && fbm(x, y, 7, kSeed + 22) > 0.76) land = true;  // islets
      w.land[World::at(x, y)] = land;
    }
}

// World cell of a map's own cell.
struct Local {
  int r, c;  // grid cell
  int wx(int col) const { return c * kStepX + col; }
  int wy(int row) const { return r * kStepY + row; }
};

void forEachLocal(const Local& l, int c0, int r0, int c1, int r1, auto fn) {
  for (int rr = r0; rr <= r1; ++rr)
    for (int cc = c0; cc <= c1; ++cc) {
      int x = l.wx(cc), y = l.wy(rr);
      if (World::inside(x, y)) fn(cc, rr, x, y);
    }
}

// The clearing of a town or port: forced land, no trees, with a ragged rim.
void townClearing(World& w, const Local& l) {
  forEachLocal(l, 0, 0, 57, 65, [&](int c, int r, int x, int y) {
    // A wavy rim with rounded corners: the settled grass meets the wild ground in curves.
    double rag = 4.5 * fbm(x, y, 7, kSeed + 31);
    double dx = std::max({0.0, 12.0 - c, c - 45.0}), dy = std::max({0.0, 12.0 - r, r - 53.0});
    double corner = std::hypot(dx, dy) > 9.0 - rag ? 1 : 0;
    if (!corner && c >= 3 + rag && c <= 54 - rag && r >= 3 + rag && r <= 62 - rag) {
      w.land[World::at(x, y)] = 1;
      w.clear[World::at(x, y)] = 2;  // 2: settled ground (grass, roads)
    }
  });
}

// A clearing around an entrance's tiles.
void entranceClearing(World& w, const Local& l, double cc, double cr) {
  forEachLocal(l, 0, 0, 57, 65, [&](int c, int r, int x, int y) {
    double rad = 9.5 + 2.5 * fbm(x, y, 5, kSeed + 32);
    if (std::hypot(c - cc, (r - cr) * 1.1) <= rad) {
      w.land[World::at(x, y)] = 1;
      if (!w.clear[World::at(x, y)]) w.clear[World::at(x, y)] = 1;
    }
  });
}

// A port's harbour in port-local terms: t runs along the coast, d goes inland from the edge.
struct Harbour {
  Side side;
  int t0, t1, depth;
  int col(int t, int d) const { return side == Side::West ? d : side == Side::East ? 57 - d : t; }
  int row(int t, int d) const { return side == Side::North ? d : side == Side::South ? 64 - d : t; }
};

Harbour harbourOf(const World& w, int r, int c) {
  if (w.kindOf(r - 1, c) == Kind::Ocean && r > 0) return {Side::North, 14, 43, 11};
  if (w.kindOf(r + 1, c) == Kind::Ocean && r < kGrid - 1) return {Side::South, 14, 43, 11};
  if (w.kindOf(r, c - 1) == Kind::Ocean && c > 0) return {Side::West, 17, 48, 12};
  return {Side::East, 17, 48, 12};
}

void carveHarbour(World& w, const Local& l, const Harbour& h) {
  for (int d = -30; d <= h.depth + 4; ++d)
    for (int t = h.t0 - 4; t <= h.t1 + 4; ++t) {
      int x = l.wx(h.col(t, d)), y = l.wy(h.row(t, d));
      if (!World::inside(x, y)) continue;
      double rag = 3 * fbm(x, y, 5, kSeed + 33);
      // Rounded inner corners so the harbour reads as a bay, not a box.
      double corner = 0;
      int edge = std::min(t - h.t0, h.t1 - t);
      if (edge < 6) corner = (6 - edge) * 0.8;
      if (t >= h.t0 + rag * 0.5 && t <= h.t1 - rag * 0.5 && d <= h.depth + rag - corner) {
        w.land[World::at(x, y)] = 0;
        w.clear[World::at(x, y)] = 0;
      }
    }
}

Biome biomeAt(const World& w, int x, int y);

// --- the shared strips --------------------------------------------------------------------

// Every crossing lands where it left: the strip cell and the two cells inside it are one
// kind along the crossing (all land or all water), and between two land maps all land.
void settleSeams(World& w) {
  auto landMap = [&](int r, int c) { return w.grid[r][c].kind == Kind::Land; };
  auto unify = [&](std::array<int, 9>& cells, int n, bool anyLand) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += w.land[cells[i]];
    bool l = anyLand ? count > 0 : 2 * count > n;
    for (int i = 0; i < n; ++i) w.land[cells[i]] = l;
  };
  auto inCornerRow = [](int y) { return y % kStepY <= 2 && y >= kStepY && y < kGrid * kStepY; };
  auto inCornerCol = [](int x) { return x % kStepX <= 2 && x >= kStepX && x < kGrid * kStepX; };
  // The 3 x 3 corners where four maps meet first, then the strips between them.
  for (int r = 1; r < kGrid; ++r)
    for (int c = 1; c < kGrid; ++c) {
      bool anyLand =
          landMap(r, c) || landMap(r - 1, c) || landMap(r, c - 1) || landMap(r - 1, c - 1);
      std::array<int, 9> cells{};
      int n = 0;
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) cells[n++] = World::at(c * kStepX + dx, r * kStepY + dy);
      unify(cells, 9, anyLand);
    }
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c + 1 < kGrid; ++c) {
      bool both = landMap(r, c) && landMap(r, c + 1);
      bool any = landMap(r, c) || landMap(r, c + 1);
      int x0 = (c + 1) * kStepX;
      for (int y = r * kStepY; y <= r * kStepY + 66 && y < kWorldH; ++y) {
        if (inCornerRow(y)) continue;
        std::array<int, 9> cells{World::at(x0, y), World::at(x0 + 1, y), World::at(x0 + 2, y)};
        if (both)
          for (int i = 0; i < 3; ++i) w.land[cells[i]] = 1;
        else
          unify(cells, 3, any);
      }
    }
  for (int r = 0; r + 1 < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      bool both = landMap(r, c) && landMap(r + 1, c);
      bool any = landMap(r, c) || landMap(r + 1, c);
      int y0 = (r + 1) * kStepY;
      for (int x = c * kStepX; x <= c * kStepX + 57 && x < kWorldW; ++x) {
        if (inCornerCol(x)) continue;
        std::array<int, 9> cells{World::at(x, y0), World::at(x, y0 + 1), World::at(x, y0 + 2)};
        if (both)
          for (int i = 0; i < 3; ++i) w.land[cells[i]] = 1;
        else
          unify(cells, 3, any);
      }
    }
  // Keep trees and rocks off the strips and two cells beyond them on both sides.
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int mx = x % kStepX, my = y % kStepY;
      bool nearX = x >= kStepX - 2 && x < kGrid * kStepX && (mx <= 4 || mx >= kStepX - 2);
      bool nearY = y >= kStepY - 2 && y < kGrid * kStepY && (my <= 4 || my >= kStepY - 2);
      if (nearX || nearY) w.rockFree[World::at(x, y)] = 1;
    }
}

// Ice-edged ponds in the snowfields and open pools in the heart of the jungle's swamps: small
// round waters away from the trails, the clearings and the edges where players cross.
void digPools(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (!w.land[i] || w.clear[i] || w.rockFree[i]) continue;
      // Players arrive across the edges on dry ground: the pools keep to the middle of a map.
      int mx = x % kStepX, my = y % kStepY;
      if (mx < 10 || mx > kStepX - 8 || my < 10 || my > kStepY - 8) continue;
      const GridCell& g = w.cellAt(x, y);
      if (g.kind != Kind::Land || g.feature != Feature::None) continue;
      bool pool = false;
      switch (biomeAt(w, x, y)) {
        case Biome::Snow: pool = fbm(x, y, 6, kSeed + 93) > 0.76; break;
        case Biome::Jungle:
          pool = fbm(x, y, 10, kSeed + 53) > 0.69 && fbm(x, y, 4, kSeed + 92) > 0.52;
          break;
        default: break;
      }
      if (pool) w.pool[i] = 1;
    }
  // A pool of a few cells reads as a hole in the ground, not as water: only the larger stay.
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (!w.pool[i] || w.land[i] == 0) continue;
      std::vector<int> cells{i};
      w.land[i] = 0;
      for (size_t k = 0; k < cells.size(); ++k) {
        int cx = cells[k] % kWorldW, cy = cells[k] / kWorldW;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
          int nx = cx + dx[d], ny = cy + dy[d];
          if (!World::inside(nx, ny)) continue;
          int j = World::at(nx, ny);
          if (w.pool[j] && w.land[j]) {
            w.land[j] = 0;
            cells.push_back(j);
          }
        }
      }
      if (cells.size() < 10)
        for (int j : cells) {
          w.land[j] = 1;
          w.pool[j] = 0;
        }
    }
}

// Whether a pool lies within two cells: its rim keeps the region's own ground, no beach.
bool besidePool(const World& w, int x, int y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (World::inside(x + dx, y + dy) && w.pool[World::at(x + dx, y + dy)]) return true;
  return false;
}

void measureWater(World& w) {
  std::deque<int> queue;
  for (int i = 0; i < kWorldW * kWorldH; ++i) {
    w.waterDist[i] = w.land[i] ? 1 << 20 : 0;
    if (!w.land[i]) queue.push_back(i);
  }
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    int x = i % kWorldW, y = i / kWorldW;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      int nx = x + dx[k], ny = y + dy[k];
      if (!World::inside(nx, ny)) continue;
      int j = World::at(nx, ny);
      if (w.waterDist[j] > w.waterDist[i] + 1) {
        w.waterDist[j] = w.waterDist[i] + 1;
        queue.push_back(j);
      }
    }
  }
}

// --- ground --------------------------------------------------------------------------------

// Regions meet along wavy lines: a land cell takes the region found a little way off.
Biome biomeAt(const World& w, int x, int y) {
  int wx = x + static_cast<int>((fbm(x, y, 20, kSeed + 41) - 0.5) * 22);
  int wy = y + static_cast<int>((fbm(x, y, 20, kSeed + 42) - 0.5) * 22);
  wx = std::clamp(wx, 0, kWorldW - 1);
  wy = std::clamp(wy, 0, kWorldH - 1);
  const GridCell& warped = w.cellAt(wx, wy);
  if (warped.kind != Kind::Ocean) return warped.biome;
  const GridCell& own = w.cellAt(x, y);
  if (own.kind != Kind::Ocean) return own.biome;
  // A coast reaching into a sea map belongs to the land it comes from.
  int gr = World::coreRow(y), gc = World::coreCol(x);
  double best = -1e9;
  Biome b = Biome::Islet;
  for (int r = gr - 1; r <= gr + 1; ++r)
    for (int c = gc - 1; c <= gc + 1; ++c) {
      if (r < 0 || r >= kGrid || c < 0 || c >= kGrid || w.grid[r][c].kind != Kind::Land) continue;
      double s = landScore(w, r, c, x, y);
      if (s > best && s > -6) {
        best = s;
        b = w.grid[r][c].biome;
      }
    }
  return b;
}

char groundFor(Biome b, int x, int y, int waterDist) {
  double patch = fbm(x, y, 9, kSeed + 51);
  double beach = 1 + 2.4 * fbm(x, y, 8, kSeed + 52);
  if (b == Biome::Snow) return waterDist <= 1 ? ':' : '*';
  if (b == Biome::Desert) return ':';
  if (b == Biome::Islands || b == Biome::Islet) return waterDist <= 2 + beach * 0.5 ? ':' : '.';
  if (waterDist <= beach) return ':';
  switch (b) {
    case Biome::Mature: return patch > 0.58 ? ',' : '.';
    case Biome::Mystic: return patch > 0.62 ? '.' : ',';
    case Biome::Mist: return patch > 0.56 ? ',' : '.';
    case Biome::Jungle:
      if (fbm(x, y, 10, kSeed + 53) > 0.62) return '%';
      return patch > 0.68 ? '.' : ',';
    default: return '.';
  }
}

// A trail's ground: something that shows against the region's own floor.
char trailFor(Biome b, char current) {
  switch (b) {
    case Biome::Snow: return '*';
    case Biome::Desert: return ':';
    case Biome::Mature:
    case Biome::Mist: return current == ',' ? '.' : ',';
    case Biome::Islands:
    case Biome::Islet: return current;
    default: return '.';
  }
}

void paintGround(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (!w.land[i]) {
        w.ground[i] = '~';
        continue;
      }
      w.biome[i] = biomeAt(w, x, y);
      w.ground[i] = groundFor(w.biome[i], x, y, w.waterDist[i]);
      if (w.waterDist[i] <= 3 && besidePool(w, x, y)) {
        if (w.biome[i] == Biome::Snow) w.ground[i] = '*';
        if (w.biome[i] == Biome::Jungle) w.ground[i] = '%';
      }
      if (w.clear[i] == 2 && w.waterDist[i] > 2) w.ground[i] = '.';
    }
}

// Draws a trail of width 3 between two world points through a wobbling middle point; cells
// on it stay free of trees and rocks.
void trail(World& w, double ax, double ay, double bx, double by, bool paved) {
  double len = std::hypot(bx - ax, by - ay);
  int steps = static_cast<int>(len * 2) + 1;
  double nx = -(by - ay) / std::max(len, 1.0), ny = (bx - ax) / std::max(len, 1.0);
  for (int s = 0; s <= steps; ++s) {
    double t = static_cast<double>(s) / steps;
    double wob = std::sin(t * 3.14159265) * (fbm(ax + bx, ay + by, 3, kSeed + 61) - 0.5) * 20 +
                 (fbm(ax + t * (bx - ax), ay + t * (by - ay), 9, kSeed + 62) - 0.5) * 6 *
                     std::sin(t * 3.14159265);
    int px = static_cast<int>(std::lround(ax + t * (bx - ax) + nx * wob));
    int py = static_cast<int>(std::lround(ay + t * (by - ay) + ny * wob));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int x = px + dx, y = py + dy;
        if (!World::inside(x, y)) continue;
        int i = World::at(x, y);
        if (!w.land[i]) continue;
        if (!w.clear[i]) w.clear[i] = 1;
        if (w.ground[i] == '+' || (w.ground[i] == ':' && w.waterDist[i] <= 3)) continue;
        w.ground[i] = paved || w.clear[i] == 2 ? '+' : trailFor(w.biome[i], w.ground[i]);
      }
  }
}

double centreX(int c) { return c * kStepX + 28; }
double centreY(int r) { return r * kStepY + 33; }

void layTrails(World& w) {
  auto linked = [&](int r, int c) { return w.grid[r][c].kind == Kind::Land; };
  auto settled = [&](int r, int c) { return w.grid[r][c].feature != Feature::None; };
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      if (!linked(r, c)) continue;
      if (c + 1 < kGrid && linked(r, c + 1))
        trail(w, centreX(c), centreY(r), centreX(c + 1), centreY(r),
              settled(r, c) && settled(r, c + 1));
      if (r + 1 < kGrid && linked(r + 1, c))
        trail(w, centreX(c), centreY(r), centreX(c), centreY(r + 1),
              settled(r, c) && settled(r + 1, c));
    }
  // Each entrance is reached from its map's crossing of trails.
  for (const TeleportGroup& g : teleportGroups()) {
    int r, c;
    if (!data::celdaDeRoom(g.from, r, c)) continue;
    trail(w, centreX(c), centreY(r), c * kStepX + g.col + 1.0, r * kStepY + g.row + 3.0, false);
  }
}

// --- settlements ---------------------------------------------------------------------------

void pave(World& w, const Local& l, int c0, int r0, int c1, int r1) {
  forEachLocal(l, c0, r0, c1, r1, [&](int, int, int x, int y) {
    int i = World::at(x, y);
    if (!w.land[i]) return;
    w.ground[i] = '+';
    if (!w.clear[i]) w.clear[i] = 1;
  });
}

// Roads and a plaza; the blocks between them stay empty grass for the houses.
void layTown(World& w, const Local& l, int room) {
  pave(w, l, 0, 32, 57, 34);
  pave(w, l, 27, 0, 29, 66);
  int east = room == 85 ? 51 : 47;  // Duhmundorth keeps its temple mouth clear of the ring
  pave(w, l, 9, 11, east + 1, 12);
  pave(w, l, 9, 53, east + 1, 54);
  pave(w, l, 9, 11, 10, 54);
  pave(w, l, east, 11, east + 1, 54);
  // Each town's square has its own shape around the crossing of its main streets: Ringville a
  // round one, Greage a diamond, Lotch a wide oval, Duhmundorth a square with cut corners.
  forEachLocal(l, 17, 22, 39, 44, [&](int c, int r, int x, int y) {
    double dx = c - 28, dy = r - 33;
    bool in = false;
    switch (room) {
      case 83: in = dx * dx + dy * dy <= 8.6 * 8.6; break;
      case 28: in = std::abs(dx) + std::abs(dy) <= 10; break;
      case 49: in = (dx / 8.5) * (dx / 8.5) + (dy / 6.5) * (dy / 6.5) <= 1; break;
      default: in = std::abs(dx) <= 7 && std::abs(dy) <= 7 && std::abs(dx) + std::abs(dy) <= 11;
    }
    int i = World::at(x, y);
    if (in && w.land[i]) {
      w.ground[i] = '+';
      if (!w.clear[i]) w.clear[i] = 1;
    }
  });
}

void layPort(World& w, const Local& l, const Harbour& h) {
  // The main street runs from the pier inland, a shore road along the harbour.
  for (int d = 3; d <= 60; ++d)
    for (int t = 27; t <= 29; ++t) {
      int tt = h.side == Side::West || h.side == Side::East ? t + 5 : t;
      int x = l.wx(h.col(tt, d)), y = l.wy(h.row(tt, d));
      if (!World::inside(x, y)) continue;
      int i = World::at(x, y);
      if (w.land[i]) {
        w.ground[i] = '+';
      } else if (d <= h.depth + 4) {
        w.ground[i] = '=';  // the pier
        w.land[i] = 0;
      }
      w.clear[i] = std::max<uint8_t>(w.clear[i], 1);
    }
  int shore = h.depth + 5;
  for (int t = 8; t <= 49; ++t)
    for (int d = shore; d <= shore + 1; ++d) {
      int x = l.wx(h.col(t, d)), y = l.wy(h.row(t, d));
      if (!World::inside(x, y)) continue;
      int i = World::at(x, y);
      if (w.land[i]) w.ground[i] = '+';
    }
  pave(w, l, 0, 32, 57, 34);
  pave(w, l, 27, 0, 29, 66);
}

// --- rocks, mouths, trees, markers ---------------------------------------------------------

void setRock(World& w, int i) {
  w.ground[i] = '^';
  w.object[i] = '#';
}

void placeRocks(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (w.clear[i] || w.rockFree[i]) continue;
      if (!w.land[i]) {
        // Reefs near islets and coasts of the open sea.
        if (w.cellAt(x, y).kind == Kind::Ocean && w.ground[i] == '~' &&
            fbm(x, y, 4, kSeed + 71) > 0.8 && fbm(x, y, 30, kSeed + 72) > 0.55)
          setRock(w, i);
        continue;
      }
      if (w.waterDist[i] <= 2) continue;
      double n = fbm(x, y, 7, kSeed + 73);
      double limit = 1.1;
      switch (w.biome[i]) {
        case Biome::Desert: limit = 0.7; break;
        case Biome::Snow: limit = 0.72; break;
        case Biome::Islands:
        case Biome::Islet: limit = 1.1; break;
        default: limit = 0.79; break;
      }
      if (n > limit) setRock(w, i);
    }
}

char mouthFloor(int to) {
  if (to == 163 || to == 164) return '+';
  if (to == 92 || to == 94 || to == 95) return '_';
  return '"';
}

// A rock outcrop around an entrance's tiles, open towards its arrival cells below.
void placeMouth(World& w, const Local& l, const TeleportGroup& g) {
  int n = static_cast<int>(g.arrivals.size());
  forEachLocal(l, g.col - 3, g.row - 5, g.col + n + 2, g.row, [&](int c, int r, int x, int y) {
    int i = World::at(x, y);
    bool corner = (c == g.col - 3 || c == g.col + n + 2) && (r == g.row - 5 || r == g.row);
    if (corner) return;
    w.land[i] = 1;
    if (c >= g.col && c < g.col + n && r >= g.row - 2) {
      w.ground[i] = mouthFloor(g.to);
      w.object[i] = '.';
    } else {
      setRock(w, i);
    }
  });
}

// Wild land where a tree or prop may grow: not cleared, off the bands between maps, empty, off
// rock, roads and planks, and a cell away from the water.
bool wildCell(const World& w, int i) {
  if (!w.land[i] || w.clear[i] || w.rockFree[i] || w.object[i] != '.') return false;
  char g = w.ground[i];
  return g != '^' && g != '+' && g != '=' && w.waterDist[i] >= 2;
}

void placeTrees(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (!wildCell(w, i)) continue;
      char g = w.ground[i];
      double tree = 0, wide = 0;
      switch (w.biome[i]) {
        case Biome::Snow: tree = 0.11; break;
        case Biome::Mature:
          tree = 0.17;
          wide = 0.012;
          break;
        case Biome::Mystic:
          tree = 0.19;
          wide = 0.018;
          break;
        case Biome::Mist:
          tree = 0.15;
          wide = 0.01;
          break;
        case Biome::Jungle:
          tree = 0.24;
          wide = 0.02;
          break;
        case Biome::Islands:
        case Biome::Islet: tree = g == '.' ? 0.06 : 0; break;
        default: break;
      }
      double grove = 0.45 + 1.1 * fbm(x, y, 14, kSeed + 81);
      double p = rand01(x, y, kSeed + 82);
      if (p < wide * grove) {
        bool room = true;
        for (int dy = -1; dy <= 1 && room; ++dy)
          for (int dx = -1; dx <= 1 && room; ++dx) {
            int j =
                World::at(std::clamp(x + dx, 0, kWorldW - 1), std::clamp(y + dy, 0, kWorldH - 1));
            if (w.object[j] != '.' || w.clear[j] || w.rockFree[j] || !w.land[j]) room = false;
          }
        if (room) {
          w.object[i] = 'W';
          continue;
        }
      }
      if (p < tree * grove) {
        bool besideWide = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int j =
                World::at(std::clamp(x + dx, 0, kWorldW - 1), std::clamp(y + dy, 0, kWorldH - 1));
            if (w.object[j] == 'W') besideWide = true;
          }
        if (!besideWide) w.object[i] = 'T';
      }
    }
}

// The props that make each region read at a glance: cacti in the troughs between the dunes and
// bleached bones in the desert, frozen shrubs on the snowfields, reeds along the swamp pools and
// undergrowth on the jungle floor. Never on the trails, clearings or the bands between maps.
void placeRegionProps(World& w) {
  for (int y = 0; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      int i = World::at(x, y);
      if (!wildCell(w, i) || w.cellAt(x, y).feature != Feature::None) continue;
      char g = w.ground[i];
      double p = rand01(x, y, kSeed + 94);
      char prop = '.';
      switch (w.biome[i]) {
        case Biome::Desert: {
          // Dune crests run across the wind; the plants keep to the hollows between them.
          double crest = std::sin(x * 0.55 + y * 0.2 + 6 * fbm(x, y, 12, kSeed + 95));
          if (p < (crest < -0.3 ? 0.07 : 0.01))
            prop = 'c';
          else if (p > 0.992)
            prop = 'h';
          break;
        }
        case Biome::Snow:
          if (g == '*' && p < 0.035 * (0.4 + fbm(x, y, 9, kSeed + 96))) prop = 'f';
          break;
        case Biome::Jungle:
          if (g == '%' && p < (w.waterDist[i] <= 3 ? 0.22 : 0.05))
            prop = 'j';
          else if (g == ',' && p < 0.05 * (0.3 + 1.4 * fbm(x, y, 8, kSeed + 97)))
            prop = 'm';
          break;
        default: break;
      }
      if (prop == '.') continue;
      // A prop keeps clear of the wide trees' bases.
      bool wideNear = false;
      for (int k = -2; k <= 2; ++k)
        if (World::inside(x + k, y) && w.object[World::at(x + k, y)] == 'W') wideNear = true;
      if (!wideNear) w.object[i] = prop;
    }
}

// Entry markers just inside a polar map and exit markers just outside it, along every edge
// it shares with a map outside the polar zone, on land and water alike.
void placePolarMarkers(World& w) {
  auto mark = [&](int x, int y, char m) {
    if (!World::inside(x, y)) return;
    int i = World::at(x, y);
    if (w.ground[i] == '^' || w.object[i] != '.') return;
    w.object[i] = m;
  };
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      if (c + 1 < kGrid) {
        bool a = isPolarRoom(w.grid[r][c].room), b = isPolarRoom(w.grid[r][c + 1].room);
        if (a != b) {
          int x0 = (c + 1) * kStepX;
          for (int y = r * kStepY + 1; y <= r * kStepY + 65; ++y) {
            mark(x0 - 2, y, a ? 'P' : 'p');
            mark(x0 + 4, y, b ? 'P' : 'p');
          }
        }
      }
      if (r + 1 < kGrid) {
        bool a = isPolarRoom(w.grid[r][c].room), b = isPolarRoom(w.grid[r + 1][c].room);
        if (a != b) {
          int y0 = (r + 1) * kStepY;
          for (int x = c * kStepX + 1; x <= c * kStepX + 56; ++x) {
            mark(x, y0 - 2, a ? 'P' : 'p');
            mark(x, y0 + 4, b ? 'P' : 'p');
          }
        }
      }
    }
}

void classify(World& w) {
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      GridCell& g = w.grid[r][c];
      g.room = data::matRoomsIndx[r][c];
      std::string_view name = data::nombreRegion(g.room);
      g.biome = biomeOfName(name);
      g.feature = featureOfName(name);
      g.kind = isOceanRoom(g.room)     ? Kind::Ocean
               : isIslandsRoom(g.room) ? Kind::Islands
                                       : Kind::Land;
      g.coastal = g.room == 32 || g.room == 33;
    }
}

void settle(World& w) {
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      const GridCell& g = w.grid[r][c];
      Local l{r, c};
      if (g.feature != Feature::None) townClearing(w, l);
      for (const TeleportGroup& t : teleportGroups())
        if (t.from == g.room) entranceClearing(w, l, t.col + t.arrivals.size() / 2.0, t.row + 1.0);
      if (g.feature == Feature::Port) carveHarbour(w, l, harbourOf(w, r, c));
    }
}

void laySettlements(World& w) {
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) {
      const GridCell& g = w.grid[r][c];
      Local l{r, c};
      if (g.feature == Feature::Town) layTown(w, l, g.room);
      if (g.feature == Feature::Port) layPort(w, l, harbourOf(w, r, c));
    }
}

void placeMouths(World& w) {
  for (const TeleportGroup& g : teleportGroups()) {
    int r, c;
    if (data::celdaDeRoom(g.from, r, c)) placeMouth(w, Local{r, c}, g);
  }
}

Map cut(const World& w, int r, int c) {
  Map m;
  m.room = w.grid[r][c].room;
  m.cols = kMapCols;
  m.rows = kMapRows;
  m.west = 0;
  m.east = kMapCols - 1;
  m.north = 0;
  m.south = 66;
  for (int row = 0; row < kMapRows; ++row) {
    std::string t, o;
    for (int col = 0; col < kMapCols; ++col) {
      int i = World::at(c * kStepX + col, r * kStepY + row);
      t += w.ground[i];
      o += w.object[i];
    }
    m.terrain.push_back(t);
    m.objects.push_back(o);
  }
  addTableTeleports(m);
  return m;
}

// One character per 5 x 8 cells of every map's own part: water, trees, rock, roads or the
// ground that covers most of the block.
void printOverview(const World& w) {
  std::printf("World overview (one character per 5 x 8 cells):\n");
  for (int by = 0; by < kGrid * 8; ++by) {
    std::string line;
    for (int bx = 0; bx < kGrid * 11; ++bx) {
      int counts[128] = {};
      int trees = 0, total = 0;
      for (int y = by * 8; y < by * 8 + 8; ++y)
        for (int x = bx * 5; x < bx * 5 + 5; ++x) {
          int i = World::at(x, y);
          ++counts[static_cast<unsigned char>(w.ground[i]) & 127];
          trees += w.object[i] == 'T' || w.object[i] == 'W';
          ++total;
        }
      char best = '~';
      for (int ch = 0; ch < 128; ++ch)
        if (counts[ch] > counts[static_cast<unsigned char>(best)]) best = static_cast<char>(ch);
      if (counts[static_cast<int>('~')] * 2 > total)
        best = '~';
      else if (counts[static_cast<int>('+')] * 5 > total)
        best = '+';
      else if (counts[static_cast<int>('^')] * 3 > total)
        best = '^';
      else if (trees * 5 > total)
        best = 'T';
      line += best;
    }
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace

bool isOceanRoom(int room) { return std::string_view(data::nombreRegion(room)) == data::kOceano; }
bool isIslandsRoom(int room) { return startsWith(data::nombreRegion(room), "Islas"); }
bool isPolarRoom(int room) {
  return startsWith(data::nombreRegion(room), "Bosques Helados") || room == 19;
}

std::vector<Map> buildOutdoorMaps(bool overview) {
  World w;
  classify(w);
  sampleLand(w);
  settle(w);
  settleSeams(w);
  digPools(w);
  measureWater(w);
  paintGround(w);
  laySettlements(w);
  layTrails(w);
  placeRocks(w);
  placeMouths(w);
  placeTrees(w);
  placeRegionProps(w);
  placePolarMarkers(w);
  if (overview) printOverview(w);
  std::vector<Map> maps;
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) maps.push_back(cut(w, r, c));
  return maps;
}

}  // namespace worldgen
