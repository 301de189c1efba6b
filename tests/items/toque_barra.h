// The driver lines of a tap on a slot of the bar, shared by the bag's tests.
#pragma once

#include <string>

namespace barra {

// The room point of a slot's cell on the bar in the strip below the map.
inline std::string toque(int slot) {
  int x = 120 + 32 * (slot % 10) + 16, y = 2400 + 8 + 32 * (slot / 10) + 16;
  return "touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\ntouch up 0\n";
}

}  // namespace barra
