// Damage, stab and heal numbers over the entity that took them.
#include "game/colores.h"
#include "game/mensajes.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// Taken off per update: from full opacity the number is spent on the 29th.
constexpr double kDesvanecerDano = 0.035;
constexpr double kAlturaDano = 15;
}  // namespace

// The creator sets `padre` after creation; the number waits a frame to learn it.
void efecto_dano::onCreate() {
  depth = kProfundidadTextos;
  alarm[0] = 1;
}

void efecto_dano::onAlarm(int timer) {
  if (timer != 0 || asentado_) return;
  asentado_ = true;
  if (fijo) return;
  rt::Runtime& r = rt();
  rt::Instance* e = entidad(false);
  // Without a padre, or with one already gone, there is nobody to follow.
  if (!e) {
    r.destroy(this);
    return;
  }
  if (e != r.firstOf(kinds::pj, false)) return;  // over anyone else they pile up freely
  std::vector<TextoFlotante*> otros;
  r.forEach<efecto_dano>([&](efecto_dano& d) {
    // Numbers still waiting hold no height yet, so they are left out. Of two made together over
    // the player, the first to settle takes 12 and the second, finding it, takes 3.
    if (&d != this && d.asentado_ && d.entidad(false) == e) otros.push_back(&d);
  });
  limite = tomarLugar(otros);
}

void efecto_dano::onEndStep() {
  // Until it settles the number neither rises nor fades. A fijo one skips seguir, which would
  // remove it for having no padre.
  if (!asentado_ || (!fijo && !seguir(false, false))) return;
  subir();
  desvanecer(kDesvanecerDano);
}

void efecto_dano::onDraw() {
  if (!asentado_ || (!fijo && !entidad(false))) return;
  // cura wins over apunala when both are set.
  rt::Color color = cura ? kBlanco : apunala ? colorDeNumero(colorApu) : kRojo;
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold8);
  c.setVAlign(rt::VAlign::Top);
  c.setAlpha(image_alpha);
  textoConSombra(c, x - 1, y - kAlturaDano - modY, rt::Ini::formatNumber(dano), color);
}

efecto_dano* mostrarDano(double dano, rt::Instance& padre, bool apunala, bool cura) {
  auto* d = padre.rt().create<efecto_dano>(padre.x, padre.y);
  if (!d) return nullptr;
  d->dano = dano;
  d->padre = rt::InstanceOrPlayer::instance(padre.id);
  d->apunala = apunala;
  d->cura = cura;
  return d;
}

efecto_dano* mostrarDanoEn(rt::Runtime& r, double dano, double x, double y) {
  auto* d = r.create<efecto_dano>(x, y);
  if (!d) return nullptr;
  d->dano = dano;
  // Set before the timer runs, so onAlarm leaves padre alone and the default rise stays.
  d->fijo = true;
  return d;
}

}  // namespace game
