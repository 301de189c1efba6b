// The glows of a meditating player and the shimmer of a character turning invisible.
//
// The five meditation glows loop for as long as the player meditates and grow in splendour
// with the player's level: a faint ring of blue at first, then an aura, a violet circle with
// orbiting motes, a golden sigil, and at the top a white-gold crown of light. Each loop is
// seamless: every moving pattern turns by one of its symmetry steps per loop, so frame 0
// follows the last frame without a jump.
//
// They take the fixed numbers 9945 to 9959. Like the other effects, each origin sits at the
// feet of a character drawn from (16, 46) of its 32 x 48 picture.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstMeditationSprite = 9945;
constexpr int kLastMeditationSprite = 9959;

constexpr int kSprMeditacion1 = 9945;    // "spr_meditacion_1", a soft blue ring at the feet
constexpr int kSprMeditacion2 = 9946;    // "spr_meditacion_2", ring and a rising aura
constexpr int kSprMeditacion3 = 9947;    // "spr_meditacion_3", violet circle, orbiting motes
constexpr int kSprMeditacion4 = 9948;    // "spr_meditacion_4", golden sigil and rays
constexpr int kSprMeditacion5 = 9949;    // "spr_meditacion_5", white-gold crown of light
constexpr int kSprInvisibilidad = 9950;  // "spr_invisibilidad", a shimmer that sweeps away

void paintMeditationSprites(rt::SpriteBank& bank);

}  // namespace art
