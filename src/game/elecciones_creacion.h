// What the creation screens chose for a new character. The player takes it as it is made; a
// game made without the screens (a load, a script's new game) finds none and keeps the defaults.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

struct EleccionesCreacion {
  std::string nombre = "Talvenor";
  double genero = 0, nroRaza = 0, clase = 5;
  std::optional<std::array<double, 5>> dados;    // the rolled attributes, before the race's bonus
  std::optional<std::array<double, 18>> skills;  // the points spent on each skill
};

}  // namespace game
