/*
 * Holds the player and releases it later: one function sets the flag on the player and starts the
 * alarm of the control instance, and that alarm clears the flag and shows the notice.
 */
#include "player/control_inmo_pj.h"

#include "game/mensajes.h"
#include "game/formulas_dano.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kTiempoRemovido = 180;

}  // namespace

void control_inmo_pj::onAlarm(int t) {
  if (t != kAlarmaFinInmovilizado) return;
  auto* p = rt().the<pj>();
  // Freed earlier by a spell or a potion: nothing left to undo.
  if (!p || !p->inmovilizado) return;
  p->inmovilizado = false;
  mostrarInfo(rt(), kTextoRemovido, colorRGB(211, 90, 211), kTiempoRemovido);
}

void inmovilizarPJ() {
  rt::Runtime& r = rt::Runtime::current();
  auto* p = r.the<pj>();
  if (!p) return;
  // The class chooses between 600 and 1800 frames.
  p->inmovilizado = true;
  if (auto* c = r.the<control_inmo_pj>())
    c->alarm[kAlarmaFinInmovilizado] =
        claseGuerrera(*p) ? kInmovilizadoGuerrero : kInmovilizadoOtros;
}

}  // namespace game
