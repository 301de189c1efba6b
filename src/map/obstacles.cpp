#include "map/obstacles.h"

#include "art/masks.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// An invisible cell-sized box placed at its cell's top-left.
void celdaInvisible(rt::Instance& i) {
  i.sprite_index = art::kSprMascaraCelda;
  i.image_speed = 0;
  i.visible = false;
}
}  // namespace

void bloque_basic::onCreate() { celdaInvisible(*this); }
void bloque::onCreate() { celdaInvisible(*this); }
void bloqueo_agua::onCreate() { celdaInvisible(*this); }
void bloqueo_tierra::onCreate() { celdaInvisible(*this); }
void tile_invalido::onCreate() { celdaInvisible(*this); }
void bloqueo_polo_entrada::onCreate() { celdaInvisible(*this); }
void bloqueo_polo_salida::onCreate() { celdaInvisible(*this); }

void telep::onCreate() {
  celdaInvisible(*this);
  roomTP = -1;
  nivelRequerido = 0;
  alarm[0] = 1;  // the room data gives the destination right after this
}

void telep::onAlarm(int t) {
  if (t != 0 || roomTP != -1) return;
  rt::Instance* wall = rt().create<bloqueo>(x, y);
  wall->image_xscale = image_xscale;
  wall->image_yscale = image_yscale;
  rt().destroy(this);
}

// A tile shows itself; the room data lays every one hidden (its picture is the terrain's).
void tp::onCreate() {
  celdaInvisible(*this);
  visible = true;
  roomTP = -1;
  xTP = yTP = 0;
  nivelRequerido = 0;
  image_speed = 0.4;
}

// A tile stands at its cell's top-left; a character on it has its feet 32 px lower.
void tp::onStep() { profundidadPorY(*this, y + 32); }

void profundidadPorY(rt::Instance& self, double y, double aNivel) {
  rt::Instance* pj = self.rt().firstOf(kinds::pj, false);
  if (!pj) return;
  double Y = pj->y;
  if (y < Y)
    self.depth = pj->depth + (Y - y);
  else if (y > Y)
    self.depth = pj->depth - (y - Y);
  else
    self.depth = pj->depth + aNivel;
}

}  // namespace game
