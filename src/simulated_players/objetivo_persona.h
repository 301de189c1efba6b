// Where a simulated player walks next, chosen when its goal timer runs out: a calm one wanders
// and seeks the loot near it, an agitated one roams the view, rushes beside a held player or
// rival when it is a fighter, or circles its rival; a dead or held one stays.
#pragma once

namespace game {

class persona;

// Timer 5: the new goal and, in most cases, when to choose again.
void elegirObjetivoPersona(persona& ia);

}  // namespace game
