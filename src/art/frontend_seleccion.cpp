// The selection screen's pictures: the dark screen of the front end with nine recessed slot
// frames, each a small lit niche where a character stands, the highlight that rings the chosen
// one, and the buttons along the bottom.
#include "art/frontend_seleccion.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "art/bitmap_font.h"
#include "art/frontend_creation.h"
#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/sprites_frontend.h"

namespace art {

namespace {

namespace laySeleccion = seleccion;
using frontend::Stop;

// Source-over copy of a painted picture into another at (ox, oy).
void blit(rt::Image& dst, const rt::Image& src, int ox, int oy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x)
      if (alphaOf(src.at(x, y))) blendPixel(dst, ox + x, oy + y, src.at(x, y));
}

// Gold letters like the other screens' headings, in any fill, `scale` times the font's size.
void lettering(rt::Image& img, std::string_view text, int cx, int cy, std::span<const Stop> fill,
               int scale = 1) {
  Mask m = padded(enlarge(emboldened(textMask(text, 2)), scale), 2);
  frontend::Lettering style{
      fill, pal::kUiLight[2], pal::kGold[0], 0, pal::kUiDark[0], 1, pal::kUiDark[0], 1};
  frontend::paintLettering(img, m, cx - m.w / 2, cy - kGlyphCapHeight * scale / 2 - 2, style);
}

constexpr Stop kGoldFill[] = {
    {pal::kUiLight[2], 0}, {pal::kGold[2], 70}, {pal::kGold[2], 150}, {pal::kGold[1], 256}};
constexpr Stop kDullFill[] = {{pal::kStone[2], 0}, {pal::kStone[1], 256}};

// The niche a character stands in: a dim backdrop that lightens towards its floor, a thin
// stone ledge with the soft shadow the figure's feet rest on, and a dark band for the name.
void slotFrame(rt::Image& img, int n) {
  const int x = laySeleccion::slotX(n), y = laySeleccion::slotY(n);
  frontend::paintInsetPanel(img, x, y, laySeleccion::kSlotW, laySeleccion::kSlotH);
  const int fx = laySeleccion::kFigureX[n], fy = laySeleccion::kFigureY[n];
  const int nx = x + 5, ny = y + 14, nw = laySeleccion::kSlotW - 10, nh = fy + 1 - ny;
  const uint32_t backdrop[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                               pal::kClothPurple[0]};
  ditherGradient(img, nx, ny, nw, nh, backdrop);
  // The niche's rim: shadow on the top and left, light on the right.
  fillRect(img, nx - 1, ny - 1, nw + 2, 1, pal::kUiDark[0]);
  fillRect(img, nx - 1, ny - 1, 1, nh + 1, pal::kUiDark[0]);
  fillRect(img, nx + nw, ny, 1, nh, pal::kStone[0]);
  // The ledge the figure stands on.
  noiseFill(img, nx, fy - 4, nw, 5, std::span(pal::kStone).first(3),
            {0x5E1Eu + uint32_t(n), 4, 2, 0, 8});
  fillRect(img, nx, fy - 5, nw, 1, pal::kStone[3]);
  fillRect(img, nx, fy + 1, nw, 1, pal::kStone[0]);
  flatEllipse(img, fx - 14, fy - 5, 28, 7, withAlpha(pal::kUiDark[0], 0xC0));
  // The name's band, sunk below the ledge.
  const int bx = x + laySeleccion::kNameBandInset,
            bw = laySeleccion::kSlotW - 2 * laySeleccion::kNameBandInset;
  fillRect(img, bx, fy + laySeleccion::kNameBandDy, bw, laySeleccion::kNameBandH, pal::kUiDark[0]);
  fillRect(img, bx, fy + laySeleccion::kNameBandDy + laySeleccion::kNameBandH - 1, bw, 1,
           pal::kUiDark[2]);
  // The strip below, where a damaged save's restore button appears.
  fillRect(img, x + 3, y + laySeleccion::kRestoreDy - laySeleccion::kRestoreH + 1,
           laySeleccion::kSlotW - 6, 1, pal::kGold[0]);
}

// A left-pointing arrow, its tip at (x, cy).
void backArrow(rt::Image& img, int x, int cy, uint32_t fill) {
  for (int pass = 0; pass < 2; ++pass) {
    const uint32_t c = pass == 0 ? pal::kUiDark[0] : fill;
    const int grow = pass == 0 ? 1 : 0;
    for (int i = 0; i <= 6; ++i)
      fillRect(img, x + i - grow, cy - i - grow, 1 + 2 * grow, 2 * i + 1 + 2 * grow, c);
    fillRect(img, x + 6 - grow, cy - 2 - grow, 9 + 2 * grow, 5 + 2 * grow, c);
  }
  fillRect(img, x + 2, cy - 1, 12, 1, pal::kUiLight[2]);  // the lit upper edge
}

// A bottom control painted into the background: the menu's plate with its label.
void labelledPlate(rt::Image& img, int cx, int cy, int w, int h, std::string_view label,
                   bool arrow) {
  rt::Image plate(w, h);
  frontend::paintMenuButton(plate, false);
  blit(img, plate, cx - w / 2, cy - h / 2);
  const int shift = arrow ? 9 : 0;
  lettering(img, label, cx + shift, cy, kGoldFill);
  if (arrow) {
    const int labelW = textWidth(label, 2) + 1;
    backArrow(img, cx + shift - labelW / 2 - 22, cy, pal::kUiLight[1]);
  }
}

void paintSelectionBackground(rt::Image& img) {
  frontend::paintScreenFrame(img);
  frontend::paintHeading(img, "Elegí tu personaje", 300, 24, 2);
  for (int n = 1; n <= 9; ++n) slotFrame(img, n);
  labelledPlate(img, laySeleccion::kBackX, laySeleccion::kBackY, laySeleccion::kBackW,
                laySeleccion::kBackH, "Volver", true);
  labelledPlate(img, laySeleccion::kDeleteX, laySeleccion::kDeleteY, laySeleccion::kDeleteW,
                laySeleccion::kDeleteH, "Borrar", false);
}

// The chosen slot: a bright gold ring over the frame's edge, a warm glow inside, and brighter
// corners.
void paintHighlight(rt::Image& img) {
  const int w = img.w, h = img.h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int edge = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
      uint32_t c = 0;
      if (edge == 0)
        c = pal::kUiDark[0];
      else if (edge == 1)
        c = (x == 1 || y == 1) ? pal::kUiLight[2] : pal::kGold[1];
      else if (edge == 2)
        c = pal::kGold[2];
      else if (edge == 3)
        c = pal::kGold[0];
      else if (edge < 8)
        c = withAlpha(pal::kGold[2], static_cast<uint8_t>(0x50 - 0x0C * (edge - 4)));
      if (c) setPixel(img, x, y, c);
    }
  // Corner brackets, six pixels each way.
  const int corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
  for (const auto& k : corners) {
    const int sx = k[0] == 0 ? 1 : -1, sy = k[1] == 0 ? 1 : -1;
    for (int i = 1; i < 9; ++i) {
      setPixel(img, k[0] + sx * i, k[1] + sy * 2, pal::kUiLight[2]);
      setPixel(img, k[0] + sx * 2, k[1] + sy * i, pal::kUiLight[2]);
    }
  }
}

// Frame 1 when a press would play; frame 0 grey, nothing chosen to play.
void paintPlay(rt::Image& img, bool ready) {
  frontend::paintMenuButton(img, false);
  if (ready)
    lettering(img, "Jugar", img.w / 2, img.h / 2, kGoldFill, 2);
  else
    lettering(img, "Jugar", img.w / 2, img.h / 2, kDullFill, 2);
}

// A small plate across the bottom strip of a slot frame.
void paintRestore(rt::Image& img) {
  rt::Image plate(img.w - 8, img.h - 2);
  frontend::paintMenuButton(plate, true);
  blit(img, plate, 4, 1);
  frontend::paintLabel(img, "Restaurar", img.w / 2, 6, pal::kUiLight[2], 0);
}

}  // namespace

void paintSeleccionSprites(rt::SpriteBank& bank) {
  paintSelectionBackground(addFrontendSprite(bank, "bck_seleccionarPJ", kSprFondoSeleccion,
                                             kFrontendWidth, kFrontendHeight, 1, false)
                               .frames[0]);
  paintHighlight(addFrontendSprite(bank, "spr_PJ_seleccionado", kSprPJSeleccionado,
                                   laySeleccion::kSlotW, laySeleccion::kSlotH, 1, false)
                     .frames[0]);
  rt::Sprite& jugar =
      addFrontendSprite(bank, "spr_seleccionarPJ_elegir", kSprBotonJugar, laySeleccion::kPlayW,
                        laySeleccion::kPlayH, kJugarFrames, true);
  paintPlay(jugar.frames[0], false);
  paintPlay(jugar.frames[1], true);

  // Standing on the line 111 pixels below its slot's point, it fills the frame's bottom strip.
  rt::Sprite& restaurar =
      addFrontendSprite(bank, "spr_restaurar_PJ", kSprBotonRestaurar, laySeleccion::kRestoreW,
                        laySeleccion::kRestoreH, 1, false);
  restaurar.yorigin = laySeleccion::kRestoreH;
  paintRestore(restaurar.frames[0]);

  // The touch areas are invisible on purpose, like the other masks: they carry boxes only.
  addFrontendSprite(bank, "spr_mascara_ranura_PJ", kSprMascaraRanura, laySeleccion::kSlotW,
                    laySeleccion::kSlotTouchH, 1, false);
  addFrontendSprite(bank, "spr_mascara_borrar_PJ", kSprMascaraBorrar, laySeleccion::kDeleteW,
                    laySeleccion::kDeleteH, 1, true);
  addFrontendSprite(bank, "spr_mascara_volver_PJ", kSprMascaraVolver, laySeleccion::kBackW,
                    laySeleccion::kBackH, 1, true);
}

}  // namespace art
