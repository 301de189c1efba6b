// The frame that the trade and the crafting panels share: the origin at the view's centre less
// the plate's offset, the picture at the panels' opacity, the close corner, the rows' grey bar
// and the way a press reaches the panel, as whole pixels from the origin.
#pragma once

#include <cmath>

#include "art/hud_comercio.h"
#include "game/hechizos.h"
#include "game/toques.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace game {

constexpr double kOpacidadPanelCentral = 0.85;

// The panel's origin: the view's centre less the plate's offset.
inline void origenPanel(const rt::Runtime& r, double& x, double& y) {
  centroVista(r.view(0), x, y);
  x -= art::comercio::kOrigenX;
  y -= art::comercio::kOrigenY;
}

// A room point as whole pixels from the panel's origin.
inline void puntoEnPanel(const rt::Runtime& r, double rx, double ry, int& ix, int& iy) {
  double ox, oy;
  origenPanel(r, ox, oy);
  ix = static_cast<int>(std::floor(rx - ox));
  iy = static_cast<int>(std::floor(ry - oy));
}

inline bool enEsquinaCerrar(int ix, int iy) {
  return ix >= art::comercio::kCerrarX && iy <= art::comercio::kCerrarY;
}

// The list row under a pixel line from the origin, -1 on the list's bottom line or off it.
inline int filaBajo(int iy) {
  namespace cm = art::comercio;
  if (iy < cm::kFilasY || iy >= cm::kFinFilasY) return -1;
  return (iy - cm::kFilasY) / cm::kFila;
}

// A new press on the panel's picture: it first ends a spell move, then reaches `accion` as
// (x, y, point) from the origin. The panel stands at the origin, so its picture is its area.
template <class Accion>
bool toqueEnPanel(const rt::Instance& panel, Accion accion) {
  return nuevoToque(panel, [&](const rt::TouchPoint& t, int d) {
    terminarMovimientoHechizo(panel.rt());
    int ix, iy;
    puntoEnPanel(panel.rt(), t.roomX, t.roomY, ix, iy);
    accion(ix, iy, d);
  });
}

// The picture at the origin and the panels' opacity.
void dibujarMarcoPanel(rt::Canvas& c, int sprite, int frame, double ox, double oy);
// The grey bar behind a selected row, from x1 to x2 of the origin; leaves white at full alpha.
void dibujarBarraFila(rt::Canvas& c, double ox, double oy, int x1, int x2, int fila);

}  // namespace game
