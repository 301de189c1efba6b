/*
 * Each step orders the forge by its y and offers it to tocarSitio as a smelting site.
 */
#include "jobs/fragua.h"

#include "jobs/trabajos.h"
#include "map/obstacles.h"
#include "runtime/runtime.h"

namespace game {

void fragua::onCreate() {
  sprite_index = rt().sprites().number("spr_fragua");
  image_speed = 0;
}

void fragua::onStep() {
  profundidadPorY(*this, y, 0);
  tocarSitio(*this, Sitio::Fragua);
}

}  // namespace game
