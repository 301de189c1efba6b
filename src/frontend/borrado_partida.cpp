#include "frontend/borrado_partida.h"

#include <cmath>

#include "frontend/partidas.h"
#include "runtime/ini.h"
#include "runtime/storage.h"

namespace game {

namespace {

// The delete of slot n is a fixed list of steps: the order file, the backup, the slot, then for
// each later slot i its file and its backup moved to i - 1. A step whose source is gone has
// nothing to do, so doing again the step a stop interrupted (or had just finished) is harmless:
// what it moved is no longer where it was, and nothing refills that name until a later step.
int pasosDe(int n) { return 3 + 2 * (kPartidas - n); }

struct Paso {
  enum Tipo { Quitar, Mover } tipo;
  std::string origen, destino;
};

Paso paso(int n, int k, const std::string& herrero) {
  if (k == 0) return {Paso::Quitar, herrero, ""};
  if (k == 1) return {Paso::Quitar, archivoBackUp(n), ""};
  if (k == 2) return {Paso::Quitar, archivoPartida(n), ""};
  const int i = n + 1 + (k - 3) / 2;
  if ((k - 3) % 2 == 0) return {Paso::Mover, archivoPartida(i), archivoPartida(i - 1)};
  return {Paso::Mover, archivoBackUp(i), archivoBackUp(i - 1)};
}

bool anotar(rt::Storage& st, int n, int k, const std::string& herrero) {
  rt::Ini diario;
  diario.writeNumber("borrado", "partida", n);
  diario.writeNumber("borrado", "paso", k);
  diario.writeText("borrado", "herrero", herrero);
  return st.writeAtomic(kArchivoBorrado, diario.text());
}

// Carries out steps `desde` onwards, the journal noting each before it is done; the journal goes
// at the end. Stops at the first step that fails, so the steps never run out of order.
bool continuar(rt::Storage& st, int n, int desde, const std::string& herrero) {
  for (int k = desde; k < pasosDe(n); ++k) {
    const Paso p = paso(n, k, herrero);
    if (p.origen.empty() || !st.exists(p.origen)) continue;
    if (!anotar(st, n, k, herrero)) return false;
    bool hecho = p.tipo == Paso::Quitar ? st.remove(p.origen) : st.rename(p.origen, p.destino);
    if (!hecho) return false;
  }
  return st.remove(kArchivoBorrado);
}

}  // namespace

bool borrarPartida(rt::Storage& st, int n, const std::string& herrero) {
  if (n < 1 || n > kPartidas) return false;
  const std::string orden = rt::Storage::validName(herrero) ? herrero : "";
  return continuar(st, n, 0, orden);  // the journal is down before the first change
}

bool terminarBorradoInterrumpido(rt::Storage& st) {
  if (st.missing(kArchivoBorrado)) return true;
  auto texto = st.readAll(kArchivoBorrado);
  if (!texto) return false;  // there but unreadable: kept for a later start
  rt::Ini diario;
  diario.parse(*texto);
  const double n = diario.readNumber("borrado", "partida", 0);
  const double k = diario.readNumber("borrado", "paso", -1);
  const std::string herrero = diario.readText("borrado", "herrero", "");
  const bool valido = n >= 1 && n <= kPartidas && n == std::floor(n) && k >= 0 &&
                      k < pasosDe(static_cast<int>(n)) && k == std::floor(k) &&
                      (herrero.empty() || rt::Storage::validName(herrero));
  if (!valido) return st.remove(kArchivoBorrado);
  return continuar(st, static_cast<int>(n), static_cast<int>(k), herrero);
}

}  // namespace game
