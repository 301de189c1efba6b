#include "art/hud_skills.h"

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace skills;

constexpr int kFrames = 2;

rt::Sprite& sprite(rt::SpriteBank& bank, const char* name, int number, int w, int h, int xo, int yo,
                   int frames) {
  rt::Sprite& s = bank.add(name, number, w, h, xo, yo);
  s.frames.assign(frames, rt::Image(w, h, pal::kTransparent));
  return s;
}

// A plus sign of arm `a` centred on (cx, cy), two pixels thick.
void plus(rt::Image& img, int cx, int cy, int a, uint32_t c) {
  fillRect(img, cx - a, cy - 1, 2 * a + 1, 2, c);
  fillRect(img, cx - 1, cy - a, 2, 2 * a + 1, c);
}

// --- the overlay button -------------------------------------------------------------------

// A plate holding a scroll with a plus over it; lit, the plus turns gold and sparks, so the
// player sees from afar that points wait to be spent.
void paintOverlayButton(rt::Image& img, bool lit) {
  roundedPlate(img, 0, 0, kBotonSize, kBotonSize, 0xE8);
  // The scroll: a parchment sheet with its rolled ends.
  fillRect(img, 4, 5, 12, 11, pal::kUiLight[1]);
  fillRect(img, 4, 5, 12, 1, pal::kUiLight[2]);
  fillRect(img, 3, 4, 14, 2, pal::kSand[1]);
  fillRect(img, 3, 15, 14, 2, pal::kSand[1]);
  fillRect(img, 3, 4, 14, 1, pal::kSand[2]);
  fillRect(img, 3, 16, 14, 1, pal::kSand[0]);
  for (int ly = 8; ly <= 13; ly += 2) line(img, 6, ly, 9, ly, pal::kStone[2]);
  uint32_t mark = lit ? pal::kGold[2] : pal::kStone[1];
  uint32_t edge = lit ? pal::kGold[0] : pal::kStone[0];
  fillRect(img, 10, 7, 6, 8, edge);
  plus(img, 13, 11, 2, mark);
  if (!lit) return;
  for (auto [sx, sy] : {std::pair{17, 2}, {2, 17}, {17, 17}}) {
    setPixel(img, sx, sy, pal::kGold[2]);
    blendPixel(img, sx - 1, sy, withAlpha(pal::kGold[1], 0x90));
    blendPixel(img, sx + 1, sy, withAlpha(pal::kGold[1], 0x90));
    blendPixel(img, sx, sy - 1, withAlpha(pal::kGold[1], 0x90));
    blendPixel(img, sx, sy + 1, withAlpha(pal::kGold[1], 0x90));
  }
}

// --- the panel ------------------------------------------------------------------------------

int filaY(int k) { return kPanelOrigenY + kNivelY + kFilas[k]; }

// Where row k's band starts: half way from the row above (or five pixels up for the first).
int bandaArriba(int k) { return k == 0 ? filaY(0) - 5 : (filaY(k - 1) + filaY(k) + 1) / 2; }
int bandaAbajo(int k) { return k + 1 == skills::kRows ? filaY(k) + 5 : bandaArriba(k + 1); }

void paintSkillsTitle(rt::Image& img) {
  static constexpr uint32_t kRampa[] = {pal::kClothPurple[1], pal::kClothPurple[0],
                                        pal::kUiDark[2]};
  const int top = 3, bottom = kPanelOrigenY + kTituloY + 9;
  ditherGradient(img, 3, top, kPanelW - 6, bottom - top, kRampa);
  fillRect(img, 3, bottom, kPanelW - 6, 1, pal::kGold[1]);
  fillRect(img, 3, bottom + 1, kPanelW - 6, 1, pal::kGold[0]);
  // A small gold diamond on each side of the title.
  for (int cx : {10, kPanelW - 11}) {
    int cy = kPanelOrigenY + kTituloY;
    for (int d = 0; d <= 2; ++d)
      fillRect(img, cx - (2 - d), cy - d, 2 * (2 - d) + 1, 2 * d + 1, pal::kGold[2 - d / 2]);
  }
}

void paintFreePoints(rt::Image& img) {
  const int right = kPanelOrigenX + kLibresX + 3, mid = kPanelOrigenY + kLibresY;
  sunkenWell(img, right - 24, mid - 6, 24, 12);
}

void paintRows(rt::Image& img) {
  const int left = 4, right = kPanelW - 5;
  const int top = bandaArriba(0) - 1, bottom = bandaAbajo(skills::kRows - 1) + 1;
  fillRect(img, left, top, right - left + 1, bottom - top, withAlpha(pal::kUiDark[0], 0x60));
  for (int k = 0; k < skills::kRows; ++k) {
    int y0 = bandaArriba(k), y1 = bandaAbajo(k);
    if (k % 2 == 0)
      fillRect(img, left + 1, y0, right - left - 1, y1 - y0, withAlpha(pal::kUiLight[0], 0x16));
    int cx = kPanelOrigenX + kNivelX, cy = filaY(k);
    sunkenWell(img, cx - kPozoW / 2, cy - kPozoH / 2, kPozoW, kPozoH);
    // A dotted leader from the name towards the buttons.
    for (int x = kPanelOrigenX + kMenosX - 14; x < kPanelOrigenX + kMenosX - 5; x += 2)
      setPixel(img, x, cy + 2, withAlpha(pal::kUiLight[0], 0x50));
  }
  fillRect(img, left, top, right - left + 1, 1, pal::kUiDark[0]);
  fillRect(img, left, bottom, right - left + 1, 1, pal::kUiDark[2]);
}

void paintSkillsPanel(rt::Image& img) {
  roundedPlate(img, 0, 0, kPanelW, kPanelH, 0xEC);  // denser than most: eighteen rows of small text
  paintSkillsTitle(img);
  paintFreePoints(img);
  paintRows(img);
  // Gold studs in the corners, as on the other panels' frames.
  for (int cx : {3, kPanelW - 4})
    for (int cy : {3, kPanelH - 4}) {
      setPixel(img, cx, cy, pal::kGold[2]);
      setPixel(img, cx + (cx < kPanelW / 2 ? 1 : -1), cy, pal::kGold[0]);
    }
}

// --- the row buttons ------------------------------------------------------------------------

// A small raised key, red for minus and green for plus. Dimmed, it sinks into a flat dark
// socket with a faint sign, so it cannot be read as a key to press. Every pixel is opaque, so
// the whole key takes the touch.
void paintRowButton(rt::Image& img, bool mas, bool dim) {
  int cx = kBotonOrigenX, cy = kBotonOrigenY;
  uint32_t sign = pal::kUiLight[2];
  if (dim) {
    fillRect(img, 0, 0, kBotonW, kBotonH, pal::kUiDark[0]);
    fillRect(img, 1, 1, kBotonW - 2, kBotonH - 2, pal::kUiDark[2]);
    sign = pal::kStone[1];
  } else {
    // Raised by its shadow alone: a lit top edge would read as a second stroke of the sign.
    uint32_t fill = mas ? pal::kClothGreen[1] : pal::kClothRed[1];
    fillRect(img, 0, 0, kBotonW, kBotonH, outlineOf(fill));
    fillRect(img, 1, 1, kBotonW - 2, kBotonH - 3, fill);
    fillRect(img, 1, kBotonH - 2, kBotonW - 2, 1, mix(fill, outlineOf(fill), 0.5));
  }
  fillRect(img, cx - 2, cy - 1, 5, 1, sign);
  if (mas) fillRect(img, cx, cy - 3, 1, 5, sign);
}

}  // namespace

void paintSkillsSprites(rt::SpriteBank& bank) {
  rt::Sprite& b =
      sprite(bank, "spr_skills_libres", kSprSkillsLibres, kBotonSize, kBotonSize, 0, 0, kFrames);
  for (int f = 0; f < kFrames; ++f) paintOverlayButton(b.frames[f], f == 1);

  rt::Sprite& p = sprite(bank, "spr_panel_skills", kSprPanelSkills, kPanelW, kPanelH, kPanelOrigenX,
                         kPanelOrigenY, 1);
  paintSkillsPanel(p.frames[0]);

  struct Boton {
    const char* name;
    int number;
    bool mas;
  };
  for (Boton t : {Boton{"spr_boton_panel_skills_izq", kSprBotonSkillsIzq, false},
                  Boton{"spr_boton_panel_skills_der", kSprBotonSkillsDer, true}}) {
    rt::Sprite& s =
        sprite(bank, t.name, t.number, kBotonW, kBotonH, kBotonOrigenX, kBotonOrigenY, kFrames);
    for (int f = 0; f < kFrames; ++f) paintRowButton(s.frames[f], t.mas, f == 1);
  }
}

}  // namespace art
