// The manual's art: its 115 pages as frames of one picture, printed on parchment from the
// manual's content, and the pictures of its controls.
//
// These sprites take the fixed numbers 10300 to 10499. Painting the pages reads the item and
// creature pictures from the bank, so it runs after those painters.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstManualSprite = 10300;
constexpr int kLastManualSprite = 10499;

// "spr_manual": frame p is page p, kManualPageW x kManualPageH, origin at the centre.
constexpr int kSprManual = 10300;
// "spr_flecha_der_manual", "spr_flecha_izq_manual": the page-turning arrows, origin centred.
constexpr int kSprFlechaDerManual = 10301;
constexpr int kSprFlechaIzqManual = 10302;
// "spr_indice_manual": the bookmark tab back to the index, origin centred.
constexpr int kSprIndiceManual = 10303;
// "spr_indice_manual_entrada": an index entry's press area before the play set stretches it
// 5 x 0.5 (170 x 29 pixels on screen), origin at the top-left corner. Never drawn.
constexpr int kSprEntradaIndiceManual = 10304;

namespace manual {
constexpr int kPageW = 432, kPageH = 256;
constexpr int kArrowW = 24, kArrowH = 18;
constexpr int kTabW = 46, kTabH = 32;
constexpr int kEntryW = 34, kEntryH = 58;
}  // namespace manual

void paintManualSprites(rt::SpriteBank& bank);

// One page, painted alone. `contentBottom`, when given, receives the row below its last line.
rt::Image paintManualPage(const rt::SpriteBank& bank, int page, int* contentBottom = nullptr);
// The lowest row the content may reach, above the page number and the controls.
int manualTextBottom();

}  // namespace art
