/*
 * Draws a fixed list of credit lines from top to bottom over a full background, and leaves for the
 * main menu when touch 0 is pressed.
 */
#include "frontend/credits.h"

#include "data/room_table.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// An empty texto is a spacer; titulo picks the larger font, the gold colour and the wider spacing.
struct Linea {
  const char* texto;
  bool titulo;
};
constexpr Linea kCreditos[] = {
    {"Reinos", true},
    {"Un juego de rol para un jugador, hecho por el equipo de Vantrel", false},
    {"", false},
    {"Diseño y programación", true},
    {"El equipo de Vantrel", false},
    {"Arte y sonido", true},
    {"Pintados y sintetizados por el propio juego, píxel a píxel y nota a nota", false},
    {"Tipografía", true},
    {"DejaVu Sans", false},
    {"", false},
    {"Gracias por jugar", true},
    {"Tocá la pantalla para volver al menú", false},
};
}  // namespace

void control_creditos::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_fondo_creditos");
  x = y = 0;
  depth = 100;
}

void control_creditos::onStep() {
  if (rt().input().touch(0).pressed) rt().goToRoom(data::kRmMenuPrincipal);
}

void control_creditos::onDraw() {
  drawSelf();
  rt::Canvas& c = rt().canvas();
  c.setHAlign(rt::HAlign::Center);
  double yy = 44;
  for (const Linea& l : kCreditos) {
    if (!*l.texto) {
      yy += 10;
      continue;
    }
    // The first heading stays at 44. The next text is at 66, the position moves to 84, the spacer
    // makes it 94, and this line puts the second heading at 102.
    if (l.titulo && yy > 44) yy += 8;  // air above each heading
    c.setFont(l.titulo ? rt::Font::Bold11 : rt::Font::Bold8);
    c.setColor(l.titulo ? rt::Color{250, 222, 140} : rt::Color{236, 230, 214});
    c.text(300, yy, l.texto);
    yy += l.titulo ? 22 : 18;
  }
}

}  // namespace game
