/*
 * Registers the sprites and the rooms, then starts the game. Front-end rooms get a single view of
 * the whole room; maps get a view that follows the player plus a fixed strip. Starting enters room
 * 0, whose creation code seeds the random generator and moves on to the next room, so
 * registerRooms must run before programStart.
 */
#include "world/game.h"

#include "art/sprites_base.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/runtime.h"

namespace game {

void registerKinds(rt::KindRegistry& /*kinds*/) {}

void registerSprites(rt::SpriteBank& sprites) { art::paintAll(sprites); }

namespace {
rt::RoomDef frontEndRoom(int index) {
  rt::RoomDef def;
  def.index = index;
  def.name = data::roomName(index);
  def.width = data::kFrontEndWidth;
  def.height = data::kFrontEndHeight;
  rt::View main{true, 0, 0, double(def.width), double(def.height), {0, 0, def.width, def.height}};
  def.views = {main};
  return def;
}

// The main view (640 x 304) follows the player over the map area; the fixed second viewport
// shows the strip at y 2400 to 2480 in the surface's bottom 80 rows.
rt::RoomDef mapRoom(int index) {
  rt::RoomDef def;
  def.index = index;
  def.name = data::roomName(index);
  def.width = data::kMapWidth;
  def.height = data::kMapHeight;
  rt::View main{true, 0, 0, 640, 304, {0, 0, 640, 304}};
  rt::View strip{true, 0, 2400, 640, 80, {0, 304, 640, 80}};
  def.views = {main, strip};
  def.followKind = kinds::pj;
  // Ends where the strip begins: a 304-high view kept inside it has its top at 2096 at most.
  def.followArea = {0, 0, def.width, 2400};
  def.clearColor = {20, 24, 32};
  return def;
}
}  // namespace

void registerRooms(rt::Runtime& rt) {
  for (int i = 0; i < data::kRoomCount; ++i)
    rt.addRoom(data::isFrontEndRoom(i) ? frontEndRoom(i) : mapRoom(i));
  // Room 0 is added once more after the loop, this time with creation code.
  rt::RoomDef first = frontEndRoom(0);
  first.creationCode = [] {
    rt::Runtime& r = rt::Runtime::current();
    r.platform().setPowerSaving(false);
    randomizar();
  };
  rt.addRoom(first);
}

void programStart(rt::Runtime& rt) { rt.goToRoom(0); }

void randomizar() {
  rt::Runtime& r = rt::Runtime::current();
  // Seeded before the move, so the next room already draws from the new seed.
  r.random().randomize(r.clock().now());
  r.goToNextRoom();
}

}  // namespace game
