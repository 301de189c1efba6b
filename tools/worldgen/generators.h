// The three stages of the generator: outdoor world, underground rooms, and the checks that
// must pass before anything is written.
#pragma once

#include <string>
#include <vector>

#include "map.h"

namespace worldgen {

constexpr uint32_t kSeed = 20240611u;

// The 144 outdoor maps, cut from one sampled world, in grid reading order. With `overview`
// a downscaled picture of the world is printed to stdout.
std::vector<Map> buildOutdoorMaps(bool overview);

// One of the 13 underground rooms (87 to 97, 163, 164).
Map buildUndergroundRoom(int room);

// Adds the tile teleports of the table that leave from m.room, in table order; trap groups
// (no fixed tile) take their first tile from `trapStarts`, one per trap group in order.
void addTableTeleports(Map& m, const std::vector<std::pair<int, int>>& trapStarts = {});

// The houses, shops, furniture and lights of the towns, ports and temples.
void furnishSettlements(std::vector<Map>& maps);

// Opens the way into every pocket of free cells the arrivals do not reach and out of every dead
// end, by taking away the trees and props in the way, the same cells in every map that shows them;
// the dead ends nothing can open are kept as the layout's nooks.
void openForests(std::vector<Map>& maps);

// Free cells of a map its arrivals do not reach, and free cells outside towns and dungeons with
// three blocked sides that are not the layout's nooks.
struct Navigation {
  std::vector<std::pair<int, int>> unreached, deadEnds;
};
Navigation navigation(const Map& m);

// Every broken constraint, one line each; empty when all hold.
std::vector<std::string> checkMaps(const std::vector<Map>& maps);

// The region kinds the generator and its checks share.
bool isOceanRoom(int room);
bool isIslandsRoom(int room);
bool isPolarRoom(int room);

}  // namespace worldgen
