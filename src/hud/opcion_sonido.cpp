/*
 * Two main-menu switches share one base, which loads a saved value, shows it as a sprite frame
 * and, on a touch, flips it, applies it and saves it. The base works through valor(), clave() and
 * alCambiar(), so the shared code never needs to know which switch it serves.
 */
#include "game/opcion_sonido.h"

#include "data/room_table.h"
#include "game/ini_access.h"
#include "game/controllers.h"
#include "runtime/runtime.h"
#include "game/sonido_mar.h"

namespace game {

namespace {
constexpr const char* kArchivo = "opciones.ini";
// Where the switches stand on the main menu (its bottom-left corner).
constexpr double kSonidoX = 30, kMusicaX = 76, kSwitchY = 330;
}  // namespace

bool sonidoActivado() {
  auto* s = rt::Runtime::current().the<opcion_sonido>();
  return !s || s->sonidoActivado;
}

bool musicaActivada() {
  auto* m = rt::Runtime::current().the<opcion_musica>();
  return !m || m->musicaActivada;
}

void interruptor_menu::iniciar(double px, double py, const char* sprite) {
  persistent = true;
  x = px;
  y = py;
  image_speed = 0;
  sprite_index = rt().sprites().number(sprite);
  abrirIni(rt(), kArchivo);
  // A missing key reads as 1, so a switch starts on; above 0.5 counts as on.
  valor() = read(rt(), "opciones", clave(), 1) > 0.5;
  cerrarIni(rt());
  mostrar();
}

void interruptor_menu::mostrar() {
  image_index = valor() ? 0 : 1;
  // The switch is persistent and outlives the menu room, so it has to hide itself elsewhere.
  visible = rt().room() == data::kRmMenuPrincipal;
}

void interruptor_menu::onTouchPressed() {
  if (rt().room() != data::kRmMenuPrincipal) return;
  valor() = !valor();
  alCambiar(valor());
  mostrar();
  abrirIni(rt(), kArchivo);
  write(rt(), "opciones", clave(), valor());
  cerrarIni(rt());
}

void opcion_sonido::onCreate() { iniciar(kSonidoX, kSwitchY, "spr_opcion_sonido"); }

void opcion_sonido::alCambiar(bool encendido) {
  if (!encendido) return;  // sounds already playing go on
  if (auto* mar = rt().the<sonido_mar>()) mar->nuevoBucle();
  // The rain's sound handle is kept as a plain number, hence the cast.
  if (auto* o = rt().the<opciones>())
    rt().audio().setGain(static_cast<rt::SoundHandle>(o->sonidoLluvia), 0, 0);
}

void opcion_musica::onCreate() { iniciar(kMusicaX, kSwitchY, "spr_opcion_musica"); }

void opcion_musica::alCambiar(bool encendido) {
  if (encendido)
    rt().audio().resumeAll();
  else
    rt().audio().pauseAll();
}

}  // namespace game
