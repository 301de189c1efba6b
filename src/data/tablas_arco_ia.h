// The thresholds of a simulated player's arrow at the player: one value per band of the player's
// shield or dodge skill (0 to 10, 11 to 20, … 91 to 100). A rival shot at takes the melee's
// bands by the player's level (kChancesNivelIA). A shot at a creature misses by the
// player's own archery table (kChancesFallo, by the Arquería skill).
#pragma once

namespace data {

inline constexpr double kChancesDefensaArcoIA[10] = {9,     8.925, 8.85,  8.775, 8.7,
                                                     8.625, 8.55,  8.475, 8.4,   8.325};

// How much each point of the archer's evasion adds to the thresholds.
inline constexpr double kEvasionFalloArcoIA = 0.0085, kEvasionEscudoArcoIA = 0.01,
                        kEvasionTacticasArcoIA = 0.0022;

}  // namespace data
