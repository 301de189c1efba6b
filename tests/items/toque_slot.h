// A tap on a slot of the bar in the strip below the map, as driver commands.
#pragma once

#include <string>

namespace prueba {

// The room point of a slot's cell on the bar in the strip below the map.
inline std::string toque(int slot) {
  int x = 120 + 32 * (slot % 10) + 16, y = 2400 + 8 + 32 * (slot / 10) + 16;
  return "touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\ntouch up 0\n";
}

}  // namespace prueba
