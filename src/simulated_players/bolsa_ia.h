// A simulated player's bag: the loot it walks over and the one item it is given whatever it
// holds.
#pragma once

namespace game {

class persona;
class item_basic;

// Takes the ground item or gold pile into the bag of `ia`, or gives up its item seeking.
void IAAgarraItem(item_basic& suelo, persona& ia);

// One unit of the item into the bag: onto its first stack with room, else the first empty
// slot, else over slot 19.
void IAAgarraIndiceItemForzado(persona& ia, int indiceItem);

}  // namespace game
