// The creation screen's three selectors: class, race and gender. The left arrow of each holds
// the choice; its right arrow only steps it.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "frontend/creacion_comun.h"
#include "frontend/creacion_datos.h"
#include "runtime/instance.h"

namespace game {

class flecha_clase_izq : public control_creacion {
  RT_KIND(flecha_clase_izq, rt::Instance, kinds::flecha_clase_izq)
 public:
  std::array<std::string, kClases> clase;
  int seleccionado = 0;
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
  void fields(rt::Fields& f) override { f("clase", clase)("seleccionado", seleccionado); }
};

class flecha_clase_der : public control_creacion {
  RT_KIND(flecha_clase_der, rt::Instance, kinds::flecha_clase_der)
 public:
  void onCreate() override;
  void alPresionar() override;
};

class flecha_raza_izq : public control_creacion {
  RT_KIND(flecha_raza_izq, rt::Instance, kinds::flecha_raza_izq)
 public:
  std::array<std::string, kRazas> raza;
  int seleccionado = 0;
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
  void fields(rt::Fields& f) override { f("raza", raza)("seleccionado", seleccionado); }
};

class flecha_raza_der : public control_creacion {
  RT_KIND(flecha_raza_der, rt::Instance, kinds::flecha_raza_der)
 public:
  void onCreate() override;
  void alPresionar() override;
};

class flecha_sexo_izq : public control_creacion {
  RT_KIND(flecha_sexo_izq, rt::Instance, kinds::flecha_sexo_izq)
 public:
  std::array<std::string, kSexos> sexo;
  int seleccionado = 0;
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
  void fields(rt::Fields& f) override { f("sexo", sexo)("seleccionado", seleccionado); }
};

class flecha_sexo_der : public control_creacion {
  RT_KIND(flecha_sexo_der, rt::Instance, kinds::flecha_sexo_der)
 public:
  void onCreate() override;
  void alPresionar() override;
};

// 1 when the race (0..4) is recommended for the class now chosen, else 0.
int razaRecomendadaParaClase(int nroRaza);

// The choices as they stand (the defaults when the selectors do not exist).
int claseElegida();
int razaElegida();
int sexoElegido();

}  // namespace game
