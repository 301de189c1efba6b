/*
 * Finds a room's layout by exact name, scanning the embedded table from its front.
 */
#include "data/maps_embedded.h"

namespace data {

std::string_view textoDeMapa(std::string_view nombreRoom) {
  for (int i = 0; i < kCantidadMapas; ++i)
    if (kMapasEmbebidos[i].nombre == nombreRoom) return kMapasEmbebidos[i].texto;
  return {};
}

}  // namespace data
