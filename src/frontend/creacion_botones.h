// The creation screen's name field, its create button, and the controller that sets up the
// creation state on entry from anywhere but the name screen.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "frontend/creacion_comun.h"

namespace game {

// Holds the accepted name; a press opens the name screen.
class nombrePJ : public control_creacion {
  RT_KIND(nombrePJ, rt::Instance, kinds::nombrePJ)
 public:
  std::string nombre;
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
  void fields(rt::Fields& f) override { f("nombre", nombre); }
};

// Starts a new game in the start town once a name is set and every skill point is spent.
class crearPJ : public control_creacion {
  RT_KIND(crearPJ, rt::Instance, kinds::crearPJ)
 public:
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
};

// Whether a press on the create button would create the character now.
bool puedeCrearPJ();

// Placed in the creation screen; makes the creation controls with their defaults unless they
// live on from a visit to the name screen.
class control_crearPJ : public rt::Instance {
  RT_KIND(control_crearPJ, rt::Instance, kinds::control_crearPJ)
 public:
  void onCreate() override;
};

// Makes every creation control with its defaults, in their places on the screen.
void crearControlesCreacion(rt::Runtime& rt);

}  // namespace game
