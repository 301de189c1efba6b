// Moving the player to a free cell after an arrival, and the check of a ghost boxed in.
#include <algorithm>

#include "game/celda.h"
#include "game/efectos.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "map/capas.h"
#include "map/anillos.h"
#include "map/obstacles.h"
#include "game/sonido.h"

namespace game {

namespace {

constexpr double kEsperaEncerrado = 180;

}  // namespace

void pj::reubicar() {
  rt::Runtime& r = rt();
  // A point outside the room's map (an edited save) is first brought to the nearest cell in it.
  // The search never leaves the map either: a cell outside it counts as taken.
  const rt::RectI& area = r.currentRoom().followArea;
  bool conArea = area.w > kCelda && area.h > kCelda;
  if (conArea) {
    x = std::clamp(x, area.x + kCelda / 2, area.x + area.w - kCelda / 2);
    y = std::clamp(y, area.y + kCelda / 2, area.y + area.h - kCelda / 2);
  }
  auto fuera = [&](double px, double py) {
    return conArea && (px < area.x || px > area.x + area.w || py < area.y || py > area.y + area.h);
  };
  double x0 = x, y0 = y;
  auto* pieza = r.create<bloqueo>(x0 - 16, y0);
  // Water is taken for a player on foot, as it is for the walk: no arrival leaves one stranded.
  auto ocupada = [&](double px, double py) {
    return fuera(px, py) || r.placeMeeting(*this, px, py, kinds::bloque_basic) ||
           r.placeMeeting(*this, px, py, kinds::npc_basic) ||
           r.placeMeeting(*this, px, py, kinds::telep) || r.tiles().at(px, py, kCapaCosta) ||
           (!navega && r.placeMeeting(*this, px, py, kinds::bloqueo_agua));
  };
  if (ocupada(x0, y0) || encerrado) {
    encerrado = false;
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
  if (!teletransporta) {
    r.create<efecto_login>(x, y);
    rt().runAs(this, [this] { reproducirSonido(rt(), kSndLogin, false, false); });
  }
  teletransporta = false;
}

void pj::revisarEncierro() {
  if (!muerto) return;
  encerrado = false;
  const double d[4][2] = {{kCelda, 0}, {-kCelda, 0}, {0, kCelda}, {0, -kCelda}};
  for (const auto& v : d)
    if (!pasoBloqueado(x + v[0], y + v[1])) return;
  encerrado = true;
  alarm[kAlarmaReubicar] = kEsperaEncerrado;
}

}  // namespace game
