// A simulated player's death: the sound, its state cleared, its record slot freed at once, the
// spawner restarted, and its bag falling to the ground one slot a frame.
#pragma once

namespace game {

class persona;

// Timer 10, the frame after its health ran out.
void muertePersona(persona& ia);
// Timer 11: one slot of the bag per frame once the body stands on a cell; faction garments stay.
void tirarItemPersona(persona& ia);

}  // namespace game
