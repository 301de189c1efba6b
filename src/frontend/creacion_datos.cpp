#include "frontend/creacion_datos.h"

namespace game {

namespace {
bool enRango(int v, int n) { return v >= 0 && v < n; }

// By class, one flag per race (Humano, Elfo, Elfo Oscuro, Enano, Gnomo).
constexpr bool kRecomendadas[kClases][kRazas] = {
    {0, 1, 0, 0, 0},  // Arquero
    {0, 1, 1, 0, 0},  // Asesino
    {0, 1, 1, 0, 0},  // Bardo
    {1, 1, 0, 0, 0},  // Cazador
    {1, 0, 1, 0, 0},  // Clérigo
    {0, 1, 0, 0, 1},  // Druida
    {0, 0, 0, 1, 0},  // Guerrero
    {1, 1, 1, 0, 1},  // Mago
    {1, 1, 1, 0, 0},  // Paladín
};

// By race: the man's run, then the woman's. Dwarf and gnome women share theirs.
constexpr RangoCabezas kCabezas[kRazas][kSexos] = {
    {{1, 24}, {25, 29}},   // Humano
    {{30, 36}, {37, 41}},  // Elfo
    {{42, 45}, {46, 50}},  // Elfo Oscuro
    {{62, 65}, {54, 61}},  // Enano
    {{51, 53}, {54, 61}},  // Gnomo
};
}  // namespace

int bonoRaza(int raza, int atributo) {
  if (!enRango(raza, kRazas) || !enRango(atributo, kAtributos)) return 0;
  return kBonoRaza[raza][atributo];
}

const char* textoBonoRaza(int raza, int atributo) {
  static constexpr const char* kPositivos[] = {"", "+1", "+2", "+3", "+4"};
  static constexpr const char* kNegativos[] = {"", " -1", " -2", " -3", " -4", " -5", " -6"};
  int b = bonoRaza(raza, atributo);
  if (b > 0 && b < int(std::size(kPositivos))) return kPositivos[b];
  if (b < 0 && -b < int(std::size(kNegativos))) return kNegativos[-b];
  return "";
}

bool razaRecomendada(int clase, int raza) {
  return enRango(clase, kClases) && enRango(raza, kRazas) && kRecomendadas[clase][raza];
}

RangoCabezas cabezasDe(int raza, int genero) {
  if (!enRango(raza, kRazas)) return {1, 1};
  return kCabezas[raza][genero == 1 ? 1 : 0];
}

}  // namespace game
