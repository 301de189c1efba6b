// The manual's pages: parchment, running head, page number, and the content of each page laid
// out like a printed guide (headings with rules, paragraphs, ruled tables, picture cards).
#include <algorithm>
#include <cmath>
#include <string>

#include "art/manual.h"
#include "art/manual_letras.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/manual_texto.h"
#include "data/world_grid.h"

namespace art {

namespace {

using data::LineaManual;
using data::TipoLinea;
using namespace manual;

constexpr uint32_t kInk = pal::kEarth[0];
constexpr uint32_t kInkSoft = pal::kEarth[1];
constexpr uint32_t kRubric = pal::kClothRed[0];  // headings, as a printer's red
constexpr uint32_t kRule = pal::kEarth[2];

// The text block: margins inside the border, the running head above, the folio below.
constexpr int kLeft = 22, kRight = kPageW - 22, kTop = 27, kBottom = 226;
constexpr int kLineH = 9;        // table rows and card lines
constexpr int kProseLineH = 10;  // running text, one more row so descenders clear the accents
constexpr int kCardW = 190, kCardGap = 8;
constexpr int kPictureBox = 36;

// --- the sheet ------------------------------------------------------------------------------

rt::Image parchment() {
  rt::Image img(kPageW, kPageH);
  const uint32_t shades[] = {pal::kSand[2], pal::kSand[3], pal::kUiLight[2]};
  noiseFill(img, 0, 0, kPageW, kPageH, shades,
            {.seed = 0x9A6E, .cell = 32, .octaves = 3, .dither = 10});
  // Foxing: a few faint stains, and edges browned by handling.
  for (int y = 0; y < kPageH; ++y)
    for (int x = 0; x < kPageW; ++x) {
      int edge = std::min({x, y, kPageW - 1 - x, kPageH - 1 - y});
      if (edge < 12) blendPixel(img, x, y, withAlpha(pal::kSand[0], uint8_t((12 - edge) * 9)));
      int n = valueNoise(x, y, {.seed = 0x57A1, .cell = 16, .octaves = 2});
      if (n > 200) blendPixel(img, x, y, withAlpha(pal::kSand[1], uint8_t((n - 200) * 2)));
    }
  // The outline of the sheet and the thickness of the book under it.
  for (int x = 0; x < kPageW; ++x) {
    setPixel(img, x, 0, pal::kEarth[1]);
    setPixel(img, x, kPageH - 1, pal::kEarth[0]);
    setPixel(img, x, kPageH - 2, pal::kSand[1]);
    if (x % 3 == 0) setPixel(img, x, kPageH - 3, pal::kSand[2]);
  }
  for (int y = 0; y < kPageH; ++y) {
    setPixel(img, 0, y, pal::kEarth[1]);
    setPixel(img, kPageW - 1, y, pal::kEarth[0]);
    setPixel(img, kPageW - 2, y, pal::kSand[1]);
    if (y % 3 == 0) setPixel(img, kPageW - 3, y, pal::kSand[2]);
  }
  // A double frame rule with small corner knots.
  auto frame = [&](int inset, uint32_t c) {
    line(img, inset, inset, kPageW - 1 - inset, inset, c);
    line(img, inset, kPageH - 1 - inset, kPageW - 1 - inset, kPageH - 1 - inset, c);
    line(img, inset, inset, inset, kPageH - 1 - inset, c);
    line(img, kPageW - 1 - inset, inset, kPageW - 1 - inset, kPageH - 1 - inset, c);
  };
  frame(6, withAlpha(kRule, 0xC0));
  frame(8, withAlpha(kRule, 0x70));
  for (int cx : {7, kPageW - 8})
    for (int cy : {7, kPageH - 8}) {
      fillRect(img, cx - 2, cy - 2, 5, 5, pal::kSand[3]);
      setPixel(img, cx, cy - 2, kRubric);
      setPixel(img, cx, cy + 2, kRubric);
      setPixel(img, cx - 2, cy, kRubric);
      setPixel(img, cx + 2, cy, kRubric);
      setPixel(img, cx, cy, kRubric);
    }
  return img;
}

// A rule with a diamond in its middle, as under a chapter's heading.
void ornamentRule(rt::Image& img, int x0, int x1, int y) {
  int mid = (x0 + x1) / 2;
  line(img, x0, y, mid - 6, y, kRule);
  line(img, mid + 6, y, x1, y, kRule);
  line(img, x0 + 8, y + 2, mid - 8, y + 2, withAlpha(kRule, 0x80));
  line(img, mid + 8, y + 2, x1 - 8, y + 2, withAlpha(kRule, 0x80));
  for (int d = 0; d <= 3; ++d) {
    line(img, mid - 3 + d, y - d, mid + 3 - d, y - d, kRubric);
    line(img, mid - 3 + d, y + d, mid + 3 - d, y + d, kRubric);
  }
}

void runningHead(rt::Image& img, int page) {
  int cap = data::capituloDePagina(page);
  if (cap >= 0) {
    std::string head = std::to_string(cap + 1) + ". " + data::kCapitulosManual[size_t(cap)].titulo;
    manual::drawText(img, kLeft, 12, head, kInkSoft);
    std::string side = "Manual del aventurero";
    manual::drawText(img, kRight - manual::lineWidth(side), 12, side, kInkSoft);
    line(img, kLeft, 22, kRight, 22, withAlpha(kRule, 0xB0));
  }
  if (page > 0) {
    std::string folio = "- " + std::to_string(page) + " -";
    manual::drawText(img, (kPageW - manual::lineWidth(folio)) / 2, kPageH - 20, folio, kInkSoft);
  }
}

// --- pictures -------------------------------------------------------------------------------

// The smallest box around the painted pixels, so pictures sit by their drawing, not their cell.
struct Box {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Box paintedBox(const rt::Image& img) {
  Box b{img.w, img.h, 0, 0};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if ((img.at(x, y) >> 24) > 0x20) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

// Copies `src` onto `dst` at (dx, dy), the one on top over what lies under.
void stamp(rt::Image& dst, const rt::Image& src, int dx, int dy) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) blendPixel(dst, dx + x, dy + y, src.at(x, y));
}

// The picture of a sprite frame, a head drawn over a body-only creature when given.
rt::Image spritePicture(const rt::SpriteBank& bank, const LineaManual& l) {
  if (l.sprite.empty() || !bank.has(l.sprite)) return {};
  const rt::Sprite* s = bank.get(bank.number(l.sprite));
  if (!s || s->frames.empty()) return {};
  const rt::Image& body = s->frames[size_t(std::clamp(l.cuadro, 0, s->frameCount() - 1))];
  if (l.cabeza.empty() || !bank.has(l.cabeza)) return body;
  const rt::Sprite* h = bank.get(bank.number(l.cabeza));
  if (!h || h->frames.empty()) return body;
  // Both on one canvas, by their origins: the head's origin sits altoCabeza above the feet.
  int up = std::max(0, h->yorigin + l.altoCabeza - s->yorigin);
  int left = std::max(0, h->xorigin - s->xorigin);
  int w = std::max(s->w + left, left + s->xorigin - h->xorigin + h->w);
  rt::Image both(w, s->h + up);
  stamp(both, body, left, up);
  stamp(both, h->frames[0], left + s->xorigin - h->xorigin,
        up + s->yorigin - l.altoCabeza - h->yorigin);
  return both;
}

// Draws the picture shrunk to fit the box (never enlarged past twice), averaging the source
// pixels under each pixel so small pictures stay clean; it stands on the box's bottom.
void fitInto(rt::Image& dst, const rt::Image& src, int bx, int by, int bw, int bh) {
  if (src.w == 0) return;
  Box b = paintedBox(src);
  if (b.empty()) return;
  int sw = b.x1 - b.x0, sh = b.y1 - b.y0;
  double scale = std::min({double(bw) / sw, double(bh) / sh, 2.0});
  if (scale >= 1) scale = std::floor(scale);
  int w = std::max(1, int(sw * scale)), h = std::max(1, int(sh * scale));
  int ox = bx + (bw - w) / 2, oy = by + bh - h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx0 = b.x0 + int(x / scale), sy0 = b.y0 + int(y / scale);
      int sx1 = std::max(sx0 + 1, b.x0 + int((x + 1) / scale));
      int sy1 = std::max(sy0 + 1, b.y0 + int((y + 1) / scale));
      double a = 0, r = 0, g = 0, bl = 0;
      int n = 0;
      for (int sy = sy0; sy < sy1 && sy < b.y1; ++sy)
        for (int sx = sx0; sx < sx1 && sx < b.x1; ++sx) {
          uint32_t c = src.at(sx, sy);
          double ca = (c >> 24) / 255.0;
          a += ca;
          r += ca * ((c >> 16) & 0xFF);
          g += ca * ((c >> 8) & 0xFF);
          bl += ca * (c & 0xFF);
          ++n;
        }
      if (n == 0 || a <= 0) continue;
      uint32_t out = (uint32_t(std::min(255.0, a / n * 255)) << 24) | (uint32_t(r / a) << 16) |
                     (uint32_t(g / a) << 8) | uint32_t(bl / a);
      blendPixel(dst, ox + x, oy + y, out);
    }
}

// A sunken frame for a card's picture, like a printed plate.
void plate(rt::Image& img, int x, int y, int w, int h) {
  fillRect(img, x, y, w, h, withAlpha(pal::kSand[1], 0x50));
  line(img, x, y, x + w - 1, y, kRule);
  line(img, x, y, x, y + h - 1, kRule);
  line(img, x + w - 1, y, x + w - 1, y + h - 1, withAlpha(kRule, 0x90));
  line(img, x, y + h - 1, x + w - 1, y + h - 1, withAlpha(kRule, 0x90));
}

// --- content --------------------------------------------------------------------------------

std::vector<std::string> columnsOf(const std::string& row) {
  std::vector<std::string> out;
  size_t i = 0;
  while (true) {
    size_t bar = row.find('|', i);
    out.push_back(row.substr(i, bar == std::string::npos ? std::string::npos : bar - i));
    if (bar == std::string::npos) return out;
    i = bar + 1;
  }
}

// A table row; a long cell wraps onto more lines within its column rather than being cut, and
// the row is as tall as its tallest cell. Returns its height.
int tableRow(rt::Image& img, const LineaManual& l, int y, bool heading, bool shaded) {
  std::vector<std::string> cells = columnsOf(l.texto);
  std::vector<std::vector<std::string>> lines(cells.size());
  std::vector<int> lefts(cells.size());
  size_t tallest = 1;
  for (size_t c = 0; c < cells.size(); ++c) {
    lefts[c] = c < l.columnas.size() ? l.columnas[c] : kLeft;
    const int next = c + 1 < cells.size() && c + 1 < l.columnas.size() ? l.columnas[c + 1] : kRight;
    const int width = next - lefts[c] - 4;
    for (const std::string& w : manual::wrap(cells[c], width, heading))
      lines[c].push_back(manual::fitted(w, width, heading));  // only a word wider than the column
    tallest = std::max(tallest, lines[c].size());
  }
  int h = kLineH * int(tallest);
  if (heading) {
    fillRect(img, kLeft, y - 2, kRight - kLeft, h + 2, withAlpha(pal::kSand[1], 0x70));
    line(img, kLeft, y + h, kRight, y + h, kRule);
  } else if (shaded) {
    fillRect(img, kLeft, y - 1, kRight - kLeft, h, withAlpha(pal::kSand[2], 0x60));
  }
  for (size_t c = 0; c < cells.size(); ++c)
    for (size_t k = 0; k < lines[c].size(); ++k)
      manual::drawText(img, lefts[c] + 2, y + kLineH * int(k), lines[c][k], kInk, heading);
  return h;
}

constexpr int kCardTextW = kCardW - kPictureBox - 4;
constexpr int kCardMaxLines = 5;  // under the name

// A card's lines under its name: each fitted to the card, the last one wrapped onto what room
// is left, so a long list (regions, classes) reads whole where it can.
std::vector<std::string> cardLines(const LineaManual& l) {
  std::vector<std::string> out;
  for (size_t k = 0; k + 1 < l.detalle.size(); ++k)
    out.push_back(manual::fitted(l.detalle[k], kCardTextW));
  if (l.detalle.empty()) return out;
  std::vector<std::string> tail = manual::wrap(l.detalle.back(), kCardTextW);
  size_t room = out.size() < kCardMaxLines ? kCardMaxLines - out.size() : 1;
  for (size_t k = 0; k < tail.size() && k < room; ++k) {
    bool cut = k + 1 == room && k + 1 < tail.size();
    out.push_back(manual::fitted(cut ? tail[k] + " " + tail[k + 1] : tail[k], kCardTextW));
  }
  return out;
}

int cardHeight(const LineaManual& l) {
  return std::max(kPictureBox, kLineH * (1 + int(cardLines(l).size()))) + 4;
}

void card(rt::Image& img, const rt::SpriteBank& bank, const LineaManual& l, int x, int y) {
  plate(img, x, y, kPictureBox, kPictureBox);
  fitInto(img, spritePicture(bank, l), x + 2, y + 2, kPictureBox - 4, kPictureBox - 4);
  int tx = x + kPictureBox + 4;
  manual::drawText(img, tx, y + 1, manual::fitted(l.texto, kCardTextW, true), kRubric, true);
  std::vector<std::string> lines = cardLines(l);
  for (size_t k = 0; k < lines.size(); ++k)
    manual::drawText(img, tx, y + 1 + kLineH * int(k + 1), lines[k], kInk);
}

// Colours of the world map by what a region is.
uint32_t regionColour(int room) {
  std::string n = data::nombreRegion(room);
  auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
  if (room == 28 || room == 49 || room == 83 || room == 85) return pal::kClothRed[1];
  if (has("Puerto")) return pal::kClothRed[2];
  if (has("Dungeon")) return pal::kClothPurple[1];
  if (has("Minas")) return pal::kStone[2];
  if (has("Helados")) return pal::kUiLight[1];
  if (has("Desierto")) return pal::kSand[2];
  if (has("Selva")) return pal::kFoliage[1];
  if (has("Místicos")) return pal::kClothGreen[2];
  if (has("Bruma")) return pal::kClothGreen[1];
  if (has("Islas")) return pal::kGold[2];
  if (has("Bosques")) return pal::kFoliage[2];
  return pal::kWater[2];
}

int worldMap(rt::Image& img, int y) {
  constexpr int kCell = 13;
  int x0 = kLeft + 4;
  for (int f = 0; f < data::kGridSize; ++f)
    for (int c = 0; c < data::kGridSize; ++c) {
      int room = data::matRoomsIndx[size_t(f)][size_t(c)];
      int x = x0 + c * kCell, yy = y + f * kCell;
      uint32_t col = regionColour(room);
      fillRect(img, x, yy, kCell, kCell, col);
      if (col == pal::kWater[2])  // a few wave marks on the sea
        for (int k = 0; k < 3; ++k)
          setPixel(img, x + 3 + 4 * k, yy + 4 + (k % 2) * 5, pal::kWater[3]);
      line(img, x, yy, x + kCell - 1, yy, withAlpha(kInk, 0x50));
      line(img, x, yy, x, yy + kCell - 1, withAlpha(kInk, 0x50));
      if (room == 83) {  // Ringville, where every story starts
        fillRect(img, x + 5, yy + 5, 4, 4, pal::kGold[2]);
        setPixel(img, x + 7, yy + 4, pal::kGold[1]);
      }
    }
  int side = data::kGridSize * kCell;
  line(img, x0 - 1, y - 1, x0 + side, y - 1, kInk);
  line(img, x0 - 1, y + side, x0 + side, y + side, kInk);
  line(img, x0 - 1, y - 1, x0 - 1, y + side, kInk);
  line(img, x0 + side, y - 1, x0 + side, y + side, kInk);
  // The compass rose's north.
  manual::drawText(img, x0 + side / 2 - 2, y - 10, "N", kRubric, true);
  // The legend beside the map.
  struct Key {
    uint32_t colour;
    const char* text;
  };
  const Key keys[] = {
      {pal::kClothRed[1], "Ciudad"},
      {pal::kClothRed[2], "Puerto"},
      {pal::kFoliage[2], "Bosques Maduros"},
      {pal::kUiLight[1], "Bosques Helados"},
      {pal::kClothGreen[2], "Bosques Místicos"},
      {pal::kClothGreen[1], "Bosques de Bruma"},
      {pal::kFoliage[1], "Gran Selva Húmeda"},
      {pal::kSand[2], "Desierto"},
      {pal::kGold[2], "Islas"},
      {pal::kStone[2], "Minas"},
      {pal::kClothPurple[1], "Entrada a dungeon"},
      {pal::kWater[2], "Océano"},
  };
  int lx = x0 + side + 16, ly = y + 2;
  for (const Key& k : keys) {
    fillRect(img, lx, ly, 9, 7, k.colour);
    line(img, lx, ly, lx + 8, ly, withAlpha(kInk, 0x80));
    manual::drawText(img, lx + 13, ly, k.text, kInk);
    ly += 12;
  }
  return side + 2;
}

class Layout {
 public:
  Layout(rt::Image& img, const rt::SpriteBank& bank) : img_(img), bank_(bank) {}

  void add(const LineaManual& l) {
    if (l.tipo != TipoLinea::Ficha) closeCards();
    switch (l.tipo) {
      case TipoLinea::Titulo: {
        int w = manual::lineWidth(l.texto, true) * 2;
        manual::drawText(img_, (kPageW - w) / 2, y_ + 3, l.texto, kRubric, true, 2);
        ornamentRule(img_, kLeft + 30, kRight - 30, y_ + 22);
        y_ += 31;
        break;
      }
      case TipoLinea::Seccion:
        y_ += 2;
        fillRect(img_, kLeft, y_ + 2, 3, 3, kRubric);
        manual::drawText(img_, kLeft + 6, y_, l.texto, kRubric, true);
        line(img_, kLeft + 6, y_ + 9, kLeft + 6 + manual::lineWidth(l.texto, true), y_ + 9,
             withAlpha(kRule, 0xA0));
        y_ += 13;
        break;
      case TipoLinea::Parrafo: paragraph(l.texto, kLeft, kRight - kLeft); break;
      case TipoLinea::Vineta:
        fillRect(img_, kLeft + 3, y_ + 3, 2, 2, kInk);
        paragraph(l.texto, kLeft + 9, kRight - kLeft - 9);
        break;
      case TipoLinea::Cabecera:
        y_ += 1;
        y_ += tableRow(img_, l, y_, true, false) + 3;
        row_ = 0;
        break;
      case TipoLinea::Fila: y_ += tableRow(img_, l, y_, false, row_++ % 2 == 1); break;
      case TipoLinea::Ficha: {
        int x = kLeft + (cardColumn_ == 0 ? 0 : kCardW + kCardGap);
        card(img_, bank_, l, x, y_);
        cardRowH_ = std::max(cardRowH_, cardHeight(l));
        if (++cardColumn_ == 2) closeCards();
        break;
      }
      case TipoLinea::Dibujo: {
        plate(img_, kLeft, y_, kPictureBox, kPictureBox);
        fitInto(img_, spritePicture(bank_, l), kLeft + 2, y_ + 2, kPictureBox - 4, kPictureBox - 4);
        int top = y_;
        paragraph(l.texto, kLeft + kPictureBox + 6, kRight - kLeft - kPictureBox - 6);
        y_ = std::max(y_, top + kPictureBox + 4);
        break;
      }
      case TipoLinea::MapaMundo: y_ += 8 + worldMap(img_, y_ + 8); break;
      case TipoLinea::Espacio: y_ += 5; break;
    }
  }
  void closeCards() {
    if (cardColumn_ == 0) return;
    y_ += cardRowH_;
    cardColumn_ = 0;
    cardRowH_ = 0;
  }
  int y() const { return y_; }

 private:
  void paragraph(const std::string& text, int x, int w) {
    for (const std::string& ln : manual::wrap(text, w)) {
      manual::drawText(img_, x, y_, ln, kInk);
      y_ += kProseLineH;
    }
    y_ += 3;
  }

  rt::Image& img_;
  const rt::SpriteBank& bank_;
  int y_ = kTop;
  int row_ = 0;
  int cardColumn_ = 0, cardRowH_ = 0;
};

// The index: the book's title and the twelve chapters, each line where its press area lies.
void indexPage(rt::Image& img, const rt::SpriteBank& bank) {
  const std::string title = "MANUAL DEL AVENTURERO";
  int w = manual::lineWidth(title, true) * 2;
  manual::drawText(img, (kPageW - w) / 2, 14, title, kRubric, true, 2);
  ornamentRule(img, 70, kPageW - 70, 30);
  const std::string sub = "Índice";
  manual::drawText(img, (kPageW - manual::lineWidth(sub, true)) / 2, 38, sub, kInk, true);
  for (size_t k = 0; k < data::kCapitulosManual.size(); ++k) {
    const data::CapituloManual& c = data::kCapitulosManual[k];
    // The press areas: 170 x 29 from (132, 72) and (322, 71) of the view, one per 29 rows.
    int ex = k < 6 ? 28 : 218, ey = (k < 6 ? 48 : 47) + 29 * int(k % 6);
    fillRect(img, ex, ey + 2, 170, 25, withAlpha(pal::kSand[2], 0x50));
    line(img, ex, ey + 27, ex + 169, ey + 27, withAlpha(kRule, 0x90));
    // The chapter's emblem, then its number, title and first page.
    plate(img, ex + 2, ey + 3, 23, 23);
    LineaManual emblem;
    emblem.sprite = c.emblema;
    emblem.cuadro = c.cuadro;
    fitInto(img, spritePicture(bank, emblem), ex + 4, ey + 5, 19, 19);
    std::string num = std::to_string(k + 1) + ".";
    int tx = ex + 29 + manual::lineWidth(num, true) + 4;
    manual::drawText(img, ex + 29, ey + 5, num, kRubric, true);
    std::vector<std::string> words = manual::wrap(c.titulo, ex + 150 - tx, true);
    for (size_t n = 0; n < words.size() && n < 2; ++n)
      manual::drawText(img, tx, ey + 5 + 10 * int(n), words[n], kInk, true);
    // The page number on the title's last line, a dotted leader before it.
    int lastY = ey + 5 + 10 * int(std::min<size_t>(words.size(), 2) - 1);
    int lastEnd = tx + manual::lineWidth(
                           words.empty() ? "" : words[std::min<size_t>(words.size(), 2) - 1], true);
    std::string pg = std::to_string(c.primeraPagina);
    int px = ex + 167 - manual::lineWidth(pg);
    manual::drawText(img, px, lastY, pg, kInk, true);
    for (int d = lastEnd + 3; d < px - 2; d += 3) setPixel(img, d, lastY + 6, kRule);
  }
  const std::string hint = "Tocá un capítulo para abrirlo.";
  manual::drawText(img, (kPageW - manual::lineWidth(hint)) / 2, 232, hint, kInkSoft);
}

}  // namespace

rt::Image paintManualPage(const rt::SpriteBank& bank, int page, int* contentBottom) {
  static const rt::Image sheet = parchment();
  rt::Image img = sheet;
  if (contentBottom) *contentBottom = kTop;
  if (page == 0) {
    indexPage(img, bank);
    return img;
  }
  runningHead(img, page);
  const auto& pages = data::paginasManual();
  if (page < 0 || page >= int(pages.size())) return img;
  Layout layout(img, bank);
  for (const LineaManual& l : pages[size_t(page)].lineas) layout.add(l);
  layout.closeCards();
  if (contentBottom) *contentBottom = layout.y();
  return img;
}

int manualTextBottom() { return kBottom; }

}  // namespace art
