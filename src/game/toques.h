// What every on-screen control does with a touch: it acts on a new press of the lowest free
// touch point that lands on its picture, claiming the point while it acts so nothing that runs
// meanwhile takes it too, and freeing it before it returns.
#pragma once

#include <type_traits>

#include "game/controllers.h"
#include "game/flechas.h"
#include "runtime/input.h"
#include "runtime/runtime.h"

namespace game {

// True when it acted. `dentro(control, x, y)` says whether a room point lies on the control;
// `accion` may take the touch point, and its number.
template <class Dentro, class Accion>
bool nuevoToqueEn(const rt::Instance& control, Dentro dentro, Accion accion) {
  rt::Runtime& r = control.rt();
  const rt::Input& in = r.input();
  bool alguno = false;
  for (int p = 0; p < rt::kTouchPoints; ++p) alguno = alguno || in.touch(p).down;
  if (!alguno) return false;
  int d = elegirDeviceLibre();
  if (d < 0) return false;
  const rt::TouchPoint& tp = in.touch(d);
  if (!tp.pressed || !dentro(control, tp.roomX, tp.roomY)) return false;
  auto* dev = r.the<control_devices>();
  if (dev) dev->devicesL[d] = true;
  if constexpr (std::is_invocable_v<Accion, const rt::TouchPoint&, int>)
    accion(tp, d);
  else if constexpr (std::is_invocable_v<Accion, const rt::TouchPoint&>)
    accion(tp);
  else
    accion();
  if (dev) dev->devicesL[d] = false;
  return true;
}

// The same on the control's picture.
template <class Accion>
bool nuevoToque(const rt::Instance& control, Accion accion) {
  return nuevoToqueEn(
      control, [](const rt::Instance& i, double x, double y) { return sobreDibujo(i, x, y); },
      accion);
}

// The middle of view `v` (the main view), where the panels are centred.
inline void centroVista(const rt::View& v, double& x, double& y) {
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
}

}  // namespace game
