// The level tables: the experience that completes each level (times the player's factor) and
// the highest value a skill may reach through use at each level.
#pragma once

namespace data {

constexpr int kNivelMax = 47;

inline constexpr double kExpBase[kNivelMax + 1] = {
    0,     15,    25,    35,    45,    60,    75,    95,     115,    135,    155,    175,
    210,   250,   300,   375,   450,   550,   650,   775,    900,    1150,   1450,   1800,
    2250,  2750,  3350,  4050,  4800,  5800,  7000,  8500,   10500,  13000,  16000,  19500,
    23500, 28000, 34000, 41500, 52000, 65000, 80000, 100000, 135000, 180000, 270000, 370000};

// Levels 4k + 1 to 4k + 4 allow 10k + 3, 5, 7 and 10; from level 40 on, 100.
constexpr double skillNatural(int nivel) {
  if (nivel >= 40) return 100;
  int k = (nivel - 1) / 4, paso = (nivel - 1) % 4;
  constexpr int kPasos[4] = {3, 5, 7, 10};
  return 10 * k + kPasos[paso];
}

}  // namespace data
