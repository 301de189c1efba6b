// Hair by cut and facing, pixel by pixel in logical columns: a shell a little larger than the
// skull, cut along a fringe line at the front, at the nape behind, plus what hangs off it
// (tails, buns, braids, long hair behind the shoulders).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

// A little noise along an edge, the same every run.
bool jitter(int x, int y, uint32_t seed, int oneIn) {
  return hash2(x, y, seed) % static_cast<uint32_t>(oneIn) == 0;
}

bool volumeCut(Cut c) { return c == Cut::Curly || c == Cut::Spiky; }

// The shell the hair fills, by facing; curly and spiky hair stand further off the head.
bool inShell(const Build& b, Cut cut, bool profile, int lx, int y) {
  double extra = volumeCut(cut) ? 0.9 : 0.0;
  double cx = profile ? 12.9 : 12.0;
  return inEllipse(lx, y, cx, 10.4 - extra * 0.6, b.skullRx + 1.0 + extra, 6.9 + extra);
}

// The row above which the hair covers the forehead, facing the viewer.
int fringeFront(Cut cut, int lx) {
  double d = std::abs(lx + 0.5 - 12);
  switch (cut) {
    case Cut::Swept: return static_cast<int>(std::clamp(10.6 - 0.45 * (lx - 5), 6.0, 10.0));
    case Cut::Spiky: return 9 + (lx % 2);
    case Cut::Curly: return 9 + (lx % 3 == 0);
    case Cut::Long:
    case Cut::Braids:
    case Cut::Bun: return 7 + static_cast<int>(d * 0.5);
    case Cut::Bob: return 10 + (d > 4.5);
    case Cut::Ponytail: return 7;
    default: return 8 + jitter(lx, 0, 0x51Au, 3);
  }
}

// How far down the sides (front) and the back of the head the hair reaches.
int sideEnd(Cut cut) {
  switch (cut) {
    case Cut::Curly: return 14;
    case Cut::Long:
    case Cut::Braids: return 15;
    case Cut::Bob: return 17;
    case Cut::Bun:
    case Cut::Swept: return 12;
    default: return 10;
  }
}

int backEnd(Cut cut) {
  switch (cut) {
    case Cut::Swept: return 16;
    case Cut::Curly:
    case Cut::Bob: return 17;
    case Cut::Ponytail:
    case Cut::Bun: return 14;
    default: return 15;
  }
}

// Part 0 the hair itself, 2 a knot or lock lit apart.
int hairFront(const Look& look, const Build& b, int lx, int y) {
  const Cut cut = look.cut;
  const bool shell = inShell(b, cut, false, lx, y);
  switch (cut) {
    case Cut::Bald: return -1;
    case Cut::Balding: return shell && (lx <= 6 || lx >= 17) && y >= 9 && y <= 13 ? 0 : -1;
    case Cut::Tufts:
      if (inEllipse(lx, y, 4.6, 10.6, 2.5, 2.6) || inEllipse(lx, y, 19.4, 10.6, 2.5, 2.6))
        return jitter(lx, y, 0x7u, 5) && (y == 8 || y == 13) ? -1 : 0;
      return inEllipse(lx, y, 12, 3.6, 1.6, 1.5) ? 2 : -1;  // a tuft on the crown
    case Cut::Mohawk:
      if (lx >= 10 && lx <= 13 && y >= 1 && y <= 8 && inEllipse(lx, y, 12, 9, 5, 8.5)) return 2;
      return -1;
    case Cut::Topknot:
      if (inEllipse(lx, y, 12, 2.4, 1.8, 1.7)) return 2;
      break;
    case Cut::Bun:
      if (inEllipse(lx, y, 12, 2.9, 2.7, 2.1)) return 2;
      break;
    default: break;
  }
  if (!shell) {
    // Spikes stand up off the shell.
    if (cut == Cut::Spiky && y >= 1 && (lx % 3 == 1) && inShell(b, cut, false, lx, y + 2) && y < 6)
      return 0;
    if (cut == Cut::Bob && (lx < 7 || lx > 16) && y <= sideEnd(cut) &&
        inEllipse(lx, y, 12, 11.5, b.skullRx + 1.6, 8.0))
      return 0;
    return -1;
  }
  if (cut == Cut::Curly && jitter(lx, y, 0xC0Cu, 4) && !inShell(b, cut, false, lx, y - 1))
    return -1;  // a bumpy outline
  if (y < fringeFront(cut, lx)) return 0;
  const bool side = lx < 7 || lx > 16;
  if (side && y <= sideEnd(cut)) return 0;
  // Sideburns down to the ears.
  if ((lx == 6 || lx == 17) && y <= 12 && cut != Cut::Ponytail) return 0;
  return -1;
}

int hairBack(const Look& look, const Build& b, int lx, int y) {
  const Cut cut = look.cut;
  const bool shell = inShell(b, cut, false, lx, y);
  switch (cut) {
    case Cut::Bald: return -1;
    case Cut::Balding:  // a horseshoe from ear to ear round the back, down to the nape
      return (shell || y >= 17) && y >= 10 + (std::abs(lx + 0.5 - 12) < 4) && y <= 19 &&
                     std::abs(lx + 0.5 - 12) < b.skullRx + 0.6
                 ? 0
                 : -1;
    case Cut::Tufts:
      if (inEllipse(lx, y, 4.6, 10.6, 2.5, 2.6) || inEllipse(lx, y, 19.4, 10.6, 2.5, 2.6)) return 0;
      return shell && y >= 10 && y <= 14 ? 0 : (inEllipse(lx, y, 12, 3.6, 1.6, 1.5) ? 2 : -1);
    case Cut::Mohawk: return lx >= 10 && lx <= 13 && y >= 1 && y <= 16 ? 0 : -1;
    case Cut::Topknot:
      if (inEllipse(lx, y, 12, 2.4, 1.8, 1.7)) return 2;
      break;
    case Cut::Ponytail:
      if (lx >= 11 && lx <= 12 && y >= 12 && y <= 22 - (lx == 12)) return y == 13 ? 3 : 2;
      break;
    case Cut::Bun:
      if (inEllipse(lx, y, 12, 10.0, 2.9, 2.6)) return 2;
      break;
    case Cut::Braids:
      if ((lx == 8 || lx == 9 || lx == 14 || lx == 15) && y >= 14 && y <= 22)
        return y == 21 ? 3 : 2;
      break;
    case Cut::Long:
      if (inEllipse(lx, y, 12, 12.5, b.skullRx + 1.4, 10.0) && y <= 21 &&
          !(y == 21 && jitter(lx, y, 0x10u, 2)))
        return 0;
      break;
    case Cut::Bob:
      if (inEllipse(lx, y, 12, 11.5, b.skullRx + 1.6, 8.0) && y <= 17) return 0;
      break;
    default: break;
  }
  if (cut == Cut::Spiky && !shell && y >= 1 && y < 6 && lx % 3 == 1 &&
      inShell(b, cut, false, lx, y + 2))
    return 0;
  if (!shell) return -1;
  if (cut == Cut::Curly && jitter(lx, y, 0xC0Cu, 4) && !inShell(b, cut, false, lx, y - 1))
    return -1;
  const int end = backEnd(cut);
  if (y < end || (y == end && !jitter(lx, y, 0xBACu, 3))) return 0;
  return -1;
}

int hairProfile(const Look& look, const Build& b, int lx, int y) {
  const Cut cut = look.cut;
  const bool shell = inShell(b, cut, true, lx, y);
  switch (cut) {
    case Cut::Bald: return -1;
    case Cut::Balding: return shell && lx >= 12 && y >= 10 - (lx > 14) && y <= 16 ? 0 : -1;
    case Cut::Tufts:
      if (inEllipse(lx, y, 16.2, 10.8, 3.0, 2.7)) return 0;
      return inEllipse(lx, y, 12.5, 3.6, 1.7, 1.5) ? 2 : -1;
    case Cut::Mohawk:
      return inEllipse(lx, y, 13, 9.5, b.skullRx + 1.0, 8.5) && y <= 5 && lx >= 7 ? 2 : -1;
    case Cut::Topknot:
      if (inEllipse(lx, y, 13.2, 2.4, 1.8, 1.7)) return 2;
      break;
    case Cut::Ponytail: {
      // A tail from the back of the crown, falling behind the neck.
      double t = std::clamp((y - 9.0) / 11.0, 0.0, 1.0);
      double cx = 19.4 - 1.6 * t;
      if (y >= 9 && y <= 21 && std::abs(lx + 0.5 - cx) <= 1.3 - 0.4 * t) return y == 11 ? 3 : 2;
      break;
    }
    case Cut::Bun:
      if (inEllipse(lx, y, 18.6, 6.2, 2.6, 2.4)) return 2;
      break;
    case Cut::Braids:
      if ((lx == 15 || lx == 16) && y >= 13 && y <= 22) return y == 21 ? 3 : 2;
      break;
    case Cut::Long:
      if (lx >= 11 && y <= 21 && inEllipse(lx, y, 14.2, 12.8, b.skullRx, 9.6)) return 0;
      break;
    case Cut::Bob:
      if (lx >= 10 && y <= 17 && inEllipse(lx, y, 13.4, 11.5, b.skullRx + 0.8, 8.0)) return 0;
      break;
    default: break;
  }
  if (cut == Cut::Spiky && !shell && y >= 1 && y < 6 && lx % 3 == 0 &&
      inShell(b, cut, true, lx - 1, y + 2))
    return 0;  // swept back and up
  if (!shell) {
    if (cut == Cut::Swept && lx == 5 && y == 8) return 2;  // a lock over the brow
    return -1;
  }
  if (cut == Cut::Curly && jitter(lx, y, 0xC0Cu, 4) && !inShell(b, cut, true, lx, y - 1)) return -1;
  int fringe = cut == Cut::Swept ? 9 : cut == Cut::Bob ? 10 : cut == Cut::Ponytail ? 7 : 8;
  if (lx < 11) return y < fringe || (lx == 10 && y <= 12) ? 0 : -1;
  const int end = backEnd(cut);
  if (y < end || (y == end && !jitter(lx, y, 0xBACu, 3))) return 0;
  return -1;
}

void shadeHair(rt::Image& img, const Layer& hair, const Look& look) {
  props::shadeCover(img, hair.cover(), look.hair, hairLight, 8);
  // Ties and bands on tails and braids: part 3 marks them.
  for (int y = 0; y < kHeadSize; ++y)
    for (int x = 0; x < kHeadSize; ++x)
      if (hair.cover().at(x, y) == 3) setPixel(img, x, y, pal::kClothRed[x % 2 ? 0 : 1]);
}

}  // namespace

bool hairCoversEars(Cut cut) {
  return cut == Cut::Long || cut == Cut::Bob || cut == Cut::Curly || cut == Cut::Braids;
}

// Long hair and braids fall behind the shoulders, seen past the face.
void paintHairBehind(rt::Image& img, const Look& look, const View& v) {
  if (v.dir != 0) return;
  const Build b = buildOf(look);
  Layer hair(v);
  for (int y = 8; y < kHeadSize; ++y)
    for (int x = 0; x < kHeadSize; ++x) {
      if (look.cut == Cut::Long && y <= 21 && inEllipse(x, y, 12, 12.6, b.skullRx + 1.5, 10.0) &&
          !(y == 21 && jitter(x, y, 3, 2)))
        hair.set(x, y, 1);
      if (look.cut == Cut::Braids && (x == 4 || x == 5 || x == 18 || x == 19) && y >= 12 && y <= 22)
        hair.set(x, y, y == 21 ? 3 : 2);
    }
  shadeHair(img, hair, look);
}

void paintHair(rt::Image& img, const Look& look, const View& v) {
  const Build b = buildOf(look);
  Layer hair(v);
  for (int y = 0; y < kHeadSize; ++y)
    for (int lx = 0; lx < kHeadSize; ++lx) {
      int part = v.dir == 0   ? hairFront(look, b, lx, y)
                 : v.dir == 1 ? hairBack(look, b, lx, y)
                              : hairProfile(look, b, lx, y);
      if (part >= 0) hair.set(lx, y, part);
    }
  shadeHair(img, hair, look);
  if (look.cut == Cut::Parted && v.dir == 0)  // the parting, a line of scalp
    for (int y = 4; y < 8; ++y) setPixel(img, 9, y, look.hair[0]);
  if (look.cut == Cut::Mohawk)  // shaved sides, a shadow of stubble
    for (int y = 4; y < 11; ++y)
      for (int x = 0; x < kHeadSize; ++x)
        if ((x + y) % 2 == 0 && (x < 9 || x > 14 || v.profile()) && !hair.cover().on(x, y) &&
            alphaOf(img.at(x, y)) == 0xFF && (y < 8 || x < 7 || x > 16))
          setPixel(img, x, y, look.skin[1]);
}

}  // namespace art::heads
