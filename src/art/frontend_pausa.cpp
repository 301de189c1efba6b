// The pause screen's pictures: the background with its panels, banners and buttons, the map
// picture (the world, or the fog shown under ground) with its compass, and the cell marker.
#include "art/frontend_pausa.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art/bitmap_font.h"
#include "art/frontend_creation.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/sprites_frontend.h"

namespace art {

namespace {

using frontend::depthMap;
using frontend::Facing;
using frontend::facing;
using frontend::Lettering;
using frontend::paintLettering;
using frontend::roundedRect;
using frontend::Stop;

namespace layPause = pause;

// --- shared pieces --------------------------------------------------------------------------

// A filled triangle; the pixels whose centres fall inside it.
void triangle(rt::Image& img, double ax, double ay, double bx, double by, double cx, double cy,
              uint32_t colour) {
  auto side = [](double px, double py, double x0, double y0, double x1, double y1) {
    return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
  };
  int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx})));
  int x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
  int y0 = static_cast<int>(std::floor(std::min({ay, by, cy})));
  int y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double d0 = side(px, py, ax, ay, bx, by), d1 = side(px, py, bx, by, cx, cy),
             d2 = side(px, py, cx, cy, ax, ay);
      bool neg = d0 < 0 || d1 < 0 || d2<0, pos = d0> 0 || d1 > 0 || d2 > 0;
      if (!(neg && pos)) blendPixel(img, x, y, colour);
    }
}

// A two-pixel gold ring around a box, lit from the top left, in a dark outline.
void goldRing(rt::Image& img, int x, int y, int w, int h) {
  for (int i = 0; i < w; ++i) {
    setPixel(img, x + i, y, pal::kUiDark[0]);
    setPixel(img, x + i, y + h - 1, pal::kUiDark[0]);
  }
  for (int j = 0; j < h; ++j) {
    setPixel(img, x, y + j, pal::kUiDark[0]);
    setPixel(img, x + w - 1, y + j, pal::kUiDark[0]);
  }
  fillRect(img, x + 1, y + 1, w - 2, 1, pal::kGold[2]);
  fillRect(img, x + 1, y + 1, 1, h - 2, pal::kGold[2]);
  fillRect(img, x + 1, y + h - 2, w - 2, 1, pal::kGold[0]);
  fillRect(img, x + w - 2, y + 2, 1, h - 3, pal::kGold[0]);
}

// Light lettering with a dark rim, centred on (cx, cy). The plain weight: emboldened, the
// narrow gaps of "m" and of the accents close up.
void lightLettering(rt::Image& img, std::string_view text, int cx, int cy) {
  Mask m = padded(textMask(text), 2);
  const Stop fill[] = {{pal::kUiLight[2], 0}, {pal::kUiLight[2], 110}, {pal::kUiLight[1], 256}};
  Lettering style{fill,
                  pal::kUiLight[2],
                  pal::kUiLight[0],
                  0,
                  pal::kUiDark[0],
                  1,
                  withAlpha(pal::kUiDark[0], 0xC0),
                  1};
  paintLettering(img, m, cx - m.w / 2, cy - (kGlyphCapHeight + 4) / 2, style);
}

// --- the background -----------------------------------------------------------------------

// A button plate over the hit area: dark outline, a gold border lit from the top left, a dark
// translucent body whose top rows catch the light.
void buttonPlate(rt::Image& img, const layPause::Area& a) {
  const int w = a.x1 - a.x0 + 1, h = a.y1 - a.y0 + 1;
  Mask m = roundedRect(w, h, 5);
  std::vector<uint8_t> d = depthMap(m, 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int depth = d[size_t(y) * w + x];
      if (depth == 0) continue;
      Facing f = facing(d, w, h, x, y);
      uint32_t c;
      if (depth == 1)
        c = pal::kUiDark[0];
      else if (depth <= 3)
        c = f == Facing::Lit ? pal::kGold[2] : f == Facing::Shaded ? pal::kGold[0] : pal::kGold[1];
      else if (depth == 4)
        c = f == Facing::Shaded ? pal::kUiDark[2] : pal::kUiDark[0];
      else
        c = withAlpha(y * 3 < h + bayer4(x, y) / 4 ? pal::kUiDark[2] : pal::kUiDark[1], 0xE0);
      blendPixel(img, a.x0 + x, a.y0 + y, c);
    }
}

// The left-pointing arrow of the resume button, its tip at (x, cy): outline first, so the
// fill of each column is never covered by its neighbour's outline.
void backArrow(rt::Image& img, int x, int cy) {
  Mask m(9, 9);
  for (int i = 0; i < 4; ++i)
    for (int j = -i; j <= i; ++j) m.set(1 + i, 4 + j);
  for (int xx = 5; xx < 8; ++xx)
    for (int j = -1; j <= 1; ++j) m.set(xx, 4 + j);
  Mask rim = grown(m, 1);
  for (int yy = 0; yy < 9; ++yy)
    for (int xx = 0; xx < 9; ++xx)
      if (rim.at(xx, yy) && !m.at(xx, yy)) setPixel(img, x - 1 + xx, cy - 4 + yy, pal::kUiDark[0]);
  for (int yy = 0; yy < 9; ++yy)
    for (int xx = 0; xx < 9; ++xx)
      if (m.at(xx, yy))
        setPixel(img, x - 1 + xx, cy - 4 + yy, yy < 4 ? pal::kUiLight[2] : pal::kUiLight[1]);
}

void resumeButton(rt::Image& img) {
  const layPause::Area& a = layPause::kResume;
  buttonPlate(img, a);
  const int cy = (a.y0 + a.y1) / 2;
  backArrow(img, a.x0 + 6, cy);
  frontend::paintLabel(img, "Volver", a.x0 + 16, cy - 3, pal::kUiLight[2], -1);
}

void wideButton(rt::Image& img, const layPause::Area& a, std::string_view label) {
  buttonPlate(img, a);
  lightLettering(img, label, (a.x0 + a.x1 + 1) / 2, (a.y0 + a.y1 + 1) / 2);
}

// A hanging banner on its gold rod: cloth shaded from the light, a swallowtail, a gem.
void banner(rt::Image& img, int x, int y, int w, int h, std::span<const uint32_t> cloth) {
  const int tail = w / 2;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      // The notch of the swallowtail climbs from the middle of the bottom edge.
      int notch = tail - std::abs(2 * xx - (w - 1)) / 2;
      if (yy >= h - notch) continue;
      bool edge = xx == 0 || xx == w - 1 || yy == 0 || yy == h - notch - 1;
      uint32_t c = edge                     ? cloth[0]
                   : xx < 3                 ? cloth[2]
                   : xx >= w - 4            ? cloth[0]
                   : (xx + yy / 6) % 9 == 0 ? cloth[0]
                                            : cloth[1];
      setPixel(img, x + xx, y + yy, c);
    }
  // Gold bands along the top and above the tail.
  fillRect(img, x + 1, y + 6, w - 2, 2, pal::kGold[1]);
  fillRect(img, x + 1, y + 8, w - 2, 1, pal::kGold[0]);
  fillRect(img, x + 1, y + h - tail - 8, w - 2, 2, pal::kGold[1]);
  fillRect(img, x + 1, y + h - tail - 6, w - 2, 1, pal::kGold[0]);
  // The rod and its knobs.
  fillRect(img, x - 6, y - 3, w + 12, 4, pal::kUiDark[0]);
  fillRect(img, x - 5, y - 2, w + 10, 1, pal::kGold[2]);
  fillRect(img, x - 5, y - 1, w + 10, 1, pal::kGold[0]);
  for (int kx : {x - 8, x + w + 4}) {
    fillRect(img, kx, y - 5, 5, 7, pal::kUiDark[0]);
    fillRect(img, kx + 1, y - 4, 3, 5, pal::kGold[1]);
    setPixel(img, kx + 1, y - 4, pal::kGold[2]);
  }
  // A gem in a gold setting at the middle.
  const int cx = x + w / 2, cy = y + (h - tail) / 2;
  for (int i = 0; i <= 7; ++i) {
    fillRect(img, cx - i, cy - 8 + i, 2 * i + 1, 1, pal::kGold[i < 4 ? 2 : 1]);
    fillRect(img, cx - i, cy + 8 - i, 2 * i + 1, 1, pal::kGold[0]);
  }
  for (int i = 0; i <= 4; ++i) {
    fillRect(img, cx - i, cy - 4 + i, 2 * i + 1, 1, i < 2 ? pal::kMagic[2] : pal::kMagic[1]);
    fillRect(img, cx - i, cy + 4 - i, 2 * i + 1, 1, pal::kMagic[0]);
  }
}

void statsPanel(rt::Image& img) {
  frontend::paintInsetPanel(img, 88, 64, 136, 286);
  frontend::paintHeading(img, "Personaje", 156, 67);
  // Every other line on a lighter stripe, so a value is easy to follow to its name.
  for (int k = 0; k < 18; k += 2)
    fillRect(img, 91, layPause::kSkillsTop - 4 + layPause::kLineStep * k, 130, layPause::kLineStep,
             pal::kUiDark[2]);
  fillRect(img, 96, 234, 118, 1, pal::kGold[0]);
  frontend::paintHeading(img, "Estado", 156, 243);
  for (int k = 0; k < 10; k += 2)
    fillRect(img, 91, layPause::kStatusTop - 1 + layPause::kLineStep * k, 130, layPause::kLineStep,
             pal::kUiDark[2]);
}

void paintBackground(rt::Image& img) {
  frontend::paintScreenFrame(img);
  const layPause::Area& bay = layPause::kMessageBay;
  frontend::paintEdgeBay(img, bay.x0, bay.y0, bay.x1, bay.y1);
  frontend::paintHeading(img, "Pausa", layPause::kW / 2, 34, 2);
  banner(img, 24, 60, 40, 230, pal::kClothRed);
  banner(img, 536, 60, 40, 230, pal::kClothBlue);
  statsPanel(img);
  frontend::paintInsetPanel(img, 227, 64, 288, 246);
  frontend::paintHeading(img, "Mapa del mundo", 371, 67);
  resumeButton(img);
  wideButton(img, layPause::kSave, "Guardar partida");
  wideButton(img, layPause::kExit, "Salir al menú");
}

// --- the map picture ----------------------------------------------------------------------

constexpr int kGx = layPause::kPictureGridX, kGy = layPause::kPictureGridY;
constexpr int kGw = layPause::kPictureGridW, kGh = layPause::kPictureGridH;

// An eight-pointed compass rose, north up, its arms split into a lit and a shaded half.
void compass(rt::Image& img, int cx, int cy, int r) {
  flatEllipse(img, cx - r + 2, cy - r + 2, 2 * r, 2 * r, withAlpha(pal::kUiDark[0], 0x90));
  const double c = cx + 0.5, m = cy + 0.5;
  for (int k = 0; k < 8; ++k) {
    double a = k * kPi / 4, len = k % 2 ? r * 0.6 : r, half = k % 2 ? 3 : 4.5;
    double tx = c + std::sin(a) * len, ty = m - std::cos(a) * len;
    double lx = c + std::sin(a - kPi / 2) * half, ly = m - std::cos(a - kPi / 2) * half;
    double rx = c + std::sin(a + kPi / 2) * half, ry = m - std::cos(a + kPi / 2) * half;
    bool main = k % 2 == 0;
    triangle(img, c, m, tx, ty, lx, ly, main ? pal::kGold[2] : pal::kUiLight[1]);
    triangle(img, c, m, tx, ty, rx, ry, main ? pal::kGold[0] : pal::kStone[1]);
  }
  triangle(img, c, m, c, m - r, c - 4.5, m, pal::kClothRed[2]);  // north in red
  triangle(img, c, m, c, m - r, c + 4.5, m, pal::kClothRed[0]);
  flatEllipse(img, cx - 2, cy - 2, 5, 5, pal::kUiDark[0]);
  setPixel(img, cx, cy, pal::kGold[2]);
  Mask n = textMask("N");
  for (int y = 0; y < n.h; ++y)
    for (int x = 0; x < n.w; ++x)
      if (n.at(x, y)) {
        setPixel(img, cx - 2 + x + 1, cy - r - 10 + y + 1, pal::kUiDark[0]);
        setPixel(img, cx - 2 + x, cy - r - 10 + y, pal::kUiLight[2]);
      }
}

// The side plate: the compass above, the slot where the map name is written below.
void sidePlate(rt::Image& img) {
  frontend::paintInsetPanel(img, 28, kGy - 2, 66, kGh + 4);
  compass(img, 65, 48, 24);
  // The name is drawn centred on (65, 107), three lines at most.
  fillRect(img, 32, 82, 58, 50, pal::kUiDark[0]);
  fillRect(img, 33, 83, 56, 48, withAlpha(pal::kUiDark[1], 0xF0));
  fillRect(img, 33, 130, 56, 1, pal::kUiDark[2]);
  fillRect(img, 89, 83, 1, 48, pal::kUiDark[2]);
  // A small gold ornament closes the plate.
  for (int i = 0; i <= 5; ++i) fillRect(img, 65 - i, 160 - 5 + i, 2 * i + 1, 1, pal::kGold[1]);
  for (int i = 0; i <= 5; ++i) fillRect(img, 65 - i, 160 + 5 - i, 2 * i + 1, 1, pal::kGold[0]);
  fillRect(img, 40, 160, 42, 1, pal::kGold[0]);
  setPixel(img, 65, 157, pal::kGold[2]);
}

void mapFrame(rt::Image& img) { goldRing(img, kGx - 2, kGy - 2, kGw + 4, kGh + 4); }

// Thin dark lines where the maps meet, so each of the 144 cells reads as one map.
void cellLines(rt::Image& img) {
  const uint32_t line = withAlpha(pal::kUiDark[0], 0x48);
  for (int k = 1; k < 12; ++k) {
    int x = kGx + static_cast<int>(std::lround(k * layPause::kCellW));
    int y = kGy + static_cast<int>(std::lround(k * layPause::kCellH));
    for (int j = 0; j < kGh; ++j) blendPixel(img, x, kGy + j, line);
    for (int i = 0; i < kGw; ++i) blendPixel(img, kGx + i, y, line);
  }
}

// Box-averages the overview into the grid.
void scaledOverview(rt::Image& img, const rt::Image& overview) {
  for (int oy = 0; oy < kGh; ++oy) {
    int sy0 = oy * overview.h / kGh, sy1 = std::max(sy0 + 1, (oy + 1) * overview.h / kGh);
    for (int ox = 0; ox < kGw; ++ox) {
      int sx0 = ox * overview.w / kGw, sx1 = std::max(sx0 + 1, (ox + 1) * overview.w / kGw);
      unsigned long r = 0, g = 0, b = 0, n = 0;
      for (int y = sy0; y < sy1 && y < overview.h; ++y)
        for (int x = sx0; x < sx1 && x < overview.w; ++x) {
          uint32_t p = overview.at(x, y);
          r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF, ++n;
        }
      if (n)
        setPixel(img, kGx + ox, kGy + oy,
                 0xFF000000u | uint32_t(r / n) << 16 | uint32_t(g / n) << 8 | uint32_t(b / n));
    }
  }
}

// Until the world is drawn in (at the first pause) the grid shows open water: a plain
// dither, cheap at start-up.
void openSea(rt::Image& img) {
  for (int y = 0; y < kGh; ++y)
    for (int x = 0; x < kGw; ++x)
      setPixel(img, kGx + x, kGy + y, bayer4(x, y) < 3 ? pal::kWater[0] : pal::kWater[1]);
}

// Under ground: dark rock with a question mark carved into it.
void unknownPlace(rt::Image& img) {
  const uint32_t rock[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2], pal::kStone[0]};
  noiseFill(img, kGx, kGy, kGw, kGh, rock, {0xCA7Eu, 24, 2, 0, 12});
  // The middle is lit a little, as by a torch, fading out in dithered steps.
  for (int y = 0; y < kGh; ++y)
    for (int x = 0; x < kGw; ++x) {
      double dx = (x - kGw / 2.0) / (kGw / 2.0), dy = (y - kGh / 2.0) / (kGh / 2.0);
      double t = 1 - std::sqrt(dx * dx + dy * dy);
      if (t <= 0) continue;
      int level = static_cast<int>(t * 48) + bayer4(x, y) / 4;
      if (level >= 8) blendPixel(img, kGx + x, kGy + y, withAlpha(pal::kEarth[2], 0x28));
      if (level >= 20) blendPixel(img, kGx + x, kGy + y, withAlpha(pal::kGold[1], 0x20));
    }
  Mask q = padded(enlarge(smoothEnlarge3(emboldened(textMask("?", 2))), 2), 3);
  const Stop fill[] = {{pal::kStone[3], 0}, {pal::kStone[2], 120}, {pal::kStone[1], 256}};
  Lettering style{fill,
                  pal::kUiLight[1],
                  pal::kStone[0],
                  1,
                  pal::kUiDark[0],
                  2,
                  withAlpha(pal::kUiDark[0], 0xC0),
                  3};
  paintLettering(img, q, kGx + (kGw - q.w) / 2, kGy + (kGh - q.h) / 2 - 6, style);
}

void paintUnknownMap(rt::Image& img) {
  sidePlate(img);
  unknownPlace(img);
  mapFrame(img);
}

// --- the marker -----------------------------------------------------------------------------

void paintMarker(rt::Image& img) {
  const int w = img.w, h = img.h;
  goldRing(img, 0, 0, w, h);
  // Bright corners, so the frame shows on light and dark ground alike.
  for (int cx : {1, w - 3})
    for (int cy : {1, h - 3}) fillRect(img, cx, cy, 2, 2, pal::kUiLight[2]);
}

}  // namespace

void paintPauseWorldMap(rt::Image& frame, const rt::Image& overview) {
  sidePlate(frame);
  if (overview.w > 0 && overview.h > 0)
    scaledOverview(frame, overview);
  else
    openSea(frame);
  cellLines(frame);
  mapFrame(frame);
}

void paintPauseSprites(rt::SpriteBank& bank) {
  paintBackground(
      addFrontendSprite(bank, "bck_pausa", kSprFondoPausa, layPause::kW, layPause::kH, 1, false)
          .frames[0]);
  rt::Sprite& mapa = bank.add("spr_mapa", kSprMapaPausa, layPause::kPictureW, layPause::kPictureH,
                              0, layPause::kMapOriginY);
  mapa.frames.assign(2, rt::Image(layPause::kPictureW, layPause::kPictureH));
  paintPauseWorldMap(mapa.frames[kFrameMapaMundo], rt::Image());
  paintUnknownMap(mapa.frames[kFrameMapaDesconocido]);
  rt::Sprite& borde = bank.add("spr_borde_mapa", kSprBordeMapa, 17, 19, 1, 1);
  borde.frames.assign(1, rt::Image(17, 19));
  paintMarker(borde.frames[0]);
}

}  // namespace art
