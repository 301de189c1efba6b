// The bare head: skull and jaw, a nose that juts out in profile, and the ears. Round ears
// hide under long hair; an elf's pointed ears always poke through it.
#include <algorithm>
#include <cmath>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

void addNoseInProfile(Layer& skin, const Look& look) {
  switch (look.race) {
    case Race::Gnome: skin.ellipse(5.2, 14.4, 2.4, 2.0); break;  // big and round
    case Race::Dwarf: skin.ellipse(5.6, 14.2, 1.8, 1.7); break;
    case Race::Elf:
    case Race::DarkElf:
      skin.set(5, 13);
      skin.set(5, 14);
      skin.set(4, 14);
      break;
    case Race::Human:
      skin.set(5, 12);
      skin.set(5, 13);
      skin.set(4, 14);
      skin.set(5, 14);
      break;
  }
}

Layer skinShape(const Look& look, const View& v) {
  const Build b = buildOf(look);
  Layer skin(v);
  if (v.profile()) {
    skin.ellipse(12.8, 11.3, b.skullRx, 7.0);
    skin.ellipse(10.9, 13.5, b.jawRx - 1.0, 7.0);
    skin.rect(12, 18, 3, 2);  // the neck under the jaw
    addNoseInProfile(skin, look);
  } else {
    skin.ellipse(12, 11.3, b.skullRx, 7.0);
    skin.ellipse(12, 13.5, b.jawRx, 7.1);
    if (v.dir == 1) skin.rect(9, 19, 6, 2);  // the nape
  }
  return skin;
}

// The ear facing the viewer's left, in logical columns; the right one mirrors it.
void earShape(Layer& ears, const Look& look, int col, bool profile) {
  if (pointedEars(look)) {
    // Long and swept up and out.
    const int reach = 3;
    if (profile) {  // seen from the side, a leaf pointing up and back
      ears.rect(col, 11, 2, 4, 1);
      ears.rect(col + 1, 9, 2, 2, 1);
      ears.set(col + 3, 8, 1);
      ears.set(col + 3, 7, 1);
      return;
    }
    const int dir = -1;
    for (int i = 0; i <= reach; ++i) {
      int x = col + dir * i, top = 12 - i - (i + 1) / 2, bottom = std::max(top, 15 - 2 * i - i / 2);
      for (int y = top; y <= bottom; ++y) ears.set(x, y, 1);
    }
    return;
  }
  if (profile) {
    ears.rect(col, 11, 2, 4, 1);
    if (look.race == Race::Gnome) ears.rect(col + 2, 11, 1, 4, 1);
    return;
  }
  if (look.race == Race::Gnome) {  // big ears standing out
    ears.rect(col - 1, 11, 2, 5, 1);
    ears.clear(col - 1, 11);
    ears.clear(col - 1, 15);
    return;
  }
  ears.rect(col, 12, 1, 3, 1);
}

}  // namespace

void paintSkin(rt::Image& img, const Look& look, const View& v) {
  Layer skin = skinShape(look, v);
  props::shadeCover(
      img, skin.cover(), look.skin, [](int x, int y, int) { return skinLight(x, y); }, 8);
  if (look.cut == Cut::Bald || look.cut == Cut::Balding || look.cut == Cut::Tufts) {
    // The shine of the scalp, towards the light.
    const int sx = v.dir == 3 ? 11 : 9;
    setPixel(img, sx, 6, pal::kWhite);
    setPixel(img, sx + 1, 5, look.skin[look.skin.size() - 1]);
  }
}

void paintEars(rt::Image& img, const Look& look, const View& v) {
  const Build b = buildOf(look);
  Layer ears(v);
  if (v.profile()) {
    earShape(ears, look, 13, true);
  } else {
    earShape(ears, look, b.earCol, false);
    // The right ear mirrors the left about the middle.
    Layer mirrored(View{3});
    earShape(mirrored, look, b.earCol, false);
    for (int y = 0; y < kHeadSize; ++y)
      for (int x = 0; x < kHeadSize; ++x)
        if (mirrored.cover().on(x, y)) ears.set(v.x(x), y, 1);
  }
  // Ears pressed against the head share its outline where they touch it.
  // Pointed ears are thin, nearly all rim: lit a little more so they keep some skin.
  const double lift = pointedEars(look) ? 0.08 : -0.12;
  props::shadeCover(
      img, ears.cover(), look.skin, [lift](int x, int y, int) { return skinLight(x, y) + lift; },
      8);
  const uint32_t inner = look.skin[1];
  if (v.profile()) {
    dot(img, v, 14, 12, inner);
    dot(img, v, 14, 13, inner);
  } else if (!pointedEars(look)) {
    dot(img, v, b.earCol, 13, inner);
    dot(img, v, kHeadSize - 1 - b.earCol, 13, inner);
  }
}

}  // namespace art::heads
