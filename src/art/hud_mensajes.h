// The speech bubble behind a town character's words: a dark translucent plate with a tail that
// points down at the speaker's head, in one frame per width and number of lines, so the plate
// hugs its text.
//
// The sprite's origin is the speaker's position: the text block is bottom-aligned 56 pixels
// above it with lines 10 pixels apart, the plate holds it with a margin, and the tail's tip
// ends 49 pixels above, just over a head. It takes the fixed numbers 9980 to 9989.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstMessageSprite = 9980;
constexpr int kLastMessageSprite = 9989;
constexpr int kSprMsg = 9980;
inline constexpr const char* kBubbleSpriteName = "spr_msg";

// The plate widths, narrowest first; the widest holds a full 128-pixel line.
inline constexpr int kBubbleWidths[] = {40, 60, 84, 112, 140};
constexpr int kBubbleWidthCount = 5;
constexpr int kBubbleMaxLines = 8;
constexpr int kBubbleW = 140, kBubbleH = 92;
constexpr int kBubbleOriginX = 70, kBubbleOriginY = 140;

// The frame for text of this width (the widest line) and number of lines: the narrowest plate
// that leaves 6 pixels on each side, and room for the lines (more than eight use eight).
int bubbleFrame(double textWidth, int lines);

void paintMessageSprites(rt::SpriteBank& bank);

}  // namespace art
