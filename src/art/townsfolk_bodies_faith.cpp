// The priest and the two faction leaders: a white-robed priest with a gold stole and cross, a
// king in a red robe with an ermine collar and a sceptre, and the dark lord in black plate and a
// horned helm with burning eyes, his own head.
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/townsfolk.h"

namespace art::townsfolk {

namespace {

using namespace ramps;

inline constexpr uint32_t kWhiteRobe[] = {pal::kStone[2], pal::kUiLight[0], pal::kUiLight[1],
                                          pal::kUiLight[2]};
inline constexpr uint32_t kBlackPlate[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                           pal::kStone[0], pal::kStone[1]};

}  // namespace

void paintPriest(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kWhiteRobe,
                 .coat = kWhiteRobe,
                 .sleeves = kWhiteRobe,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.3,
                 .arms = Arms::Clasped,
                 .seed = 0xC07Au};
  paintFigure(img, o);
  // The stole: two gold bands from the shoulders down to the hem.
  for (int y = 18; y < 42; ++y)
    for (int x : {12, 19}) {
      touch(img, x, y, pal::kGold[1]);
      touch(img, x + 1, y, y % 4 ? pal::kGold[2] : pal::kGold[1]);
    }
  // A large gold cross on the breast, outlined so it reads at 1x.
  for (int y = 20; y < 29; ++y) {
    touch(img, 15, y, pal::kGold[2]);
    touch(img, 16, y, pal::kGold[1]);
  }
  for (int x = 13; x < 19; ++x) {
    touch(img, x, 22, x < 16 ? pal::kGold[2] : pal::kGold[1]);
  }
  for (int y = 19; y < 30; ++y) {
    if (y < 21 || y > 23) {
      touch(img, 14, y, pal::kGold[0]);
      touch(img, 17, y, pal::kGold[0]);
    }
  }
  for (int x = 12; x < 20; ++x)
    if (x < 14 || x > 17) {
      touch(img, x, 21, pal::kGold[0]);
      touch(img, x, 23, pal::kGold[0]);
    }
  // A rope belt.
  for (int x = 9; x < 23; ++x) touch(img, x, 31, x % 2 ? kRope[1] : kRope[2]);
}

void paintKing(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kRed,
                 .coat = kRed,
                 .sleeves = kRed,
                 .skin = kSkin,
                 .hem = 44,
                 .flare = 0.45,
                 .shoulders = 8,
                 .seed = 0x4E1u};
  paintFigure(img, o);
  // The ermine collar: white fur with black tails over the shoulders.
  for (int y = 17; y < 22; ++y)
    for (int x = 6; x < 26; ++x) {
      if (x + (y - 17) < 8 || x - (y - 17) > 23) continue;
      touch(img, x, y, (x * 3 + y * 5) % 7 == 0 ? pal::kUiDark[0] : pal::kUiLight[y < 19 ? 2 : 1]);
    }
  // Ermine down the front opening, and a gold belt.
  for (int y = 22; y < 44; ++y) {
    touch(img, 15, y, pal::kUiLight[2]);
    touch(img, 16, y, y % 5 == 0 ? pal::kUiDark[0] : pal::kUiLight[1]);
  }
  paintBelt(img, o, 30, kGold, kGold);
  // The sceptre in the right hand: a gold rod with a jewel, below the head's reach.
  for (int y = 21; y < 38; ++y) {
    setPixel(img, 26, y, y % 3 ? pal::kGold[1] : pal::kGold[2]);
    setPixel(img, 27, y, pal::kGold[0]);
  }
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      setPixel(img, 26 + dx, 19 + dy, dx == 0 && dy == 0 ? pal::kWhite : pal::kMagic[1]);
}

void paintLordThek(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kBlackPlate,
                 .coat = kBlackPlate,
                 .sleeves = kBlackPlate,
                 .skin = kBlackPlate,
                 .hem = 36,
                 .shoulders = 9,
                 .seed = 0xDA4Cu};
  paintFigure(img, o);
  // A blood-red cape behind the shoulders, seen at the sides down to the ankles.
  for (int y = 18; y < 44; ++y)
    for (int x : {4, 5, 26, 27}) {
      if (alphaOf(img.at(x, y)) == 0xFF) continue;
      setPixel(img, x, y, x == 4 || x == 27 ? pal::kClothRed[0] : pal::kClothRed[1]);
    }
  // Spiked pauldrons and a red sigil on the breast.
  for (int s : {7, 24}) {
    for (int k = 0; k < 3; ++k) setPixel(img, s, 15 + k, k ? kBlackPlate[3] : kBlackPlate[4]);
  }
  for (int k = -2; k <= 2; ++k) {
    touch(img, 16 + k, 24 + (k < 0 ? -k : k), pal::kClothRed[2]);
  }
  touch(img, 16, 27, pal::kClothRed[2]);
  // The helm: a closed black bucket with a slit of burning eyes and two horns.
  const int cx = kHeadX, cy = kHeadY;
  for (int y = cy - 8; y < cy + 8; ++y)
    for (int x = cx - 6; x < cx + 6; ++x) {
      const bool borde = x == cx - 6 || x == cx + 5 || y == cy - 8 || y == cy + 7;
      setPixel(img, x, y, borde ? pal::kUiDark[0] : (x < cx ? kBlackPlate[3] : kBlackPlate[2]));
    }
  for (int x = cx - 4; x < cx + 4; ++x) setPixel(img, x, cy - 1, pal::kUiDark[0]);
  for (int x : {cx - 3, cx - 2, cx + 1, cx + 2}) setPixel(img, x, cy - 1, pal::kClothRed[2]);
  setPixel(img, cx - 3, cy - 1, pal::kGold[2]);
  setPixel(img, cx + 2, cy - 1, pal::kGold[2]);
  for (int k = 0; k < 5; ++k) {
    setPixel(img, cx - 7 - k / 2, cy - 8 - k, pal::kUiLight[k < 3 ? 0 : 1]);
    setPixel(img, cx + 6 + k / 2, cy - 8 - k, pal::kUiLight[k < 3 ? 0 : 1]);
  }
}

}  // namespace art::townsfolk
