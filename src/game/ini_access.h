// The game's INI helpers: one INI file open at a time, read with a default, write; and the
// encoded form of the save slots (every line base64). Reads decode in memory and never
// rewrite a slot; a write replaces the file atomically, so no stop at any moment loses a slot.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini.h"

namespace rt {
class Runtime;
}

namespace game {

// The one open INI file of runtime r, on its storage folder.
rt::IniSession& iniActual(rt::Runtime& r);
void abrirIni(rt::Runtime& r, std::string_view nombreArchivo);  // a missing file opens empty
bool cerrarIni(rt::Runtime& r);  // false when a write could not be stored (the old file stays)

double read(rt::Runtime& r, std::string_view seccion, std::string_view clave,
            double valorPorDefecto);
std::string readS(rt::Runtime& r, std::string_view seccion, std::string_view clave,
                  std::string_view valorPorDefecto);
void write(rt::Runtime& r, std::string_view seccion, std::string_view clave, double valor);
void writeS(rt::Runtime& r, std::string_view seccion, std::string_view clave,
            std::string_view valor);

// Decodes an encoded file line by line, in memory; an invalid line becomes an empty line.
// nullopt when the file is missing.
std::optional<std::string> dec(rt::Runtime& r, std::string_view nombreArchivo);
// Encodes INI text line by line (each line ended) and writes it atomically over the file, after
// the writes given to the worker: never two writers on one file.
bool enc(rt::Runtime& r, std::string_view nombreArchivo, std::string_view textoIni);
// The encoded form of INI text, and its inverse.
std::string codificarLineas(std::string_view texto);
std::string decodificarLineas(std::string_view texto);

// A slot file opened through its encoded form: decoded in memory, then open as INI; closing
// encodes it back only after a write. Each runtime keeps its own open slot.
bool abrirPartida(rt::Runtime& r, std::string_view nombreArchivo);  // false when it is missing
// The same for a slot about to be written: a missing file opens empty and is created on closing.
void abrirPartidaParaGuardar(rt::Runtime& r, std::string_view nombreArchivo);
bool cerrarPartida(rt::Runtime& r);
// Closes the open slot as cerrarPartida does, with its text copied now and written and synced on
// r's worker, so the frame does not wait for the disk. alTerminar gets whether the file is in
// place when r takes up the worker's results (at once, with true, when nothing was written).
void cerrarPartidaEnSegundoPlano(rt::Runtime& r, std::function<void(bool)> alTerminar);

}  // namespace game
