#include "game/botones_hud.h"

#include "art/hud_botones.h"
#include "game/hooks.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/toques.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

// --- shared -----------------------------------------------------------------------------------

void BotonDeVista::onCreate() {
  image_speed = 0;
  image_index = 0;
}

void BotonDeVista::anclar() {
  const rt::View& v = rt().view(0);
  double dx = 0, dy = 0;
  anclaEnVista(v.w, v.h, dx, dy);
  x = v.x + dx;
  y = v.y + dy;
}

void BotonDeVista::onStep() {
  anclar();
  if (atiendeToques()) nuevoToque(*this, [this] { accion(); });
}

// --- safety -----------------------------------------------------------------------------------

void seguro::onCreate() {
  BotonDeVista::onCreate();
  sprite_index = art::kSprSeguro;
  image_index = 1;
}

// The frame follows the state however it was set: a load writes `activo` after creation.
void seguro::onStep() {
  image_index = activo ? 1 : 0;
  BotonDeVista::onStep();
}

void seguro::anclaEnVista(double w, double h, double& dx, double& dy) const {
  dx = w;
  dy = h;
}

void seguro::accion() {
  activo = !activo;
  image_index = activo;
  mostrarInfo(rt(), activo ? kTextoSeguroActivado : kTextoSeguroDesactivado);
}

// --- control ----------------------------------------------------------------------------------

// It stands at the room's corner with no picture: nothing of it shows on the map.
void control::onCreate() {
  sprite_index = -1;
  image_speed = 0;
}

// --- help -------------------------------------------------------------------------------------

void ayuda::onCreate() {
  BotonDeVista::onCreate();
  sprite_index = art::kSprAyuda;
}

void ayuda::anclaEnVista(double w, double, double& dx, double& dy) const {
  dx = w - kMargenBotones;
  dy = kMargenBotones;
}

void ayuda::onAlarm(int t) {
  if (t != 0 || !titilando) return;
  image_index = image_index < 0.5 ? 1 : 0;
  alarm[0] = kPeriodoTitileo;
}

void ayuda::accion() {
  // The first touch ends the blinking for good, whichever way it turns the manual.
  titilando = false;
  alarm[0] = -1;
  image_index = 0;
  if (mostrado) {
    mostrado = false;
    return;
  }
  mostrado = true;
  if (auto* c = rt().the<configuracion>()) c->mostrado = false;
  hooks().abrirManual(rt());
}

// --- options ----------------------------------------------------------------------------------

void configuracion::onCreate() {
  BotonDeVista::onCreate();
  sprite_index = art::kSprOpciones;
}

void configuracion::anclaEnVista(double w, double, double& dx, double& dy) const {
  dx = w - kMargenBotones;
  dy = kBajadaOpciones;
}

void configuracion::accion() {
  mostrado = !mostrado;  // the options panel shows while this is on
  if (mostrado)
    if (auto* a = rt().the<ayuda>()) a->mostrado = false;
}

// --- pause ------------------------------------------------------------------------------------

void boton_pausa::onCreate() {
  BotonDeVista::onCreate();
  sprite_index = art::kSprPausa;
}

void boton_pausa::anclaEnVista(double w, double, double& dx, double& dy) const {
  dx = w / 2;
  dy = 0;
}

// A step under way, or an arrow held, would be frozen half done.
bool boton_pausa::atiendeToques() const {
  auto* p = rt().the<pj>();
  return p && p->puedeMoverse && !algunaFlechaApretada();
}

void boton_pausa::accion() { rt().createKind(kinds::pausa, 0, 0); }

}  // namespace game
