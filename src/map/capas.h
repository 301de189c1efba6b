// The tile layers of a map room by depth: ground, coast and floors (houses, bridges, piers).
#pragma once

namespace game {

inline constexpr double kCapaSuelo = 10000000, kCapaCosta = 1000000, kCapaPisos = 100000;

}  // namespace game
