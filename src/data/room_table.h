// The 165 rooms by index: the eight front-end screens, then the 157 maps.
#pragma once

#include <string>

namespace data {

constexpr int kRoomCount = 165;
// The front-end screens, in room order.
constexpr int kRmInicio = 0, kRmVantrel = 1, kRmMenuPrincipal = 2, kRmCrearPJ = 3, kRmNombrePJ = 4,
              kRmSeleccionarPJ = 5, kRmOpciones = 6, kRmCreditos = 7;
constexpr int kPrimerRoomDeMapa = 8;  // first map room
constexpr int kTotalRooms = 164;      // last map room
// Ringville (rm_79): where a new game starts and the rune's home.
constexpr int kRmRingville = 83;

// Front-end screens are laid out for 600 x 360.
constexpr int kFrontEndWidth = 600, kFrontEndHeight = 360;
// Every map room is at least this tall; the fixed second viewport shows y 2400 to 2480.
constexpr int kMapWidth = 2240, kMapHeight = 2480;

// One room's facts: its name and number, the map number and region shown for it, its music,
// where it sits in the world grid, and whether it is underground, a safe zone, or has a wild
// population.
struct FilaRoom {
  int indice;
  const char* nombre;
  int numero;   // n of its name rm_<n>; -1 for the front-end screens
  int nroMapa;  // the map number shown: its grid cell's or the underground room's own; -1 none
  const char* region;
  int musica;  // track 2 to 22; -1 for the front-end screens
  bool subterraneo;
  int fila, columna;  // its cell in the world grid; -1 off the grid
  bool zonaSegura;
  int spawn;  // its group of creatures in tabla_spawn; -1 none
};

// The row of a room index; nullptr outside 0 to 164.
const FilaRoom* filaRoom(int index);

// "rm_inicio" ... "rm_creditos" for 0 to 7; "rm_4" ... for the maps; "" outside 0 to 164.
std::string roomName(int index);
// The index of a map room's number (rm_4 is 8, rm_3 is 119, rm_115 is 120), -1 if none.
int roomIndexOfNumber(int number);
bool isFrontEndRoom(int index);
// The mines, dungeons and temples.
bool isUndergroundRoom(int index);
// The number n of a map room rm_<n> by its index, -1 for the front-end screens.
int roomNumber(int index);

}  // namespace data
