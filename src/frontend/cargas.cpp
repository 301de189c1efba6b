#include "frontend/cargas.h"

namespace game {

void cargarHechizos() {}
void cargarInventario() {}
void cargarBanco() {}

}  // namespace game
