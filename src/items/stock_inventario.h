// Asking whether the player holds or can take items, and taking or giving them, without the
// inventory's touches. Slots are searched from the first; units spread over several slots are
// never added together.
#pragma once

namespace game {

// The first slot holding the item with at least that many units, -1 when none.
int slotConItem(int indiceItem, double cantidadItem);
// 1 when one slot holds the item with at least that many units.
int tieneItemEnInv(int indiceItem, double cantidadItem);
// 1 when a slot of the item stays within 10000 with that many more, or a slot is empty.
int tieneEspacioEnInv(int indiceItem, double cantidadItem);
// Takes the units from the first slot holding that many; a slot left at 0 is emptied. It ends
// no equipment: it is for items that are never worn.
void descontarItemInv(int indiceItem, double cantidadItem);
// One unit onto the first stack of the item with room, else into the first empty slot.
void agarrarItemForzado(int indiceItem);
// The whole stack onto the first slot of the item that stays within 10000, else into the
// first empty slot; false when neither exists (the units stay where they are).
bool agarrarPila(int indiceItem, double cantidad);

}  // namespace game
