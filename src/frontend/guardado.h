// The save writer: the whole running game into the character's own slot, or into the lowest free
// one for a new character. It reads the play set as it stands (asleep or not) and never wakes it;
// the slot is rewritten in place, so keys it does not write stay, and the file is replaced
// atomically, so a failed write leaves the previous save whole.
#pragma once

#include <string_view>

namespace game {

// 1 when the game was saved; 0 when no slot could be found, the name is the reserved one, or
// the file could not be written.
int guardarPartida(std::string_view nombrePJ);

// Each writes its section's 20 slots into the slot file that is open.
void guardarInventario();
void guardarHechizos();
void guardarBanco();

}  // namespace game
