#include "map/props.h"

#include <algorithm>
#include <cmath>

#include "art/props.h"
#include "game/celda.h"
#include "game/controllers.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// How far v is past the last cell centre at or below it (0 to 31).
double pasadoDelCentro(double v) { return std::fmod(std::fmod(v - 16, 32.0) + 32.0, 32.0); }

// The rectangle a sprite's picture covers at the instance's position (the crown of a tree).
rt::Box figura(const rt::Instance& i) {
  const rt::Sprite* s = i.rt().sprites().get(i.sprite_index);
  if (!s) return rt::Box{i.x, i.y, i.x, i.y};
  return rt::Box{i.x - s->xorigin, i.y - s->yorigin, i.x - s->xorigin + s->w,
                 i.y - s->yorigin + s->h};
}

void sprite(rt::Instance& i, const char* name, double velocidad) {
  i.sprite_index = i.rt().sprites().number(name);
  i.image_speed = velocidad;
}
}  // namespace

// Whole pixels first: a fractional position would never reach a centre one pixel at a time.
void alinearObjeto(rt::Instance& self) {
  self.y = std::floor(self.y);
  self.x = std::floor(self.x);
  self.y -= pasadoDelCentro(self.y);
  double x = pasadoDelCentro(self.x);
  if (x > 0) self.x += 32 - x;
}

void velarArboles(const rt::Instance& jugador, std::vector<rt::InstanceId>& velados) {
  rt::Runtime& r = jugador.rt();
  auto* o = r.the<opciones>();
  if (!o || o->opcionArboles < 0.5) return;
  rt::Box caja = r.box(jugador);
  // A tree's box lies at its feet, inside its picture: the trees whose picture may cover the
  // player have their box within a picture's size (and a cell) of the player's.
  double ancho = kCelda, alto = kCelda;
  for (int n : {art::kSprArbol1, art::kSprArbol20})
    if (const rt::Sprite* s = r.sprites().get(n)) {
      ancho = std::max(ancho, double(s->w) + kCelda);
      alto = std::max(alto, double(s->h) + kCelda);
    }
  std::vector<rt::Instance*> cerca;
  r.instancesIn(rt::Box{caja.left - ancho, caja.top - alto, caja.right + ancho, caja.bottom + alto},
                kinds::arbol_basic, cerca);
  std::erase_if(cerca, [&](rt::Instance* a) { return !figura(*a).overlaps(caja); });
  for (rt::InstanceId id : velados) {
    rt::Instance* a = r.get(id);
    if (a && a->active() && std::find(cerca.begin(), cerca.end(), a) == cerca.end())
      a->image_alpha = 1;
  }
  velados.clear();
  for (rt::Instance* a : cerca) {
    a->image_alpha = 0.5;
    velados.push_back(a->id);
  }
}

void arbol_basic::onDraw() {
  drawSelf();
  if (image_alpha >= 1) return;
  const int contorno = art::treeOutlineSprite(sprite_index);
  if (contorno >= 0)
    rt().canvas().sprite(contorno, image_index, x, y, image_xscale, image_yscale, image_angle,
                         rt::kWhite, 1);
}

void arbol_1::onCreate() {
  alinearObjeto(*this);
  sprite(*this, "spr_arbol_1", 0);
  rt().create<bloqueo_arboles>(x - 16, y - 32);
}

void arbol_20::onCreate() {
  sprite(*this, "spr_arbol_20", 0);
  for (double dx : {-64.0, -32.0, 0.0, 32.0}) rt().create<bloqueo_arboles>(x + dx, y - 32);
}

void cartel_Ringville::onCreate() { sprite(*this, "spr_cartel_Ringville", 0); }

void cartel_Ringville::onDraw() {
  drawSelf();
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold6);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.setColor(rt::Color{60, 36, 18});
  c.text(x, y - 30, "Ringville");
}

void casa_p1::onCreate() {
  sprite(*this, "spr_casa_p1", 0);
  image_index = 1;
}

void columna::onCreate() {
  optimizable = 1;
  alinearObjeto(*this);
  sprite(*this, "spr_columna", 0);
}

void hogar::onCreate() { sprite(*this, "spr_hogar", 0.25); }

void vela::onCreate() {
  alinearObjeto(*this);
  sprite(*this, "spr_vela", 0);
}

void farol::onCreate() {
  alinearObjeto(*this);
  sprite(*this, "spr_farol", 0.25);
}

void minas::onCreate() {
  sprite(*this, "spr_minas", 0);
  tipo = "hierro";
  indice = 0;
  alarm[0] = 1;  // the room data gives the metal and look right after this
}

void minas::onAlarm(int t) {
  if (t != 0) return;
  bool alta = indice < 0.5;
  auto* b = rt().create<bloqueo_minas>(x - 16, y - (alta ? 64 : 32));
  if (alta) b->image_yscale = 2;
  b->tipo = tipo;
  int metal = tipo == "plata" ? 4 : tipo == "oro" ? 8 : 0;
  image_index = static_cast<int>(indice) + metal;
}

}  // namespace game
