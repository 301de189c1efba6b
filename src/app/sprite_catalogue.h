// Every sprite of the game by name and number, with the family that paints it: generated at
// build time by running the painters (src/art/sprite_catalogue_main.cpp), so it never drifts
// from them.
#pragma once

#include <span>

namespace rt {
class SpriteBank;
}

namespace game {

struct SpriteEntry {
  const char* name;
  int number;
  int family;  // index into art::spriteFamilies()
};

std::span<const SpriteEntry> spriteCatalogue();

// Declares every sprite in the bank, to be painted by its family at its first look-up.
void declareSprites(rt::SpriteBank& bank);

}  // namespace game
