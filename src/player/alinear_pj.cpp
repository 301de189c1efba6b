/*
 * Moves the player's x or y in whole pixels until it lands on a cell centre, then resets its walk
 * and the frame of the overlays it has equipped. A player already on a centre keeps its position.
 */
#include "player/alinear_pj.h"

#include <cmath>

#include "player/arma_escudo.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

bool esCentroDeCelda(double v) {
  // 48 / 16 = 3 passes, 32 / 16 = 2 is even and 40 / 16 = 2.5 fails the floor test. Comparing with
  // != 0 also accepts negative odd values, whose remainder is -1.
  double q = v / 16;
  return q == std::floor(q) && static_cast<long long>(q) % 2 != 0;
}

namespace {
// One pixel at a time towards the facing, rounded down after each, never past 64 pixels.
void avanzarHastaCentro(double& v, double paso) {
  for (int i = 0; i < 64 && !esCentroDeCelda(v); ++i) v = std::floor(v + paso);
}
}  // namespace

void alinearPJ(pj& self) {
  switch (static_cast<int>(self.direccion)) {
    case 0: avanzarHastaCentro(self.y, 1); break;
    case 1: avanzarHastaCentro(self.y, -1); break;
    case 2: avanzarHastaCentro(self.x, -1); break;
    case 3: avanzarHastaCentro(self.x, 1); break;
    default: break;
  }
  self.image_speed = 0;
  self.pasos = 0;
  self.puedeMoverse = true;
  self.frame = 0;
  if (self.armaActual >= 0)
    if (auto* a = self.rt().the<arma>()) a->frame = 0;
  if (self.escudoActual >= 0)
    if (auto* e = self.rt().the<escudo>()) e->frame = 0;
}

}  // namespace game
