// What a level-up adds: health by class, the extra-health threshold by Constitución, and mana
// by race and class less the penalty of a low Inteligencia.
#pragma once

#include "data/clases.h"
#include "data/razas.h"

namespace data {

// Arquero, Asesino, Bardo, Cazador, Clérigo, Druida, Guerrero, Mago, Paladín.
inline constexpr int kSaludPorNivel[kClases] = {10, 8, 8, 9, 8, 8, 10, 7, 9};

// The threshold below which a draw on 0 to 10 adds a point of health (and above which a second
// draw takes one), for Constitución 16 to 21.
inline constexpr int kConstitucionMin = 16, kConstitucionMax = 21;
inline constexpr double kChancesVida[kConstitucionMax - kConstitucionMin + 1] = {4,   4.5, 5,
                                                                                 5.5, 6,   6.5};

// Mana per level by race (rows) and class group: Asesino, Cazador and Paladín; Bardo and
// Clérigo; Druida; Mago. Arquero and Guerrero have no mana.
inline constexpr int kManaPorNivel[kRazas][4] = {
    {17, 36, 40, 54}, {20, 40, 44, 60}, {20, 40, 44, 60}, {12, 24, 27, 36}, {21, 42, 46, 63}};
// The column of kManaPorNivel for each class; -1 for the classes without mana.
inline constexpr int kGrupoManaClase[kClases] = {-1, 0, 1, 0, 1, 2, -1, 3, 0};

// Taken off the mana gain for the race's lowest and second lowest Inteligencia (see
// kInteligenciaRaza); its highest gives 0.
inline constexpr int kPenalidadInteligencia[3] = {4, 2, 0};

}  // namespace data
