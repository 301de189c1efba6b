/*
 * Holds the program's single hook table, built on first use.
 */
#include "game/hooks.h"

namespace game {

Hooks& hooks() {
  static Hooks h;
  return h;
}

}  // namespace game
