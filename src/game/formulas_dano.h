// The ten damage formulas: one per kind of blow (physical or magical) and per pair of attacker
// and target among the player, the creatures and the simulated players. They only compute:
// no text, no sound, no skill gain, no state change; the caller takes the result off the
// target's health. Every result is a whole number of at least 1.
//
// A simulated player is any character carrying the equipment fields `clase`, `eqArma`,
// `eqFlechas`, `eqRopa`, `eqCascoGorro` and `eqEscudo`; they are read by name, and a field a
// character lacks counts as nothing equipped. The player's side is read from the player
// record given; the draws come from the generator given, in a fixed order.
#pragma once

#include "runtime/instance.h"

namespace rt {
class Random;
class Runtime;
}  // namespace rt

namespace game {

class pj;

// The player's record in play, or a default one when there is none, so a formula never fails.
const pj& jugadorODefecto(rt::Runtime& r);

// A creature's, an animal's or a simulated player's physical blow on the player.
int calcularDanoFisicoNPC(const pj& p, rt::Random& azar, double dano, rt::Instance& atacante);
// A creature's or an animal's physical blow on a simulated player.
int calcularDanoFisicoNPCaIA(rt::Random& azar, double dano, rt::Instance& iaObjetivo);
// A hostile spell on the player.
int calcularDanoMagicoNPC(const pj& p, double dano);
// The player's melee blow or arrow on `objetivo` (a simulated player when objetivoEsIA).
int calcularDanoFisicoPJ(const pj& p, rt::Random& azar, double dano, bool objetivoEsIA,
                         rt::Instance& objetivo);
// A simulated player's arrow on a creature.
int calcularDanoArcoIAaNPC(rt::Random& azar, double dano, rt::Instance& iaAtacante);
// The player's attack spell (also the amount of its healing spells, with objetivoEsIA false);
// iaObjetivo is the simulated player hit, or nullptr.
int calcularDanoMagicoPJ(const pj& p, double dano, bool objetivoEsIA, rt::Instance* iaObjetivo);
// A simulated player's spell on a creature.
int calcularDanoMagicoIAaNPC(double dano, rt::Instance& iaAtacante);
// A hostile spell on a simulated player (the player's Resistencia Mágica counts too).
int calcularDanoMagicoNPCaIA(const pj& p, double dano, rt::Instance& iaObjetivo);
// A simulated player's spell on another.
int calcularDanoMagicoIAaIA(double dano, rt::Instance& iaAtacante, rt::Instance& iaObjetivo);
// A simulated player's melee blow or arrow on another.
int calcularDanoFisicoIAaIA(rt::Random& azar, double dano, rt::Instance& iaAtacante,
                            rt::Instance& iaObjetivo);

// The share a staff adds to a spell: the two lesser staffs always, the two greater ones only
// `conBaculosMayores`; any other weapon gives `otraArma`.
double modBaculo(int arma, bool conBaculosMayores, double otraArma = 1);

// The player's Fuerza and Agilidad with the potion boosts.
double obtenerAtributoFuerzaPJ(const pj& p);
double obtenerAtributoAgilidadPJ(const pj& p);
// Arquero (0) and Guerrero (6).
bool claseGuerrera(const pj& p);
// Asesino (1), Cazador (3) and Paladín (8).
bool claseSemiGuerrera(const pj& p);

}  // namespace game
