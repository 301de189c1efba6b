// The save writer: the whole running game into the character's own slot, or into the lowest free
// one for a new character. It reads the play set as it stands (asleep or not) and never wakes it;
// the slot is rewritten in place, so keys it does not write stay, and the file is replaced
// atomically, so a failed write leaves the previous save whole.
#pragma once

#include <functional>
#include <string_view>

namespace game {

// Starts a save: the slot is chosen and the game copied into the slot's text now, and the
// runtime's worker writes and syncs it, so no frame waits for the disk. alTerminar gets true
// once the file is in place and false when it is not, when the runtime takes up the worker's
// results at the start of a frame; at once, with false, when no save can start (no slot could be
// found, or the name is the reserved one). A save asked while another is under way waits for it.
void empezarGuardarPartida(std::string_view nombrePJ, std::function<void(bool)> alTerminar);
// The same, written and synced on the calling thread (after a save under way), for callers that
// must know now rather than at a frame's start: 1 when the game was saved, 0 when not.
int guardarPartida(std::string_view nombrePJ);

// Each writes its section's 20 slots into the slot file that is open.
void guardarInventario();
void guardarHechizos();
void guardarBanco();

}  // namespace game
