// The pages of the in-game manual as content: headings, paragraphs, tables and picture cards.
// The art paints them into the manual's picture at start-up. The tables of spells, items,
// creatures, classes, skills and maps are written from the game's own data, so the manual can
// never disagree with the game.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace data {

constexpr int kUltimaPaginaManual = 114;  // pages 0 to 114
constexpr int kPaginasManual = kUltimaPaginaManual + 1;

struct CapituloManual {
  const char* titulo;
  int primeraPagina;
  const char* emblema;  // the picture beside its line of the index
  int cuadro;
};
// In index order; entry k of the index (1 to 12) jumps to chapter k - 1's first page.
inline constexpr std::array<CapituloManual, 12> kCapitulosManual = {{
    {"Controles y pantalla", 2, "spr_tecla_ctrl", 0},
    {"Razas y clases", 15, "spr_cabeza_1", 0},
    {"Atributos y habilidades", 24, "spr_items", 141},
    {"Combate", 29, "spr_items", 8},
    {"Magia y hechizos", 38, "spr_items", 125},
    {"Objetos", 46, "spr_items", 99},
    {"Criaturas", 71, "spr_npc_esqueleto", 0},
    {"Animales y mascotas", 78, "spr_npc_lobo", 0},
    {"Ciudades y servicios", 87, "spr_oro", 0},
    {"Oficios", 91, "spr_items", 147},
    {"Facciones", 95, "spr_items", 100},
    {"El mundo", 100, "spr_items", 144},
}};

// The chapter (0 to 11) a page belongs to; -1 for the index and the foreword (pages 0, 1).
int capituloDePagina(int pagina);

enum class TipoLinea {
  Titulo,     // the chapter's heading, large, on its first page
  Seccion,    // a heading inside a page
  Parrafo,    // running text, wrapped
  Vineta,     // a bulleted paragraph
  Cabecera,   // a table's heading row: columns split by '|'
  Fila,       // a table row: columns split by '|'
  Ficha,      // a picture card (item, creature, key): two cards to a row
  Dibujo,     // a picture beside a paragraph, the full width
  MapaMundo,  // the world grid, drawn from the map tables
  Espacio,    // a little vertical room
};

struct LineaManual {
  TipoLinea tipo = TipoLinea::Parrafo;
  std::string texto;                 // cards: the name; then `detalle`
  std::vector<std::string> detalle;  // cards: their short lines under the name
  std::vector<int> columnas;         // tables: each column's left edge, in page pixels
  std::string sprite;                // cards and pictures: the sprite's name, "" none
  int cuadro = 0;                    // its frame
  std::string cabeza;                // a head drawn over a body-only creature, "" none
  int altoCabeza = 0;                // how far above the feet that head sits
};

struct PaginaManual {
  std::vector<LineaManual> lineas;
};

// All 115 pages, built once.
const std::vector<PaginaManual>& paginasManual();

// Every text of a page joined (titles, paragraphs, cells and card lines), to search in.
std::string textoDePagina(int pagina);

}  // namespace data
