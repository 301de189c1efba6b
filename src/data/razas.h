// The five races: display names, the bonus each adds to the five attributes, and the three
// Intelligence values its dice can give (16 to 18 plus the bonus), which the starting mana reads.
#pragma once

#include <array>

namespace data {

constexpr int kRazas = 5;
constexpr int kAtributos = 5;  // Fuerza, Agilidad, Inteligencia, Carisma, Constitución

inline constexpr std::array<const char*, kRazas> kNombresRaza = {"Humano", "Elfo", "Elfo Oscuro",
                                                                 "Enano", "Gnomo"};

inline constexpr int kBonoRaza[kRazas][kAtributos] = {
    {1, 1, 0, 0, 2},     // Humano
    {0, 4, 1, 2, 0},     // Elfo
    {2, 2, 2, -3, 0},    // Elfo Oscuro
    {3, -1, -6, -2, 3},  // Enano
    {-4, 3, 3, 1, 0},    // Gnomo
};

// The lowest, middle and highest Intelligence a race's dice can give.
inline constexpr int kInteligenciaRaza[kRazas][3] = {
    {16, 17, 18}, {17, 18, 19}, {18, 19, 20}, {10, 11, 12}, {19, 20, 21}};

inline constexpr int kAtrFuerza = 0, kAtrAgilidad = 1, kAtrInteligencia = 2, kAtrCarisma = 3,
                     kAtrConstitucion = 4;

}  // namespace data
