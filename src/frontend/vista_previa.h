// The slot previews of the selection screen: each saved character as a small standing figure,
// the way it looks in play, with its name below in the colour of its alignment.
#pragma once

#include <array>
#include <string>

#include "frontend/partidas.h"
#include "runtime/types.h"

namespace game {

// What one slot's picture needs. Sprites are numbers, -1 for none.
struct filaPJ {
  // False until the slot's file was read; such a row names no one, so nothing is ever deleted
  // or offered for restore on its account.
  bool llena = false;
  std::string nombre;  // kNombreReservado when the save's name cannot be read
  int nroRaza = 0;
  int sprCabeza = -1;  // the head, or the ghost head of a dead character
  int pk = 0;          // 1 criminal, 0 citizen
  int imgRopa = -1;    // clothes, naked body or ghost body
  int imgArma = -1;
  int imgEscudo = -1;
  int imgCasco = -1;
  bool fantasma = false;  // dead: the ghost body and head, half seen
};

// Row n for slot n (1 to 9); row 0 serves no slot.
using DatosPJ = std::array<filaPJ, kPartidas + 1>;

inline constexpr rt::Color kColorCiudadano{65, 134, 175};
inline constexpr rt::Color kColorCriminal{199, 16, 26};

// Fills row n from slot n's file, decoded in memory; a slot without a file leaves its row as
// it was.
void cargarPJs(DatosPJ& datosPJ, int nroPartida);

// Draws slot n's figure and name at its point; nothing while the slot has no file, whatever
// its row holds.
void dibujarPJ(const DatosPJ& datosPJ, int nroPartida);

}  // namespace game
