// The nine save slots on disk: their file names, their backups, and the name of the character a
// slot holds. Every reader here decodes in memory and leaves the files as they are.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr int kPartidas = 9;
// The name a damaged slot shows, and that no character may take.
inline constexpr const char* kNombreReservado = "RESTAURAR_PERSONAJE";

std::string archivoPartida(int n);  // "partida3.ini"
std::string archivoBackUp(int n);   // "partida3_BackUp.ini"
bool existePartida(int n);
// Whether slot n is free (surely no file), holds a file that reads, or one that cannot be read
// now (or is too large to be a save): such a slot is in use, never free.
enum class EstadoPartida { Libre, Legible, Ilegible };
EstadoPartida estadoPartida(int n);

// The character's name stored in slot n, or `porDefecto` when the slot or its key is missing.
std::string nombreEnPartida(int n, std::string_view porDefecto);
// The same for any encoded slot file (a backup).
std::string nombreEnArchivo(const std::string& archivo, std::string_view porDefecto);

}  // namespace game
