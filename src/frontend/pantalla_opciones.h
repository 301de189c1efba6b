// The options screen: the difficulty and whether simulated players come and go by the real hour,
// set at once by four buttons, shown by ticks, and written to the options file by the back
// button.
#pragma once

#include "data/kind_numbers.h"
#include "frontend/main_menu.h"
#include "runtime/instance.h"

namespace rt {
class KindRegistry;
struct RoomDef;
}  // namespace rt

namespace game {

// Where the ticks stand: the choice's point in each row (the tick is drawn at twice its size).
inline constexpr double kTickMediaX = 234, kTickAltaX = 474, kFilaDificultadY = 186;
inline constexpr double kTickSiX = 234, kTickNoX = 493, kFilaHorariosY = 309;

// Draws the screen's plate, its texts and the two ticks.
class control_pantalla_opciones : public rt::Instance {
  RT_KIND(control_pantalla_opciones, rt::Instance, kinds::control_pantalla_opciones)
 public:
  void onCreate() override;
  void onDraw() override;
};

// A choice of the screen: a small plate with its label; a press sets its value.
class boton_opcion : public boton_menu {
  RT_KIND(boton_opcion, boton_menu, kinds::boton_opcion)
 public:
  void onCreate() override;
};

#define REINOS_BOTON_OPCION(Name, Label)                    \
  class Name : public boton_opcion {                        \
    RT_KIND(Name, boton_opcion, kinds::Name)                \
   public:                                                  \
    const char* etiqueta() const override { return Label; } \
    void accion() override;                                 \
  };
REINOS_BOTON_OPCION(opciones_dif_media, "Media")
REINOS_BOTON_OPCION(opciones_dif_alta, "Alta")
REINOS_BOTON_OPCION(opciones_sim_horarios, "Sí")
REINOS_BOTON_OPCION(opciones_no_sim_horarios, "No")
#undef REINOS_BOTON_OPCION

// Writes both values to "opciones.ini", keeping its other keys, and goes back to the main menu.
class opciones_volver : public volverAMenu {
  RT_KIND(opciones_volver, volverAMenu, kinds::opciones_volver)
 public:
  void onTouchPressed() override;
};

void registerPantallaOpciones(rt::KindRegistry& k);
// What the options screen places.
void layPantallaOpciones(rt::RoomDef& def);

}  // namespace game
