#include "game/ini_access.h"

#include <utility>

#include "runtime/base64.h"
#include "runtime/runtime.h"

namespace game {

namespace {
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

rt::IniSession& iniActual(rt::Runtime& r) { return r.ini(); }

void abrirIni(rt::Runtime& r, std::string_view nombreArchivo) {
  iniActual(r).slotName().clear();
  iniActual(r).open(nombreArchivo);
}

bool cerrarIni(rt::Runtime& r) { return iniActual(r).close(); }

double read(rt::Runtime& r, std::string_view s, std::string_view k, double def) {
  return iniActual(r).read(s, k, def);
}
std::string readS(rt::Runtime& r, std::string_view s, std::string_view k, std::string_view def) {
  return iniActual(r).readS(s, k, def);
}
void write(rt::Runtime& r, std::string_view s, std::string_view k, double v) {
  iniActual(r).write(s, k, v);
}
void writeS(rt::Runtime& r, std::string_view s, std::string_view k, std::string_view v) {
  iniActual(r).writeS(s, k, v);
}

std::string codificarLineas(std::string_view texto) {
  std::string out;
  porLinea(texto, [&](std::string_view line) { out += rt::base64Encode(line) + "\n"; });
  return out;
}

std::string decodificarLineas(std::string_view texto) {
  std::string out;
  porLinea(texto,
           [&](std::string_view line) { out += rt::base64Decode(line).value_or("") + "\n"; });
  return out;
}

std::optional<std::string> dec(rt::Runtime& r, std::string_view nombreArchivo) {
  auto raw = r.storage().readAll(nombreArchivo);
  if (!raw) return std::nullopt;
  return decodificarLineas(*raw);
}

namespace {
// Safe on the worker: it reaches nothing but the storage folder and its own arguments.
bool escribirCodificado(rt::Storage& s, std::string_view nombreArchivo, std::string_view texto) {
  return s.writeAtomic(nombreArchivo, codificarLineas(texto));
}
}  // namespace

bool enc(rt::Runtime& r, std::string_view nombreArchivo, std::string_view textoIni) {
  r.worker().waitIdle();
  return escribirCodificado(r.storage(), nombreArchivo, textoIni);
}

bool abrirPartida(rt::Runtime& r, std::string_view nombreArchivo) {
  auto text = dec(r, nombreArchivo);
  if (!text) return false;
  iniActual(r).openText(*text);
  iniActual(r).slotName() = std::string(nombreArchivo);
  return true;
}

void abrirPartidaParaGuardar(rt::Runtime& r, std::string_view nombreArchivo) {
  if (abrirPartida(r, nombreArchivo)) return;
  iniActual(r).openText("");
  iniActual(r).slotName() = std::string(nombreArchivo);
}

namespace {
struct Escritura {
  std::string archivo, texto;
};
// Closes the open slot; its file and text when something was written into it.
std::optional<Escritura> cerrarSlot(rt::Runtime& r) {
  rt::IniSession& ini = iniActual(r);
  bool wrote = ini.ini().dirty();
  std::string text = wrote ? ini.text() : std::string();  // a read leaves the slot as it was
  ini.close();
  std::string name = std::exchange(ini.slotName(), std::string());
  if (!wrote || name.empty()) return std::nullopt;
  return Escritura{std::move(name), std::move(text)};
}
}  // namespace

bool cerrarPartida(rt::Runtime& r) {
  std::optional<Escritura> e = cerrarSlot(r);
  return !e || enc(r, e->archivo, e->texto);
}

void cerrarPartidaEnSegundoPlano(rt::Runtime& r, std::function<void(bool)> alTerminar) {
  std::optional<Escritura> e = cerrarSlot(r);
  if (!e) {
    alTerminar(true);
    return;
  }
  r.worker().post(
      [&s = r.storage(), e = std::move(*e)] { return escribirCodificado(s, e.archivo, e.texto); },
      std::move(alTerminar));
}

}  // namespace game
