#include "items/suelo.h"

#include "art/masks.h"
#include "game/celda.h"
#include "runtime/runtime.h"
#include "map/anillos.h"

namespace game {

namespace {
constexpr double kCapasDeSuelo[] = {10000000, 1000000, 100000};
constexpr double kProfundidadPilas = 50;  // under the characters, over the ground
}  // namespace

// A pile takes the box of the cell it lies on, the same a character standing there has.
void item_basic::onCreate() {
  mask_index = art::kSprMascaraPersonaje;
  image_speed = 0;
  depth = kProfundidadPilas;
  visible = false;
  alarm[0] = 1;
}

void item::onCreate() {
  item_basic::onCreate();
  sprite_index = rt().sprites().number("spr_items");
}

void oro::onCreate() {
  item_basic::onCreate();
  sprite_index = rt().sprites().number("spr_oro");
}

bool item_basic::libre(double px, double py) const {
  const rt::Runtime& r = rt();
  for (int k : {kinds::pj, kinds::bloque_basic, kinds::bloqueo_agua, kinds::tile_invalido,
                kinds::telep, kinds::npc_basic, kinds::oro, kinds::item})
    if (r.placeMeeting(*this, px, py, k)) return false;
  for (double capa : kCapasDeSuelo)
    if (r.tiles().at(px, py, capa)) return true;
  return false;
}

// The placement: the own cell when free, else the first free cell ring by ring up to three
// quarters of the view's width; with none in reach the pile stays where it was made rather
// than lose what it holds.
void item_basic::onAlarm(int t) {
  if (t != 0) return;
  alColocarse();
  if (!quedaDondeEsta() && !libre(x, y)) {
    double limite = 0.75 * rt().view(0).w;
    bool hallada = false;
    for (int r = 1; !hallada && kCelda * r <= limite; ++r) {
      for (auto [dx, dy] : anilloDeBusqueda(r)) {
        if (!libre(x + dx * kCelda, y + dy * kCelda)) continue;
        x += dx * kCelda;
        y += dy * kCelda;
        hallada = true;
        break;
      }
    }
  }
  visible = true;
}

item_basic* pilaBajo(double x, double y) {
  rt::Instance* i = rt::Runtime::current().instancePosition(x, y - 16, kinds::item_basic);
  return static_cast<item_basic*>(i);
}

}  // namespace game
