#include "art/character_heads.h"

namespace art {

void paintCharacterHeads(rt::SpriteBank&) {}

}  // namespace art
