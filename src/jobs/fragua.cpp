#include "jobs/fragua.h"

#include "runtime/runtime.h"

namespace game {

void fragua::onCreate() {
  sprite_index = rt().sprites().number("spr_fragua");
  image_speed = 0;
}

}  // namespace game
