// The portrait frame: a dark plate in the view's top-left corner with a gold trim, a sunken
// round socket that the head is drawn into, and a gem-like badge that carries the level.
#include "art/hud_gui.h"

#include <cstdlib>

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace gui_art {

namespace {

// The head socket: a disc a little wider than a head, sunk into the plate (dark rim at the
// top left, faint light at the bottom right) so the head reads as sitting inside the frame.
void socket(rt::Image& img) {
  const int c = kHeadCentre, r = 13;
  for (int py = c - r; py <= c + r; ++py) {
    for (int px = c - r; px <= c + r; ++px) {
      int dx = px - c, dy = py - c, d2 = dx * dx + dy * dy;
      if (d2 > r * r) continue;
      bool rim = d2 > (r - 1) * (r - 1);
      uint32_t col = withAlpha(pal::kUiDark[0], 0xE0);
      if (rim) col = dx + dy < 0 ? pal::kUiDark[0] : pal::kGold[0];
      blendPixel(img, px, py, col);
    }
  }
  // A soft glow at the socket's floor, so a dark head still stands out from it.
  flatEllipse(img, c - 8, c - 4, 16, 14, withAlpha(pal::kUiDark[2], 0x90));
}

// The level badge: a small faceted plate lit from the top left.
void badge(rt::Image& img) {
  const int x = 27, y = 2, w = 15, h = 12;
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      int cx = std::min(px - x, x + w - 1 - px), cy = std::min(py - y, y + h - 1 - py);
      if (cx + cy < 2) continue;
      bool edge = cx + cy < 3 || cx == 0 || cy == 0;
      bool lit = px - x + py - y < (w + h) / 2;
      uint32_t col = edge ? pal::kGold[lit ? 1 : 0] : (lit ? pal::kUiDark[2] : pal::kUiDark[1]);
      setPixel(img, px, py, col);
    }
  }
}

void trim(rt::Image& img) {
  // Gold along the inner top and left edges, darker gold along the bottom and right.
  for (int px = 3; px < kPortraitW - 3; ++px) {
    setPixel(img, px, 1, pal::kGold[1]);
    setPixel(img, px, kPortraitH - 2, pal::kGold[0]);
  }
  for (int py = 3; py < kPortraitH - 3; ++py) {
    setPixel(img, 1, py, pal::kGold[1]);
    setPixel(img, kPortraitW - 2, py, pal::kGold[0]);
  }
  for (int px = 5; px < kPortraitW - 3; px += 8) setPixel(img, px, 1, pal::kGold[2]);
}

}  // namespace

void paintPortrait(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_vista_previa_PJ", kSprVistaPreviaPJ, kPortraitW, kPortraitH, 0, 0);
  rt::Image& img = s.frames.emplace_back(kPortraitW, kPortraitH);
  roundedPlate(img, 0, 0, kPortraitW, kPortraitH, 0xD0);
  trim(img);
  // The band under the experience text, a shade deeper than the plate.
  for (int py = 18; py < kPortraitH - 3; ++py)
    for (int px = 8; px < kPortraitW - 4; ++px)
      blendPixel(img, px, py, withAlpha(pal::kUiDark[0], 0x70));
  socket(img);
  badge(img);
}

}  // namespace gui_art

void paintGuiSprites(rt::SpriteBank& bank) {
  gui_art::paintPortrait(bank);
  gui_art::paintIcons(bank);
}

}  // namespace art
