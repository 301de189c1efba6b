// The action keys: bevelled key caps with one small picture each. The game draws them with a
// grey tint, so the caps are painted light and the pictures in full colour: after the tint
// they sit as muted stone keys on the dark strip, with the pictures still telling them apart.
#include <cmath>
#include <cstdlib>

#include "art/hud_teclas.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::keys {

namespace {

// Where the 14 x 14 picture sits on a cap at rest.
constexpr int kIconX = 4, kIconY = 7;

bool cutCorner(int px, int py) {
  int cx = std::min(px, kKeyW - 1 - px), cy = std::min(py, kKeyH - 1 - py);
  return cx + cy < 2;
}

// A key cap: a face over a darker skirt. Pressed, the face sinks by kPressDepth and a gold rim
// marks it; the outline never moves, so both frames have one shape.
void paintCap(rt::Image& img, bool pressed) {
  const int faceTop = pressed ? kPressDepth : 0;
  const int faceBottom = kKeyH - 4 + (pressed ? kPressDepth : 0);  // last row of the face
  const uint32_t top = pressed ? pal::kMetal[2] : pal::kMetal[3];
  const uint32_t low = pressed ? pal::kMetal[1] : pal::kMetal[2];
  for (int py = 0; py < kKeyH; ++py) {
    for (int px = 0; px < kKeyW; ++px) {
      if (cutCorner(px, py)) continue;
      bool border = px == 0 || py == 0 || px == kKeyW - 1 || py == kKeyH - 1 ||
                    cutCorner(px - 1, py) || cutCorner(px + 1, py) || cutCorner(px, py - 1) ||
                    cutCorner(px, py + 1);
      uint32_t c;
      if (border) {
        c = pal::kMetal[0];
      } else if (py < faceTop) {
        c = pal::kUiDark[2];  // the socket's shadow above a sunk face
      } else if (py > faceBottom) {
        c = py == faceBottom + 1 ? pal::kMetal[0] : pal::kMetal[1];
      } else {
        // A flat face that turns down into its lower edge over a few dithered rows.
        int fromBottom = faceBottom - py;
        c = fromBottom < 3 || (fromBottom < 6 && bayer4(px, py) > fromBottom * 3) ? low : top;
        bool lit = px == 1 || py == faceTop + (pressed ? 0 : 1);
        bool shade = px == kKeyW - 2 || py == faceBottom;
        if (lit && !pressed) c = pal::kUiLight[2];
        if (shade) c = pal::kMetal[1];
        if (pressed && (px == 1 || px == kKeyW - 2 || py == faceTop || py == faceBottom))
          c = pal::kGold[2];
      }
      setPixel(img, px, py, c);
    }
  }
}

using Icon = void (*)(rt::Image&, int, int);

void sword(rt::Image& img, int ox, int oy) {
  // The blade, three pixels wide along the diagonal: dark edge, bright edge, steel between.
  for (int t = 0; t <= 8; ++t) {
    int bx = ox + 4 + t, by = oy + 9 - t;
    setPixel(img, bx, by - 1, pal::kMetal[0]);
    setPixel(img, bx + 1, by - 1, pal::kMetal[0]);
    setPixel(img, bx + 1, by + 1, pal::kMetal[0]);
    setPixel(img, bx, by, pal::kWhite);
    setPixel(img, bx + 1, by, pal::kMetal[2]);
  }
  setPixel(img, ox + 13, oy + 0, pal::kMetal[0]);
  for (int t = -3; t <= 3; ++t) {  // the guard, across the blade
    setPixel(img, ox + 4 + t, oy + 9 + t, pal::kGold[0]);
    setPixel(img, ox + 4 + t, oy + 10 + t, pal::kGold[0]);
    setPixel(img, ox + 3 + t, oy + 9 + t, pal::kGold[2]);
  }
  line(img, ox + 1, oy + 12, ox + 3, oy + 10, pal::kEarth[2]);  // the grip
  line(img, ox + 2, oy + 12, ox + 3, oy + 11, pal::kEarth[0]);
  fillRect(img, ox + 0, oy + 12, 2, 2, pal::kGold[1]);
  setPixel(img, ox + 0, oy + 12, pal::kGold[2]);
}

void sack(rt::Image& img, int ox, int oy) {
  ellipse(img, ox + 0, oy + 4, 11, 10, pal::kEarth[2]);
  fillRect(img, ox + 3, oy + 2, 5, 3, pal::kEarth[2]);
  line(img, ox + 2, oy + 1, ox + 8, oy + 1, pal::kEarth[0]);
  line(img, ox + 3, oy + 4, ox + 7, oy + 4, pal::kGold[2]);  // the cord
  ellipse(img, ox + 8, oy + 8, 6, 6, pal::kGold[2]);         // a coin in front
  setPixel(img, ox + 10, oy + 10, pal::kGold[1]);
}

void potion(rt::Image& img, int ox, int oy) {
  ellipse(img, ox + 2, oy + 4, 10, 10, pal::kClothRed[2]);
  fillRect(img, ox + 5, oy + 2, 4, 3, pal::kStone[3]);
  line(img, ox + 5, oy + 2, ox + 5, oy + 4, pal::kStone[1]);
  fillRect(img, ox + 5, oy + 0, 4, 2, pal::kEarth[2]);
  setPixel(img, ox + 4, oy + 7, pal::kWhite);
  setPixel(img, ox + 4, oy + 8, pal::kWhite);
  setPixel(img, ox + 5, oy + 6, pal::kWhite);
}

void spark(rt::Image& img, int ox, int oy) {
  for (int py = 0; py < 15; ++py) {
    for (int px = 0; px < 15; ++px) {
      int dx = std::abs(px - 7), dy = std::abs(py - 7);
      if (dx + dy <= 5 && dx * dy <= 6)  // a soft glow behind the star
        blendPixel(img, ox + px, oy + py - 1, withAlpha(pal::kMagic[1], 0x60));
      if (dx + dy > 7 || dx * dy > 3) continue;
      bool edge = dx + dy == 7 || dx * dy >= 3 || (dx * dy == 2 && dx + dy == 3);
      uint32_t c = dx + dy <= 2   ? pal::kWhite
                   : edge         ? pal::kMagic[0]
                   : dx + dy <= 4 ? pal::kMagic[2]
                                  : pal::kMagic[1];
      setPixel(img, ox + px, oy + py - 1, c);
    }
  }
  setPixel(img, ox + 2, oy + 1, pal::kClothPurple[2]);
  setPixel(img, ox + 12, oy + 11, pal::kClothPurple[2]);
  setPixel(img, ox + 12, oy + 1, pal::kMagic[2]);
}

void book(rt::Image& img, int ox, int oy) {
  shadedBox(img, ox + 1, oy + 1, 11, 13, pal::kClothPurple[1]);
  fillRect(img, ox + 2, oy + 2, 2, 11, pal::kClothPurple[0]);      // the spine
  line(img, ox + 12, oy + 2, ox + 12, oy + 12, pal::kUiLight[1]);  // the pages
  line(img, ox + 13, oy + 3, ox + 13, oy + 12, pal::kUiLight[0]);
  for (int d = -2; d <= 2; ++d) {  // a gold rune on the cover
    setPixel(img, ox + 8 + d, oy + 7, pal::kGold[2]);
    setPixel(img, ox + 8, oy + 7 + d, pal::kGold[2]);
  }
  setPixel(img, ox + 8, oy + 7, pal::kWhite);
}

void backpack(rt::Image& img, int ox, int oy) {
  shadedBox(img, ox + 1, oy + 3, 12, 11, pal::kEarth[2]);
  fillRect(img, ox + 2, oy + 4, 10, 4, pal::kEarth[1]);  // the flap
  line(img, ox + 2, oy + 8, ox + 11, oy + 8, pal::kEarth[0]);
  fillRect(img, ox + 6, oy + 7, 2, 3, pal::kGold[2]);         // the buckle
  line(img, ox + 4, oy + 1, ox + 9, oy + 1, pal::kEarth[0]);  // the handle
  setPixel(img, ox + 4, oy + 2, pal::kEarth[0]);
  setPixel(img, ox + 9, oy + 2, pal::kEarth[0]);
  line(img, ox + 3, oy + 11, ox + 10, oy + 11, pal::kEarth[3]);  // a pocket's seam
}

// A figure sitting cross-legged, hands on the knees.
void meditator(rt::Image& img, int ox, int oy) {
  ellipse(img, ox + 0, oy + 9, 14, 5, pal::kClothBlue[1]);  // the crossed legs
  for (int py = 5; py <= 10; ++py) {                        // the robe, widening downwards
    int half = 1 + (py - 5) * 2 / 3;
    for (int px = 7 - half - 1; px <= 6 + half + 1; ++px) {
      bool edge = px == 7 - half - 1 || px == 6 + half + 1;
      setPixel(img, ox + px, oy + py,
               edge     ? pal::kClothBlue[0]
               : px < 7 ? pal::kClothBlue[2]
                        : pal::kClothBlue[1]);
    }
  }
  line(img, ox + 5, oy + 7, ox + 2, oy + 10, pal::kClothBlue[0]);  // the arms
  line(img, ox + 8, oy + 7, ox + 11, oy + 10, pal::kClothBlue[0]);
  setPixel(img, ox + 2, oy + 11, pal::kSkinLight[1]);
  setPixel(img, ox + 11, oy + 11, pal::kSkinLight[1]);
  ellipse(img, ox + 4, oy + 0, 6, 6, pal::kSkinLight[1]);  // the head
}

// The meditator inside a ring of mana.
void meditatorGlowing(rt::Image& img, int ox, int oy) {
  for (int py = -2; py < 16; ++py) {
    for (int px = -3; px < 17; ++px) {
      double dx = px + 0.5 - 7, dy = (py + 0.5 - 7) * 1.15;
      double r = std::sqrt(dx * dx + dy * dy);
      if (r < 7.5)
        blendPixel(img, ox + px, oy + py, withAlpha(pal::kMagic[1], 0x50));
      else if (r < 8.6)
        blendPixel(img, ox + px, oy + py, pal::kMagic[2]);
    }
  }
  meditator(img, ox, oy);
}

struct KeyArt {
  const char* name;
  int number;
  // One picture per frame; the odd frames of a two-look key are its pressed looks.
  Icon icons[4];
  bool pressed[4];
  int frames;
};

const KeyArt kKeys[] = {
    {"spr_tecla_ctrl", kSprTeclaCtrl, {sword, sword}, {false, true}, 2},
    {"spr_tecla_A", kSprTeclaA, {sack, sack}, {false, true}, 2},
    {"spr_tecla_U", kSprTeclaU, {potion, potion, spark, spark}, {false, true, false, true}, 4},
    {"spr_tecla_lanzar", kSprTeclaLanzar, {spark, spark}, {false, true}, 2},
    {"spr_tecla_inventario", kSprTeclaInventario, {backpack}, {false}, 1},
    {"spr_tecla_hechizos", kSprTeclaHechizos, {book}, {false}, 1},
    {"spr_tecla_f6", kSprTeclaF6, {meditator, meditatorGlowing}, {false, true}, 2},
};

}  // namespace

void paintKeys(rt::SpriteBank& bank) {
  for (const KeyArt& k : kKeys) {
    rt::Sprite& s = bank.add(k.name, k.number, kKeyW, kKeyH, 0, 0);
    for (int f = 0; f < k.frames; ++f) {
      rt::Image& img = s.frames.emplace_back(kKeyW, kKeyH);
      paintCap(img, k.pressed[f]);
      k.icons[f](img, kIconX, kIconY + (k.pressed[f] ? kPressDepth : 0));
    }
  }
}

}  // namespace art::keys
