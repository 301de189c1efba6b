// The map layouts of src/data/maps, compiled into the program.
#pragma once

#include <string_view>

namespace data {

struct MapaEmbebido {
  std::string_view nombre;  // the room's name, "rm_79"
  std::string_view texto;
};

extern const MapaEmbebido kMapasEmbebidos[];  // ended by an entry with an empty name
extern const int kCantidadMapas;

// The layout text of a room, or an empty view when it has none.
std::string_view textoDeMapa(std::string_view nombreRoom);

}  // namespace data
