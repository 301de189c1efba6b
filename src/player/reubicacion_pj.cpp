// Moving the player to a free cell after an arrival, and the check of a ghost boxed in.
#include "hud/efectos.h"
#include "player/pj.h"
#include "runtime/runtime.h"
#include "world/capas.h"
#include "world/anillos.h"
#include "world/obstacles.h"
#include "world/sonido.h"

namespace game {

namespace {

constexpr int kSndLogin = 30;
constexpr double kCelda = 32;
constexpr double kEsperaEncerrado = 180;

}  // namespace

void pj::reubicar() {
  rt::Runtime& r = rt();
  double x0 = x, y0 = y;
  auto* pieza = r.create<bloqueo>(x0 - 16, y0);
  auto ocupada = [&](double px, double py) {
    return r.placeMeeting(*this, px, py, kinds::bloque_basic) ||
           r.placeMeeting(*this, px, py, kinds::npc_basic) ||
           r.placeMeeting(*this, px, py, kinds::telep) || r.tiles().at(px, py, kCapaCosta);
  };
  if (ocupada(x0, y0) || encerrado > 0.5) {
    encerrado = 0;
    double limite = 0.75 * r.view(0).w;
    bool hallada = false;
    for (int i = 1; !hallada && kCelda * i <= limite; ++i) {
      for (auto [dx, dy] : anilloDeBusqueda(i)) {
        double px = x0 + dx * kCelda, py = y0 + dy * kCelda;
        if (ocupada(px, py)) continue;
        x = px;
        y = py;
        hallada = true;
        break;
      }
      if (!ocupada(x0, y0)) break;  // the own cell came free meanwhile
    }
  }
  r.destroy(pieza);
  if (teletransporta < 0.5) {
    r.create<efecto_login>(x, y);
    rt().runAs(this, [] { reproducirSonido(kSndLogin, false, false); });
  }
  teletransporta = 0;
}

void pj::revisarEncierro() {
  if (muerto < 0.5) return;
  encerrado = 0;
  const double d[4][2] = {{kCelda, 0}, {-kCelda, 0}, {0, kCelda}, {0, -kCelda}};
  for (const auto& v : d)
    if (!pasoBloqueado(x + v[0], y + v[1])) return;
  encerrado = 1;
  alarm[kAlarmaReubicar] = kEsperaEncerrado;
}

}  // namespace game
