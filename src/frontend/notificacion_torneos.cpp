/*
 * Accepts a tournament invitation from the asynchronous events and marks which save slots qualify.
 * recibioNotificacion holds the pending invitation: while it is true further ones are ignored, and
 * recalculating the marks leaves it alone.
 */
#include "frontend/notificacion_torneos.h"

#include <cstdlib>
#include <string>

#include "frontend/partidas.h"
#include "game/ini_access.h"
#include "runtime/runtime.h"

namespace game {

namespace {

std::string campo(const rt::AsyncEvent& ev, const char* nombre) {
  auto it = ev.fields.find(nombre);
  return it == ev.fields.end() ? std::string() : it->second;
}

// "status" 0 marks a failed event; a missing or other status does not.
bool fallido(const rt::AsyncEvent& ev) {
  const std::string s = campo(ev, "status");
  if (s.empty()) return false;
  char* fin = nullptr;
  const double v = std::strtod(s.c_str(), &fin);
  // The whole text must be a number: "0" and "0.0" count as failure, while "abc" also converts to
  // 0 but leaves fin on the 'a' and does not.
  return fin && *fin == '\0' && v == 0;
}

}  // namespace

void control_notificacion_torneos::onCreate() {
  persistent = true;
  recibioNotificacion = false;
  PJsAptosParaTorneo.fill(0);
  enviarNotificacionTorneo();
}

void control_notificacion_torneos::onAsync(const rt::AsyncEvent& ev) {
  if (fallido(ev)) {
    rt().log().line("Error en el manejo de la notificación: " + campo(ev, "error"));
    return;
  }
  if (campo(ev, "type") == "register") return;
  if (campo(ev, "data") != "invitacionTorneo" || recibioNotificacion) return;
  recibioNotificacion = true;
  buscarPJsAptosTorneo();
}

void control_notificacion_torneos::buscarPJsAptosTorneo() {
  // Slots count from 1 and the array from 0, so slot 9 goes to element 8.
  for (int n = 1; n <= kPartidas; ++n) PJsAptosParaTorneo[n - 1] = aptoParaTorneo(n);
}

void enviarNotificacionTorneo() {}

int aptoParaTorneo(int nroPartida) {
  rt::Runtime& r = rt::Runtime::current();
  // A slot that cannot be opened qualifies, and returns before the close because nothing was
  // opened.
  if (!abrirPartida(r, archivoPartida(nroPartida))) return 1;
  // A save without the key reads as level 1, which is below the limit.
  const double nivel = read(r, "obj_pj", "nivel", 1);
  cerrarPartida(r);
  return nivel >= kNivelTorneo ? 1 : 0;
}

void recalcularAptosParaTorneo() {
  // Does nothing while no notification controller exists.
  if (auto* t = rt::Runtime::current().the<control_notificacion_torneos>())
    t->buscarPJsAptosTorneo();
}

}  // namespace game
