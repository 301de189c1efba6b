// The tile layers of a map room by depth: ground, coast and floors (houses, bridges, piers),
// and the two layers that mark the water's edge on the shore. The upper mark's layer also draws
// the beaches spilled over the water cells: only the water-at-hand check reads it, and that needs
// a ground tile too, which water cells never have.
#pragma once

namespace game {

inline constexpr double kCapaSuelo = 10000000, kCapaCosta = 1000000, kCapaPisos = 100000;
inline constexpr double kCapaMarcaAgua = 10000, kCapaMarcaAguaBaja = 1000;

}  // namespace game
