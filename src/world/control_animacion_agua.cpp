/*
 * Each step nudges the water layer's scroll speeds by a tiny amount whose sign the two flags pick,
 * then sets the ripple picture from the runtime's frame count. The alarm turns those flags and
 * re-arms itself, so the drift swings. With the option off, the step zeroes both speeds.
 */
#include "world/control_animacion_agua.h"

#include "art/clima.h"
#include "game/controllers.h"
#include "runtime/runtime.h"
#include "world/clima.h"

namespace game {

namespace {
constexpr int kAlarmaDeriva = 0;
// Frames each stage of the ripples shows; they slosh 0, 1, 2, 3, 2, 1 and round again.
constexpr long long kFramesPorFase = 24;

bool aguaAnimada(const rt::Runtime& r) {
  auto* o = r.the<opciones>();
  return !o || o->opcionAnimacionAgua >= 0.5;
}

// Folds the round back on itself: with four phases kVuelta is 6, so frame 100 gives k = 4, shown
// as 6 - 4 = 2.
int faseDelAgua(long long frame) {
  constexpr int kVuelta = 2 * (art::kAguaAnimadaFases - 1);
  int k = static_cast<int>((frame / kFramesPorFase) % kVuelta);
  return k < art::kAguaAnimadaFases ? k : kVuelta - k;
}
}  // namespace

void control_animacion_agua::onAlarm(int t) {
  if (t != kAlarmaDeriva || !aguaAnimada(rt())) return;
  direccionX = !direccionX;
  direccionY = rt().random().chance(5);
  alarm[kAlarmaDeriva] = 600;
}

void control_animacion_agua::onStep() {
  rt::BackgroundDef* capa = capaDeAgua();
  if (!capa) return;
  if (!aguaAnimada(rt())) {
    capa->hspeed = capa->vspeed = 0;
    return;
  }
  // No clamp here, unlike vspeed: 600 steps between flips change it by 0.6.
  capa->hspeed += direccionX ? -0.001 : 0.001;
  if (!direccionY) {
    if (capa->vspeed < 0.15) capa->vspeed += 0.00025;
  } else if (capa->vspeed > -0.15) {
    capa->vspeed -= 0.00025;
  }
  bool animada = capa->picture >= art::kSprAguaAnimada &&
                 capa->picture < art::kSprAguaAnimada + art::kAguaAnimadaFases;
  if (animada) capa->picture = art::kSprAguaAnimada + faseDelAgua(rt().frame());
}

}  // namespace game
