// The fixed doors of the world: every tile teleport group with where its tiles stand, and the
// ore veins of the five mines. The arrival points and vein shapes are game data; the tile
// positions are this generator's choice (each group stands beside the arrival point of the
// way back, so a player who comes through can step straight back).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace worldgen {

struct TeleportGroup {
  int from, to, level;
  std::vector<std::pair<int, int>> arrivals;  // pixels in the destination room
  int col, row;   // the first tile; -1 for groups placed by the layout (traps)
  bool vertical;  // tiles run down instead of across
};

inline const std::vector<TeleportGroup>& teleportGroups() {
  static const std::vector<TeleportGroup> groups = {
      {31, 91, 0, {{1104, 1936}, {1136, 1936}, {1168, 1936}}, 32, 32, false},
      {32, 92, 28, {{1200, 2160}, {1200, 2160}, {1232, 2160}}, 36, 28, false},
      {33, 95, 37, {{1936, 2128}, {1904, 2096}, {1936, 2096}, {1904, 2128}}, 36, 47, false},
      {34, 88, 0, {{1840, 2000}, {1872, 2000}, {1808, 2000}}, 36, 29, false},
      {36, 163, 0, {{1104, 2128}, {1136, 2128}, {1168, 2128}}, 49, 31, false},
      {40, 89, 0, {{592, 592}, {528, 592}, {560, 592}}, 32, 53, false},
      {55, 87, 0, {{1040, 2064}, {1072, 2064}, {1104, 2064}}, 25, 18, false},
      {71, 94, 15, {{848, 2160}, {816, 2160}}, 37, 23, false},
      {80, 90, 0, {{464, 1936}, {496, 1936}, {528, 1936}}, 33, 51, false},
      {85, 164, 0, {{1104, 2128}, {1136, 2128}, {1168, 2128}}, 45, 41, false},
      {87, 55, 0, {{816, 656}, {848, 656}, {848, 656}, {880, 656}}, 32, 66, false},
      {88, 34, 0, {{1168, 1008}, {1200, 1008}, {1200, 1008}, {1232, 1008}}, 56, 64, false},
      {89, 40, 0, {{1040, 1776}, {1072, 1776}, {1072, 1776}, {1104, 1776}}, 16, 16, false},
      {90, 80, 0, {{1072, 1712}, {1104, 1712}, {1104, 1712}, {1136, 1712}}, 14, 62, false},
      {91, 31, 0, {{1040, 1104}, {1072, 1104}, {1072, 1104}, {1104, 1104}}, 34, 62, false},
      {92, 32, 0, {{1168, 976}, {1200, 976}}, 37, 69, false},
      {93, 94, 0, {{688, 336}, {720, 336}}, 21, 67, false},
      {94, 71, 0, {{1200, 816}, {1232, 816}}, 25, 69, false},
      {94, 93, 0, {{688, 2096}, {720, 2096}}, 21, 8, false},
      {95, 33, 0, {{1200, 1584}, {1200, 1584}, {1232, 1584}, {1232, 1584}}, 58, 68, false},
      // The level-1 traps throw the player back to the row where the level is entered.
      {95, 95, 0, {{1872, 2128}, {1904, 2128}, {1936, 2128}, {1968, 2128}}, -1, -1, false},
      {95, 95, 0, {{1872, 2128}, {1904, 2128}, {1936, 2128}, {1968, 2128}}, -1, -1, false},
      {95, 95, 0, {{1872, 2128}, {1904, 2128}, {1936, 2128}, {1968, 2128}}, -1, -1, false},
      {95, 96, 0, {{528, 2128}, {560, 2128}, {592, 2128}, {624, 2128}}, 54, 8, false},
      {96, 95, 0, {{1744, 336}, {1776, 336}, {1808, 336}, {1840, 336}}, 16, 68, false},
      {96, 95, 0, {{1936, 2128}, {1904, 2128}, {1872, 2128}}, -1, -1, false},
      {96, 95, 0, {{1936, 2128}, {1904, 2128}, {1872, 2128}}, -1, -1, false},
      {96, 95, 0, {{1936, 2128}, {1904, 2128}, {1872, 2128}}, -1, -1, false},
      {96, 97, 0, {{464, 1072}, {464, 1104}, {464, 1136}}, 61, 31, true},
      {97, 96, 0, {{1904, 1008}, {1904, 1040}, {1904, 1072}}, 12, 33, true},
      {163, 36, 0, {{1584, 1072}, {1648, 1072}, {1616, 1072}, {1616, 1072}}, 34, 68, false},
      {164, 85, 0, {{1456, 1392}, {1520, 1392}, {1488, 1392}, {1488, 1392}}, 34, 68, false},
  };
  return groups;
}

struct VeinSet {
  int room;
  const char* metal;
  std::vector<int> shapes;
};

inline const std::vector<VeinSet>& veinSets() {
  static const std::vector<VeinSet> sets = {
      {87, "hierro", {0, 0, 1, 2, 3, 0, 2, 3, 0, 0, 1, 3, 2, 1}},
      {88, "oro", {0, 0, 1, 0, 1, 2, 3, 3, 2, 3}},
      {89, "plata", {1, 0, 0, 2, 1, 2, 3, 3, 0, 2, 3, 3, 1}},
      {90, "plata", {0, 0, 3, 2, 1, 0, 0, 3, 1, 3, 2}},
      {91, "hierro", {0, 0, 1, 2, 3, 1, 2, 3, 3}},
  };
  return sets;
}

// The cell of a pixel position on a cell centre.
inline int cellOf(int pixel) { return (pixel - 16) / 32; }

}  // namespace worldgen
