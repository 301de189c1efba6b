// The play set: the 91 instances a running game is made of, built in one fixed order.
#pragma once

namespace rt {
class KindRegistry;
}

namespace game {

// The kinds of the members, singletons but for the skill-panel buttons.
void registerPlaySetKinds(rt::KindRegistry& k);

// -1 builds the play set of a new game; a slot number 1 to 9 that of a loaded game. Runs while
// the calling screen is still the current room. A load also gives the slot's saved room in
// `roomGuardado` when asked (Ringville for a slot without one), so the file is read once.
void crearObjetosBasicos(int nroPartida, double* roomGuardado = nullptr);

}  // namespace game
