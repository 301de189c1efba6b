// Deleting a save slot: its file, its backup and the character's order file at the expert
// smith go, and every later slot and backup moves down a number, gaps included. A journal
// written before the first change and kept up to date step by step lets the next start finish
// a delete that a stop cut short, so no slot is lost, doubled or left beside another's backup.
#pragma once

#include <string>

namespace rt {
class Storage;
}

namespace game {

// The journal's file name; it exists only while a delete is under way.
inline constexpr const char* kArchivoBorrado = "borradoPartida.ini";

// Deletes slot n (1 to 9); `herrero` names the order file to remove with it ("" for none).
// False when a step could not be done: the journal stays and the next start finishes the job.
bool borrarPartida(rt::Storage& st, int n, const std::string& herrero);

// At start: finishes a delete the journal tells of (a journal that cannot be understood is
// dropped and nothing is moved). False when one was there and could not be finished.
bool terminarBorradoInterrumpido(rt::Storage& st);

}  // namespace game
