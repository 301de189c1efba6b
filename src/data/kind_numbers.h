// Every object kind's number, fixed once: records and saves store kinds by number, so a number
// never changes once given. Numbers the game's rules name: 30 the player; 181 to 190 the
// animals; 196 to 206 the later creatures; 207 and 209 to 212 the summons; 360 to 363 the spell
// effects. Every other kind takes a number from the free blocks below, never from those ranges.
#pragma once

namespace kinds {

constexpr int pj = 30;

// Free blocks for kinds without a number of their own:
//   400 to 699   controllers, play-set members, HUD and front-end kinds
//   700 to 899   world kinds: obstacles, teleports, props, loot, effects
//   900 to 999   reserved for tests

}  // namespace kinds
