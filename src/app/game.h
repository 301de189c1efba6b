// The game on top of the runtime: its kinds, its rooms and the program start.
#pragma once

namespace rt {
class KindRegistry;
class Runtime;
class SpriteBank;
}  // namespace rt

namespace game {

// Registers every kind of the game, from its one table of numbers; fills the hooks first.
void registerKinds(rt::KindRegistry& kinds);
// Fills every hook of game/hooks.h with the feature that owns it (once per process).
void installHooks();
// Declares every sprite; each family is painted the first time one of its sprites is looked up.
void registerSprites(rt::SpriteBank& sprites);
// Registers the 165 rooms with their sizes, views and layouts.
void registerRooms(rt::Runtime& rt);
// What runs before the first frame: the global controllers, then the first room.
void programStart(rt::Runtime& rt);

// Seeds the random generator from the clock and moves on to the next room.
void randomizar();

}  // namespace game
