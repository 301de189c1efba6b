#include "hud/botones_hud.h"

#include "runtime/runtime.h"

namespace game {

void ayuda::onAlarm(int t) {
  if (t != 0 || titilando < 0.5) return;
  image_index = image_index < 0.5 ? 1 : 0;
  alarm[0] = kPeriodoTitileo;
}

void ayuda::onTouchPressed() {
  titilando = 0;
  alarm[0] = -1;
  image_index = 0;
}

}  // namespace game
