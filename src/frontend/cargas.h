// What a load reads into the spell book, the inventory and the bank, with the slot file open:
// each spell back in its own slot, each stack completed from the item catalogue, the bank as
// stored. A record an edited or damaged save cannot stand for gives an empty slot.
#pragma once

namespace game {

// Loads slot n (its file must exist): asks for the saved room and builds the play set from the
// slot.
void cargarPartida(int nroPartida);

void cargarHechizos();
void cargarInventario();
void cargarBanco();

}  // namespace game
