// The touch controls' art: the arrow pad in the main view's bottom-left corner, the on-screen
// action keys and the dark plate of the bottom strip they stand on.
//
// They take the fixed numbers 9840 to 9859. The controls test a touch against the painted
// pixels of their current frame, so every picture's opaque shape is exactly where a finger
// counts; the rectangular masks (the whole picture) only serve the runtime's coarse queries.
#pragma once

#include <cstdint>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstKeySprite = 9840;
constexpr int kLastKeySprite = 9859;

// "spr_flechas", 116 x 116, origin (58, 58): four frames, one arrow each (0 down, 1 up,
// 2 left, 3 right), each a quarter of the ring around the pad's hub.
constexpr int kSprFlechas = 9840;
// "spr_flechas_apretada", the same four frames lit: drawn over an arrow that holds its key.
constexpr int kSprFlechasApretada = 9841;
// "spr_area_flechas", 116 x 116, origin (58, 58): the pad's base disc, which covers all four
// arrows and the gaps between them.
constexpr int kSprAreaFlechas = 9842;

// The keys: 22 x 30, origin at the top-left corner, so the key's room position is its corner.
constexpr int kSprTeclaCtrl = 9843;        // "spr_tecla_ctrl": 0 normal, 1 pressed (a sword)
constexpr int kSprTeclaA = 9844;           // "spr_tecla_A": 0, 1 (a sack to pick up)
constexpr int kSprTeclaU = 9845;           // "spr_tecla_U": 0, 1 a potion; 2, 3 the cast spark
constexpr int kSprTeclaLanzar = 9846;      // "spr_tecla_lanzar": 0, 1 (the cast spark)
constexpr int kSprTeclaInventario = 9847;  // "spr_tecla_inventario": one look (a backpack)
constexpr int kSprTeclaHechizos = 9848;    // "spr_tecla_hechizos": one look (a spell book)
constexpr int kSprTeclaF6 = 9849;          // "spr_tecla_f6": 0 at rest, 1 meditating
// "spr_franja_hud", 640 x 80, origin (0, 0): the bottom strip's plate.
constexpr int kSprFranjaHud = 9850;

namespace keys {
// The pad: the ring of arrows between the hub and the rim, split along the diagonals.
constexpr int kPadSize = 116, kPadOrigin = 58;
constexpr int kPadRim = 56, kPadHub = 13;
constexpr int kArrowFrames = 4;

constexpr int kKeyW = 22, kKeyH = 30;
// How far a pressed key's face sinks.
constexpr int kPressDepth = 2;

// The strip's size, and where its plate is drawn in the room.
constexpr int kStripW = 640, kStripH = 80;
constexpr int kStripX = 0, kStripY = 2400;

// The key spots in the strip, as room positions (top-left corners), so the plate's sockets sit
// right under them.
struct Spot {
  int x, y;
};
constexpr Spot kKeySpots[] = {{450, 2408}, {498, 2408}, {450, 2440}, {474, 2440}, {546, 2440}};
}  // namespace keys

// Paints every sprite above into the bank.
void paintKeySprites(rt::SpriteBank& bank);

// --- the painters behind paintKeySprites, one file per family ------------------------------
namespace keys {
void paintPad(rt::SpriteBank& bank);
void paintKeys(rt::SpriteBank& bank);
void paintStrip(rt::SpriteBank& bank);
}  // namespace keys

}  // namespace art
