// The player's progress: experience awards, the level-up and skills raised by use.
#pragma once

namespace game {

// Raises the player one level: full health and mana, the gains of its class and race.
void subirNivel();
// An award of experience by the one rule every source follows: below the last level it is
// added unless it would reach the level's threshold, in which case the level rises instead and
// the award is lost; at the last level nothing happens.
void otorgarExperiencia(double cantidad);
// Skill k may rise by one while below the level's cap, when a draw on 0 to 10 exceeds
// `umbral`; a rise closes the free-skill panel and shows "<skill> +1". True when it rose.
bool subirSkillPorUso(int k, double umbral = 6.5);
// A debugging shortcut to the last level with every skill, gold and the smith's materials.
void subirNivelMaxGM();

}  // namespace game
