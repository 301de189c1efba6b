// The art of the character selection screen: its background (title, the nine slot frames, the
// "Borrar" and "Volver" labels), the highlight of the chosen slot, the play and restore buttons,
// and the invisible touch areas of the slots, the delete button and the back button.
//
// They take the fixed numbers 10600 to 10649. The positions below are the one place both the
// pictures and the screen's controls read them from.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstSeleccionSprite = 10600;
constexpr int kLastSeleccionSprite = 10649;

constexpr int kSprFondoSeleccion = 10600;  // "bck_seleccionarPJ", 600 x 360, origin (0, 0)
constexpr int kSprPJSeleccionado = 10601;  // "spr_PJ_seleccionado", a slot frame's size, (0, 0)
constexpr int kSprBotonJugar = 10602;      // "spr_seleccionarPJ_elegir", origin centre
constexpr int kSprBotonRestaurar = 10603;  // "spr_restaurar_PJ", origin bottom-left
constexpr int kSprMascaraRanura = 10604;   // "spr_mascara_ranura_PJ", blank, origin (0, 0)
constexpr int kSprMascaraBorrar = 10605;   // "spr_mascara_borrar_PJ", blank, origin centre
constexpr int kSprMascaraVolver = 10606;   // "spr_mascara_volver_PJ", blank, origin centre

// The play button: frame 0 while there is nothing to play, frame 1 while a press would play.
constexpr int kJugarFrames = 2;

namespace seleccion {
// A slot's frame, from the slot's point (its top-left corner, where the highlight goes).
constexpr int kSlotW = 94, kSlotH = 114;
// The slot's touch area covers the frame above the restore button's strip, so a press on that
// button never also chooses the slot.
constexpr int kSlotTouchH = 92;
// The restore button is made 111 pixels below the slot's point and stands on that line, inside
// the frame's bottom strip.
constexpr int kRestoreDy = 111;
constexpr int kRestoreW = 94, kRestoreH = 18;

// The band under the figure where its name stands: from 2 rows below the figure's point, 14
// rows tall, across the frame's inside 2 pixels in from each side.
constexpr int kNameBandDy = 2, kNameBandH = 14, kNameBandInset = 2;
// The widest a name may be drawn in it, its drop shadow and a pixel of room on each side left.
constexpr int kNameMaxW = kSlotW - 2 * kNameBandInset - 4;

// The slot's point: slots 1 to 5 on the top row, 6 to 9 below.
constexpr int slotX(int n) { return n <= 5 ? 32 + 111 * (n - 1) : 87 + 111 * (n - 6); }
constexpr int slotY(int n) { return n <= 5 ? 66 : 189; }

// Where each slot's figure stands (its feet), slots 1 to 9.
constexpr int kFigureX[10] = {0, 79, 189, 300, 411, 522, 134, 244, 354, 466};
constexpr int kFigureY[10] = {0, 144, 144, 144, 144, 144, 267, 267, 267, 267};

// The controls along the bottom, by their centres, and their touch areas.
constexpr int kBackX = 60, kBackY = 332, kBackW = 96, kBackH = 34;
constexpr int kDeleteX = 178, kDeleteY = 332, kDeleteW = 104, kDeleteH = 34;
constexpr int kPlayX = 480, kPlayY = 332, kPlayW = 176, kPlayH = 36;
// Where the delete and reject prompts show, and the width they wrap at; nothing is painted
// there.
constexpr int kPromptX = 299, kPromptY = 336, kPromptWrap = 120;
}  // namespace seleccion

void paintSeleccionSprites(rt::SpriteBank& bank);

}  // namespace art
