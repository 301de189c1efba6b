/*
 * Registers the touch controls' sprites in one bank through three painters.
 */
#include "art/hud_teclas.h"

namespace art {

void paintKeySprites(rt::SpriteBank& bank) {
  keys::paintPad(bank);
  keys::paintKeys(bank);
  keys::paintStrip(bank);
}

}  // namespace art
