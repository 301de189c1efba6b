// What the fact-file tests share: values as stable text, a table as tab-separated lines, and
// the comparison with a committed file that names the first line and column that differ.
// item-facts.tsv and room-facts.tsv list every fact the game holds about each item and each
// room, one row per index, so that a rewrite which gathers them elsewhere can show it kept
// every one. When a fact changes on purpose, REINOS_WRITE_FACTS=1 rewrites the files instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hechos {

// The shortest text that reads back as the same number, without an exponent.
std::string num(double v);
// A factor, to six figures: the formulas' own floors leave a trace below that.
std::string factor(double v);
std::string hex(uint64_t h);
std::string unir(const std::vector<std::string>& partes, const char* sep);
std::string lista(const std::vector<int>& v);
std::string siNo(bool b);
std::vector<std::string> partir(const std::string& s, char sep);

// One column: its name in the header and its value for an index.
struct Columna {
  const char* nombre;
  std::function<std::string(int)> valor;
};
// Header, then one line per index 0 to cuantos - 1; a tab or line break inside a value would
// split it, so those are written as \t and \n.
std::string tsv(const std::vector<Columna>& columnas, int cuantos);

// "" when equal; else the first line and column that differ, by the row's index and the
// column's name.
std::string primeraDiferencia(const std::string& esperado, const std::string& obtenido);
// Checks `generado` against the committed tests/data/<nombre>, or writes it there when
// REINOS_WRITE_FACTS=1.
void compararConArchivo(const std::string& nombre, const std::string& generado);

}  // namespace hechos
