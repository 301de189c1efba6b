/*
 * Gives furniture its still picture, found by kind name: an olla shows spr_olla.
 */
#include "map/mobiliario.h"

#include <string>

#include "runtime/runtime.h"

namespace game {

void mueble_basic::onCreate() {
  sprite_index = rt().sprites().number("spr_" + std::string(rt().kinds().name(kindNumber())));
  image_speed = 0;
}

}  // namespace game
