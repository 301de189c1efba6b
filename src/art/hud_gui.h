// The overlay's own pictures: the portrait frame behind the player's head and level, the gold
// icon beside the amount in the bottom strip, the shine laid over a bar's fill and the plate
// behind the stats list. The button pictures belong to the buttons' art.
//
// They take the fixed numbers 10200 to 10249.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstGuiSprite = 10200;
constexpr int kLastGuiSprite = 10249;

// "spr_vista_previa_PJ", 56 x 32, origin (0, 0): it covers exactly the corner a tap toggles
// the stats list from. A socket for the head centred on (18, 18), a badge for the level
// around (34, 8) and a band under the experience text.
constexpr int kSprVistaPreviaPJ = 10200;
// "spr_boton_oro", 16 x 12, origin (0, 0): a small stack of coins.
constexpr int kSprBotonOro = 10201;
// "spr_brillo_barra", 1 x 7, origin (0, 0): light on the top row, shade on the bottom, clear
// between; stretched across a bar's fill. Frame 0 fits a 7-row trough, frame 1 a 6-row one.
constexpr int kSprBrilloBarra = 10202;
// "spr_panel_estadisticas", 172 x 106, origin (0, 0): the plate under the ten stats lines.
constexpr int kSprPanelEstadisticas = 10203;
// "spr_placa_texto", 4 x 12, origin (0, 0): a plate behind a line of text over the map, in
// three frames laid side by side: 0 the left end, 1 a middle stretched to the text's width,
// 2 the right end; frames 3 to 5 the same in a light plate, for dark text.
constexpr int kSprPlacaTexto = 10204;

namespace gui_art {
constexpr int kPortraitW = 56, kPortraitH = 32;
constexpr int kHeadCentre = 18;
constexpr int kCoinW = 16, kCoinH = 12;
constexpr int kShineH = 7;
constexpr int kStatsW = 172, kStatsH = 106;
constexpr int kPlateEndW = 4, kPlateH = 12;
constexpr int kLightPlateFrame = 3;  // the light plate's left end

void paintPortrait(rt::SpriteBank& bank);
void paintIcons(rt::SpriteBank& bank);
}  // namespace gui_art

// Paints every sprite above into the bank.
void paintGuiSprites(rt::SpriteBank& bank);

}  // namespace art
