// The creation screen's background: a dark screen in a thin gold border, with recessed panels
// for the race, head, gender, attributes, skills and class, and the labels of their rows.
#include <cmath>
#include <string>

#include "art/bitmap_font.h"
#include "art/frontend_creation.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/sprites_frontend.h"
#include "data/habilidades.h"

namespace art::frontend {

namespace {

constexpr auto& kAttributeLabels = data::kNombresAtributo;
constexpr auto& kSkillLabels = data::kNombresSkill;

// A dark slot sunk into a panel, where a value is drawn: shaded on its top and left.
void slot(rt::Image& img, int x, int y, int w, int h) {
  fillRect(img, x, y, w, h, pal::kUiDark[0]);
  fillRect(img, x + 1, y + 1, w - 2, h - 2, pal::kUiDark[1]);
  fillRect(img, x + 1, y + h - 1, w - 1, 1, pal::kUiDark[2]);
  fillRect(img, x + w - 1, y + 1, 1, h - 1, pal::kUiDark[2]);
}

// A dotted line from a row's label to its value.
void leader(rt::Image& img, int x0, int x1, int y) {
  for (int x = x0; x <= x1; x += 3) setPixel(img, x, y, pal::kStone[0]);
}

// A gold frame around a picture, two pixels of metal between dark lines.
void goldFrame(rt::Image& img, int x, int y, int w, int h) {
  fillRect(img, x, y, w, h, pal::kUiDark[0]);
  fillRect(img, x + 1, y + 1, w - 2, 1, pal::kGold[2]);
  fillRect(img, x + 1, y + 1, 1, h - 2, pal::kGold[2]);
  fillRect(img, x + 1, y + h - 2, w - 2, 1, pal::kGold[0]);
  fillRect(img, x + w - 2, y + 1, 1, h - 2, pal::kGold[0]);
  fillRect(img, x + 2, y + 2, w - 4, h - 4, pal::kGold[1]);
  fillRect(img, x + 3, y + 3, w - 6, h - 6, pal::kUiDark[0]);
}

void leftColumn(rt::Image& img) {
  namespace lay = creation;
  paintInsetPanel(img, 6, 52, 200, 58);
  paintHeading(img, "Raza", 106, 55);
  slot(img, 40, 76, 132, 28);

  paintInsetPanel(img, 6, 114, 200, 44);
  paintHeading(img, "Cabeza", 34, lay::kHeadRowY - 4);
  goldFrame(img, lay::kHeadX - 16, lay::kHeadRowY - 15, 32, 30);

  paintInsetPanel(img, 6, 162, 200, 40);
  paintHeading(img, "Sexo", 106, 165);
  slot(img, 40, 173, 132, 15);

  paintInsetPanel(img, 6, 206, 200, 148);
  paintHeading(img, "Atributos", 106, 209);
  for (int a = 0; a < 5; ++a) {
    const int y = lay::kAttributeRowY0 + lay::kAttributeRowStep * a;
    paintLabel(img, kAttributeLabels[a], 16, y - 4, pal::kUiLight[1], -1);
    leader(img, 18 + textWidth(kAttributeLabels[a]), 146, y + 3);
    slot(img, 150, y - 8, 50, 17);
  }
}

void skillColumn(rt::Image& img) {
  namespace lay = creation;
  paintInsetPanel(img, 210, 52, 194, 302);
  paintHeading(img, "Habilidades", 307, 55);
  paintLabel(img, "Puntos libres", 316, 67, pal::kUiLight[2], 1);
  slot(img, 319, 63, 23, 16);
  for (int k = 0; k < 18; ++k) {
    const int y = lay::kSkillRowY[k];
    if (k % 2 == 0) fillRect(img, 214, y - 7, 186, 14, pal::kUiDark[2]);
    paintLabel(img, kSkillLabels[k], 337, y - 4, pal::kUiLight[1], 1);
  }
}

void classColumn(rt::Image& img) {
  namespace lay = creation;
  paintInsetPanel(img, 408, 52, 188, 302);
  paintHeading(img, "Clase", 502, 60);
  goldFrame(img, lay::kPortraitX - 4, lay::kPortraitY - 4, lay::kPortraitW + 8,
            lay::kPortraitH + 8);
  slot(img, 442, 293, 120, 20);
}

}  // namespace

void paintScreenFrame(rt::Image& img) {
  const Stop vignette[] = {
      {pal::kClothPurple[0], 0}, {pal::kUiDark[1], 110}, {pal::kUiDark[0], 256}};
  RampTable ramp(vignette, 257);
  for (int y = 0; y < kFrontendHeight; ++y)
    for (int x = 0; x < kFrontendWidth; ++x) {
      int dx = (x - kFrontendWidth / 2) * 256 / (kFrontendWidth / 2),
          dy = (y - kFrontendHeight / 2) * 256 / (kFrontendHeight / 2);
      int t = static_cast<int>(std::sqrt(double(dx * dx + dy * dy))) * 190 / 256;
      img.at(x, y) = ramp.at(std::min(t, 256), x, y);
    }
  // The border: deep shadow outside, gold lit from the top left, a dark line inside.
  auto ring = [&](int inset, uint32_t lit, uint32_t shaded) {
    fillRect(img, inset, inset, kFrontendWidth - 2 * inset, 1, lit);
    fillRect(img, inset, inset, 1, kFrontendHeight - 2 * inset, lit);
    fillRect(img, inset, kFrontendHeight - 1 - inset, kFrontendWidth - 2 * inset, 1, shaded);
    fillRect(img, kFrontendWidth - 1 - inset, inset, 1, kFrontendHeight - 2 * inset, shaded);
  };
  ring(0, pal::kUiDark[0], pal::kUiDark[0]);
  ring(1, pal::kGold[2], pal::kGold[0]);
  ring(2, pal::kGold[1], pal::kGold[1]);
  ring(3, pal::kUiDark[0], pal::kUiDark[0]);
}

void paintEdgeBay(rt::Image& img, int x0, int y0, int x1, int y1) {
  const bool top = y0 <= 0;
  // The border's four rings, from the bay's inside outwards, as the frame has them from the
  // screen's edge inwards.
  const uint32_t lit[4] = {pal::kUiDark[0], pal::kGold[2], pal::kGold[1], pal::kUiDark[0]};
  const uint32_t shaded[4] = {pal::kUiDark[0], pal::kGold[0], pal::kGold[1], pal::kUiDark[0]};
  // Ring k leaves the screen's edge row k at the bay's side and turns along it.
  for (int k = 3; k >= 0; --k) {
    const int grow = k + 1;
    const int left = x0 - grow, right = x1 + grow;
    const int edgeY = top ? y1 + grow : y0 - grow;
    const int from = top ? k : edgeY, to = top ? edgeY : kFrontendHeight - 1 - k;
    fillRect(img, left, from, 1, to - from + 1, lit[k]);
    fillRect(img, right, from, 1, to - from + 1, shaded[k]);
    fillRect(img, left, edgeY, right - left + 1, 1, top ? lit[k] : shaded[k]);
  }
  fillRect(img, x0, top ? 0 : y0, x1 - x0 + 1, top ? y1 + 1 : kFrontendHeight - y0,
           pal::kUiDark[1]);
}

void paintInsetPanel(rt::Image& img, int x, int y, int w, int h) {
  fillRect(img, x, y, w, h, pal::kUiDark[0]);
  fillRect(img, x + 1, y + 1, w - 2, h - 2, pal::kUiDark[1]);
  // Sunk into the screen: its top and left inner edges in shadow, bottom and right caught
  // by the light.
  fillRect(img, x + 1, y + h - 2, w - 2, 1, pal::kUiDark[2]);
  fillRect(img, x + w - 2, y + 1, 1, h - 2, pal::kUiDark[2]);
  // A thin gold rule along the top, the panels' one ornament.
  fillRect(img, x + 3, y + 1, w - 6, 1, pal::kGold[0]);
}

void paintLabel(rt::Image& img, std::string_view text, int x, int y, uint32_t colour, int align) {
  Mask m = textMask(text);
  int ox = align < 0 ? x : align == 0 ? x - m.w / 2 : x - m.w;
  for (int yy = 0; yy < m.h; ++yy)
    for (int xx = 0; xx < m.w; ++xx) {
      if (!m.at(xx, yy)) continue;
      setPixel(img, ox + xx + 1, y + yy + 1, pal::kUiDark[0]);
    }
  for (int yy = 0; yy < m.h; ++yy)
    for (int xx = 0; xx < m.w; ++xx)
      if (m.at(xx, yy)) setPixel(img, ox + xx, y + yy, colour);
}

void paintHeading(rt::Image& img, std::string_view text, int cx, int y, int scale) {
  Mask m = padded(enlarge(emboldened(textMask(text, 2)), scale), 2);
  const Stop fill[] = {{pal::kUiLight[2], 0},
                       {pal::kGold[2], 60},
                       {pal::kGold[2], 150},
                       {pal::kGold[1], 170},
                       {pal::kGold[1], 256}};
  Lettering style{fill, pal::kUiLight[2], pal::kGold[0], 0, pal::kUiDark[0], 1, pal::kUiDark[0], 1};
  paintLettering(img, m, cx - m.w / 2, y - 2, style);
}

void paintCreationBackground(rt::Image& img) {
  paintScreenFrame(img);
  paintLabel(img, "Nombre", 200, 26, pal::kGold[2], 1);
  paintHeading(img, "Nuevo personaje", 502, 23);
  leftColumn(img);
  skillColumn(img);
  classColumn(img);
}

}  // namespace art::frontend
