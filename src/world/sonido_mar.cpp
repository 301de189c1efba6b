/*
 * Keeps a sea sound playing at gain 0 and changes only its gain: alarm 0 fades it in while the
 * player sails and out otherwise. Entering the main menu starts it afresh and silent.
 */
#include "game/sonido_mar.h"

#include "data/room_table.h"
#include "game/opcion_sonido.h"
#include "runtime/runtime.h"
#include "game/pausa_activa.h"
#include "map/map_predicates.h"
#include "game/pj.h"
#include "game/sonido.h"

namespace game {

namespace {
constexpr int kSndMar = 55;
constexpr int kAlarmaGanancia = 0;

// Whether the player sails; false while there is no player.
bool pjNavega(rt::Runtime& r) {
  const pj* p = r.the<pj>();
  return p && p->navega;
}
}  // namespace

void sonido_mar::onCreate() {
  persistent = true;
  inicioPartida = true;
  sonidoMar = reproducirSonido(rt(), kSndMar, true, false);
  rt().audio().setGain(static_cast<rt::SoundHandle>(sonidoMar), 0, 0);
  alarm[kAlarmaGanancia] = 1;
}

void sonido_mar::nuevoBucle() {
  // The old sound is stopped before its handle is overwritten; afterwards nothing here could reach
  // it.
  rt().audio().stop(static_cast<rt::SoundHandle>(sonidoMar));
  sonidoMar = reproducirSonido(rt(), kSndMar, true, false);
  rt().audio().setGain(static_cast<rt::SoundHandle>(sonidoMar), 0, 0);
}

void sonido_mar::onAlarm(int t) {
  if (t != kAlarmaGanancia) return;
  if (!sonidoActivado() || !esMapaJugable() || !noEstaEnPausa(rt())) return;
  auto h = static_cast<rt::SoundHandle>(sonidoMar);
  // Sailing fades to half gain over 1500 ms. While inicioPartida is set, a player on land triggers
  // no fade at all.
  if (pjNavega(rt()))
    rt().audio().setGain(h, 0.5, 1500);
  else if (!inicioPartida)
    rt().audio().setGain(h, 0, 1500);
}

void sonido_mar::onRoomStart() {
  if (rt().room() == data::kRmMenuPrincipal) nuevoBucle();
}

}  // namespace game
