// The character creation screen (rm_crearPJ), its head picker, and the name screen
// (rm_nombrePJ).
#pragma once

namespace rt {
class KindRegistry;
class Runtime;
struct RoomDef;
}  // namespace rt

namespace game {

void registerCreationKinds(rt::KindRegistry& k);
// Fills the layouts of rm_crearPJ and rm_nombrePJ.
void layCreationRooms(rt::Runtime& rt, rt::RoomDef& def);

}  // namespace game
