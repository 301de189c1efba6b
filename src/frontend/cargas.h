// What a load reads into the spell book, the inventory and the bank, with the slot file open.
// The slot loaders come with the saved games; until then the book, the bar and the bank keep
// the state their creation gave them.
#pragma once

namespace game {

void cargarHechizos();
void cargarInventario();
void cargarBanco();

}  // namespace game
