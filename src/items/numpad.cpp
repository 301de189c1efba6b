/*
 * Turns taps on a small keypad into a quantity kept as text and drops that many units of the
 * selected slot. Each step recentres the pad on the view, finds the key under a new touch and
 * passes it to pulsar. The drop itself is done by the inventory's tirar, and the pad destroys
 * itself when that succeeds.
 */
#include "items/numpad.h"

#include <string>

#include "art/hud_inventario.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/inventario.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr int kNinguna = -3, kBorrar = -1, kTirar = -2;
constexpr int kTeclas[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, kBorrar, kBorrar}};
constexpr double kMaximo = 10000;
constexpr double kProfundidad = -9500;  // over the map and the strip's plate
}  // namespace

// Keys are 16 wide and 15 high, and the band from 60 to 75 shows the quantity. A point at 20, 50
// gives column 1, row 3: clear.
int teclaDelNumpad(const numpad& pad, double x, double y) {
  double dx = x - pad.posX, dy = y - pad.posY;
  if (dx < 0 || dx >= 48) return kNinguna;
  int col = static_cast<int>(dx / 16);
  if (dy >= 0 && dy < 60) return kTeclas[static_cast<int>(dy / 15)][col];
  if (dy >= 75 && dy < 90) return kTirar;
  return kNinguna;
}

void numpad::seguirVista() {
  const rt::View& v = rt().view(0);
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
  posX = x - 24;
  posY = y - 45;
}

void numpad::onCreate() {
  sprite_index = art::kSprNumpad;
  image_speed = 0;
  depth = kProfundidad;
  cantidadS = "0";
  seguirVista();
}

void numpad::pulsar(int tecla) {
  if (tecla >= 0) {
    // Appends a digit: 123 then 4 gives 1234, and a further 5 would pass 10000, so it is ignored.
    double valor = std::stod(cantidadS) * 10 + tecla;
    if (valor > kMaximo) return;
    cantidadS = std::to_string(static_cast<long long>(valor));
    return;
  }
  if (tecla == kBorrar) {
    cantidadS = "0";
    return;
  }
  auto* p = rt().the<pj>();
  auto* inv = rt().the<inventario>();
  if (!p || !inv || !p->puedeMoverse || algunaFlechaApretada() || inv->posSeleccionado < 0) return;
  int s = inv->posSeleccionado;
  // Typing 500 with 120 in the slot drops 120.
  double n = std::min<double>(std::stod(cantidadS), inv->cantInv[s]);
  if (n <= 0 || rt().placeMeeting(*p, p->x, p->y, kinds::tile_invalido)) return;
  // When the ground refuses the units the pad stays open with its number.
  if (inv->tirar(s, n)) rt().destroy(this);
}

void numpad::onStep() {
  seguirVista();
  int d = elegirDeviceLibre();
  if (d < 0) return;
  const rt::TouchPoint& t = rt().input().touch(d);
  if (!t.pressed) return;
  int tecla = teclaDelNumpad(*this, t.roomX, t.roomY);
  if (tecla == kNinguna) return;
  auto* dev = rt().the<control_devices>();
  if (dev) dev->devicesL[d] = true;
  pulsar(tecla);
  if (dev) dev->devicesL[d] = false;
}

void numpad::onDraw() {
  drawSelf();
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold5);
  c.setColor({255, 255, 255});
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.text(posX + 24, posY + 68, cantidadS);
}

}  // namespace game
