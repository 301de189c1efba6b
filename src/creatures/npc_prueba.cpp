#include "creatures/npc_prueba.h"

#include <cmath>

#include "art/creature_dummy.h"
#include "game/celda.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/formulas_dano.h"
#include "player/muerte_pj.h"
#include "game/pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {}  // namespace

void npc_prueba::onCreate() {
  nombre = "Muñeco de práctica";
  saludMax = 120;
  experiencia = 60;
  oro = 20;
  criatura::onCreate();
  sprite_index = art::kSprMunecoPrueba;
  alarm[kAlarmaGolpe] = intervaloAtaque;
}

void npc_prueba::onStep() {
  actualizarProfundidadEnBanda(*this);
  if (salud <= 0) rt().destroy(this);
}

void npc_prueba::onAlarm(int t) {
  if (t != kAlarmaGolpe) return criatura::onAlarm(t);
  if (ataque > 0 && !paralizado) golpearAlLado();
  alarm[kAlarmaGolpe] = intervaloAtaque;
}

// The player on one of the four cells beside it takes a blow of 0.5 to 0.65 of its strength.
void npc_prueba::golpearAlLado() {
  auto* p = rt().the<pj>();
  if (!p || p->muerto) return;
  double dx = std::abs(p->x - x), dy = std::abs(p->y - y);
  if (!((dx == kCelda && dy == 0) || (dx == 0 && dy == kCelda))) return;
  // Its strength may be set after it was made, so the bounds follow it.
  double min = rt::roundHalfEven(ataque * 0.5), max = rt::roundHalfEven(ataque * 0.65);
  int dano = calcularDanoFisicoNPC(jugadorODefecto(rt()), rt().random(),
                                   rt().random().uniform(min, max), *this);
  mostrarDano(dano, *p);
  vibrarPantalla(rt());
  if (p->salud - dano < 1)
    muertePJ();
  else
    p->salud -= dano;
}

}  // namespace game
