// The game's INI helpers: one INI file open at a time, read with a default, write; and the
// encoded form of the save slots (every line base64). Reads decode in memory and never
// rewrite a slot; a write replaces the file atomically, so no stop at any moment loses a slot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini.h"

namespace game {

// The one open INI file, on the current runtime's storage folder.
rt::IniSession& iniActual();
void abrirIni(std::string_view nombreArchivo);  // a missing file opens empty
bool cerrarIni();  // false when a write could not be stored (the old file stays)

double read(std::string_view seccion, std::string_view clave, double valorPorDefecto);
std::string readS(std::string_view seccion, std::string_view clave,
                  std::string_view valorPorDefecto);
void write(std::string_view seccion, std::string_view clave, double valor);
void writeS(std::string_view seccion, std::string_view clave, std::string_view valor);

// Decodes an encoded file line by line, in memory; an invalid line becomes an empty line.
// nullopt when the file is missing.
std::optional<std::string> dec(std::string_view nombreArchivo);
// Encodes INI text line by line (each line ended) and writes it atomically over the file.
bool enc(std::string_view nombreArchivo, std::string_view textoIni);
// The encoded form of INI text, and its inverse.
std::string codificarLineas(std::string_view texto);
std::string decodificarLineas(std::string_view texto);

// A slot file opened through its encoded form: decoded in memory, then open as INI; closing
// encodes it back only after a write.
bool abrirPartida(std::string_view nombreArchivo);  // false when the file is missing
// The same for a slot about to be written: a missing file opens empty and is created on closing.
void abrirPartidaParaGuardar(std::string_view nombreArchivo);
bool cerrarPartida();

}  // namespace game
