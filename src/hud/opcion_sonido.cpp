#include "hud/opcion_sonido.h"

#include "data/room_table.h"
#include "frontend/ini_access.h"
#include "runtime/runtime.h"
#include "world/sonido_mar.h"

namespace game {

namespace {
constexpr const char* kArchivo = "opciones.ini";
// Where the switches stand on the main menu (its bottom-left corner).
constexpr double kSonidoX = 36, kMusicaX = 84, kSwitchY = 324;

double leerOpcion(const char* clave) {
  abrirIni(kArchivo);
  double v = read("opciones", clave, 1);
  cerrarIni();
  return v > 0.5 ? 1 : 0;
}

void guardarOpcion(const char* clave, double v) {
  abrirIni(kArchivo);
  write("opciones", clave, v);
  cerrarIni();
}

// Frame 0 shows the switch on, frame 1 off; shown on the main menu only.
void mostrar(rt::Instance& i, bool on) {
  i.image_index = on ? 0 : 1;
  i.visible = i.rt().room() == data::kRmMenuPrincipal;
}
}  // namespace

bool sonidoActivado() {
  auto* s = rt::Runtime::current().the<opcion_sonido>();
  return !s || s->sonidoActivado > 0.5;
}

bool musicaActivada() {
  auto* m = rt::Runtime::current().the<opcion_musica>();
  return !m || m->musicaActivada > 0.5;
}

void opcion_sonido::onCreate() {
  persistent = true;
  x = kSonidoX;
  y = kSwitchY;
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_opcion_sonido");
  sonidoActivado = leerOpcion("sonidoActivado");
  mostrar(*this, sonidoActivado > 0.5);
}

void opcion_sonido::onRoomStart() { mostrar(*this, sonidoActivado > 0.5); }

void opcion_sonido::onTouchPressed() {
  if (rt().room() != data::kRmMenuPrincipal) return;
  sonidoActivado = sonidoActivado > 0.5 ? 0 : 1;
  if (sonidoActivado > 0.5) {
    if (auto* mar = rt().the<sonido_mar>()) mar->nuevoBucle();
  }
  mostrar(*this, sonidoActivado > 0.5);
  guardarOpcion("sonidoActivado", sonidoActivado);
}

void opcion_musica::onCreate() {
  persistent = true;
  x = kMusicaX;
  y = kSwitchY;
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_opcion_musica");
  musicaActivada = leerOpcion("musicaActivada");
  mostrar(*this, musicaActivada > 0.5);
}

void opcion_musica::onRoomStart() { mostrar(*this, musicaActivada > 0.5); }

void opcion_musica::onTouchPressed() {
  if (rt().room() != data::kRmMenuPrincipal) return;
  musicaActivada = musicaActivada > 0.5 ? 0 : 1;
  if (musicaActivada > 0.5)
    rt().audio().resumeAll();
  else
    rt().audio().pauseAll();
  mostrar(*this, musicaActivada > 0.5);
  guardarOpcion("musicaActivada", musicaActivada);
}

}  // namespace game
