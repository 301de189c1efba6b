// The simulated players' names file, "nombresIA.ini", and the choice of a name.
#pragma once

#include <string>

namespace game {

class persona;

inline constexpr const char* kArchivoNombresIA = "nombresIA.ini";
inline constexpr const char* kSeccionNombresIA = "nombresIA";

// Writes the names file when it is missing; otherwise leaves it as it is.
void crearArchivoNombresIA();

// The name of the simulated player being made, from a row of the names file that matches its
// class, head and alignment and that no stored simulated player bears. On the way it may draw
// its look again (on a clash, or at the player's level 12 or less) or flip its alignment.
std::string elegirNombreIA(persona& ia);

// How many rows a name search draws before it gives up on the file and takes its row from the
// table the program carries.
inline constexpr int kMaxSorteosNombreIA = 100000;

}  // namespace game
