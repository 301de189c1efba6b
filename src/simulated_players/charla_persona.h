// A simulated player's talk while it is in the player's view: the time it spends calmly in
// view, the three stages of a citizen's annoyance, and the one line it says each time its
// `yaHablo` is cleared.
#pragma once

namespace game {

class persona;

// One frame of the talk, for a simulated player inside the view.
void charlaPersona(persona& ia);

// What a simulated player says now, with a the draw of 0 to 4 already made. May turn an
// annoyed citizen without a faction criminal. An empty line says nothing.
const char* elegirLineaIA(persona& ia, int a);

}  // namespace game
