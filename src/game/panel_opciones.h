// The in-game options panel: nine rows, one per graphics option, that a tap switches at once;
// each tap applies the option to the running map and writes the options file. Shown while the
// options button is on; the overlay draws it at its step.
#pragma once

#include "data/kind_numbers.h"
#include "game/gui.h"
#include "runtime/instance.h"

namespace game {

class panel_opciones : public rt::Instance, public DibujadoPorGui {
  RT_KIND(panel_opciones, rt::Instance, kinds::panel_opciones)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}  // the overlay draws it
  void dibujarEnGui() override;

  // The row under a room height, 0 to 8, or 9 below the last row.
  int filaBajo(double y) const;
};

// The rows' names, top to bottom.
inline constexpr const char* kNombresOpciones[9] = {"Techos",       "Árboles",       "Vibración",
                                                    "Agua animada", "Partículas",    "Nubes",
                                                    "Peces",        "Menos detalle", "Insignia"};

}  // namespace game
