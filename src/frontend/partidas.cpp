/*
 * Turns slot numbers into file names and answers questions about those files straight from
 * storage. The number is not range checked here; callers keep it within 1 to kPartidas.
 */
#include "frontend/partidas.h"

#include <cstdio>

#include "game/ini_access.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"

namespace game {

std::string archivoPartida(int n) { return "partida" + std::to_string(n) + ".ini"; }
std::string archivoBackUp(int n) { return "partida" + std::to_string(n) + "_BackUp.ini"; }

bool existePartida(int n) { return rt::Runtime::current().storage().exists(archivoPartida(n)); }

EstadoPartida estadoPartida(int n) {
  rt::Storage& st = rt::Runtime::current().storage();
  // Absence is tested first, so a failed read below means a slot in use, not a free one.
  if (st.missing(archivoPartida(n))) return EstadoPartida::Libre;
  return st.readAll(archivoPartida(n)) ? EstadoPartida::Legible : EstadoPartida::Ilegible;
}

std::string nombreEnPartida(int n, std::string_view porDefecto) {
  return nombreEnArchivo(archivoPartida(n), porDefecto);
}

std::string nombreEnArchivo(const std::string& archivo, std::string_view porDefecto) {
  // Read on its own, not through the open file: the screens ask this of every slot.
  auto texto = dec(rt::Runtime::current(), archivo);
  // A file that gives no text and a text without the key both end in the default.
  if (!texto) return std::string(porDefecto);
  return rt::Ini::firstValue(*texto, "obj_pj", "nombre").value_or(std::string(porDefecto));
}

}  // namespace game
