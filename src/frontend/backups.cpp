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

bool restaurarPartida(int nroPartida) {
  if (nroPartida < 1 || nroPartida > kPartidas) return false;
  rt::Storage& st = rt::Runtime::current().storage();
  const std::string partida = archivoPartida(nroPartida), copia = archivoBackUp(nroPartida);
  if (!st.exists(partida) || !st.exists(copia)) return false;
  // The copy replaces the slot in one step, so a stop halfway never leaves the slot missing.
  return st.copy(copia, partida);
}

}  // namespace game
