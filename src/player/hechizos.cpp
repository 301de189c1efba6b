#include "player/hechizos.h"

namespace game {

// The book fills its slots with the book itself; until then nothing is learned.
int agregarHechizo(int) { return 0; }

}  // namespace game
