/*
 * Edits two booleans that live in the control_opciones instance; nothing here keeps a copy. The
 * buttons change a flag and the draw code reads it again on every pass, so a tick follows a press
 * without either knowing of the other. Changes reach the disk only through opciones_volver.
 * Without a control_opciones instance the texts still show, presses change nothing and going back
 * writes no file.
 */
#include "frontend/pantalla_opciones.h"

#include "art/hud_opciones.h"
#include "data/room_table.h"
#include "game/control_opciones.h"
#include "game/ini_access.h"
#include "game/mensajes.h"
#include "runtime/kinds.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// The buttons stand just left of their choice's tick, centred on its row.
constexpr double kAnchoBoton = 120, kHuecoTick = 4, kLadoTick = 20;
// For a tick at 234 this gives 234 - 4 - 60 = 170, so the 120 wide button spans 110 to 230 and
// leaves the gap of 4.
constexpr double centroBoton(double tickX) { return tickX - kHuecoTick - kAnchoBoton / 2; }
// The row value is the tick's top edge: 186 gives a centre of 196.
constexpr double centroFila(double filaY) { return filaY + kLadoTick / 2; }

const rt::Color kTitulo{250, 222, 140}, kTexto{236, 230, 214};

// May be null, so each caller tests it.
control_opciones* valores() { return rt::Runtime::current().the<control_opciones>(); }

}  // namespace

void control_pantalla_opciones::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_fondo_creditos");
}

void control_pantalla_opciones::onDraw() {
  // The plate goes first, or it would cover the texts and ticks.
  drawSelf();
  rt::Canvas& c = rt().canvas();
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  c.setFont(rt::Font::Bold11);
  c.setColor(kTitulo);
  c.text(300, 44, "Opciones");
  c.text(300, 132, "Dificultad");
  c.text(300, 255, "Jugadores según la hora real");
  c.setFont(rt::Font::Bold8);
  c.setColor(kTexto);
  c.text(300, 150, "Qué tan hábiles son los jugadores que encontrás");
  c.text(300, 273, "Más o menos jugadores según la hora del día");
  const control_opciones* o = valores();
  if (!o) return;
  const int tick = art::kSprTick;
  // Any difficulty but medium shows as high.
  c.sprite(tick, 0, o->dificultad ? kTickAltaX : kTickMediaX, kFilaDificultadY, 2, 2);
  c.sprite(tick, 0, o->simularHorarios ? kTickSiX : kTickNoX, kFilaHorariosY, 2, 2);
}

void boton_opcion::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_boton_opcion");
}

void opciones_dif_media::accion() {
  if (auto* o = valores()) o->dificultad = false;
}
void opciones_dif_alta::accion() {
  if (auto* o = valores()) o->dificultad = true;
}
void opciones_sim_horarios::accion() {
  if (auto* o = valores()) o->simularHorarios = true;
}
void opciones_no_sim_horarios::accion() {
  if (auto* o = valores()) o->simularHorarios = false;
}

// The writes must stand between abrirIni and cerrarIni, and the whole save comes before the base
// class's press, which leaves the screen.
void opciones_volver::onTouchPressed() {
  if (const control_opciones* o = valores()) {
    abrirIni(rt(), "opciones.ini");
    write(rt(), "opciones", "dificultad", o->dificultad ? 1 : 0);
    write(rt(), "opciones", "simularHorarios", o->simularHorarios ? 1 : 0);
    cerrarIni(rt());
  }
  volverAMenu::onTouchPressed();
}

void registerPantallaOpciones(rt::KindRegistry& k) {
  k.add<control_pantalla_opciones>();
  k.add<boton_opcion>();
  k.add<opciones_dif_media>();
  k.add<opciones_dif_alta>();
  k.add<opciones_sim_horarios>();
  k.add<opciones_no_sim_horarios>();
  k.add<opciones_volver>();
}

void layPantallaOpciones(rt::RoomDef& def) {
  // Assigning replaces any earlier list. boton_opcion is registered as a base kind but not placed.
  def.instances = {
      rt::placeAt(kinds::control_pantalla_opciones, 0, 0),
      rt::placeAt(kinds::opciones_dif_media, centroBoton(kTickMediaX),
                  centroFila(kFilaDificultadY)),
      rt::placeAt(kinds::opciones_dif_alta, centroBoton(kTickAltaX), centroFila(kFilaDificultadY)),
      rt::placeAt(kinds::opciones_sim_horarios, centroBoton(kTickSiX), centroFila(kFilaHorariosY)),
      rt::placeAt(kinds::opciones_no_sim_horarios, centroBoton(kTickNoX),
                  centroFila(kFilaHorariosY)),
      rt::placeAt(kinds::opciones_volver, 40, 28)};
}

}  // namespace game
