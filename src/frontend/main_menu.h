// The main menu: its fade-in, its six buttons, and the back button of the other screens.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// What the main menu says when the storage folder cannot keep the game's files.
inline constexpr const char* kTextoCarpetaInutil = "No se puede guardar en la carpeta de datos";

// Where the donate button leads: the one place this setting lives.
constexpr const char* kDireccionDonacion = "https://reinos-juego.example/donar";

class control_menu_principal : public rt::Instance {
  RT_KIND(control_menu_principal, rt::Instance, kinds::control_menu_principal)
 public:
  double alpha = 1;
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("alpha", alpha); }

 private:
  int pasos_ = 25;           // of 0.04 left
  bool sinCarpeta_ = false;  // the storage folder takes no file: said at the top
};

// A menu button: its plate, its Spanish label, and an action on a press on it.
class boton_menu : public rt::Instance {
  RT_KIND(boton_menu, rt::Instance, kinds::boton_menu)
 public:
  void onCreate() override;
  void onDraw() override;
  void onTouchPressed() override { accion(); }
  virtual const char* etiqueta() const { return ""; }
  virtual void accion() {}
};

#define REINOS_MENU_BUTTON(Name, Label)                     \
  class Name : public boton_menu {                          \
    RT_KIND(Name, boton_menu, kinds::Name)                  \
   public:                                                  \
    const char* etiqueta() const override { return Label; } \
    void accion() override;                                 \
  };
REINOS_MENU_BUTTON(menu_crearPJ, "Crear personaje")
REINOS_MENU_BUTTON(menu_seleccionarPJ, "Elegir personaje")
REINOS_MENU_BUTTON(menu_opciones, "Opciones")
REINOS_MENU_BUTTON(menu_creditos, "Créditos")
REINOS_MENU_BUTTON(menu_salir, "Salir")
#undef REINOS_MENU_BUTTON

class menu_donar : public rt::Instance {
  RT_KIND(menu_donar, rt::Instance, kinds::menu_donar)
 public:
  void onCreate() override;
  void onTouchPressed() override;
};

class volverAMenu : public rt::Instance {
  RT_KIND(volverAMenu, rt::Instance, kinds::volverAMenu)
 public:
  void onCreate() override;
  void onTouchPressed() override;
};

}  // namespace game
