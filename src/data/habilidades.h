// The names of the five attributes and the eighteen skills, in their numbering.
#pragma once

#include <array>

namespace data {

constexpr int kSkills = 18;
// The highest value a skill reaches.
constexpr int kSkillMaximo = 100;

inline constexpr std::array<const char*, 5> kNombresAtributo = {
    "Fuerza", "Agilidad", "Inteligencia", "Carisma", "Constitución"};

inline constexpr std::array<const char*, kSkills> kNombresSkill = {"Magia",
                                                                   "Tácticas de Combate",
                                                                   "Combate con Armas",
                                                                   "Meditar",
                                                                   "Apuñalar",
                                                                   "Talar",
                                                                   "Defensa con Escudos",
                                                                   "Pesca",
                                                                   "Minería",
                                                                   "Carpintería",
                                                                   "Herrería",
                                                                   "Domar Animales",
                                                                   "Arquería",
                                                                   "Combate sin Armas",
                                                                   "Navegación",
                                                                   "Sastrería",
                                                                   "Comercio",
                                                                   "Resistencia Mágica"};

}  // namespace data
