// The player's side of a melee blow by a creature or a simulated player: the shield, the dodge,
// and the blow that lands or kills.
#pragma once

namespace rt {
class Instance;
}

namespace game {

class pj;

// With a shield equipped, a draw on 0 to 10 above the threshold of "Defensa con Escudos" plus
// the attacker's evasion, less the agility and the class's shield factor, blocks: the text over
// the player, sound 49, and an even chance of a rise under the level's cap.
bool bloqueaConEscudo(pj& p, double evasionAtacante);
// A draw on 0 to 10 above the threshold of "Tácticas de Combate" plus the attacker's evasion,
// less the agility and the class's dodge factor, misses: "¡Falla!" over the attacker and an
// even chance of a rise.
bool esquivaGolpe(pj& p, rt::Instance& atacante, double evasionAtacante);
// A blow of `dano` lands: its number over the player, sound 43 and, when `sacude`, the view
// shakes; a blow that would leave less than 1 point kills instead. True when it killed.
bool recibirGolpePJ(pj& p, int dano, bool sacude);

}  // namespace game
