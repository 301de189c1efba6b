// The head picker of the creation screen, its two arrows, and the random head by race and
// gender that the player character and the simulated players draw.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "frontend/creacion_comun.h"
#include "frontend/creacion_datos.h"

namespace game {

class cabezaPJ : public control_creacion {
  RT_KIND(cabezaPJ, rt::Instance, kinds::cabezaPJ)
 public:
  int maxCabezas = kMaxCabezas;
  std::array<int, kMaxCabezas> cabezas{};  // head sprite numbers; -1 past the offered ones
  int limiteCabezas = 0;
  int seleccionado = 0;

  void onCreate() override;
  void dibujarTextos() override;
  // Offers the heads of the race and gender now chosen, from the first.
  void refrescarCabezas();
  // The head sprite now shown.
  int cabezaElegida() const;
  void fields(rt::Fields& f) override {
    f("maxCabezas", maxCabezas)("cabezas", cabezas)("limiteCabezas", limiteCabezas)("seleccionado",
                                                                                    seleccionado);
  }

 private:
  void ofrecer(int raza, int genero);
};

class flecha_cabeza_arriba : public control_creacion {
  RT_KIND(flecha_cabeza_arriba, rt::Instance, kinds::flecha_cabeza_arriba)
 public:
  void onCreate() override;
  void alPresionar() override;
};

class flecha_cabeza_abajo : public control_creacion {
  RT_KIND(flecha_cabeza_abajo, rt::Instance, kinds::flecha_cabeza_abajo)
 public:
  void onCreate() override;
  void alPresionar() override;
};

// Runs the picker's refresh, when the picker exists.
void refrescarCabezas();

// The sprite number (402 + head) of a random head for the race and gender (0 man, 1 woman).
// A human man who is the player character named "Talvenor" always gets head 1.
int elegirCabezaRandom(int nroRaza, int genero);

}  // namespace game
