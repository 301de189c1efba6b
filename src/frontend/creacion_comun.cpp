/*
 * Gates the creation controls by room: presses and drawing reach a control's own hooks only while
 * the creation screen is current, so one that lives on through the name screen neither reacts nor
 * shows there. At each room start a control destroys itself if the room is neither of the two.
 */
#include "frontend/creacion_comun.h"

#include "data/room_table.h"
#include "runtime/runtime.h"

namespace game {

bool enPantallaCreacion() { return rt::Runtime::current().room() == data::kRmCrearPJ; }

void terminarFueraDeCreacion(rt::Instance& control) {
  int room = control.rt().room();
  if (room != data::kRmCrearPJ && room != data::kRmNombrePJ) control.rt().destroy(&control);
}

int spriteCreacion(const char* nombre) {
  const rt::SpriteBank& bank = rt::Runtime::current().sprites();
  return bank.has(nombre) ? bank.number(nombre) : -1;
}

void dibujarCabeza(int sprite, double x, double y) {
  rt::Runtime& r = rt::Runtime::current();
  int n = r.sprites().get(sprite) ? sprite : r.sprites().placeholder();
  // A negative n, from a bank without a placeholder, draws nothing.
  if (n >= 0) r.canvas().sprite(n, 0, x, y);
}

void control_creacion::prepararControl(const char* sprite) {
  persistent = true;
  image_speed = 0;
  image_index = 0;
  sprite_index = spriteCreacion(sprite);
}

void control_creacion::onTouchPressed() {
  if (enPantallaCreacion()) alPresionar();
}

void control_creacion::onDraw() {
  if (!enPantallaCreacion()) return;
  if (sprite_index >= 0) drawSelf();
  dibujarTextos();
}

void control_creacion::onRoomStart() { terminarFueraDeCreacion(*this); }

}  // namespace game
