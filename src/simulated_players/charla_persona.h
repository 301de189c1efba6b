// A simulated player's talk while it is in the player's view: the time it spends calmly in
// view, the three stages of a citizen's annoyance, and the one line it says each time its
// `yaHablo` is cleared.
#pragma once

namespace game {

class persona;

// One frame of the talk, for a simulated player inside the view.
void charlaPersona(persona& ia);

}  // namespace game
