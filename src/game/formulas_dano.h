// The ten damage formulas: one per kind of blow (physical or magical) and per pair of attacker
// and target among the player, the creatures and the simulated players. They only compute:
// no text, no sound, no skill gain, no state change; the caller takes the result off the
// target's health. Every result is a whole number of at least 1.
//
// A simulated player is any character carrying the equipment fields `clase`, `eqArma`,
// `eqFlechas`, `eqRopa`, `eqCascoGorro` and `eqEscudo`; they are read by name, and a field a
// character lacks counts as nothing equipped. The player's side is read from the one player
// record; with no player in play its record's defaults stand in.
#pragma once

#include "runtime/instance.h"

namespace game {

// A creature's, an animal's or a simulated player's physical blow on the player.
int calcularDanoFisicoNPC(double dano, rt::Instance& atacante);
// A creature's or an animal's physical blow on a simulated player.
int calcularDanoFisicoNPCaIA(double dano, rt::Instance& iaObjetivo);
// A hostile spell on the player.
int calcularDanoMagicoNPC(double dano);
// The player's melee blow or arrow on `objetivo` (a simulated player when objetivoEsIA).
int calcularDanoFisicoPJ(double dano, bool objetivoEsIA, rt::Instance& objetivo);
// A simulated player's arrow on a creature.
int calcularDanoArcoIAaNPC(double dano, rt::Instance& iaAtacante);
// The player's attack spell (also the amount of its healing spells, with objetivoEsIA false);
// iaObjetivo is the simulated player hit, or nullptr.
int calcularDanoMagicoPJ(double dano, bool objetivoEsIA, rt::Instance* iaObjetivo);
// A simulated player's spell on a creature.
int calcularDanoMagicoIAaNPC(double dano, rt::Instance& iaAtacante);
// A hostile spell on a simulated player.
int calcularDanoMagicoNPCaIA(double dano, rt::Instance& iaObjetivo);
// A simulated player's spell on another.
int calcularDanoMagicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo);
// A simulated player's melee blow or arrow on another.
int calcularDanoFisicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo);

// The player's Fuerza and Agilidad with the potion boosts.
double obtenerAtributoFuerzaPJ();
double obtenerAtributoAgilidadPJ();
// Arquero (0) and Guerrero (6).
bool claseGuerrera();
// Asesino (1), Cazador (3) and Paladín (8).
bool claseSemiGuerrera();

}  // namespace game
