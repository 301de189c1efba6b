// The end of a game in progress.
#pragma once

namespace game {

// Ends the game in progress and goes to the main menu: every instance but the global
// controllers sleeps, so the room change discards it without its destroy handler (no creature
// drops loot or respawns); the sounds stop, the rain ends and the next room's music starts afresh.
void terminarPartida();

}  // namespace game
