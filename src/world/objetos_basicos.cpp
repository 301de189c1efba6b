#include "world/objetos_basicos.h"

namespace game {

void crearObjetosBasicos(int /*nroPartida*/) {}

}  // namespace game
