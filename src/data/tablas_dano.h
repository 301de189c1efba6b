// The item tables the damage formulas draw from: each row gives the half-open range a blow's
// draw is taken from, or a fixed amount when both ends are equal. Lookups outside the tables
// give nullopt, and each formula decides what an unlisted item is worth to it.
#pragma once

#include <optional>

namespace data {

struct RangoDano {
  double desde = 0, hasta = 0;  // the draw is uniform in [desde, hasta); equal ends give desde
};

// Clothing defence of the whole table, faction garments included.
std::optional<RangoDano> rangoDefensaRopa(int item);
// The clothes that still count against a creature's or the player's blow on a simulated player.
bool ropaCuentaContraIA(int item);
// Helmets 93 to 95, before their 0.85 factor; hats and anything else give nullopt.
std::optional<RangoDano> rangoDefensaCasco(int item);

// The player's weapon roll (melee weapons, no weapon, bows) and arrow factor before its 1.2.
std::optional<RangoDano> rangoArmaPJ(int item);
std::optional<RangoDano> rangoFlechaPJ(int item);

// A simulated player's melee weapons, bows and arrows (arrows before their division by 4.5).
std::optional<RangoDano> rangoArmaCuerpoACuerpoIA(int item);
std::optional<RangoDano> rangoArcoIA(int item);
std::optional<RangoDano> rangoFlechaIA(int item);

// The factor a hostile spell is multiplied by, from the player's Resistencia Mágica skill.
double factorResistenciaMagica(double skill);

}  // namespace data
