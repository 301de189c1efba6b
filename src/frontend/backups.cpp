#include "frontend/backups.h"

#include "frontend/partidas.h"
#include "runtime/runtime.h"

namespace game {

void hacerBackUpPartidas() {
  rt::Storage& st = rt::Runtime::current().storage();
  for (int n = 1; n <= kPartidas; ++n) {
    if (!existePartida(n)) continue;
    if (nombreEnPartida(n, kNombreReservado) == kNombreReservado) continue;
    st.copy(archivoPartida(n), archivoBackUp(n));
  }
}

namespace {

// A backup belongs to its slot when the slot holds the backup's character, or when the slot's
// name cannot be read and no other slot holds that character: a backup left behind by a
// delete that moved the slots must not bring a character back a second time.
bool copiaDeLaPartida(int n) {
  const std::string deLaCopia = nombreEnArchivo(archivoBackUp(n), kNombreReservado);
  const std::string enLaPartida = nombreEnPartida(n, kNombreReservado);
  if (enLaPartida != kNombreReservado) return enLaPartida == deLaCopia;
  if (deLaCopia == kNombreReservado) return true;
  for (int m = 1; m <= kPartidas; ++m)
    if (m != n && nombreEnPartida(m, kNombreReservado) == deLaCopia) return false;
  return true;
}

}  // namespace

bool restaurarPartida(int nroPartida) {
  if (nroPartida < 1 || nroPartida > kPartidas) return false;
  rt::Storage& st = rt::Runtime::current().storage();
  const std::string partida = archivoPartida(nroPartida), copia = archivoBackUp(nroPartida);
  if (!st.exists(partida) || !st.exists(copia)) return false;
  if (!copiaDeLaPartida(nroPartida)) return false;
  // The copy replaces the slot in one step, so a stop halfway never leaves the slot missing.
  return st.copy(copia, partida);
}

}  // namespace game
