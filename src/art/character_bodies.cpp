#include "art/character_bodies.h"

namespace art {

void paintCharacterBodies(rt::SpriteBank&) {}

}  // namespace art
