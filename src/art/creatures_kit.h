// What the beasts' and the monsters' kits share: the pose a frame is painted in, the eyes, the
// ground shadow and the four-way sprite a kind's painter fills. Each kit keeps its own pen; the
// eyes are drawn with whichever pen paints the creature, so each keeps its own blending.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "art/masks.h"
#include "art/painter.h"
#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

// Which frame is painted: facing d (0 down, 1 up, 2 left, 3 right), frame f of n. The walk
// loops over the first `cycle` frames; later ones are a kind's extra pose.
struct CreaturePose {
  int dir = 0, f = 0, n = 1, cycle = 1;
  bool front() const { return dir == 0; }
  bool back() const { return dir == 1; }
  bool side() const { return dir >= 2; }
  bool extra() const { return f >= cycle; }
  double phase() const { return extra() ? 0.25 : double(f) / cycle; }
  // The stride, -1..1: 0 standing, +1 one foot forward, -1 the other.
  double swing() const { return std::sin(phase() * kTau); }
  // 0..1, twice per cycle (wings, bobbing); 0 standing.
  double beat() const { return 0.5 - 0.5 * std::cos(phase() * 2 * kTau); }
  // The body drops a pixel at full stride and rises one as the legs pass; 0 standing.
  int bob() const {
    if (f == 0 || extra()) return 0;
    const double b = beat();
    return b > 0.45 ? 1 : b < 0.2 ? -1 : 0;
  }
};

// Two eyes `gap` apart around (cx, y) facing the viewer, one towards the front in profile,
// none from behind; a glowing eye gets a soft halo. Drawn after the pen has shaded.
template <class Pen>
void creatureEyes(Pen& pen, double cx, int y, int gap, uint32_t colour, bool glowing) {
  const CreaturePose& p = pen.pose();
  if (p.back()) return;
  auto one = [&](int x) {
    if (glowing)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (dx || dy) pen.blend(x + dx, y + dy, withAlpha(colour, (dx && dy) ? 0x30 : 0x70));
    pen.dot(x, y, colour);
  };
  if (p.side()) {
    one(int(std::floor(cx)));
    return;
  }
  const int left = int(std::floor(cx - gap / 2.0));
  one(left);
  one(left + gap);
}

// A soft translucent shadow on the ground at picture coordinates (cx, cy), mirrored with the
// creature when it faces right.
void creatureShadow(rt::Image& img, const CreaturePose& pose, double cx, double cy, double rx,
                    double ry, uint8_t alpha);

// Inks the rim of a painted creature: every solid pixel (alpha from kSolidAlpha) with a side on
// a see-through one or on the picture's edge takes the deep shadow, keeping its alpha. A
// creature's own outline is a shade of its fill, which vanishes into grounds of that colour (a
// green snake on the jungle floor); the dark rim stands out from every ground but the darkest.
constexpr uint8_t kSolidAlpha = 0x80;
void inkCreatureRim(rt::Image& img);

// Adds the inked copy (creatures_monsters.h) of the head `name` that this bank holds painted,
// under its number; nothing for another name. Called by the family that paints the head, right
// after it: a family may be painted on a bank of its own, where no other family's pictures are.
void addCreatureHeadCopy(rt::SpriteBank& bank, std::string_view name);

// A kind's sprite, "spr_" and its name, with every frame painted by its painter and its rim
// inked; `cycle` is how many of each facing's frames are its walk.
template <class Kind>
void addCreatureKind(rt::SpriteBank& bank, const Kind& k, int cycle) {
  addFourWaySprite(bank, std::string("spr_") + k.name, k.number, k.w, k.h, k.xo, k.yo, k.n,
                   [&](rt::Image& img, int d, int f) {
                     k.paint(img, CreaturePose{d, f, k.n, cycle});
                     inkCreatureRim(img);
                   });
}

}  // namespace art
