/*
 * Runs the title screen: a black cover fades away over the picture and the buttons, and a press on
 * a button changes room or ends the program. The menu buttons share their drawing and press
 * handling through boton_menu and differ in label and accion(), while the donate and back buttons
 * answer the touch themselves.
 */
#include "frontend/main_menu.h"

#include "data/room_table.h"
#include "frontend/backups.h"
#include "game/mensajes.h"
#include "runtime/runtime.h"

namespace game {

void control_menu_principal::onCreate() {
  alpha = 1;
  pasos_ = 25;
  depth = -1000;  // the black overlay lies over the whole menu
  // Read once here, so a storage problem that arises later shows only when the menu is created
  // again.
  sinCarpeta_ = !rt().storage().problem().empty();
}

void control_menu_principal::onStep() {
  if (pasos_ > 0) --pasos_;
  // Derived from a whole count rather than by repeated subtraction, so it ends at exactly 0: the
  // first step gives 24 * 0.04 = 0.96 and the 25th gives 0, which stops the cover being drawn.
  alpha = pasos_ * 0.04;
}

void control_menu_principal::onDraw() {
  rt::Canvas& c = rt().canvas();
  c.sprite(rt().sprites().number("spr_titulo"), 0, 300, 52);
  if (sinCarpeta_) {
    c.setFont(rt::Font::Bold8);
    c.setHAlign(rt::HAlign::Center);
    c.setVAlign(rt::VAlign::Top);
    textoConSombra(c, 300, 4, kTextoCarpetaInutil, rt::Color{255, 64, 64});
  }
  if (alpha <= 0) return;
  c.setColor(rt::kBlack);
  c.setAlpha(alpha);
  c.rect(0, 0, rt().roomWidth(), rt().roomHeight());
}

void boton_menu::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_boton_menu");
}

void boton_menu::onDraw() {
  drawSelf();
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold11);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  // A dark copy one pixel down and right goes first, as a shadow under the light label.
  c.setColor(rt::Color{40, 26, 16});
  c.text(x + 1, y + 1, etiqueta());
  c.setColor(rt::Color{244, 232, 200});
  c.text(x, y, etiqueta());
}

void menu_crearPJ::accion() { rt().goToRoom(data::kRmCrearPJ); }

void menu_seleccionarPJ::accion() {
  hacerBackUpPartidas();
  rt().goToRoom(data::kRmSeleccionarPJ);
}

void menu_opciones::accion() { rt().goToRoom(data::kRmOpciones); }
void menu_creditos::accion() { rt().goToRoom(data::kRmCreditos); }
void menu_salir::accion() { rt().endProgram(); }

void menu_donar::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_boton_donar");
}

void menu_donar::onTouchPressed() { rt().platform().openUrl(kDireccionDonacion); }

void volverAMenu::onCreate() {
  image_speed = 0;
  sprite_index = rt().sprites().number("spr_volver");
}

void volverAMenu::onTouchPressed() { rt().goToRoom(data::kRmMenuPrincipal); }

}  // namespace game
