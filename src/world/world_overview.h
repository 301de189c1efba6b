// The world overview: the 12 x 12 outdoor maps side by side, one pixel per cell, drawn from
// their layouts. The pause screen's world map is made from it.
#pragma once

#include "runtime/sprites.h"

namespace game {

// 660 x 768 pixels: map (row R, column C) fills the world cells from (55 C, 64 R), each
// coloured by its ground (the average of its tile), trees and walls darkened.
rt::Image vistaDelMundo(const rt::SpriteBank& sprites);

}  // namespace game
