// The thresholds of blows by band of ten skill points (0 to 10, 11 to 20, … 91 to 100): for the
// player's swing, the miss threshold of the weapon skill and the stab threshold of "Apuñalar".
#pragma once

#include <algorithm>
#include <cmath>

namespace data {

inline constexpr double kChancesFallo[10] = {4.85, 4.5, 4.15, 3.8, 3.5, 3.25, 3, 2.75, 2.5, 2.35};
inline constexpr double kChancesApunalar[10] = {6.75, 6.55, 6.5,  6.4, 6.25,
                                                6.15, 6,    5.95, 5.8, 5.75};

// A creature's blow: the shield-block and dodge thresholds of the defender's skill band.
inline constexpr double kChancesDefensa[10] = {9, 8.85, 8.75, 8.55, 8.35, 8.2, 8.1, 8, 7.5, 7.25};

// 0 to 10 is the first band; from there every ten points, 91 and above the last.
inline int bandaDeSkill(double skill) {
  if (!(skill > 10)) return 0;
  return std::min(9, static_cast<int>(std::ceil(skill / 10)) - 1);
}

// A simulated player's blow on another: the shield and dodge thresholds by band of the player's
// level (1 to 4, 5 to 9, then every five levels, 45 and above the last).
inline constexpr double kChancesNivelIA[10] = {9,     8.925, 8.85,  8.775, 8.7,
                                               8.625, 8.55,  8.475, 8.4,   8.325};
inline int bandaDeNivelIA(int nivel) { return std::clamp(nivel / 5, 0, 9); }

}  // namespace data
