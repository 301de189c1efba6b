#include "data/music_table.h"

#include <array>

#include "data/room_table.h"

namespace data {

namespace {
// Map rooms by their number rm_<n>, in ranges: [first, last] -> track.
struct Range { int first, last, track; };
constexpr std::array<Range, 28> kRanges = {{
    {33, 34, 2},   {26, 27, 3},   {11, 11, 4},   {13, 16, 4},   {18, 23, 4},  {25, 25, 4},
    {28, 28, 5},   {48, 56, 6},   {80, 80, 6},   {65, 73, 7},   {29, 29, 8},  {74, 78, 9},
    {82, 82, 9},   {57, 64, 10},  {35, 43, 11},  {46, 47, 11},  {45, 45, 12}, {81, 81, 13},
    {159, 159, 13}, {30, 32, 14}, {44, 44, 14},  {89, 90, 15},  {88, 88, 16}, {91, 93, 17},
    {158, 158, 17}, {4, 10, 18},  {12, 12, 18},  {17, 17, 18},
}};
constexpr std::array<Range, 3> kTowns = {{{24, 24, 19}, {79, 79, 20}, {83, 87, 21}}};
}  // namespace

int musicaDeRoom(int roomIndex) {
  int n = roomNumber(roomIndex);
  if (n < 0) return -1;
  for (const Range& r : kRanges)
    if (n >= r.first && n <= r.last) return r.track;
  for (const Range& r : kTowns)
    if (n >= r.first && n <= r.last) return r.track;
  return 22;  // the ocean: rm_3 and rm_94 to rm_157
}

}  // namespace data
