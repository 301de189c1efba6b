// Beards, from a shadow of stubble to a dwarf's great braided beard hanging over the chest.
// Painted over the mouth, so the big ones open their own slot for it.
#include <cmath>
#include <cstdlib>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

bool bigBeard(Beard b) { return b == Beard::Big || b == Beard::Braided || b == Beard::Forked; }

// Part 0 the beard, 2 the moustache over it, 3 a ring on a braid.
int beardFront(const Look& look, int lx, int y) {
  // The shape functions return a part number for a logical pixel, or -1 for no beard there. Here d
  // is the distance of the column's centre from the middle of the face, so columns 11 and 12 both
  // give 0.5.
  const Build b = buildOf(look);
  const double d = std::abs(lx + 0.5 - 12);
  // Row 16 spans columns 9 to 14; row 17 keeps columns 8 to 10 and 13 to 15, parting in the middle
  // under the nose.
  const bool moustache = (y == 16 && d < 3.2) || (y == 17 && d > 1.2 && d < 3.6);
  switch (look.beard) {
    case Beard::Moustache: return moustache ? 2 : -1;
    case Beard::Goatee:
      if (moustache && d < 3) return 2;
      // The comparison subtracts 1 on the last row to taper the tuft: columns 10 to 13 on rows 19
      // and 20, then 11 and 12 on row 21.
      return y >= 19 && y <= 21 && d < 2.2 - (y == 21) ? 0 : -1;
    case Beard::Short:
    case Beard::Full: {
      const int bottom = look.beard == Beard::Full ? 22 : 21;
      if (moustache) return 2;
      if (y > bottom || y < 14) return -1;
      bool jaw = inEllipse(lx, y, 12, 13.6, b.jawRx + 0.4, 7.4 + (bottom - 21));
      // Above row 18 only the sides pass, column 6 and outwards or 17 and outwards, which leaves
      // the cheeks bare. The return then keeps columns 10 to 13 of row 18 open for the mouth.
      bool cheek = d > 4.6 || y >= 18;
      return jaw && cheek && !(y == 18 && d < 2) ? 0 : -1;
    }
    case Beard::Big:
    case Beard::Braided:
    case Beard::Forked: {
      if (moustache || (y == 17 && d < 4.2)) return 2;
      if (y < 12) return -1;
      bool mass = inEllipse(lx, y, 12, 18.2, b.jawRx + 1.3, 6.2) && (y >= 15 || d > 5.0);
      if (look.beard == Beard::Forked && y >= 21 && d < 1.0) return -1;
      // The braids replace the rounded mass from row 21 down, and their length is bounded only by
      // the picture's last row, 23. The ring sits on row 22.
      if (look.beard == Beard::Braided && y >= 21) {
        bool braid = (lx == 9 || lx == 10 || lx == 13 || lx == 14);
        return braid ? (y == 22 ? 3 : 0) : -1;
      }
      return mass && !(y == 18 && d < 1.6) ? 0 : -1;
    }
    default: return -1;
  }
}

int beardProfile(const Look& look, int lx, int y) {
  const bool moustache = (y == 16 && lx >= 5 && lx <= 8) || (y == 17 && lx == 7);
  switch (look.beard) {
    case Beard::Moustache: return moustache ? 2 : -1;
    case Beard::Goatee:
      if (moustache) return 2;
      return y >= 18 && y <= 21 && lx >= 6 && lx <= 8 - (y == 21) ? 0 : -1;
    case Beard::Short:
    case Beard::Full: {
      if (moustache) return 2;
      const int bottom = look.beard == Beard::Full ? 22 : 21;
      // The range narrows by row: columns 9 to 12 above row 17, 6 to 12 from there to row 19, then
      // one column less at the back per row, ending at 10 on row 21.
      if (y < 13 || y > bottom) return -1;
      // From the ear along the jaw to the chin.
      bool jaw = lx >= 6 + (y < 17) * 3 && lx <= 12 - (y > 19) * (y - 19);
      return jaw && !(y == 17 && lx < 8) ? 0 : -1;
    }
    case Beard::Big:
    case Beard::Braided:
    case Beard::Forked: {
      if (moustache || (y == 17 && lx >= 5 && lx <= 8)) return 2;
      if (y < 12) return -1;
      if (look.beard == Beard::Braided && y >= 21)
        return lx >= 7 && lx <= 8 ? (y == 22 ? 3 : 0) : -1;
      bool mass = inEllipse(lx, y, 9.4, 18.4, 5.0, 5.8) && (y >= 15 || (lx >= 10 && lx <= 12));
      return mass ? 0 : -1;
    }
    default: return -1;
  }
}

// Seen from behind only a big beard shows, its edges past the jaw.
int beardBack(const Look& look, int lx, int y) {
  // The visible strip moves inwards and widens going down. With a jawRx of 6.8 it covers columns 4
  // and 5 on row 16 but 6 to 8 on row 21, with the same on the other side.
  if (!bigBeard(look.beard)) return -1;
  const Build b = buildOf(look);
  const double d = std::abs(lx + 0.5 - 12);
  if (y < 16 || y > 21) return -1;
  return d > b.jawRx - 1.2 - (y - 16) * 0.5 && d < b.jawRx + 1.3 - (y - 16) * 0.4 ? 0 : -1;
}

// Darkens every other pixel in a checkerboard, and only where the skin has exactly its third
// shade, so the mouth and other marks survive. It therefore needs the skin painted first and a
// ramp of at least three shades.
void paintStubble(rt::Image& img, const Look& look, const View& v) {
  for (int y = 15; y < 21; ++y)
    for (int x = 0; x < kHeadSize; ++x) {
      if ((x + y) % 2 != 0 || alphaOf(img.at(x, y)) != 0xFF) continue;
      const int lx = v.mirrored() ? kHeadSize - 1 - x : x;
      bool jaw = v.profile() ? lx >= 6 && lx <= 12 && (y > 16 || lx > 9)
                             : (y > 17 || std::abs(lx + 0.5 - 12) > 3.5);
      if (jaw && img.at(x, y) == look.skin[2]) setPixel(img, x, y, look.skin[1]);
    }
}

}  // namespace

void paintBeard(rt::Image& img, const Look& look, const View& v) {
  if (look.beard == Beard::None) return;
  if (look.beard == Beard::Stubble) {
    if (v.dir != 1) paintStubble(img, look, v);
    return;
  }
  Layer beard(v);
  for (int y = 0; y < kHeadSize; ++y)
    for (int lx = 0; lx < kHeadSize; ++lx) {
      // Both profiles share one shape drawn facing left; the Layer mirrors it when the head faces
      // right.
      int part = v.dir == 0   ? beardFront(look, lx, y)
                 : v.dir == 1 ? beardBack(look, lx, y)
                              : beardProfile(look, lx, y);
      if (part >= 0) beard.set(lx, y, part);
    }
  const Ramp ramp = look.beardHair.empty() ? look.hair : look.beardHair;
  props::shadeCover(
      img, beard.cover(), ramp,
      [](int x, int y, int part) {
        // Locks running down the beard.
        double l = 0.8 - 0.04 * (x - 5) - 0.03 * (y - 12) + ((x + y / 2) % 3 == 0 ? 0.2 : 0);
        return part == 2 ? l + 0.15 : l;
      },
      8);
  // The rings were shaded with the beard's ramp like any other part, so the gold has to be laid on
  // afterwards. The cover is read in picture columns here, already mirrored.
  for (int y = 0; y < kHeadSize; ++y)
    for (int x = 0; x < kHeadSize; ++x)
      if (beard.cover().at(x, y) == 3) setPixel(img, x, y, pal::kGold[x % 2 ? 1 : 2]);
  // The mouth shows in a slot of the big beards.
  if (v.dir == 0 && bigBeard(look.beard)) {
    // These are the two lower mouth pixels of frontNoseAndMouth, put back because the beard is
    // painted after the face.
    setPixel(img, 11, 18, look.skin[0]);
    setPixel(img, 12, 18, look.skin[0]);
  }
}

}  // namespace art::heads
