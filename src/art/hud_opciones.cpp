// A framed, slightly translucent dark plate with a faint band under every other row, and a
// check drawn in two strokes with a dark outline so it reads on the plate.
#include "art/hud_opciones.h"

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace opciones_panel;

void paintPanel(rt::Image& img) {
  roundedPlate(img, 0, 0, kW, kH);
  for (int k = 0; k < 9; ++k) {
    int top = kPrimeraFila + k * kFila;
    if (k % 2 == 0) fillRect(img, 4, top, kW - 8, kFila, withAlpha(pal::kUiDark[2], 0x70));
    line(img, 6, top + kFila - 1, kW - 7, top + kFila - 1, withAlpha(pal::kUiLight[0], 0x30));
    // The tick's socket, under where the tick is drawn.
    fillRect(img, kSocketX, top + 6, 12, 12, withAlpha(pal::kUiDark[0], 0xC0));
    line(img, kSocketX, top + 17, kSocketX + 11, top + 17, withAlpha(pal::kUiLight[0], 0x50));
  }
}

void paintTick(rt::Image& img) {
  const uint32_t dark = pal::kClothGreen[0], fill = pal::kClothGreen[2];
  for (int pass = 0; pass < 2; ++pass) {
    uint32_t c = pass == 0 ? dark : fill;
    int o = pass == 0 ? 1 : 0;
    line(img, 1 + o, 5, 3 + o, 8, c);
    line(img, 3 + o, 8, 8 + o, 1, c);
    line(img, 2 + o, 5, 4 + o, 8, c);
    line(img, 4 + o, 8, 9, 2 + o, c);
  }
}

}  // namespace

void paintOptionsPanelSprites(rt::SpriteBank& bank) {
  rt::Sprite& panel = bank.add("spr_panel_opciones", kSprPanelOpciones, kW, kH, kOrigenX, kOrigenY);
  panel.frames.emplace_back(kW, kH);
  paintPanel(panel.frames[0]);
  rt::Sprite& tick = bank.add("spr_tick", kSprTick, 10, 10, 0, 0);
  tick.frames.emplace_back(10, 10);
  paintTick(tick.frames[0]);
}

}  // namespace art
