// The in-game options panel: a dark plate of nine rows hanging left of the options button, and
// the tick that marks an option that is on. Numbers 10254 and 10255.
#pragma once

#include "runtime/sprites.h"

namespace art {

// "spr_panel_opciones", 112 x 150, origin (112, 34): its right edge meets the anchor left of
// the buttons, its rows start 32 pixels above the anchor, 16 pixels each.
constexpr int kSprPanelOpciones = 10254;
// "spr_tick", 10 x 10, origin (0, 0): a green check.
constexpr int kSprTick = 10255;

namespace opciones_panel {
constexpr int kW = 112, kH = 150, kOrigenX = 112, kOrigenY = 34;
constexpr int kFila = 16, kPrimeraFila = 2;  // the first row's top within the picture
constexpr int kSocketX = 18;                 // the tick's socket, one pixel left of the tick
}  // namespace opciones_panel

void paintOptionsPanelSprites(rt::SpriteBank& bank);

}  // namespace art
