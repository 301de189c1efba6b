// Registers the player heads, the ghost's head, the helmets and hats and the pioneer badge,
// the inked copies of the heads creatures wear, and composes a head from its layers: hair
// behind, skin, beard, hair, ears, face.
#include "art/character_heads.h"

#include <algorithm>
#include <string>

#include "art/creatures_kit.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace heads {

// Mirrors by the picture's own width rather than kHeadSize, so it serves heads and helmets alike:
// facing right, column 7 lands on 16 in a 24-wide head and on 24 in a 32-wide helmet.
void dot(rt::Image& img, const View& v, int lx, int y, uint32_t colour) {
  setPixel(img, v.mirrored() ? img.w - 1 - lx : lx, y, colour);
}

// The bounds are tested before the pixel is read, so a column or row off the picture counts as
// unpainted.
bool painted(const rt::Image& img, const View& v, int lx, int y) {
  int x = v.mirrored() ? img.w - 1 - lx : lx;
  return x >= 0 && y >= 0 && x < img.w && y < img.h && alphaOf(img.at(x, y)) != 0;
}

Build buildOf(const Look& look) {
  switch (look.race) {
    case Race::Elf:
    case Race::DarkElf: return {6.0, look.woman ? 5.2 : 5.5, 5};
    case Race::Gnome: return {6.6, 6.5, 4};
    case Race::Dwarf: return {6.8, look.woman ? 6.5 : 6.8, 4};
    case Race::Human: break;
  }
  return {6.4, look.woman ? 5.7 : 6.1, 5};
}

bool pointedEars(const Look& look) { return look.race == Race::Elf || look.race == Race::DarkElf; }

// Measured from about the middle of the face: pixel (12, 12) gets about 0.72 and (18, 19) about
// 0.10. The last term counts where u and v share a sign, so it deepens the lower right and holds
// back the upper left.
double skinLight(int x, int y) {
  double u = (x + 0.5 - 12) / 6.5, v = (y + 0.5 - 12.5) / 7.5;
  return 0.74 - 0.3 * u - 0.24 * v - 0.12 * std::max(0.0, u * v);
}

// Integer division moves the streaks one column left every three rows: columns 0, 4, 8 on rows 0
// to 2, then 3, 7, 11 on rows 3 to 5.
double hairLight(int x, int y, int part) {
  double l = 0.82 - 0.05 * (x - 5) - 0.045 * (y - 3);
  // Strands: a lighter streak every few columns, bending round the crown.
  if ((x + y / 3) % 4 == 0) l += 0.22;
  if (part == 1) l -= 0.28;  // hair hanging behind the head
  if (part == 2) l += 0.15;  // a lock or knot standing out
  return l;
}

void paintHead(rt::Image& img, const Look& look, int dir) {
  const View v{dir};
  paintHairBehind(img, look, v);
  paintSkin(img, look, v);
  // Round ears go under hair that covers them; pointed ears are painted after the hair whatever
  // the cut, so they poke through it.
  const bool earsUnder = hairCoversEars(look.cut) && !pointedEars(look);
  if (earsUnder) paintEars(img, look, v);
  paintFace(img, look, v);
  paintBeard(img, look, v);
  paintHair(img, look, v);
  if (!earsUnder) paintEars(img, look, v);
  paintAfterHair(img, look, v);
}

}  // namespace heads

namespace {

rt::Sprite& addSprite(rt::SpriteBank& bank, const std::string& name, int number, int size, int ox,
                      int oy, int frames) {
  return addBoxedSprite(bank, name, number, size, size, ox, oy, frames);
}

}  // namespace

void paintCharacterHeads(rt::SpriteBank& bank) {
  for (int i = 1; i <= kHeadCount; ++i) {
    rt::Sprite& s = addSprite(bank, "spr_cabeza_" + std::to_string(i), headSprite(i), kHeadSize,
                              kHeadOrigin, kHeadOrigin, kHeadFrames);
    for (int d = 0; d < kHeadFrames; ++d) heads::paintHead(s.frames[d], heads::lookOf(i), d);
  }
  // These three are among the heads the loop above has just registered and painted, so the copies
  // must come after it.
  for (const char* h : {"spr_cabeza_33", "spr_cabeza_53", "spr_cabeza_47"})
    addCreatureHeadCopy(bank, h);
  rt::Sprite& ghost = addSprite(bank, "spr_cabeza_muerto", kSprCabezaMuerto, kHeadSize, kHeadOrigin,
                                kHeadOrigin, kHeadFrames);
  for (int d = 0; d < kHeadFrames; ++d) heads::paintGhostHead(ghost.frames[d], d);
  for (int n = 1; n <= kHelmetCount; ++n) {
    rt::Sprite& s = addSprite(bank, "spr_casco_" + std::to_string(n), kSprCasco1 + n - 1,
                              kHelmetSize, kHelmetOriginX, kHelmetOriginY, kHeadFrames);
    for (int d = 0; d < kHeadFrames; ++d) heads::paintHelmet(s.frames[d], n, d);
  }
  rt::Sprite& badge = addSprite(bank, "spr_insignia", kSprInsignia, kBadgeSize, 0, 0, 1);
  heads::paintBadge(badge.frames[0]);
}

// The helmets take 9481 to 9485, right below the badge at 9486; a sixth helmet would stop the
// build here until the numbers are moved.
static_assert(kSprCasco1 + kHelmetCount - 1 < kSprInsignia);
static_assert(kSprInsignia <= kLastCharacterHeadSprite);

}  // namespace art
