// How often simulated players log in, by map: the waits are divided by the room's factor, so a
// factor above 1 brings them sooner. The hour table gives the base wait by the hour of the day.
#pragma once

#include <array>

#include "data/world_grid.h"

namespace data {

// The outdoor maps' factors, by cell of the world grid (rows north to south).
inline constexpr std::array<std::array<double, kGridSize>, kGridSize> matRoomsMod = {{
    {0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 1.65, 1.65, 1.65, 1.65, 1.65},
    {0.85, 0.85, 0.85, 0.85, 0.85, 1.15, 1.15, 1, 1, 1.65, 1.65, 1.65},
    {0.85, 0.85, 0.85, 1, 1, 1, 1, 1, 1, 1, 1.65, 0.85},
    {0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 1, 1, 1, 1, 0.85, 0.85},
    {0.85, 1, 0.85, 0.85, 0.85, 1.45, 0.85, 0.85, 0.85, 1.15, 1.15, 1},
    {1, 1, 1, 1, 0.85, 1.2, 1.15, 0.85, 0.85, 1, 1, 1},
    {1, 1, 1, 1, 0.85, 1.2, 1.15, 0.85, 0.85, 1, 1, 1},
    {1, 1, 1, 1, 0.85, 0.85, 0.85, 0.85, 1.5, 1, 1, 1},
    {1.3, 1, 1, 1, 0.85, 1, 1, 1, 0.85, 1.45, 1.45, 0.85},
    {0.85, 1, 1.15, 1.15, 1, 1, 1, 1, 0.85, 0.85, 0.85, 0.85},
    {0.85, 0.85, 1, 1, 1, 1, 1, 1, 0.85, 0.85, 0.85, 0.85},
    {0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 1, 1, 0.85, 0.85, 0.85, 0.85},
}};

struct FactorSubterraneo {
  int room;
  double factor;
};
// The mines, dungeons and temples.
inline constexpr FactorSubterraneo kFactoresSubterraneos[] = {
    {87, 0.95}, {88, 1.35}, {89, 1.15}, {90, 1.15}, {91, 0.95}, {92, 1.55}, {93, 1.35},
    {94, 1.4},  {95, 1.75}, {96, 1.75}, {97, 1.85}, {163, 1},   {164, 1}};

// The factor of a map room (8 to 164); 1 for a room in neither table.
constexpr double setearIntervaloCreacionIA(int indiceRoom) {
  for (const auto& f : kFactoresSubterraneos)
    if (f.room == indiceRoom) return f.factor;
  for (int fila = 0; fila < kGridSize; ++fila)
    for (int col = 0; col < kGridSize; ++col)
      if (matRoomsIndx[size_t(fila)][size_t(col)] == indiceRoom)
        return matRoomsMod[size_t(fila)][size_t(col)];
  return 1;
}

// The base wait in frames at each hour of the day, 0 to 23.
inline constexpr std::array<double, 24> kEsperaPorHora = {
    10800, 10800, 10800, 14400, 14400, 18000, 18000, 18000, 14400, 14400, 14400, 14400,
    10800, 10800, 7200,  7200,  3600,  3600,  3600,  7200,  7200,  10800, 10800, 10800};

inline constexpr double kEsperaBaseIA = 9000;

}  // namespace data
