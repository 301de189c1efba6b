/*
 * Converts between room indices, grid cells and shown map numbers, using the room table and the
 * header's two grids; a lookup with no answer gives false or -1.
 */
#include "data/world_grid.h"

#include <charconv>
#include <cmath>

namespace data {

bool celdaDeRoom(int indiceRoom, int& fila, int& columna) {
  const FilaRoom* r = filaRoom(indiceRoom);
  // A negative row marks a room without a cell; fila and columna then stay untouched, so
  // obtenerNombreMapa can chain its fallbacks.
  if (!r || r->fila < 0) return false;
  fila = r->fila;
  columna = r->columna;
  return true;
}

int numeroSubterraneo(int indiceRoom) {
  const FilaRoom* r = filaRoom(indiceRoom);
  return r && r->subterraneo ? r->nroMapa : -1;
}

std::string obtenerNombreMapa(int indiceRoom, int filaMapa, int columnaMapa, int roomActual) {
  std::string nombre = nombreRegion(indiceRoom);
  int nro = numeroSubterraneo(indiceRoom);
  if (nro < 0) {
    int f = filaMapa, c = columnaMapa;
    bool celdaDada = f >= 0 && f < kGridSize && c >= 0 && c < kGridSize;
    // With no cell given, the current room's; a current room off the grid falls back to the
    // named room's own cell (no caller asks that).
    if (celdaDada || celdaDeRoom(roomActual, f, c) || celdaDeRoom(indiceRoom, f, c))
      nro = matRoomsNro[f][c];
  }
  if (nro < 0) return nombre;
  return nombre + " - M. " + std::to_string(nro);
}

int obtenerRoomIndex(double nroMapa) {
  if (!std::isfinite(nroMapa)) return -1;
  double n = std::floor(nroMapa);
  // Tested as a double, so the cast below cannot overflow.
  if (n < 1 || n > kGridSize * kGridSize) return -1;
  int i = static_cast<int>(n) - 1;
  // Number 115 gives i = 114: row 9, column 6.
  return matRoomsIndx[i / kGridSize][i % kGridSize];
}

int obtenerRoomIndex(std::string_view nroMapa) {
  size_t inicio = nroMapa.find_first_not_of(" \t");
  if (inicio == std::string_view::npos) return -1;
  nroMapa.remove_prefix(inicio);
  double n = 0;
  // from_chars skips no leading blanks, hence the trim; text after the number is ignored.
  auto leido = std::from_chars(nroMapa.data(), nroMapa.data() + nroMapa.size(), n);
  if (leido.ec != std::errc()) return -1;
  return obtenerRoomIndex(n);
}

}  // namespace data
