// The overlay's small pictures: the gold icon, the shine over a bar's fill and the plate under
// the stats list.
#include "art/hud_gui.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::gui_art {

namespace {

rt::Image& single(rt::SpriteBank& bank, const char* name, int number, int w, int h) {
  rt::Sprite& s = bank.add(name, number, w, h, 0, 0);
  return s.frames.emplace_back(w, h);
}

// Coins seen a little from above: a stack of three and one lying beside it.
void coins(rt::Image& img) {
  flatEllipse(img, 1, 8, 15, 4, withAlpha(pal::kUiDark[0], 0x80));  // shadow on the plate
  const int stack[][2] = {{0, 6}, {0, 4}, {0, 2}, {6, 6}};
  for (const auto& c : stack) {
    ellipse(img, c[0], c[1], 10, 5, pal::kGold[1]);
    // The coin's edge: a darker rim below its face, so a stack shows its layers.
    for (int px = c[0] + 2; px < c[0] + 8; ++px) setPixel(img, px, c[1] + 4, pal::kGold[0]);
  }
  setPixel(img, 3, 3, pal::kUiLight[2]);  // a glint on the top coin
  setPixel(img, 4, 3, pal::kGold[2]);
  setPixel(img, 9, 7, pal::kGold[2]);
}

// Light along the top, shade along the bottom; the bar's own colour shows between.
void shine(rt::Image& img, int rows) {
  const uint32_t light = withAlpha(pal::kWhite, 0x78), soft = withAlpha(pal::kWhite, 0x30);
  const uint32_t shade = withAlpha(pal::kUiDark[0], 0x38), deep = withAlpha(pal::kUiDark[0], 0x60);
  setPixel(img, 0, 0, light);
  setPixel(img, 0, 1, soft);
  setPixel(img, 0, rows - 2, shade);
  setPixel(img, 0, rows - 1, deep);
}

// Faint bands under every other line, so a long row is easy to follow across the plate.
void statsPlate(rt::Image& img) {
  roundedPlate(img, 0, 0, kStatsW, kStatsH, 0xF0);
  for (int px = 3; px < kStatsW - 3; ++px) setPixel(img, px, 1, pal::kGold[0]);
  for (int k = 1; k < 10; k += 2)
    for (int py = 2 + 10 * k - 1; py < 2 + 10 * k + 9; ++py)
      for (int px = 2; px < kStatsW - 2; ++px)
        blendPixel(img, px, py, withAlpha(pal::kUiDark[2], 0x50));
}

// The text plate's three parts, cut from one rounded plate so the ends meet the middle: the
// dark plate, then the light one (its body light, lit along the top, in the same dark rim).
void textPlate(rt::Sprite& s) {
  const int w = 3 * kPlateEndW;
  rt::Image dark(w, kPlateH), light(w, kPlateH);
  roundedPlate(dark, 0, 0, w, kPlateH, 0xB8);
  roundedPlate(light, 0, 0, w, kPlateH, 0xFF);
  for (int py = 2; py < kPlateH - 2; ++py)
    for (int px = 1; px < w - 1; ++px) light.at(px, py) = pal::kUiLight[2];
  for (int px = 2; px < w - 2; ++px) light.at(px, 1) = pal::kWhite;
  for (const rt::Image* whole : {&dark, &light})
    for (int part = 0; part < 3; ++part) {
      rt::Image& f = s.frames.emplace_back(kPlateEndW, kPlateH);
      for (int py = 0; py < kPlateH; ++py)
        for (int px = 0; px < kPlateEndW; ++px)
          f.at(px, py) = whole->at(part * kPlateEndW + px, py);
    }
}

}  // namespace

void paintIcons(rt::SpriteBank& bank) {
  coins(single(bank, "spr_boton_oro", kSprBotonOro, kCoinW, kCoinH));
  rt::Sprite& s = bank.add("spr_brillo_barra", kSprBrilloBarra, 1, kShineH, 0, 0);
  shine(s.frames.emplace_back(1, kShineH), kShineH);
  shine(s.frames.emplace_back(1, kShineH), kShineH - 1);
  textPlate(bank.add("spr_placa_texto", kSprPlacaTexto, kPlateEndW, kPlateH, 0, 0));
  statsPlate(single(bank, "spr_panel_estadisticas", kSprPanelEstadisticas, kStatsW, kStatsH));
}

}  // namespace art::gui_art
