// The making of a simulated player: its look, stats by the player's level, alignment, rank,
// gear and bag.
#pragma once

namespace rt {
class Runtime;
}

namespace game {

class persona;

inline constexpr int kSpriteCabezaIA = 402;  // head h is sprite 402 + h

// The race and gender that wear head number h (1 to 61) among the simulated players.
int razaDeCabezaIA(int cabeza);
int generoDeCabezaIA(int cabeza);

// Ground, coast or a floor lies at the point.
bool hayTierraIA(const rt::Runtime& r, double x, double y);

// The player's level, 1 without a player.
int leerNivelPJ(rt::Runtime& r);

// Gender, class, race by class, and a head of that race and gender.
void sortearAspectoIA(persona& ia);

// Every field of a new simulated player, as its creation handler gives them.
void crearPersona(persona& ia);

// Weapon, clothes, helmet or hat, shield and arrows into bag slots 0 to 4 and the potions into 5
// and 6, the worn items copied from the first five.
void elegirEquipoIA(persona& ia);

// Chooses the body picture: the clothes worn, the boat, or the dead body.
void dibujarIA(persona& ia);

}  // namespace game
