/*
 * Keeps weapon and shield images on their character each step and plays the weapon's swing as a
 * chain of timer 0 alarms. The player's overlays look up the one pj, while the others reach their
 * owner through padre. Both families fill an index table on creation, which the swing reads by
 * direction and frame to pick its image.
 */
#include "player/arma_escudo.h"

#include "data/dibujos_personaje.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// An out-of-range direction falls back to row 0, so the result can always index the table.
int dir(const pj& p) {
  int d = static_cast<int>(p.direccion);
  return d >= 0 && d < 4 ? d : 0;
}

// Shown only while the player carries the item, is alive and walks on land.
void seguir(rt::Instance& o, const pj& p, double equipado, const std::string& dibujo) {
  o.image_alpha = p.invisible ? 0.5 : 1;
  o.visible = equipado >= 0 && !p.muerto && !p.navega;
  // While hidden, position and sprite stay as they were; they are set anew on the first step the
  // overlay shows again.
  if (!o.visible) return;
  o.x = p.x;
  o.y = p.y;
  if (!dibujo.empty()) o.sprite_index = o.rt().sprites().number(dibujo);
}
}  // namespace

void overlay_pj::onCreate() {
  image_speed = 0;
  for (int d = 0; d < 4; ++d) {
    for (int i = 0; i < 4; ++i) index[d][i] = 4 * d + i;
    // Direction 2 gets 8, 9, 10, 11 and then 9 again.
    index[d][4] = 4 * d + 1;
  }
  frame = 0;
}

void arma::onStep() {
  auto* p = rt().the<pj>();
  if (!p) return;
  seguir(*this, *p, p->armaActual, data::dibujoDeArma(p->armaActual));
  // seguir sets y afresh whenever the weapon shows, so this drop of 4 does not add up from one
  // visible step to the next.
  if (data::razaBaja(static_cast<int>(p->nroRaza))) y += 4;
  depth = p->depth - 1;
}

void arma::onAlarm(int t) {
  auto* p = rt().the<pj>();
  if (t != 0 || !p) return;
  p->puedeAtacar = false;
  int f = static_cast<int>(frame);
  image_index = index[dir(*p)][f >= 0 && f < 5 ? f : 0];
  // From frame 0 the alarm runs four times, showing images 0 to 3 of the row. The first three runs
  // set the alarm again; the fourth puts frame back to 0 and ends the chain.
  if (frame <= 2) {
    frame += 1;
    alarm[0] = kPasoGolpe;
  } else {
    frame = 0;
  }
}

void escudo::onStep() {
  auto* p = rt().the<pj>();
  if (!p) return;
  seguir(*this, *p, p->escudoActual, data::dibujoDeEscudo(p->escudoActual));
  int d = dir(*p);
  // In directions 0 and 2 the shield's depth goes one below the weapon's; in 1 and 3 the two are
  // equal.
  depth = p->depth - (d == 0 || d == 2 ? 2 : 1);
}

namespace {
int direccionDe(const npc_basic& i) {
  int d = static_cast<int>(i.direccion);
  return d >= 0 && d < 4 ? d : 0;
}

// What the overlays show of their owner. A simulated player gives its own; any other character
// shows as one alive, on foot, of the first race and carrying nothing.
struct Porte {
  bool muerto = false, enBarca = false;
  int nroRaza = 0, arma = -1, escudo = -1;
};
Porte porteDe(const npc_basic& dueno) {
  const auto* ia = dynamic_cast<const persona*>(&dueno);
  if (!ia) return {};
  return {ia->muerto, ia->enBarca, static_cast<int>(ia->nroRaza), ia->eqArma, ia->eqEscudo};
}
}  // namespace

void overlay_persona::onCreate() {
  image_speed = 0;
  for (int d = 0; d < 4; ++d)
    for (int i = 0; i < 4; ++i) index[d][i] = 4 * d + i;
  frame = 0;
  padre = rt::kNoone;
}

rt::Instance* overlay_persona::dueno() {
  if (padre < 0) return nullptr;  // not set yet by its maker
  rt::Instance* p = rt().get(padre);
  // Callers must stop on nullptr, which covers both an owner not set yet and this removal.
  if (!p) rt().destroy(this);
  return p;
}

void arma_persona::onStep() {
  auto* p = dynamic_cast<npc_basic*>(dueno());
  if (!p) return;
  const Porte porte = porteDe(*p);
  // Unlike the shield, the weapon needs no equipped item to be visible; an empty picture name just
  // leaves the sprite unchanged.
  visible = !porte.muerto && !porte.enBarca;
  if (!visible) return;
  depth = p->depth - 1;
  x = p->x;
  y = p->y + (data::razaBaja(porte.nroRaza) ? 4 : 0);
  std::string dibujo = data::dibujoDeArmaPersona(porte.arma);
  if (!dibujo.empty()) sprite_index = rt().sprites().number(dibujo);
}

void arma_persona::onAlarm(int t) {
  if (t != 0) return;
  auto* p = dynamic_cast<npc_basic*>(dueno());
  if (!p) return;
  int f = static_cast<int>(frame);
  image_index = index[direccionDe(*p)][f >= 0 && f < 4 ? f : 0];
  if (frame <= 2) {
    frame += 1;
    alarm[0] = kPasoGolpe;
  } else {
    frame = 0;
  }
}

void escudo_persona::onStep() {
  auto* p = dynamic_cast<npc_basic*>(dueno());
  if (!p) return;
  const Porte porte = porteDe(*p);
  int eq = porte.escudo;
  visible = !porte.muerto && eq >= 0 && !porte.enBarca;
  if (!visible) return;
  int d = direccionDe(*p);
  depth = p->depth - (d == 0 || d == 2 ? 2 : 1);
  x = p->x;
  y = p->y;
  sprite_index = rt().sprites().number(data::dibujoDeEscudoPersona(eq));
}

}  // namespace game
