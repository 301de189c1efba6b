// The grid the game moves on: a cell's side in room pixels, and the unit step of each facing
// (0 down, 1 up, 2 left, 3 right).
#pragma once

namespace game {

inline constexpr double kCelda = 32;
inline constexpr double kDx[] = {0, 0, -1, 1}, kDy[] = {1, -1, 0, 0};

// A stored facing as an index into those; anything outside 0 to 3 faces down.
inline int direccionValida(double d) {
  int i = static_cast<int>(d);
  return i >= 0 && i < 4 ? i : 0;
}

}  // namespace game
