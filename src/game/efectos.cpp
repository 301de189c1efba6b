#include "game/efectos.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "game/controllers.h"
#include "game/jugador.h"
#include "runtime/kinds.h"
#include "runtime/runtime.h"

namespace game {

namespace {

template <int... Kinds>
void registrarAnimaciones(rt::KindRegistry& k, std::integer_sequence<int, Kinds...>) {
  (k.add<AnimacionDe<Kinds>>(), ...);
}

// The kind numbers of the table's rows, as a pack the registry can be filled from.
template <size_t... I>
constexpr auto numerosDeAnimaciones(std::index_sequence<I...>) {
  return std::integer_sequence<int, kAnimaciones[I].kind...>{};
}

}  // namespace

void registerEfectosKinds(rt::KindRegistry& k) {
  registrarAnimaciones(k,
                       numerosDeAnimaciones(std::make_index_sequence<std::size(kAnimaciones)>{}));
  k.add<vibracion>();
}

// --- one-shot animations ---------------------------------------------------------------------

const DatosAnimacion& Animacion::datos() const {
  // Every registered animation kind has its row (AnimacionDe checks it when compiled).
  return *datosAnimacion(kindNumber());
}

void Animacion::onCreate() {
  const DatosAnimacion& d = datos();
  sprite_index = d.sprite;
  image_index = 0;
  image_speed = d.velocidad;
  image_alpha = d.alfa;
  if (d.seguimiento != Seguimiento::Padre)
    if (rt::Instance* p = jugador(rt())) depth = p->depth - kDelanteAlCrear;
}

rt::Instance* Animacion::seguido() const {
  rt::Runtime& r = rt();
  Seguimiento s = datos().seguimiento;
  // The player is named by its id, or as the player as the floating texts allow.
  if (s == Seguimiento::Jugador || padre.player ||
      (s == Seguimiento::PadreOJugador && padre.id < 0))
    return jugador(r);
  if (padre.id < 0) return nullptr;
  return r.get(padre.id);
}

void Animacion::seguir() {
  rt::Instance* e = seguido();
  if (!e) return;
  x = e->x;
  y = e->y;
  if (datos().seguimiento != Seguimiento::Jugador) depth = e->depth - kDelanteDelPadre;
}

void Animacion::onEndStep() {
  // Without its picture the animation would never reach an end.
  if (!rt().sprites().get(sprite_index)) {
    rt().destroy(this);
    return;
  }
  seguir();
}

void Animacion::onAnimationEnd() { rt().destroy(this); }

Animacion* crearAnimacion(int kind, rt::Instance& padre) {
  if (!datosAnimacion(kind)) return nullptr;
  rt::Runtime& r = padre.rt();
  auto* a = static_cast<Animacion*>(r.createKind(kind, padre.x, padre.y));
  if (!a) return nullptr;
  a->padre = rt::InstanceOrPlayer::instance(padre.id);
  a->seguir();
  return a;
}

// --- the screen shake ------------------------------------------------------------------------

namespace {

constexpr int kAlarmaMover = 0, kAlarmaDeshacer = 1;
constexpr double kMinMovimientos = 4, kTopeMovimientos = 6;

}  // namespace

void vibracion::onCreate() {
  const rt::View& v = rt().view(0);
  pixHor = std::floor(v.w / kPixelesPorPaso);
  pixVer = std::floor(v.h / kPixelesPorPaso);
  maxMovimientos = static_cast<double>(rt().random().amount(kMinMovimientos, kTopeMovimientos));
  movimientos = 0;
  caso = 0;
  intervalo = 2;
  alarm[kAlarmaMover] = 1;
}

void vibracion::aplicar(int sentido) {
  // caso 1 pulls the edges up-left and shrinks the view; caso 0 the opposite.
  double signo = (caso == 1 ? -1 : 1) * sentido;
  rt::View& v = rt().view(0);
  v.shakeX += signo * pixHor;
  v.shakeY += signo * pixVer;
  v.shakeW += signo * pixHor;
  v.shakeH += signo * pixVer;
}

void vibracion::onAlarm(int timer) {
  if (timer == kAlarmaMover) {
    caso = caso == 1 ? 0 : 1;
    aplicar(+1);
    movida_ = true;
    alarm[kAlarmaDeshacer] = intervalo;
    return;
  }
  if (timer != kAlarmaDeshacer || !movida_) return;
  aplicar(-1);
  movida_ = false;
  if (movimientos < maxMovimientos) {
    movimientos += 1;
    alarm[kAlarmaMover] = 1;
  } else {
    rt().destroy(this);
  }
}

void vibracion::onDestroy() {
  // Removed mid-move (a room change): the view must not keep the offset.
  if (movida_) aplicar(-1);
  movida_ = false;
}

void vibrarPantalla(rt::Runtime& r) {
  // Before the options are loaded the option holds its default, which is on.
  const opciones* o = r.the<opciones>();
  if (o && o->opcionVibracion != 1) return;
  r.create<vibracion>(0, 0);
}

}  // namespace game
