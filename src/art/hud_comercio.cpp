#include "art/hud_comercio.h"

#include <string_view>

#include "art/bitmap_font.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

namespace cm = comercio;

// A raised key: lit on its top and left, its outline one shade darker than its face.
void raisedKey(rt::Image& img, int x, int y, int w, int h, uint32_t face) {
  fillRect(img, x, y, w, h, outlineOf(face));
  fillRect(img, x + 1, y + 1, w - 2, h - 2, face);
  fillRect(img, x + 1, y + 1, w - 2, 1, mix(face, pal::kWhite, 0.35));
  fillRect(img, x + 1, y + h - 2, w - 2, 1, mix(face, outlineOf(face), 0.5));
}

// A word of the pixel font centred on (cx, cy), with a one-pixel shadow below and right.
void padLabel(rt::Image& img, int cx, int cy, std::string_view text, uint32_t colour) {
  const Mask m = textMask(text);
  const int x0 = cx - (m.w - 1) / 2, y0 = cy - kGlyphCapHeight / 2;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) setPixel(img, x0 + x + 1, y0 + y + 1, pal::kUiDark[0]);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) setPixel(img, x0 + x, y0 + y, colour);
}

// An arrow head pointing left or right, centred on (cx, cy).
void panelArrow(rt::Image& img, int cx, int cy, bool left, uint32_t colour) {
  for (int d = 0; d <= 4; ++d) {
    const int x = left ? cx - 2 + d : cx + 2 - d;
    fillRect(img, x, cy - d, 1, 2 * d + 1, colour);
  }
  fillRect(img, left ? cx + 3 : cx - 5, cy - 1, 3, 3, colour);
}

void paintItemInfo(rt::Image& img) {
  // The item's well, and the band under its three lines.
  sunkenWell(img, cm::kItemX - 18, cm::kItemY - 35, 37, 38);
  sunkenWell(img, cm::kTextoX - 3, 8, cm::kPanelW - cm::kTextoX - 5, 30, 0x90);
  // The close corner: a red key with a cross.
  raisedKey(img, cm::kCerrarX, 2, cm::kPanelW - cm::kCerrarX - 2, cm::kCerrarY - 1,
            pal::kClothRed[1]);
  const int cx = cm::kCerrarX + (cm::kPanelW - cm::kCerrarX - 2) / 2,
            cy = 2 + (cm::kCerrarY - 1) / 2;
  for (int d = -3; d <= 3; ++d) {
    setPixel(img, cx + d, cy + d, pal::kUiLight[2]);
    setPixel(img, cx + d, cy - d, pal::kUiLight[2]);
  }
}

void paintStoreList(rt::Image& img, int x1, int x2) {
  const int top = cm::kFilasY - 2, bottom = cm::kFinFilasY + 1;
  sunkenWell(img, x1 - 2, top, x2 - x1 + 5, bottom - top);
  for (int k = 0; k < cm::kFilas; k += 2)
    fillRect(img, x1 - 1, cm::kFilasY - 1 + cm::kFila * k, x2 - x1 + 3, cm::kFila,
             withAlpha(pal::kUiLight[0], 0x14));
}

void paintButtonRow(rt::Image& img) {
  const int h = cm::kBotonesY2 - cm::kBotonesY1 + 1, mid = cm::kBotonesY1 + h / 2;
  raisedKey(img, cm::kIzqX1, cm::kBotonesY1, cm::kIzqX2 - cm::kIzqX1 + 1, h, pal::kGold[1]);
  panelArrow(img, (cm::kIzqX1 + cm::kIzqX2) / 2, mid, true, pal::kUiDark[1]);
  raisedKey(img, cm::kDerX1, cm::kBotonesY1, cm::kDerX2 - cm::kDerX1 + 1, h, pal::kGold[1]);
  panelArrow(img, (cm::kDerX1 + cm::kDerX2) / 2 + 1, mid, false, pal::kUiDark[1]);
  sunkenWell(img, cm::kCampoX1, cm::kBotonesY1, cm::kCampoX2 - cm::kCampoX1 + 1, h);
}

// The frame both panels share: the plate, a gold rule under the item's lines, as the other
// panels' titles have, the item's well, the close corner and the gilded corners.
void paintPanelFrame(rt::Image& img) {
  roundedPlate(img, 0, 0, cm::kPanelW, cm::kPanelH, 0xE8);
  fillRect(img, 4, cm::kFilasY - 5, cm::kPanelW - 8, 1, pal::kGold[1]);
  fillRect(img, 4, cm::kFilasY - 4, cm::kPanelW - 8, 1, pal::kGold[0]);
  paintItemInfo(img);
  for (int cx : {3, cm::kPanelW - 4})
    for (int cy : {3, cm::kPanelH - 4}) setPixel(img, cx, cy, pal::kGold[2]);
}

void paintTradePlate(rt::Image& img) {
  paintPanelFrame(img);
  paintStoreList(img, cm::kTiendaX1, cm::kTiendaX2);
  paintStoreList(img, cm::kBolsaX1, cm::kBolsaX2);
  // Two small arrows between the lists, the way the buttons move items.
  panelArrow(img, (cm::kTiendaX2 + cm::kBolsaX1) / 2, cm::kFilasY + 70, true, pal::kGold[0]);
  panelArrow(img, (cm::kTiendaX2 + cm::kBolsaX1) / 2, cm::kFilasY + 90, false, pal::kGold[0]);
  paintButtonRow(img);
}

void paintCraftPlate(rt::Image& img) {
  namespace tb = trabajos;
  paintPanelFrame(img);
  paintStoreList(img, tb::kListaX1, tb::kListaX2);
  raisedKey(img, tb::kBotonX1, tb::kBotonY1, tb::kBotonX2 - tb::kBotonX1 + 1,
            tb::kBotonY2 - tb::kBotonY1 + 1, pal::kGold[1]);
  padLabel(img, (tb::kBotonX1 + tb::kBotonX2) / 2, (tb::kBotonY1 + tb::kBotonY2) / 2, "CREAR",
           pal::kUiDark[1]);
}

// The pad beside the plate: 1 to 9, 0, and one wide clear key over the two clear cells.
void paintDigitPad(rt::Image& img) {
  roundedPlate(img, cm::kPadX1 - 3, cm::kPadY1 - 4, cm::kSpriteW - cm::kPadX1 + 3,
               cm::kPadY2 - cm::kPadY1 + 8, 0xE8);
  static constexpr const char* kDigitos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int k = 0; k < 9; ++k) {
    const int x = cm::kPadX1 + cm::kPadCeldaW * (k % 3), y = cm::kPadY1 + cm::kPadCeldaH * (k / 3);
    raisedKey(img, x, y, cm::kPadCeldaW - 1, cm::kPadCeldaH - 1, pal::kUiDark[2]);
    padLabel(img, x + cm::kPadCeldaW / 2 - 1, y + cm::kPadCeldaH / 2 - 1, kDigitos[k],
             pal::kUiLight[1]);
  }
  const int y = cm::kPadY1 + 3 * cm::kPadCeldaH;
  raisedKey(img, cm::kPadX1, y, cm::kPadCeldaW - 1, cm::kPadCeldaH - 1, pal::kUiDark[2]);
  padLabel(img, cm::kPadX1 + cm::kPadCeldaW / 2 - 1, y + cm::kPadCeldaH / 2 - 1, "0",
           pal::kUiLight[1]);
  raisedKey(img, cm::kPadX1 + cm::kPadCeldaW, y, 2 * cm::kPadCeldaW - 1, cm::kPadCeldaH - 1,
            pal::kClothRed[1]);
  padLabel(img, cm::kPadX1 + 2 * cm::kPadCeldaW - 1, y + cm::kPadCeldaH / 2 - 1, "C",
           pal::kUiLight[2]);
}

}  // namespace

void paintComercioSprites(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_panel_items", kSprPanelItems, cm::kSpriteW, cm::kPanelH, 0, 0);
  s.frames.assign(2, rt::Image(cm::kSpriteW, cm::kPanelH, pal::kTransparent));
  paintTradePlate(s.frames[0]);
  paintTradePlate(s.frames[1]);
  paintDigitPad(s.frames[1]);
  rt::Sprite& t = bank.add("spr_panel_trabajos", kSprPanelTrabajos, cm::kPanelW, cm::kPanelH, 0, 0);
  t.frames.assign(1, rt::Image(cm::kPanelW, cm::kPanelH, pal::kTransparent));
  paintCraftPlate(t.frames[0]);
}

}  // namespace art
