// The furnished parts of the towns, ports and temples: house markers (the rooms build their
// shops as they start), the stone houses of the layouts, shop counters, lights, church
// furniture, and the pieces whose low-detail flag the room data sets.
//
// Every house stands on the map's own cells (never on the rows and columns it shares with a
// neighbour), on open ground, clear of roads, doors and other houses; anything else stops the
// generator.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "generators.h"
#include "noise.h"

namespace worldgen {

namespace {

// A house's marker (c, k) is the top-left corner of cell (c, k): its nine by seven cells run
// from column c - 6 to c + 2 and from row k - 5 to k + 1, its door opens at row k + 1 and the
// row below that is its doorstep.
constexpr int kLeft = 6, kRight = 2, kUp = 5, kDown = 1;

void fail(const Map& m, const std::string& what) {
  std::fprintf(stderr, "worldgen: %s in room %d\n", what.c_str(), m.room);
  std::exit(1);
}

bool ownCell(const Map& m, int c, int r) {
  if (m.cols != 58) return m.inside(c, r) && c > 0 && c < m.cols - 1 && r > 0 && r < m.south;
  return c >= 3 && c <= 54 && r >= 14 && r <= 63;
}

void clearAround(Map& m, int c0, int r0, int c1, int r1) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0 - 2; c <= c1 + 2; ++c) {
      if (!m.inside(c, r)) continue;
      char& o = m.object(c, r);
      // A wide tree's base spans two cells on each side of its own.
      if (o == 'W' || (o == 'T' && c >= c0 && c <= c1)) o = '.';
    }
}

void addHouse(Map& m, int c, int k, int style, const std::string& type) {
  for (int r = k - kUp; r <= k + kDown + 1; ++r)
    for (int cc = c - kLeft; cc <= c + kRight; ++cc) {
      char g = m.groundAt(cc, r);
      bool step = r == k + kDown + 1;
      if (!ownCell(m, cc, r) || g == '~' || g == '^' || g == '=' || (!step && g == '+') ||
          m.isTeleport(cc, r) || m.isVein(cc, r) || m.isBuilt(cc, r) ||
          (m.objectAt(cc, r) != '.' && m.objectAt(cc, r) != 'T' && m.objectAt(cc, r) != 'W'))
        fail(m, "no room for the house at " + std::to_string(c) + "," + std::to_string(k) +
                    " (cell " + std::to_string(cc) + "," + std::to_string(r) + ")");
    }
  clearAround(m, c - kLeft, k - kUp, c + kRight, k + kDown + 1);
  m.houses.push_back({c, k, style, type});
}

void put(Map& m, const std::string& kind, int x, int y, const std::string& values = "") {
  m.pieces.push_back({kind, x, y, values});
}
// A thing standing on cell (c, r), and a wall of it.
void stand(Map& m, const std::string& kind, int c, int r, const std::string& values = "") {
  put(m, kind, 32 * c + 16, 32 * r + 16, values);
}
void wall(Map& m, int c, int r, const std::string& values = "") {
  put(m, "bloqueo", 32 * c, 32 * r - 16, values);
}

// A shop counter in front of its keeper's cell (c, r): the picture stands on the keeper's
// point, its walls along the row in front.
void counter(Map& m, const std::string& mesa, int c, int r, int width, const std::string& flag) {
  stand(m, mesa, c, r);
  for (int i = 0; i < width; ++i) wall(m, c - width / 2 + i, r + 1, flag);
}

// The shop inside a stone house of the layout, around its marker (c, k).
void layoutShop(Map& m, int c, int k, const std::string& mesa, std::vector<std::string> keepers,
                const std::string& back) {
  if (!mesa.empty()) counter(m, mesa, c - 1, k - 4, 3, "optimizable=1");
  const int keeperCols[] = {-1, -2, 0};
  for (size_t i = 0; i < keepers.size() && i < 3; ++i)
    stand(m, keepers[i], c + keeperCols[i], k - 4);
  if (!back.empty()) {
    put(m, back, 32 * c + 16, 32 * k - 128);
    wall(m, c, k - 4);
  }
}

// A few shade trees on a town's lawns: never on a road or beside one, never next to another
// tree, and two cells clear of every house so doors and doorsteps stay open.
void plantLawnTrees(Map& m, double chance) {
  auto nearHouse = [&](int c, int r) {
    for (const House& h : m.houses)
      if (c >= h.col - kLeft - 2 && c <= h.col + kRight + 2 && r >= h.row - kUp - 2 &&
          r <= h.row + kDown + 3)
        return true;
    return false;
  };
  auto nearRoad = [&](int c, int r) {
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        char g = m.groundAt(c + dc, r + dr);
        if (g == '+' || g == '~' || g == '=' || m.objectAt(c + dc, r + dr) != '.') return true;
      }
    return false;
  };
  for (int r = 14; r <= 63; ++r)
    for (int c = 3; c <= 54; ++c) {
      char g = m.groundAt(c, r);
      if ((g != '.' && g != ',') || !freeCell(m, c, r) || nearHouse(c, r) || nearRoad(c, r))
        continue;
      bool piece = false;
      for (const Piece& p : m.pieces)
        piece = piece || (p.x / 32 >= c - 1 && p.x / 32 <= c + 1 && (p.y + 16) / 32 >= r - 1 &&
                          (p.y + 16) / 32 <= r + 1);
      if (!piece && rand01(c, r, kSeed + 9100 + m.room) < chance) m.object(c, r) = 'T';
    }
}

void ringville(Map& m) {
  const char* shops[] = {"herreria", "armaduras", "armas",       "provisiones",
                         "magia",    "sastre",    "carpinteria", "pociones"};
  // The south-east block stays open around the home point; two houses stand south of the ring.
  const int slots[][2] = {{18, 19}, {43, 19}, {18, 28}, {43, 28},
                          {18, 44}, {43, 50}, {18, 61}, {50, 61}};
  for (int i = 0; i < 8; ++i) addHouse(m, slots[i][0], slots[i][1], 1, shops[i]);
  stand(m, "cartel_Ringville", 25, 57);
  for (int c : {13, 21, 36, 44}) {
    stand(m, "farol", c, 31);
    stand(m, "farol", c, 35);
  }
  // A fruit stand on the square: two barrels the low-detail towns take away with their walls.
  for (int c : {23, 24}) {
    stand(m, "barril_1", c, 28);
    wall(m, c, 28, "optimizable=1");
  }
  stand(m, "balde", 25, 28);
  stand(m, "npc_banquero", 33, 52);
  plantLawnTrees(m, 0.05);
  stand(m, "npc_cura", 35, 55);  // in sight of where a new game starts
  // The fountain in the middle of the round square, three cells wide and two deep.
  stand(m, "fuente", 28, 33);
  for (int r : {32, 33})
    for (int c = 27; c <= 29; ++c) wall(m, c, r);
}

void greage(Map& m) {
  const char* shops[] = {"armas",  "provisiones", "herreria",    "armaduras",
                         "sastre", "pociones",    "carpinteria", "magia"};
  // The trails that cross the town's north half leave room for three houses there.
  const int slots[][2] = {{18, 19}, {43, 19}, {42, 27}, {18, 41},
                          {18, 50}, {43, 41}, {43, 50}, {18, 61}};
  for (int i = 0; i < 8; ++i) addHouse(m, slots[i][0], slots[i][1], 2, shops[i]);
  for (int c : {13, 21, 36, 44}) stand(m, "farol", c, 31);
  // A market stall on the square.
  counter(m, "mesa_4", 24, 27, 3, "optimizable=1");
  stand(m, "barril_2", 22, 29);
  stand(m, "npc_banquero", 28, 36);  // on the square
  plantLawnTrees(m, 0.06);
  stand(m, "npc_cura", 31, 38);  // on the square
  stand(m, "estatua", 28, 33);   // the founder's statue where the main streets cross
  wall(m, 28, 33);
}

void lotch(Map& m) {
  addHouse(m, 18, 19, 4, "");
  layoutShop(m, 18, 19, "mesa_1", {"npc_banquero"}, "biblioteca_1");
  stand(m, "cofre_cerrado", 13, 15);
  addHouse(m, 43, 19, 4, "");
  layoutShop(m, 43, 19, "mesa_3", {"npc_pociones"}, "biblioteca_3");
  addHouse(m, 18, 41, 4, "");
  layoutShop(m, 18, 41, "mesa_2", {"npc_mago", "npc_hechizos"}, "biblioteca_2");
  // The tavern: no counter, barrels and a pot by the hearth.
  addHouse(m, 43, 50, 4, "");
  layoutShop(m, 43, 50, "", {"npc_bebidas", "npc_comidas"}, "repisa_ollas");
  stand(m, "barril_1", 38, 46);
  stand(m, "barril_2", 38, 47);
  stand(m, "olla", 40, 46);
  for (int c : {13, 21, 36, 44}) stand(m, "farol", c, 31);
  plantLawnTrees(m, 0.07);
  stand(m, "npc_cura", 40, 39);
  // The old well in the middle of the oval square, across two cells.
  put(m, "pozo", 32 * 29, 32 * 33 + 16);
  wall(m, 28, 33);
  wall(m, 29, 33);
}

void duhmundorth(Map& m) {
  for (int k : {19, 28, 44, 61}) addHouse(m, 18, k, 3, "");
  layoutShop(m, 18, 19, "", {"npc_armas"}, "armas");
  layoutShop(m, 18, 44, "", {"npc_herrero"}, "");
  stand(m, "npc_herrero_experto", 19, 40);  // beside the smith, for the armour orders
  put(m, "fragua", 32 * 18 - 96, 32 * 44 - 128);
  // The king's colonnade on a paved court: five rows of five columns that stay in low-detail
  // towns.
  for (int r = 14; r <= 29; ++r)
    for (int c = 32; c <= 50; ++c)
      if (m.groundAt(c, r) != '~') m.ground(c, r) = '+';
  for (int r = 15; r <= 27; r += 3)
    for (int c = 34; c <= 50; c += 4) {
      stand(m, "columna", c, r, "optimizable=0");
      wall(m, c, r);
    }
  // Planters along the main street, gone with their walls in low-detail towns.
  for (int c = 12; c <= 20; c += 2)
    for (int r : {31, 35}) {
      stand(m, "planta", c, r);
      wall(m, c, r, "optimizable=1");
    }
  plantLawnTrees(m, 0.05);
  // The bank behind a counter in the empty stone house, with its chest.
  layoutShop(m, 18, 28, "mesa_1", {"npc_banquero"}, "biblioteca_1");
  stand(m, "cofre_cerrado", 13, 24);
  stand(m, "npc_cura", 40, 31);
  stand(m, "rey", 42, 14);  // at the head of his colonnade
  // Four statues of the realm's captains at the corners of the square.
  for (int r : {29, 37})
    for (int c : {23, 33}) {
      stand(m, "estatua", c, r);
      wall(m, c, r);
    }
}

void fishingHouse(Map& m, int c, int k, int style) {
  addHouse(m, c, k, style, "pesca");
  stand(m, "barril_1", c + 3, k + 1);
  stand(m, "balde", c - 7, k + 1);
}

// Columns on the front of every rock pillar, and candles down both sides of the nave: none of
// them blocks, the pillars do.
void decorateChurch(Map& m) {
  for (int r = 1; r + 1 < m.rows; ++r)
    for (int c = 1; c + 1 < m.cols; ++c) {
      bool pillarFoot = m.groundAt(c, r) == '^' && m.objectAt(c, r) == '#' &&
                        m.groundAt(c, r + 1) != '^' && m.groundAt(c, r - 1) == '^' &&
                        m.groundAt(c, r - 2) != '^';
      if (pillarFoot) stand(m, "columna", c, r);
    }
  for (int r = 14; r < m.rows; r += 6)
    for (int c = 1; c + 1 < m.cols; ++c)
      if (freeCell(m, c, r) && (m.groundAt(c - 1, r) == '^') != (m.groundAt(c + 1, r) == '^'))
        stand(m, "vela", c, r);
}

// The imperial church: pews along the nave and an altar, all of which the low-detail towns
// take away with their walls, an organ, candles and crosses.
void imperialChurch(Map& m) {
  for (int r : {44, 50})
    for (int c : {30, 38}) {
      stand(m, "banco_iglesia", c, r);
      for (int i = -1; i <= 1; ++i) wall(m, c + i, r, "optimizable=1");
    }
  put(m, "altar", 32 * 35, 32 * 12 + 16);
  wall(m, 34, 12, "optimizable=1");
  wall(m, 35, 12, "optimizable=1");
  stand(m, "cruz", 35, 9);
  wall(m, 35, 9, "optimizable=1");
  put(m, "organo", 32 * 41, 32 * 9 + 16);
  for (int c : {31, 39}) stand(m, "vela", c, 12);
  for (int c : {24, 45}) stand(m, "planta", c, 20);
  decorateChurch(m);
}

void legionChurch(Map& m) {
  decorateChurch(m);
  for (int r : {22, 28, 34, 40, 46})
    for (int c : {27, 42}) {
      stand(m, "banco_iglesia", c, r);
      for (int i = -1; i <= 1; ++i) wall(m, c + i, r);
    }
  put(m, "altar", 32 * 35, 32 * 11 + 16);
  wall(m, 34, 11);
  wall(m, 35, 11);
  put(m, "organo", 32 * 13, 32 * 9 + 16);
  for (int c : {30, 39}) stand(m, "vela", c, 11);
  for (int c : {24, 46}) stand(m, "cruz", c, 10);
  stand(m, "Lord_Thek", 35, 16);  // before the altar, clear of the pause button
}

}  // namespace

bool Map::isBuilt(int c, int r) const {
  for (const House& h : houses)
    if (c >= h.col - kLeft && c <= h.col + kRight && r >= h.row - kUp && r <= h.row + kDown)
      return true;
  for (const Piece& p : pieces) {
    bool solid = p.kind == "bloqueo" && p.x == 32 * c && p.y == 32 * r - 16;
    bool person = p.kind.rfind("npc_", 0) == 0 && p.x == 32 * c + 16 && p.y == 32 * r + 16;
    if (solid || person) return true;
  }
  return false;
}

void furnishSettlements(std::vector<Map>& maps) {
  for (Map& m : maps) {
    switch (m.room) {
      case 28: greage(m); break;
      case 29: fishingHouse(m, 38, 43, 2); break;
      case 49: lotch(m); break;
      case 51: fishingHouse(m, 37, 41, 1); break;
      case 83: ringville(m); break;
      case 84: fishingHouse(m, 37, 24, 1); break;
      case 85: duhmundorth(m); break;
      case 163: legionChurch(m); break;
      case 164: imperialChurch(m); break;
      default: break;
    }
  }
}

}  // namespace worldgen
