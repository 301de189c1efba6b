// The names of the five attributes and the eighteen skills, in their numbering.
#pragma once

#include <array>

namespace data {

// The count sizes kNombresSkill: a longer list would not compile, while a shorter one would leave
// null pointers at its end. The usability test in items.cpp takes arrays of a literal 18 skills,
// so a change here has to be carried there too.
constexpr int kSkills = 18;
// The skills by number, as kNombresSkill lists them.
constexpr int kSkillMagia = 0, kSkillTacticas = 1, kSkillArmas = 2, kSkillMeditar = 3,
              kSkillApunalar = 4, kSkillTalar = 5, kSkillEscudos = 6, kSkillPesca = 7,
              kSkillMineria = 8, kSkillCarpinteria = 9, kSkillHerreria = 10, kSkillDomar = 11,
              kSkillArqueria = 12, kSkillSinArmas = 13, kSkillNavegacion = 14, kSkillSastreria = 15,
              kSkillComercio = 16, kSkillResistenciaMagica = 17;
// The highest value a skill reaches.
constexpr int kSkillMaximo = 100;

// Indexed by attribute number from 0 to 4, so Inteligencia is 2. The order is the numbering:
// inserting or moving a name changes what the later numbers mean.
inline constexpr std::array<const char*, 5> kNombresAtributo = {
    "Fuerza", "Agilidad", "Inteligencia", "Carisma", "Constitución"};

// Position is the only link to the constants above: kSkillApunalar is 4 and picks the fifth entry,
// and kSkillResistenciaMagica, 17, picks the last. Swapping two names still compiles and shows the
// wrong label.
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
