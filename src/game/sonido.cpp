/*
 * Decides whether a sound is heard, then plays and logs it. Requests end in reproducirSonido,
 * which judges distance from the runtime's current self, so the right instance must be set first;
 * sonar does that for a given one. reproducirPaso also relies on the current self and stays silent
 * unless it is a persona with an unblocked step ahead. A refused sound returns rt::kNoSound and is
 * not logged.
 */
#include "game/sonido.h"

#include "data/kind_numbers.h"
#include "game/opcion_sonido.h"
#include "game/persona.h"
#include "runtime/runtime.h"
#include "game/pausa_activa.h"

namespace game {

namespace {
constexpr int kSndCurar = 39;

// The player's own sounds, the inventory's, the arrows' and the two sound controllers' are
// always heard; so are the level-up, the dice and the healer.
bool siempreSeOye(rt::Runtime& r, const rt::Instance* caller, int sonido) {
  if (sonido == kSndSubirNivel || sonido == kSndDados || sonido == kSndCurar) return true;
  // This also keeps reproducirSonido from reading the position of a null caller.
  if (!caller) return true;
  for (int k : {kinds::inventario, kinds::pj, kinds::control_musica, kinds::sonido_mar,
                kinds::flecha_arriba, kinds::flecha_abajo, kinds::flecha_izq, kinds::flecha_der})
    if (r.isA(*caller, k)) return true;
  return false;
}

bool cercaDeLaVista(const rt::View& v, double x, double y) {
  // The margin is a quarter view on each side: a view 800 wide at x 0 hears from -200 to 1000.
  return x >= v.x - 0.25 * v.w && x <= v.x + 1.25 * v.w && y >= v.y - 0.25 * v.h &&
         y <= v.y + 1.25 * v.h;
}
}  // namespace

rt::SoundHandle reproducirSonido(rt::Runtime& r, int sonido, bool enBucle, bool forzar) {
  // forzar overrides the sound switch only; a pause still silences the call.
  if (!(sonidoActivado() || forzar) || !noEstaEnPausa(r)) return rt::kNoSound;
  const rt::Instance* caller = r.self();
  if (!siempreSeOye(r, caller, sonido) && !cercaDeLaVista(r.view(0), caller->x, caller->y))
    return rt::kNoSound;
  rt::SoundHandle h = r.audio().play(sonido, enBucle);
  if (sonido == kSndPasoTierra || sonido == kSndPasoAgua) r.audio().setGain(h, 0.5, 0);
  r.soundLog().sound(sonido);
  return h;
}

void sonar(rt::Instance& quien, int sonido) {
  quien.rt().runAs(&quien,
                   [&quien, sonido] { reproducirSonido(quien.rt(), sonido, false, false); });
}

namespace {
// The cell 32 px ahead along the character's facing (0 down, 1 up, 2 left, 3 right).
void celdaDelante(const rt::Instance& i, int direccion, double& x, double& y) {
  x = i.x + (direccion == 2 ? -32 : direccion == 3 ? 32 : 0);
  y = i.y + (direccion == 0 ? 32 : direccion == 1 ? -32 : 0);
}
}  // namespace

void reproducirPaso(rt::Runtime& r, bool enBarca) {
  auto* self = dynamic_cast<persona*>(r.self());
  if (!self) return;
  int sonido = enBarca ? kSndPasoAgua : kSndPasoTierra;
  if (self->inmovilizado || self->muerto) return;
  // Standing on its target, it has no step to sound.
  if (self->x == self->xObjetivo && self->y == self->yObjetivo) return;
  double ax, ay;
  celdaDelante(*self, static_cast<int>(self->direccion), ax, ay);
  // Facing left (2), it is tested 32 px to the left; touching one of these kinds there means no
  // footstep.
  for (int k : {kinds::bloque_basic, kinds::npc_basic, kinds::telep, kinds::pj})
    if (r.placeMeeting(*self, ax, ay, k)) return;
  reproducirSonido(r, sonido, false, false);
}

}  // namespace game
