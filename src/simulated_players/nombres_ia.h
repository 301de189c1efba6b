// The simulated players' names file, "nombresIA.ini".
#pragma once

namespace game {

// Writes the names file when it is missing; otherwise leaves it as it is.
void crearArchivoNombresIA();

}  // namespace game
