// The thresholds of a simulated player's arrow: one value per band, read by the player's shield
// or dodge skill when the player is shot (0 to 10, 11 to 20, … 91 to 100), and by the player's
// level when a rival is (1 to 4, 5 to 9, … 45 to 47). A shot at a creature misses by the
// player's own archery table (kChancesFallo, by the Arquería skill).
#pragma once

#include <algorithm>

namespace data {

inline constexpr double kChancesDefensaArcoIA[10] = {9,     8.925, 8.85,  8.775, 8.7,
                                                     8.625, 8.55,  8.475, 8.4,   8.325};

// How much each point of the archer's evasion adds to the thresholds.
inline constexpr double kEvasionFalloArcoIA = 0.0085, kEvasionEscudoArcoIA = 0.01,
                        kEvasionTacticasArcoIA = 0.0022;

// The band of a player's level: five levels a band from level 5 on, 45 and above the last.
constexpr int bandaDeNivel(int nivel) { return std::clamp(nivel / 5, 0, 9); }

}  // namespace data
