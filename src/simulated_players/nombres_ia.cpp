#include "simulated_players/nombres_ia.h"

namespace game {

// The names table comes with the simulated players. Until then nothing is written: the file
// is written only once, so an incomplete one must never be left behind.
void crearArchivoNombresIA() {}

}  // namespace game
