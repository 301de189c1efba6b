// The spell book's pictures on the bottom bar: the page of ten cells, the marks laid over a
// cell, and the button that turns the page.
//
// The book's cells are 64 x 32 (five columns, two rows over the 320 x 64 strip). The marks are
// one cell each with their origin at (33, 16), the point the book draws a slot's marks at, so a
// mark covers its cell exactly. The lower six rows of a cell stay clear of the spell's name,
// which is where the marks put their symbols.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstSpellBookSprite = 9890;
constexpr int kLastSpellBookSprite = 9899;
// "spr_fondo_hechizos", 320 x 64, origin (0, 0): the page, ten recessed cells.
constexpr int kSprFondoHechizos = 9890;
// "spr_hechizo_invalido": a spell beyond the player's Magia; a red wash and a barred seal.
constexpr int kSprHechizoInvalido = 9891;
// "spr_borde_hechizos": the selected spell's gold frame.
constexpr int kSprBordeHechizos = 9892;
// "spr_moviendo_hechizo": the spell being moved; a dashed blue frame and a pair of arrows.
constexpr int kSprMoviendoHechizo = 9893;
// "spr_cambiar_vista_hechizos", 24 x 24, origin (0, 0): the page button; frame 0 on page one,
// frame 1 on page two.
constexpr int kSprCambiarVistaHechizos = 9894;

namespace book {
constexpr int kCellW = 64, kCellH = 32, kColumns = 5, kRows = 2;
constexpr int kMarkOriginX = 33, kMarkOriginY = 16;
// The rows at a cell's foot that a name never reaches.
constexpr int kFootTop = 26;
constexpr int kButtonSize = 24;
}  // namespace book

void paintSpellBookSprites(rt::SpriteBank& bank);

}  // namespace art
