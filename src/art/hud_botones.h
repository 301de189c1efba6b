// The pictures of the four buttons on the edges of the main view: safety, help, options and
// pause.
//
// Each origin is the corner or edge of the picture that meets its anchor on the view, so a
// button drawn at its anchor lies fully inside the view. The buttons test a touch against the
// painted pixels of their current frame, so the opaque plate is exactly where a finger counts.
// They take the fixed numbers 10250 to 10269.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstButtonSprite = 10250;
constexpr int kLastButtonSprite = 10269;

// "spr_seguro", 30 x 30, origin (30, 30) (drawn at the view's bottom-right corner): a padlock;
// frame 0 open on a red rim (safety off), frame 1 shut on a green rim (safety on).
constexpr int kSprSeguro = 10250;
// "spr_ayuda", 22 x 22, origin (22, 0) (its top-right corner): a question mark; frame 0 at
// rest, frame 1 lit, the two looks the button blinks between.
constexpr int kSprAyuda = 10251;
// "spr_opciones", 22 x 22, origin (22, 0): a gear.
constexpr int kSprOpciones = 10252;
// "spr_pausa", 30 x 20, origin (15, 0) (the middle of its top edge): a tab hanging from the
// view's top edge with the two bars of a pause.
constexpr int kSprPausa = 10253;

namespace buttons {
// Small enough to stay clear of the world-cleanup notice, whose right edge stands 23 pixels
// left of the view's right edge.
constexpr int kSafetyW = 22, kSafetyH = 22;
constexpr int kSafetyMargin = 2;  // the plate keeps off the view's very edge
constexpr int kHelpW = 22, kHelpH = 22;
constexpr int kOptionsW = 22, kOptionsH = 22;
constexpr int kPauseW = 30, kPauseH = 20;
}  // namespace buttons

void paintButtonSprites(rt::SpriteBank& bank);

}  // namespace art
