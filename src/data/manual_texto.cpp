/*
 * Writes the whole manual into memory the first time it is asked for and answers questions about
 * its pages. One Pluma passes through the foreword and then the chapter writers, filling a vector
 * that already has a slot for each page. The finished book is kept for the rest of the run, and
 * textoDePagina reads from it. Finding a page's chapter needs only the chapter table, so it does
 * not build the book.
 */
#include "data/manual_texto.h"

#include <cmath>
#include <cstdio>

#include "data/manual_texto_escritura.h"

namespace data {

namespace manual {

std::string numero(double v) {
  char buf[32];
  // Whole values get their own format because "%.2g" would turn 500000 into "5e+05". Other values
  // keep two significant digits, not two decimals: 1.37 becomes "1.4" and 0.333 becomes "0.33".
  if (std::floor(v) == v)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%.2g", v);
  return buf;
}

namespace {

// The foreword: how to read the book, before the first chapter.
void escribirPrologo(Pluma& p) {
  p.en(1).titulo("Al aventurero");
  p.dibujo("spr_ayuda", 0,
           "Este libro acompaña a tu personaje en todo el viaje. Se abre y se cierra con el "
           "botón de ayuda, arriba a la derecha. El juego no se detiene mientras leés: buscá "
           "un lugar tranquilo.");
  p.seccion("Cómo se lee");
  p.vineta(
      "Las dos flechas de abajo a la derecha pasan las páginas de a una. Desde la última "
      "página la flecha siguiente vuelve al índice, y desde el índice la anterior lleva a "
      "la última.");
  p.vineta(
      "La cinta roja de abajo a la izquierda vuelve al índice, donde cada capítulo se "
      "abre tocando su nombre.");
  p.seccion("Lo que vas a encontrar");
  p.parrafo(
      "Controles, tu personaje, el combate y la magia; los objetos, las criaturas y los "
      "animales con sus cifras reales; las ciudades, los oficios, las facciones y el "
      "mundo, mapa por mapa. Caminar cierra el libro.");
}

std::vector<PaginaManual> escribirTodo() {
  std::vector<PaginaManual> paginas(kPaginasManual);
  Pluma p(paginas);
  escribirPrologo(p);
  escribirControles(p);
  escribirPersonaje(p);
  escribirCombate(p);
  escribirMagia(p);
  escribirObjetos(p);
  escribirCriaturas(p);
  escribirCiudades(p);
  escribirMundo(p);
  return paginas;
}

}  // namespace

}  // namespace manual

// The last chapter that starts at or before the page wins, so the table must stay in ascending
// page order. Page 30 passes the starts 2, 15, 24 and 29 but not 38, which gives 3. Pages below 2
// match nothing, and a page past the last one is turned back to -1 at the end.
int capituloDePagina(int pagina) {
  int capitulo = -1;
  for (size_t k = 0; k < kCapitulosManual.size(); ++k)
    if (pagina >= kCapitulosManual[k].primeraPagina) capitulo = static_cast<int>(k);
  return pagina <= kUltimaPaginaManual ? capitulo : -1;
}

const std::vector<PaginaManual>& paginasManual() {
  // Built on the first call. A chapter writer must not call this function, since that would
  // re-enter the initialization while it is still running.
  static const std::vector<PaginaManual> paginas = manual::escribirTodo();
  return paginas;
}

std::string textoDePagina(int pagina) {
  const auto& paginas = paginasManual();
  // Checked before the cast to size_t, which would turn a negative page into a huge index.
  if (pagina < 0 || pagina >= static_cast<int>(paginas.size())) return "";
  std::string todo;
  for (const LineaManual& l : paginas[static_cast<size_t>(pagina)].lineas) {
    // Table rows keep their '|' between cells, so a search that spans two cells has to include it.
    todo += l.texto + "\n";
    for (const std::string& d : l.detalle) todo += d + "\n";
  }
  return todo;
}

}  // namespace data
