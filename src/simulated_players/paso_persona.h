// A simulated player's step: back onto the grid, the death mark, the foe flag, agitation, the
// fighter's facing, the time beyond a corner of the view and the log-out, the walk of one
// 32-pixel cell at a time toward its goal, the drawing depth and the fade of the dead; and the
// two small timers of the walk.
#pragma once

namespace rt {
class Instance;
}

namespace game {

class persona;

// The box of `ia`, moved onto the cell in direction d, meets a member of `kind`; the first one
// met, or nullptr.
bool celdaTiene(const persona& ia, int d, int kind);
rt::Instance* ocupanteDeCelda(const persona& ia, int d, int kind);

// A still persona off the grid moves up, then left, onto the nearest cell centre.
void detectarBugGrilla(persona& ia);

// The step handler, in its fixed order.
void pasoPersona(persona& ia);

// Timer 1: the next walk picture of the body and both overlays, every 6.25 frames.
void animarPersona(persona& ia);
// Timer 0: the next cell may begin.
void finDePasoPersona(persona& ia);

}  // namespace game
