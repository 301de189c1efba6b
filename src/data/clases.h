// The nine classes: display names, their six combat modifiers and the base of their mana.
#pragma once

#include <array>

namespace data {

constexpr int kClases = 9;

inline constexpr std::array<const char*, kClases> kNombresClase = {
    "Arquero", "Asesino", "Bardo", "Cazador", "Clérigo", "Druida", "Guerrero", "Mago", "Paladín"};

struct ModificadoresClase {
  double evasion, evasionEscu, probCuerpoACuerpo, danoCuerpoACuerpo, probArco, danoArco;
};

inline constexpr ModificadoresClase kModificadoresClase[kClases] = {
    {1.05, 1, 0.75, 0.8, 1.1, 1.05},      // Arquero
    {1.1, 0.85, 0.95, 0.85, 0.75, 0.75},  // Asesino
    {1.05, 0.85, 0.8, 0.9, 0.75, 0.8},    // Bardo
    {0.95, 1, 0.75, 0.8, 0.95, 0.95},     // Cazador
    {0.85, 0.75, 0.85, 0.95, 0.7, 0.8},   // Clérigo
    {0.85, 0.7, 0.7, 0.7, 1, 1},          // Druida
    {0.95, 0.8, 1.05, 1.05, 0.9, 0.85},   // Guerrero
    {0.8, 1, 0.6, 0.6, 1, 1},             // Mago
    {0.85, 0.8, 0.95, 0.95, 0.85, 0.8},   // Paladín
};

// Mana before the race and Intelligence take any off; -1 for the classes without mana.
inline constexpr int kManaBaseClase[kClases] = {-1, 50, 50, 50, 50, 100, -1, 100, 0};

}  // namespace data
