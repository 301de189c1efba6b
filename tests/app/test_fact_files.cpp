// The shared text of the fact-file tests and their comparison with the committed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/fact_files.h"

namespace hechos {

// The longest fixed text of a double, a tiny value with its leading zeros, stays under 330
// characters, so 400 always suffice. to_chars writes no terminator, so the string must end at
// r.ptr.
std::string num(double v) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

// Trailing zeros go too: 0.8999999 comes out as 0.9.
std::string factor(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// The zero padding to 16 digits matters to callers: the item facts cut a 32-bit colour out with
// substr(8).
std::string hex(uint64_t h) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// The separator goes in only once s holds text, so empty parts at the front leave no trace while
// later ones do: {"a", "", "b"} gives a,,b. A table row therefore needs a first column that is
// never empty.
std::string unir(const std::vector<std::string>& partes, const char* sep) {
  std::string s;
  for (const std::string& p : partes) s += (s.empty() ? "" : sep) + p;
  return s;
}

std::string lista(const std::vector<int>& v) {
  std::vector<std::string> t;
  for (int x : v) t.push_back(std::to_string(x));
  return unir(t, ",");
}

std::string siNo(bool b) { return b ? "1" : "0"; }

// Empty pieces are kept, so column positions hold, and even an empty text gives one piece.
// primeraDiferencia relies on that when it reads ce[0].
std::vector<std::string> partir(const std::string& s, char sep) {
  std::vector<std::string> v;
  size_t a = 0;
  for (;;) {
    size_t b = s.find(sep, a);
    v.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) return v;
    a = b + 1;
  }
}

std::string tsv(const std::vector<Columna>& columnas, int cuantos) {
  auto limpio = [](std::string v) {
    std::string s;
    for (char ch : v) s += ch == '\t' ? "\\t" : ch == '\n' ? "\\n" : std::string(1, ch);
    return s;
  };
  std::vector<std::string> cabecera;
  for (const Columna& c : columnas) cabecera.push_back(c.nombre);
  std::string texto = unir(cabecera, "\t") + "\n";
  for (int i = 0; i < cuantos; ++i) {
    std::vector<std::string> fila;
    for (const Columna& c : columnas) fila.push_back(limpio(c.valor(i)));
    texto += unir(fila, "\t") + "\n";
  }
  return texto;
}

namespace {

std::string archivo(const std::string& nombre) {
  return std::string(REINOS_TEST_DATA) + "/" + nombre;
}

// getenv gives null for an unset variable, so v is tested before a string is built from it.
bool escribirHechos() {
  const char* v = std::getenv("REINOS_WRITE_FACTS");
  return v && std::string(v) == "1";
}

}  // namespace

std::string primeraDiferencia(const std::string& esperado, const std::string& obtenido) {
  auto lineas = [](const std::string& t) {
    std::vector<std::string> v = partir(t, '\n');
    if (!v.empty() && v.back().empty()) v.pop_back();  // the last line's break
    return v;
  };
  const std::vector<std::string> e = lineas(esperado), o = lineas(obtenido);
  // Names come from the expected header, so a renamed column is reported under its old name.
  const std::vector<std::string> columnas = partir(e.empty() ? "" : e[0], '\t');
  for (size_t n = 0; n < std::max(e.size(), o.size()); ++n) {
    // These two checks come before e[n] and o[n] are compared, since the loop runs to the longer
    // text.
    if (n >= e.size()) return "line " + std::to_string(n + 1) + " is extra: " + o[n];
    if (n >= o.size()) return "line " + std::to_string(n + 1) + " is missing: " + e[n];
    if (e[n] == o[n]) continue;
    const std::vector<std::string> ce = partir(e[n], '\t'), co = partir(o[n], '\t');
    for (size_t k = 0; k < std::max(ce.size(), co.size()); ++k) {
      const std::string a = k < ce.size() ? ce[k] : "(none)", b = k < co.size() ? co[k] : "(none)";
      if (a == b) continue;
      // A cell beyond the header's width is named by its position, such as #5.
      const std::string columna = k < columnas.size() ? columnas[k] : "#" + std::to_string(k + 1);
      return "line " + std::to_string(n + 1) + " (" + (n == 0 ? "header" : "indice " + ce[0]) +
             "), column " + columna + ": expected \"" + a + "\", got \"" + b + "\"";
    }
  }
  return "";
}

void compararConArchivo(const std::string& nombre, const std::string& generado) {
  // hechosDeItems returns an empty text when its probes are not ready; stopping here keeps write
  // mode from emptying the committed file.
  ASSERT_FALSE(generado.empty());
  const std::string ruta = archivo(nombre);
  if (escribirHechos()) {
    // Binary mode, here and in the read below, keeps line breaks the same on every platform.
    std::ofstream out(ruta, std::ios::binary);
    out << generado;
    ASSERT_TRUE(out.good()) << ruta;
    return;
  }
  std::ifstream in(ruta, std::ios::binary);
  ASSERT_TRUE(in.good()) << ruta << " is missing; REINOS_WRITE_FACTS=1 writes it";
  std::stringstream leido;
  leido << in.rdbuf();
  const std::string diferencia = primeraDiferencia(leido.str(), generado);
  // Comparing the difference with "" prints one line on failure instead of two whole tables.
  EXPECT_EQ(diferencia, "") << nombre << " no longer matches the game; if the change is meant, "
                            << "rerun with REINOS_WRITE_FACTS=1";
}

}  // namespace hechos

namespace {

using hechos::primeraDiferencia;

TEST(FactFiles, FirstDifferenceNamesTheLineAndTheColumn) {
  const std::string a = "indice\tnombre\tvalor\n0\tDaga\t7\n1\tDaga +1\t333\n";
  EXPECT_EQ(primeraDiferencia(a, a), "");
  EXPECT_EQ(primeraDiferencia(a, "indice\tnombre\tvalor\n0\tDaga\t7\n1\tDaga +1\t334\n"),
            "line 3 (indice 1), column valor: expected \"333\", got \"334\"");
  EXPECT_EQ(primeraDiferencia(a, "indice\tnombre\tprecio\n0\tDaga\t7\n1\tDaga +1\t333\n"),
            "line 1 (header), column valor: expected \"valor\", got \"precio\"");
  EXPECT_EQ(primeraDiferencia(a, "indice\tnombre\tvalor\n0\tDaga\t7\n"),
            "line 3 is missing: 1\tDaga +1\t333");
}

}  // namespace
