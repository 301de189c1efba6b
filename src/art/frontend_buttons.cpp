// The menu's buttons and switches: gold-framed plates, square or round, with an icon on top.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/bitmap_font.h"
#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

// Colours of a plate at rest and lit.
struct PlateLook {
  uint32_t frameLight, frame, frameDark;  // the gold border, lit to shaded
  uint32_t bodyTop, body;                 // the translucent inside
  uint8_t alpha;
};
constexpr PlateLook kRest{pal::kGold[1],   pal::kGold[0],   pal::kEarth[0],
                          pal::kUiDark[2], pal::kUiDark[1], 0xD8};
constexpr PlateLook kLit{pal::kUiLight[2],     pal::kGold[2],        pal::kGold[0],
                         pal::kClothPurple[1], pal::kClothPurple[0], 0xE8};

// Any plate shape given by a mask: dark outline, a two-pixel gold border lit from the top left,
// and a translucent body with its top rows lighter.
void paintPlate(rt::Image& img, const Mask& m, const PlateLook& look) {
  std::vector<uint8_t> d = depthMap(m, 4);
  int top = m.h, bottom = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      int depth = d[size_t(y) * m.w + x];
      if (depth == 0) continue;
      Facing f = facing(d, m.w, m.h, x, y);
      uint32_t c;
      if (depth == 1) {
        c = pal::kUiDark[0];
      } else if (depth <= 3) {
        c = f == Facing::Lit ? look.frameLight : f == Facing::Shaded ? look.frameDark : look.frame;
      } else if (depth == 4) {
        c = f == Facing::Shaded ? withAlpha(look.bodyTop, look.alpha) : pal::kUiDark[0];
      } else {
        int t = (y - top) * 16 / std::max(1, bottom - top);
        bool upper = t * 3 < bayer4(x, y) + 4;  // the top third, dithered into the body
        c = withAlpha(upper ? look.bodyTop : look.body, look.alpha);
      }
      setPixel(img, x, y, c);
    }
  }
}

Mask disc(int size) {
  Mask m(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) m.set(x, y, insideEllipse(0, 0, size, size, x, y));
  return m;
}

// A small gold diamond stud, the plates' only ornament.
void stud(rt::Image& img, int cx, int cy, bool lit) {
  setPixel(img, cx, cy - 2, pal::kUiDark[0]);
  fillRect(img, cx - 1, cy - 1, 3, 3, pal::kUiDark[0]);
  fillRect(img, cx - 2, cy, 5, 1, pal::kUiDark[0]);
  setPixel(img, cx, cy + 2, pal::kUiDark[0]);
  setPixel(img, cx, cy - 1, lit ? pal::kUiLight[2] : pal::kGold[2]);
  setPixel(img, cx - 1, cy, lit ? pal::kGold[2] : pal::kGold[1]);
  setPixel(img, cx, cy, lit ? pal::kGold[2] : pal::kGold[1]);
  setPixel(img, cx + 1, cy, pal::kGold[0]);
  setPixel(img, cx, cy + 1, pal::kGold[0]);
}

// The round plate of the small buttons and switches.
void paintRoundPlate(rt::Image& img, bool lit) { paintPlate(img, disc(img.w), lit ? kLit : kRest); }

// An icon drawn as a mask: outlined one pixel in deep shadow, lit on its top-left edges.
void paintIcon(rt::Image& img, const Mask& m, int ox, int oy, uint32_t fill) {
  Mask outer = grown(m, 1);
  std::vector<uint8_t> d = depthMap(m, 2);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (!outer.at(x, y)) continue;
      uint32_t c = pal::kUiDark[0];
      if (m.at(x, y)) {
        Facing f = d[size_t(y) * m.w + x] == 1 ? facing(d, m.w, m.h, x, y) : Facing::Flat;
        c = f == Facing::Lit ? lighterInFamily(fill) : f == Facing::Shaded ? outlineOf(fill) : fill;
      }
      setPixel(img, ox + x, oy + y, c);
    }
  }
}

Mask heartMask() {
  Mask m(19, 17);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      bool lobes = insideEllipse(1, 1, 9, 9, x, y) || insideEllipse(9, 1, 9, 9, x, y);
      bool point = y >= 5 && std::abs(x - 9) <= (16 - y) * 9 / 11;
      m.set(x, y, lobes || point);
    }
  }
  return m;
}

// A loudspeaker facing right, its cone opening from a small box.
Mask speakerMask() {
  Mask m(11, 14);
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 11; ++x) {
      bool box = x < 4 && y >= 4 && y < 10;
      int spread = (x - 3) * 6 / 7;
      bool cone = x >= 3 && y >= 4 - spread && y < 10 + spread;
      m.set(x, y, box || cone);
    }
  }
  return m;
}

// Two beamed quavers.
Mask noteMask() {
  Mask m(14, 16);
  auto head = [&](int x0, int y0) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        if (insideEllipse(0, 0, 5, 4, x, y)) m.set(x0 + x, y0 + y);
  };
  head(0, 11);
  head(8, 9);
  for (int y = 1; y < 13; ++y) m.set(4, y);  // stems
  for (int y = 0; y < 11; ++y) m.set(12, y);
  for (int x = 4; x <= 12; ++x) {  // the beam, rising to the right
    int y = 1 - (x - 4) / 4;
    m.set(x, y + 1);
    m.set(x, y + 2);
  }
  return m;
}

// The waves of an active speaker: arcs around its mouth.
void soundWaves(rt::Image& img, int cx, int cy) {
  for (int r : {4, 8}) {
    for (int y = -r; y <= r; ++y) {
      for (int x = 0; x <= r + 1; ++x) {
        int dd = x * x + y * y;
        if (dd >= r * r && dd < (r + 2) * (r + 2) && std::abs(y) * 10 < r * 8) {
          setPixel(img, cx + x, cy + y, pal::kUiLight[2]);
          setPixel(img, cx + x + 1, cy + y + 1, pal::kUiDark[0]);
        }
      }
    }
  }
}

// The red stroke of a switch that is off, top left to bottom right.
void strike(rt::Image& img) {
  const int a = 9, b = img.w - 10;
  for (int i = a; i <= b; ++i) {
    for (int k = -2; k <= 2; ++k) {
      uint32_t c = std::abs(k) == 2 ? pal::kUiDark[0]
                   : k == -1        ? pal::kClothRed[2]
                                    : pal::kClothRed[1];
      setPixel(img, i + k, i, c);
    }
  }
}

Mask leftArrowMask() {
  Mask m(22, 15);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 22; ++x) {
      bool head = x < 9 && std::abs(y - 7) <= x;
      bool shaft = x >= 8 && y >= 4 && y <= 10;
      m.set(x, y, head || shaft);
    }
  }
  return m;
}

}  // namespace

void paintMenuButton(rt::Image& img, bool lit) {
  paintPlate(img, roundedRect(img.w, img.h, 5), lit ? kLit : kRest);
  stud(img, 12, img.h / 2, lit);
  stud(img, img.w - 13, img.h / 2, lit);
}

void paintDonate(rt::Image& img, bool lit) {
  paintRoundPlate(img, lit);
  Mask heart = heartMask();
  int ox = (img.w - heart.w) / 2, oy = (img.h - heart.h) / 2 + 1;
  paintIcon(img, padded(heart, 1), ox - 1, oy - 1, lit ? pal::kClothRed[2] : pal::kClothRed[1]);
  fillRect(img, ox + 3, oy + 3, 2, 2, pal::kUiLight[2]);  // the shine on its left lobe
}

void paintSoundSwitch(rt::Image& img, bool on) {
  paintRoundPlate(img, on);
  Mask sp = padded(speakerMask(), 1);
  int ox = on ? 8 : 12, oy = (img.h - sp.h) / 2;
  paintIcon(img, sp, ox, oy, on ? pal::kUiLight[1] : pal::kStone[1]);
  if (on) soundWaves(img, ox + sp.w + 1, img.h / 2);
  if (!on) strike(img);
}

void paintMusicSwitch(rt::Image& img, bool on) {
  paintRoundPlate(img, on);
  Mask note = padded(noteMask(), 1);
  int ox = (img.w - note.w) / 2, oy = (img.h - note.h) / 2;
  paintIcon(img, note, ox, oy, on ? pal::kGold[2] : pal::kStone[1]);
  if (!on) strike(img);
}

void paintBack(rt::Image& img, bool lit) {
  paintPlate(img, roundedRect(img.w, img.h, 6), lit ? kLit : kRest);
  Mask arrow = padded(leftArrowMask(), 1);
  paintIcon(img, arrow, (img.w - arrow.w) / 2 - 1, (img.h - arrow.h) / 2,
            lit ? pal::kUiLight[2] : pal::kUiLight[1]);
}

}  // namespace art::frontend
