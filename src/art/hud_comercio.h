// The trade and bank panel's art and layout: the plate with its two lists, its item well, its
// quantity field and its two buttons, without and with the digit pad beside it.
//
// They take the fixed numbers 10290 to 10299. The layout lives here, next to the pictures,
// because the plate's wells and keys must line up with the places where the game draws the
// lists and looks for touches. Every position is measured from the panel's origin, its
// top-left corner, which sits at the view's centre less (kOrigenX, kOrigenY).
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstComercioSprite = 10290;
constexpr int kLastComercioSprite = 10299;

// "spr_panel_items", origin (0, 0): frame 0 the plate alone, frame 1 with the pad at its right.
// Opaque wherever it takes touches, so its picture is its touch area.
constexpr int kSprPanelItems = 10290;
// "spr_panel_trabajos", origin (0, 0): the crafting panel's plate, the trade panel's frame with
// one wide list and the craft button.
constexpr int kSprPanelTrabajos = 10291;

namespace comercio {
constexpr int kOrigenX = 144, kOrigenY = 113;
constexpr int kPanelW = 288, kPanelH = 228;  // the plate
constexpr int kSpriteW = 340;                // the plate and the pad

// The two lists: twenty rows of kFila pixels from kFilasY; a row's text starts one pixel above
// its touch band, as the selection bar does.
constexpr int kFilas = 20, kFila = 8, kFilasY = 47, kFinFilasY = 207;
constexpr int kTiendaX1 = 8, kTiendaX2 = 137, kBolsaX1 = 150, kBolsaX2 = 279;
// The close corner: from kCerrarX right and down to kCerrarY.
constexpr int kCerrarX = 272, kCerrarY = 15;
// The bottom row: the left button, the quantity field, the right button.
constexpr int kBotonesY1 = 210, kBotonesY2 = 223;
constexpr int kIzqX1 = 97, kIzqX2 = 113, kCampoX1 = 122, kCampoX2 = 167, kDerX1 = 176, kDerX2 = 192;
constexpr int kCampoTextoX = 143, kCampoTextoY = 217;
// The pad: three columns of 16 and four rows of 15 pixels.
constexpr int kPadX1 = 288, kPadX2 = 336, kPadY1 = 74, kPadY2 = 134;
constexpr int kPadCeldaW = 16, kPadCeldaH = 15;
// The selected item: its three lines, and its picture (origin at the middle of its bottom).
constexpr int kTextoX = 47, kPrecioY = 12, kValidoY = 20, kDescY = 28;
constexpr int kItemX = 24, kItemY = 41;
}  // namespace comercio

// The crafting panel shares the frame, the rows, the close corner and the item's well above;
// its list spans both columns, and its three lines are the usability, the description and
// the materials.
namespace trabajos {
constexpr int kListaX1 = 8, kListaX2 = 279;
constexpr int kBotonX1 = 122, kBotonX2 = 178, kBotonY1 = 211, kBotonY2 = 221;
constexpr int kValidoY = 12, kDescY = 20, kMaterialesY = 28;
}  // namespace trabajos

// Paints every sprite above into the bank.
void paintComercioSprites(rt::SpriteBank& bank);

}  // namespace art
