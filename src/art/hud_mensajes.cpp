/*
 * Paints speech bubbles into one sprite, a frame for each pairing of plate width and line count,
 * and picks the frame that fits a given text. Painter and picker share no table, only the frame
 * order, so the two must change together.
 */
#include "art/hud_mensajes.h"

#include <algorithm>

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr int kSideMargin = 6;
constexpr int kLineStep = 10;
// Rows above the origin: where the text's bottom sits, the plate's margins around the lines,
// and the tail below the plate.
constexpr int kTextBottom = 56, kTopMargin = 4, kBottomMargin = 3;
constexpr int kTailRows = 4, kTailHalf = 4;

void paintTail(rt::Image& img, int plateBottom) {
  const uint32_t frame = pal::kUiDark[0], body = withAlpha(pal::kUiDark[1], 0xD8);
  // Open the plate's lower edge where the tail joins it.
  for (int x = kBubbleOriginX - kTailHalf + 1; x < kBubbleOriginX + kTailHalf - 1; ++x)
    setPixel(img, x, plateBottom, body);
  for (int r = 0; r < kTailRows; ++r) {
    int left = kBubbleOriginX - kTailHalf + r, right = kBubbleOriginX + kTailHalf - 1 - r;
    for (int x = left; x <= right; ++x) {
      bool edge = x == left || x == right || r == kTailRows - 1;
      setPixel(img, x, plateBottom + 1 + r, edge ? frame : body);
    }
  }
}

void paintBubble(rt::Image& img, int width, int lines) {
  // The plate grows upward from a fixed bottom: eight lines give 140 - 56 - 80 - 4 = 0, the
  // image's first row, so a larger line limit needs a taller origin.
  int top = kBubbleOriginY - kTextBottom - kLineStep * lines - kTopMargin;
  int bottom = kBubbleOriginY - kTextBottom + kBottomMargin;  // included
  roundedPlate(img, kBubbleOriginX - width / 2, top, width, bottom - top + 1);
  // Drawn after the plate, because it overwrites part of its lower edge.
  paintTail(img, bottom);
}

}  // namespace

int bubbleFrame(double textWidth, int lines) {
  int w = 0;
  while (w + 1 < kBubbleWidthCount && kBubbleWidths[w] < textWidth + 2 * kSideMargin) ++w;
  // Text 50 wide needs 62, so w is 2 (84 pixels); with three lines the frame is 2 * 8 + 3 - 1 =
  // 18.
  return w * kBubbleMaxLines + std::clamp(lines, 1, kBubbleMaxLines) - 1;
}

void paintMessageSprites(rt::SpriteBank& bank) {
  rt::Sprite& s =
      bank.add(kBubbleSpriteName, kSprMsg, kBubbleW, kBubbleH, kBubbleOriginX, kBubbleOriginY);
  s.maskLeft = s.maskTop = 0;
  s.maskRight = kBubbleW;
  s.maskBottom = kBubbleH;
  for (int w : kBubbleWidths) {
    for (int n = 1; n <= kBubbleMaxLines; ++n) {
      s.frames.emplace_back(kBubbleW, kBubbleH);
      paintBubble(s.frames.back(), w, n);
    }
  }
}

}  // namespace art
