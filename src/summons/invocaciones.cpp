#include "summons/invocaciones.h"

#include <cmath>
#include <string>

#include "game/mensajes.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "map/capas.h"
#include "map/mapas_mundo.h"

namespace game {

namespace {

constexpr double kManaMascotas = 1000;
constexpr int kHechizoMascotas = 19;

// The touched point, moved right and down onto a cell centre.
void celdaTocada(int device, double& x, double& y) {
  const rt::TouchPoint& t = rt::Runtime::current().input().touch(device);
  x = std::floor(t.roomX);
  y = std::floor(t.roomY);
  while (static_cast<long long>(x) % 32 != 16) x += 1;
  while (static_cast<long long>(y) % 32 != 16) y += 1;
}

bool hayTierra(double x, double y) {
  const rt::Runtime& r = rt::Runtime::current();
  return r.tileAt(x, y, kCapaSuelo) || r.tileAt(x, y, kCapaCosta) || r.tileAt(x, y, kCapaPisos);
}

// The refusals every summons shares, in their order; true when it may go on.
bool puedeInvocar(double mana, const char* textoAgua, int device) {
  const pj* p = rt::Runtime::current().the<pj>();
  if (!p) return false;
  if (p->mana < mana) {
    mostrarInfo(p->rt(), "¡Maná menor a " + std::to_string(static_cast<int>(mana)) + "!");
    return false;
  }
  if (esZonaSegura()) {
    mostrarInfo(p->rt(), "¡No podés invocar criaturas en una zona segura!");
    return false;
  }
  double x, y;
  celdaTocada(device, x, y);
  if (!hayTierra(x, y)) {
    mostrarInfo(p->rt(), textoAgua);
    return false;
  }
  return true;
}

}  // namespace

int invocarCriatura(double consumoMana, int, int, int device) {
  puedeInvocar(consumoMana, "¡No podés invocar criaturas en el agua!", device);
  return 0;
}

int invocarGuardarMascotas(int device) {
  puedeInvocar(kManaMascotas, "¡No podés invocar mascotas en el agua!", device);
  return 0;
}

int puedeInvocarMascotas() {
  const hechizos* libro = rt::Runtime::current().the<hechizos>();
  if (!libro) return 0;
  for (double n : libro->indiceHechizos)
    if (n == kHechizoMascotas) return 1;
  return 0;
}

}  // namespace game
