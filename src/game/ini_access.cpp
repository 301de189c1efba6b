#include "game/ini_access.h"

#include <utility>

#include "runtime/base64.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// The slot open through abrirPartida, "" otherwise; it lives only within one handler.
std::string& partidaAbierta() {
  static std::string name;
  return name;
}

// Calls fn on each line of text (without its end; "\r" dropped); a last line without an end
// counts, an end at the very end adds no empty line.
template <class F>
void porLinea(std::string_view text, F&& fn) {
  size_t p = 0;
  while (p < text.size()) {
    size_t q = text.find('\n', p);
    if (q == std::string_view::npos) q = text.size();
    std::string_view line = text.substr(p, q - p);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line);
    p = q + 1;
  }
}
}  // namespace

rt::IniSession& iniActual() { return rt::Runtime::current().ini(); }

void abrirIni(std::string_view nombreArchivo) {
  partidaAbierta().clear();
  iniActual().open(nombreArchivo);
}

bool cerrarIni() { return iniActual().close(); }

double read(std::string_view s, std::string_view k, double def) {
  return iniActual().read(s, k, def);
}
std::string readS(std::string_view s, std::string_view k, std::string_view def) {
  return iniActual().readS(s, k, def);
}
void write(std::string_view s, std::string_view k, double v) { iniActual().write(s, k, v); }
void writeS(std::string_view s, std::string_view k, std::string_view v) {
  iniActual().writeS(s, k, v);
}

std::string codificarLineas(std::string_view texto) {
  std::string out;
  porLinea(texto, [&](std::string_view line) { out += rt::base64Encode(line) + "\n"; });
  return out;
}

std::string decodificarLineas(std::string_view texto) {
  std::string out;
  porLinea(texto, [&](std::string_view line) { out += rt::base64Decode(line).value_or("") + "\n"; });
  return out;
}

std::optional<std::string> dec(std::string_view nombreArchivo) {
  auto raw = rt::Runtime::current().storage().readAll(nombreArchivo);
  if (!raw) return std::nullopt;
  return decodificarLineas(*raw);
}

bool enc(std::string_view nombreArchivo, std::string_view textoIni) {
  return rt::Runtime::current().storage().writeAtomic(nombreArchivo, codificarLineas(textoIni));
}

bool abrirPartida(std::string_view nombreArchivo) {
  auto text = dec(nombreArchivo);
  if (!text) return false;
  iniActual().openText(*text);
  partidaAbierta() = std::string(nombreArchivo);
  return true;
}

void abrirPartidaParaGuardar(std::string_view nombreArchivo) {
  if (abrirPartida(nombreArchivo)) return;
  iniActual().openText("");
  partidaAbierta() = std::string(nombreArchivo);
}

bool cerrarPartida() {
  rt::IniSession& ini = iniActual();
  bool wrote = ini.ini().dirty();
  std::string text = ini.text();
  ini.close();
  std::string name = std::exchange(partidaAbierta(), std::string());
  if (!wrote || name.empty()) return true;
  return enc(name, text);
}

}  // namespace game
