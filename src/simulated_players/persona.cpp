#include "game/persona.h"

#include "art/masks.h"
#include "data/dibujos_personaje.h"
#include "game/colores.h"
#include "player/arma_escudo.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr rt::Color kCiudadano{65, 134, 175}, kCriminal{199, 16, 26};
}

void persona::onCreate() {
  hostil = true;
  experiencia = 0;
  salud = saludMax = 300;
  nombre = "Bot";
  roomOrigen = rt().room();
  image_speed = 0;
  mask_index = art::kSprMascaraPersonaje;
  if (auto* a = rt().create<arma_persona>(x, y)) a->padre = id;
  if (auto* e = rt().create<escudo_persona>(x, y)) e->padre = id;
}

void persona::onEndStep() {
  if (!muerto && salud <= 0) {
    salud = 0;
    muerto = true;
    agitando = false;
  }
}

void persona::onDraw() {
  rt::Canvas& c = rt().canvas();
  const rt::SpriteBank& s = rt().sprites();
  int d = static_cast<int>(direccion);
  int frame = static_cast<int>(index[d >= 0 && d < 4 ? d : 0][0]);
  if (muerto) {
    c.sprite(s.number("spr_muerto"), frame, x, y, 1, 1, 0, rt::kWhite, 0.5);
    c.sprite(s.number("spr_cabeza_muerto"), frame / 5, x, y - 27, 1, 1, 0, rt::kWhite, 0.5);
  } else {
    std::string cuerpo = data::cuerpoDeRopa(eqRopa);
    if (cuerpo.empty()) cuerpo = data::cuerpoDesnudo(static_cast<int>(nroRaza), 0);
    c.sprite(s.number(cuerpo), frame, x, y, 1, 1, 0, rt::kWhite, 1);
    double dy = data::razaBaja(static_cast<int>(nroRaza)) ? -28 : -36;
    c.sprite(s.number(cabeza), frame / 5, x, y + dy, 1, 1, 0, rt::kWhite, 1);
  }
  c.setFont(rt::Font::Bold8);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  c.setColor(kNegro);
  c.text(x + 1, y + 1, nombre);
  c.setColor(pk ? kCriminal : kCiudadano);
  c.text(x, y + 2, nombre);
}

persona* elegirIAObjetivoNPCs(const rt::Instance& criatura) {
  rt::Runtime& r = criatura.rt();
  persona* mejor = nullptr;
  double menor = 0;
  r.forEach<persona>([&](persona& ia) {
    double d = r.distanceBetween(criatura, ia);
    if (!mejor || d < menor) {
      mejor = &ia;
      menor = d;
    }
  });
  return mejor;
}

void persona::fields(rt::Fields& f) {
  npc_basic::fields(f);
  f("muerto", muerto)("pk", pk)("enemigo", enemigo)("sigue", sigue)("clase", clase)(
      "eqArma", eqArma)("eqFlechas", eqFlechas)("eqRopa", eqRopa)("eqCascoGorro", eqCascoGorro)(
      "eqEscudo", eqEscudo)("nroRaza", nroRaza)("enBarca", enBarca)("xObjetivo", xObjetivo)(
      "yObjetivo", yObjetivo)("yaHablo", yaHablo)("agitando", agitando)(
      "tiempoLejosPJ", tiempoLejosPJ)("tiempoEnView", tiempoEnView)(
      "yaHabloEnojado1", yaHabloEnojado1)("yaHabloEnojado2", yaHabloEnojado2)(
      "yaHabloEnojado3", yaHabloEnojado3)("cabeza", cabeza)("roomOrigen", roomOrigen);
}

}  // namespace game
