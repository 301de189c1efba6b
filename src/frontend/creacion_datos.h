// The fixed tables of character creation: display names, the race bonuses, the races each
// class is best played with, and the heads each race and gender may wear.
#pragma once

#include <array>

#include "data/clases.h"
#include "data/habilidades.h"
#include "data/razas.h"

namespace game {

constexpr int kClases = data::kClases;
constexpr int kRazas = data::kRazas;
constexpr int kSexos = 2;
constexpr int kAtributos = data::kAtributos;
constexpr int kSkills = data::kSkills;
constexpr int kPuntosSkillIniciales = 10;

using data::kNombresClase;
using data::kNombresRaza;
constexpr std::array<const char*, kSexos> kNombresSexo = {"Hombre", "Mujer"};
using data::kNombresAtributo;
using data::kNombresSkill;

// What a race adds to each attribute when its character is made; 0 adds nothing and shows
// nothing beside the dice.
using data::kBonoRaza;
// The bonus of a race to an attribute; 0 outside the tables.
int bonoRaza(int raza, int atributo);
// The text shown beside the dice: "+3", " -1" (a blank before the minus), "" for none.
const char* textoBonoRaza(int raza, int atributo);

// Whether the race is recommended for the class (both outside their ranges: no).
bool razaRecomendada(int clase, int raza);

// The unbroken run of heads (numbers 1 to 65) that a race and gender may wear.
struct RangoCabezas {
  int primera, ultima;
  int cantidad() const { return ultima - primera + 1; }
};
RangoCabezas cabezasDe(int raza, int genero);
constexpr int kMaxCabezas = 24;  // the longest run: a human man's
// Head i is drawn with sprite number 402 + i.
constexpr int kSpriteCabezaBase = 402;

}  // namespace game
