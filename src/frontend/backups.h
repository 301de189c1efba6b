// The backups of the save slots: a byte-for-byte copy of every readable slot, refreshed on the
// way from the main menu to the selection screen, and the copy back over a damaged slot.
#pragma once

namespace game {

// Copies each slot whose character's name can be read to its backup, replacing the old one; a
// damaged slot keeps the backup of its last good state.
void hacerBackUpPartidas();

// Puts slot n's backup back in its place; false, with nothing changed, when the slot or its
// backup is missing, or the backup is not this slot's (it holds another character than the
// slot, or one that another slot holds).
bool restaurarPartida(int nroPartida);

}  // namespace game
