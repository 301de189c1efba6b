#include "art/character_gear.h"

namespace art {

void paintCharacterGear(rt::SpriteBank&) {}

}  // namespace art
