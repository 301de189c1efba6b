// The few pixels of a face that must read at 1x (eyes, brows, nose, mouth) and the marks
// that tell one head from another: freckles, a scar, spectacles, a band, an earring.
#include <algorithm>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

// Skin is recognised by exact colour: a pixel counts if it equals some shade of the ramp. A mark
// drawn in a skin shade therefore still counts as skin, and a later mark may replace it.
bool isSkin(const rt::Image& img, const Look& look, int x, int y) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return false;
  return std::find(look.skin.begin(), look.skin.end(), img.at(x, y)) != look.skin.end();
}

// A mark on the skin only, never on hair or beard.
void mark(rt::Image& img, const Look& look, const View& v, int lx, int y, uint32_t c) {
  // The column is mirrored before the test, so the pixel checked is the one that gets written.
  int x = v.mirrored() ? img.w - 1 - lx : lx;
  if (isSkin(img, look, x, y)) setPixel(img, x, y, c);
}

// Warm cheeks on women and on the small folk; a dark elf's cold skin never flushes.
bool rosy(const Look& look) {
  if (look.race == Race::DarkElf) return false;
  return look.woman || look.race == Race::Dwarf || look.race == Race::Gnome;
}

uint32_t lipOf(const Look& look) {
  if (!look.woman) return look.skin[0];
  return look.race == Race::DarkElf ? pal::kClothPurple[0] : pal::kClothRed[1];
}

uint32_t irisOf(const Look& look) { return look.iris ? look.iris : pal::kUiDark[1]; }

void frontEyes(rt::Image& img, const Look& look, const View& v) {
  const uint32_t dark = pal::kUiDark[1];
  const int row = look.race == Race::Gnome ? 12 : 13;
  const bool fine = look.race == Race::Elf || look.race == Race::DarkElf;
  // The brows follow the beard's own colour when there is one, otherwise the hair; profileFace
  // makes the same choice.
  const Ramp brow = look.beardHair.empty() ? look.hair : look.beardHair;
  for (int side = 0; side < 2; ++side) {
    // The eyes fill columns 8 and 9 and columns 14 and 15, mirror images about the middle of the
    // face. Outer is 8 or 15, inner 9 or 14.
    const int x = side ? 14 : 8, outer = side ? x + 1 : x, inner = side ? x : x + 1;
    dot(img, v, x, row, dark);
    dot(img, v, x + 1, row, dark);
    dot(img, v, inner, row + 1, irisOf(look));
    // Elves of both kinds keep bare skin here, which leaves their eyes narrower at the bottom.
    if (!fine) dot(img, v, outer, row + 1, dark);
    // This replaces one of the dark pixels laid just above, so it must come after them.
    dot(img, v, outer, row, pal::kUiLight[2]);                      // the glint
    if (look.woman) dot(img, v, side ? x + 2 : x - 1, row, dark);   // lashes
    if (fine) dot(img, v, side ? x + 2 : x - 1, row - 1, brow[0]);  // an upswept brow
    const int browRow = row - 2;
    dot(img, v, x, browRow, brow[0]);
    dot(img, v, x + 1, browRow, brow[0]);
    if (!fine) dot(img, v, side ? x + 2 : x - 1, browRow + 1, brow[0]);
    // The extra pixels fall on columns 10 and 13, on the inner side of each brow, leaving a gap of
    // two columns between them.
    if (look.race == Race::Dwarf && !look.woman)  // bushy brows
      dot(img, v, side ? x - 1 : x + 2, browRow, brow[1]);
  }
}

void frontNoseAndMouth(rt::Image& img, const Look& look, const View& v) {
  const Ramp s = look.skin;
  // Ramps run dark to light, so the last entry is the brightest whatever the ramp's length.
  const uint32_t light = s[s.size() - 1];
  switch (look.race) {
    case Race::Gnome: {
      Layer nose(v);
      nose.ellipse(12, 15.3, 2.1, 1.8);
      props::shadeCover(
          img, nose.cover(), s, [](int x, int y, int) { return skinLight(x, y) + 0.1; }, 8);
      // Drawn after the nose is shaded, or the shading would cover it.
      dot(img, v, 11, 15, pal::kClothRed[2]);  // a rosy tip
      break;
    }
    case Race::Dwarf:
      for (int x = 11; x < 14; ++x) dot(img, v, x, 16, s[1]);
      dot(img, v, 11, 15, light);
      dot(img, v, 13, 15, s[1]);
      // Recolours the middle of the three shadow pixels the loop has just drawn, so it has to
      // follow that loop.
      if (!look.woman) dot(img, v, 12, 16, pal::kClothRed[1]);
      break;
    case Race::Elf:
    case Race::DarkElf:
      dot(img, v, 12, 15, s[1]);
      dot(img, v, 11, 15, light);
      break;
    case Race::Human:
      dot(img, v, 12, 15, s[1]);
      dot(img, v, 12, 16, s[1]);
      dot(img, v, 11, 16, light);
      break;
  }
  const uint32_t lip = lipOf(look);
  // The corners sit on row 17 and the middle on row 18, which bends the mouth into a slight smile.
  // A beard painted later may cover it.
  dot(img, v, 10, 17, lip);
  dot(img, v, 11, 18, lip);
  dot(img, v, 12, 18, lip);
  dot(img, v, 13, 17, lip);
  if (rosy(look)) {  // warm cheeks
    dot(img, v, 7, 16, pal::kClothRed[2]);
    dot(img, v, 16, 16, pal::kSkinLight[0]);
  }
}

void profileFace(rt::Image& img, const Look& look, const View& v) {
  const uint32_t dark = pal::kUiDark[1];
  const Ramp brow = look.beardHair.empty() ? look.hair : look.beardHair;
  const int row = look.race == Race::Gnome ? 12 : 13;
  // The eye is one column wide from the side, its white in front at column 6. These use dot and so
  // are written whatever lies beneath, unlike the marks below, which need skin.
  dot(img, v, 7, row, dark);
  dot(img, v, 7, row + 1, irisOf(look));
  dot(img, v, 6, row, pal::kUiLight[1]);  // the white of the eye
  if (look.woman) dot(img, v, 6, row - 1, dark);
  for (int x = 6; x < 9; ++x) dot(img, v, x, row - 2, brow[0]);
  // One pixel higher and further back than the rest of the brow, giving elves their upward sweep.
  if (look.race == Race::Elf || look.race == Race::DarkElf) dot(img, v, 9, row - 3, brow[0]);
  // The nostril, the mouth and the line of the jaw.
  mark(img, look, v, look.race == Race::Gnome ? 6 : 5, 15, look.skin[1]);
  const uint32_t lip = lipOf(look);
  mark(img, look, v, 7, 17, lip);
  mark(img, look, v, 8, 17, lip);
  mark(img, look, v, 11, 18, look.skin[1]);
  if (rosy(look)) mark(img, look, v, 9, 15, pal::kClothRed[2]);
}

// Metal bands are told from cloth by their darkest shade alone: a ramp starting with the gold or
// metal colour gets one row and a jewel, others two rows and a knot. The band needs at least three
// shades, since index 2 is used below.
void paintBand(rt::Image& img, const Look& look, const View& v) {
  const bool circlet = look.band[0] == pal::kGold[0] || look.band[0] == pal::kMetal[0];
  const int row = 8;
  for (int x = 0; x < kHeadSize; ++x) {
    // Follows whatever outline hair and skin have made on this row, so the band fits any cut.
    // Recolouring opaque pixels leaves them opaque, so the edge tests for later columns still
    // hold.
    if (alphaOf(img.at(x, row)) != 0xFF) continue;
    bool edge = x == 0 || alphaOf(img.at(x - 1, row)) != 0xFF || x == kHeadSize - 1 ||
                alphaOf(img.at(x + 1, row)) != 0xFF;
    // The ends of a run take the darkest shade as an outline; inside it, every third column is a
    // step lighter.
    setPixel(img, x, row, look.band[edge ? 0 : 1 + (x % 3 == 0)]);
    // The second row of a cloth band reuses the edges found on row 8.
    if (!circlet) setPixel(img, x, row + 1, look.band[edge ? 0 : 1]);
  }
  if (v.dir == 0) {  // the jewel or the knot at the brow
    dot(img, v, 11, row, circlet ? pal::kMagic[1] : look.band[look.band.size() - 1]);
    dot(img, v, 12, row, circlet ? pal::kMagic[2] : look.band[1]);
  }
}

void paintSpectacles(rt::Image& img, const Look& look, const View& v) {
  const uint32_t rim = pal::kGold[1];
  const int row = look.race == Race::Gnome ? 12 : 13;
  if (v.profile()) {
    dot(img, v, 5, row, rim);
    dot(img, v, 5, row + 1, rim);
    dot(img, v, 6, row + 1, pal::kWhite);
    // The arm runs back from behind the eye towards the ear, leaving column 7, the eye itself,
    // clear.
    for (int x = 8; x < 13; ++x) dot(img, v, x, row, pal::kGold[0]);
    return;
  }
  // Each rim is a box of four columns, 7 to 10 and 13 to 16, with its corners left out to look
  // round. The two columns inside are those of the eye drawn by frontEyes, so both must move
  // together, as the gnome's higher row does in each.
  for (int side = 0; side < 2; ++side) {
    int x0 = side ? 13 : 7;
    for (int i = 1; i < 3; ++i) {
      dot(img, v, x0 + i, row - 1, rim);
      dot(img, v, x0 + i, row + 2, rim);
    }
    for (int y = row; y < row + 2; ++y) {
      dot(img, v, x0, y, rim);
      dot(img, v, x0 + 3, y, rim);
    }
    dot(img, v, x0 + 1, row, pal::kWhite);  // the lens catching the light
  }
  dot(img, v, 11, row, pal::kGold[0]);
  dot(img, v, 12, row, pal::kGold[0]);
}

}  // namespace

void paintFace(rt::Image& img, const Look& look, const View& v) {
  if (v.dir == 1) return;
  if (v.profile()) {
    profileFace(img, look, v);
  } else {
    frontEyes(img, look, v);
    frontNoseAndMouth(img, look, v);
  }
  if (look.freckles) {
    const uint32_t f = pal::kEarth[2];
    if (v.profile()) {
      mark(img, look, v, 8, 15, f);
      mark(img, look, v, 10, 16, f);
    } else {
      // Odd columns drop a row, so the freckles land on row 16 at columns 7, 9 and 15 but on row
      // 15 at column 16.
      for (int lx : {7, 9, 15, 16}) mark(img, look, v, lx, 15 + (lx % 2), f);
    }
  }
  if (look.scar) {  // across the left cheek, from the eye down
    const uint32_t c = look.skin[0];
    if (v.profile()) {
      mark(img, look, v, 9, 14, c);
      mark(img, look, v, 9, 16, c);
      mark(img, look, v, 10, 15, c);
    } else {
      mark(img, look, v, 7, 13, c);
      mark(img, look, v, 7, 15, c);
      mark(img, look, v, 8, 16, c);
    }
  }
  // Wrinkles come last and use a skin shade, so they may overwrite a scar, itself drawn in skin
  // shade 0. In profile the two share (9, 14) and (9, 16).
  if (look.wrinkles) {
    if (v.profile()) {
      mark(img, look, v, 9, 16, look.skin[1]);
      mark(img, look, v, 9, 14, look.skin[1]);
    } else {
      for (int lx = 10; lx < 14; ++lx) mark(img, look, v, lx, 9, look.skin[1]);
      mark(img, look, v, 8, 17, look.skin[1]);
      mark(img, look, v, 15, 17, look.skin[1]);
      mark(img, look, v, 6, 14, look.skin[1]);
      mark(img, look, v, 17, 14, look.skin[1]);
    }
  }
}

// Runs once hair and ears are done, so these ornaments lie on top of both. The band and the
// earring show from behind as well; the spectacles do not.
void paintAfterHair(rt::Image& img, const Look& look, const View& v) {
  if (!look.band.empty()) paintBand(img, look, v);
  if (look.spectacles && v.dir != 1) paintSpectacles(img, look, v);
  if (look.earring) {
    const uint32_t gold = pal::kGold[2];
    if (v.profile()) {
      dot(img, v, 13, 15, gold);
    } else {
      // The rings hang from the build's ear columns: 5 and 18 for a human, 4 and 19 for a gnome or
      // dwarf. The right one is a shade darker, away from the light.
      const int col = buildOf(look).earCol;
      dot(img, v, col, 15, gold);
      dot(img, v, kHeadSize - 1 - col, 15, pal::kGold[1]);
    }
  }
}

}  // namespace art::heads
