#include "towns/personajes_pueblo.h"

#include "runtime/runtime.h"

namespace game {

namespace {
// A head missing from the bank is replaced by the merchants' own, so no one stands headless or
// under a placeholder.
constexpr const char* kCabezaSustituta = "spr_cabeza_comerciantes";
}  // namespace

void personaje_pueblo::onCreate() {
  hostil = false;
  Figura f = figura();
  const rt::SpriteBank& s = rt().sprites();
  sprite_index = s.number(f.cuerpo);
  image_speed = 0;
  if (*f.cabeza) cabeza_ = s.number(s.has(f.cabeza) ? f.cabeza : kCabezaSustituta);
}

void personaje_pueblo::onStep() { depth = profundidadAnteJugador(*this); }

void personaje_pueblo::onDraw() {
  drawSelf();
  if (cabeza_ < 0) return;
  Figura f = figura();
  rt().canvas().sprite(cabeza_, 0, x + f.dx, y + f.dy);
}

}  // namespace game
