// The two-legged monsters that paint their own heads: goblins and sprites, orcs, the ogre, the
// golem and the demon lord, all drawn by one figure painter from a look each.
#include <cmath>

#include "art/creatures_monsters_kit.h"
#include "art/painter.h"

namespace art::monsters {

namespace {

using namespace ramps;

enum class Hat { None, Helmet, HornedHelmet, Crown, Cap, Horns };
// paintHeld handles each value in its own case and has no default, so a value added here draws
// nothing until it gets a case there.
enum class Held { Nothing, Sword, Axe, Club, Staff, GreatSword };

// The looks below are built with designated initializers, which must follow the declaration order,
// so moving a field means reordering them too. A field left out takes its default, or zero when it
// has none, as with `chest` or `headR`. An empty ramp switches its piece off: kilt, belt,
// pauldrons and cape are then skipped, and empty sleeves fall back to the skin.
struct BruteLook {
  Biped b;
  double legThick, armThick;
  Ramp skin, torso, legs, feet;
  Ramp sleeves = {};  // empty: bare arms
  Surface torsoSurface = Surface::Cloth;
  double chest, waist;  // half widths of the torso facing the viewer
  // headY is a row of the picture and not a distance from the shoulders, so moving b.shoulder
  // leaves the head where it was. paintLook adds only the bob of the walk.
  double headR, headY;  // the head's radius and middle row
  Ramp kilt = {};       // a skirt from the waist to `kiltHem` rows above the soles
  int kiltHem = 0;
  Ramp belt = {};
  Ramp pauldrons = {};
  Ramp cape = {};
  Hat hat = Hat::None;
  Ramp hatRamp = {};
  bool ears = false, tusks = false, blocky = false, charms = false, spark = false;
  Held held = Held::Nothing;
  uint32_t eye = pal::kUiDark[0];
  bool glow = false;
};

// Where the held thing is: in the near hand in profile, the screen-left hand from the front,
// the screen-right one from behind (the same hand).
Pt weaponHand(const Joints& j, const Pose& p) { return j.hand[p.side() ? 1 : p.back() ? 1 : 0]; }

void paintHeld(Pen& pen, const BruteLook& k, const Joints& j) {
  const Pose& p = pen.pose();
  const Pt h = weaponHand(j, p);
  // An arm drop of 11, the orc's, gives scale 1. The goblin's 7 gives about 0.64 and the demon
  // lord's 22 gives 2, so changing handDrop for the arms also resizes the weapon.
  const double s = k.b.handDrop / 11.0;  // weapons grow with the figure
  // Weapons tilt forward in profile, which is to the left, and slightly outward in the other
  // views. The sign flips from behind because the hand is then on the right of the screen.
  const double lean = p.side() ? -3 * s : (p.back() ? 1 : -1) * s;
  switch (k.held) {
    case Held::Nothing: return;
    case Held::Sword: blade(pen, h, {h.x + lean, h.y - 9 * s}, 1.8, kSteel, kLeather); return;
    case Held::GreatSword: {
      // For the demon lord, with s = 2, the blade reaches 40 pixels above the hand and is 6.4
      // thick.
      blade(pen, h, {h.x + lean * 1.5, h.y - 20 * s}, 3.2 * s, kDemonPlate, kIron);
      return;
    }
    case Held::Axe: {
      const int haft = pen.part(kWood, Surface::Wood);
      const Pt top{h.x + lean, h.y - 12 * s};
      // The butt is shifted against the lean, so the haft passes close to the hand as one straight
      // line: 3 * s rows below it and 12 * s above.
      pen.seg({h.x - lean * 0.2, h.y + 3 * s}, top, 1.8 * s, haft);
      const int head = pen.part(kIron, Surface::Plate);
      // The axe head points the same way as the lean: to the left in profile and from the front,
      // to the right from behind.
      const double out = p.side() ? -1 : (p.back() ? 1 : -1);
      pen.poly({{top.x, top.y + 0.5},
                {top.x + out * 5 * s, top.y - 2 * s},
                {top.x + out * 6 * s, top.y + 3 * s},
                {top.x + out * 5 * s, top.y + 7 * s},
                {top.x, top.y + 4.5 * s}},
               head);
      return;
    }
    case Held::Club: {
      const int club = pen.part(kWood, Surface::Wood);
      const Pt top{h.x + lean * 1.4, h.y - 13 * s};
      pen.seg(h, top, 2.5 * s, club);
      pen.ellipse(top.x, top.y, 3 * s, 4 * s, club);
      return;
    }
    case Held::Staff: {
      const int staff = pen.part(kWood, Surface::Wood);
      // Unlike the other weapons the staff has fixed lengths and stands upright. The orc shaman
      // who carries it has scale 1; a figure of another size would get the same 25 pixel staff.
      pen.seg({h.x, h.y + 8}, {h.x, h.y - 17}, 1.6, staff);
      const int skull = pen.part(kBone);
      pen.ellipse(h.x, h.y - 18, 2.5, 2.3, skull);
      pen.seg({h.x - 3, h.y - 14}, {h.x - 3, h.y - 11}, 1, skull);  // a hanging charm
      return;
    }
  }
}

void paintHat(Pen& pen, const BruteLook& k, double hx, double hy) {
  const Pose& p = pen.pose();
  const double r = k.headR;
  switch (k.hat) {
    case Hat::None: return;
    case Hat::Helmet:
    case Hat::HornedHelmet: {
      // The horns come before the shell so that it covers their roots. In profile one horn is
      // enough: the loop skips the second, and o = 1 sweeps the first towards the back of the
      // head.
      if (k.hat == Hat::HornedHelmet) {
        const int horn = pen.part(kHorn);
        for (int sg : {-1, 1}) {
          if (p.side() && sg > 0) continue;
          const double x = p.side() ? hx + 1 : hx + sg * r * 0.8;
          const double o = p.side() ? 1 : sg;
          pen.path({{x + o * r * 0.9, hy - r * 1.6}, {x + o * r * 0.7, hy - r}, {x, hy - r * 0.5}},
                   r * 0.35, horn);
        }
      }
      const int h = pen.part(k.hatRamp, Surface::Plate);
      pen.ellipse(hx, hy - r * 0.35, r + 0.8, r * 0.85, h);
      pen.seg({hx - r - 1, hy}, {hx + r + 1, hy}, 1.6, h);
      if (p.back()) return;
      // The shell hides the upper face, so a patch of skin is laid over it again, except from
      // behind. For the goblin at rest (r = 5, hy = 14.5) the shell spans rows 8.5 to 17 and the
      // patch 14.5 to 20, which is where faceDetails later puts the mouth.
      const int face = pen.part(k.skin);
      if (p.side())
        pen.ellipse(hx - r * 0.45, hy + r * 0.55, r * 0.6, r * 0.55, face);
      else
        pen.ellipse(hx, hy + r * 0.55, r * 0.72, r * 0.55, face);
      return;
    }
    case Hat::Crown: {
      const int c = pen.part(kGold, Surface::Plate);
      const double top = hy - r + 0.5;
      pen.box(int(hx - r + 1), int(top), int(2 * r - 1), 2, c);
      for (int i = -1; i <= 1; ++i)
        pen.seg({hx + i * (r - 2), top - 2.5}, {hx + i * (r - 2), top}, 1.4, c);
      return;
    }
    case Hat::Cap: {
      const int c = pen.part(k.hatRamp, Surface::Cloth);
      // The tip hangs behind the head in profile. From the front it leans right and from behind
      // left, so it stays on the same side of the wearer when the figure turns.
      const double tipX = p.side() ? hx + r + 2 : hx + (p.back() ? -2 : 2) * 1.0;
      pen.poly({{hx - r - 0.5, hy - r * 0.2},
                {hx + r + 0.5, hy - r * 0.2},
                {tipX + r * 0.6, hy - r * 1.6},
                {tipX, hy - r * 2.2}},
               c);
      const int tip = pen.part(kGold, Surface::Plate);
      pen.ellipse(tipX, hy - r * 2.2, 1.2, 1.2, tip);
      return;
    }
    case Hat::Horns: {
      const int horn = pen.part(kHorn);
      for (int sg : {-1, 1}) {
        // As with the horned helmet, the profile shows a single horn. Here no shell follows, so
        // the roots stay visible on the skull at 0.6 of the radius above its middle.
        if (p.side() && sg > 0) continue;
        const double x = p.side() ? hx + 1 : hx + sg * r * 0.6;
        const double o = p.side() ? 1.2 : sg;
        pen.path({{x + o * r * 0.3, hy - r * 2},
                  {x + o * r * 0.9, hy - r * 1.4},
                  {x + o * r * 0.6, hy - r * 0.9},
                  {x, hy - r * 0.6}},
                 r * 0.4, horn);
      }
      return;
    }
  }
}

// Paints from back to front: the ears, the skull over their inner edges, then the hat over both.
// The eyes and mouth are left to faceDetails, which paintLook calls after shade().
void paintHead(Pen& pen, const BruteLook& k, double hx, double hy) {
  const Pose& p = pen.pose();
  const double r = k.headR;
  if (k.ears) {
    const int ear = pen.part(k.skin, Surface::Cloth, -0.05f);
    if (p.side()) {
      pen.poly({{hx + 1, hy - 1}, {hx + r + 3, hy - r * 0.9}, {hx + 2, hy + 2}}, ear);
    } else {
      for (int sg : {-1, 1})
        pen.poly({{hx + sg * (r - 1), hy - 1},
                  {hx + sg * (r + 4), hy - r * 0.8},
                  {hx + sg * (r - 1), hy + 2}},
                 ear);
    }
  }
  const int head = pen.part(k.skin, k.blocky ? Surface::Scale : Surface::Cloth);
  if (k.blocky) {
    pen.box(int(hx - r), int(hy - r), int(2 * r), int(2 * r), head);
  } else {
    pen.ellipse(hx, hy, r, r * 1.05, head);
    // The jaw goes into the same part as the skull, so the two are one shape. In profile it is
    // moved forward by 0.4 of the radius to jut out under the face.
    if (k.tusks) {
      // A heavy jaw below the face.
      pen.ellipse(p.side() ? hx - r * 0.4 : hx, hy + r * 0.55, r * (p.side() ? 0.7 : 0.85),
                  r * 0.55, head);
    }
  }
  paintHat(pen, k, hx, hy);
}

// Must run after shade() and with the same hx and hy that paintHead was given, or the features
// slide off the face during the bob.
void faceDetails(Pen& pen, const BruteLook& k, double hx, double hy) {
  const Pose& p = pen.pose();
  if (p.back()) return;
  const double r = k.headR;
  const int ey = int(std::floor(hy - r * 0.05));
  if (p.side()) {
    eyes(pen, hx - r * 0.6, ey, 0, k.eye, k.glow);
    if (k.tusks)
      pen.touch(int(hx - r * 0.9), int(hy + r * 0.55), pal::kUiLight[2]);
    else
      pen.touch(int(hx - r * 0.8), int(hy + r * 0.5), k.skin[0]);
    return;
  }
  // The gap between the eyes grows with the head: a radius of 5 gives 4, 6.5 gives 5 and 8 gives
  // 6. The lower limit of 2 keeps the eyes of a very small head apart.
  const int gap = std::max(2, int(std::lround(r * 0.75)));
  eyes(pen, hx, ey, gap, k.eye, k.glow);
  const int my = int(hy + r * 0.5);
  // Tusks are two pixels high on columns -2 and +1, with the dark mouth on the two columns between
  // them. Without tusks only those middle pixels are drawn, and a glowing face seen from the front
  // gets no mouth; the profile above does not make that exception.
  if (k.tusks) {
    pen.touch(int(hx) - 2, my, pal::kUiLight[2]);
    pen.touch(int(hx) + 1, my, pal::kUiLight[2]);
    pen.touch(int(hx) - 2, my - 1, pal::kUiLight[1]);
    pen.touch(int(hx) + 1, my - 1, pal::kUiLight[1]);
    pen.touch(int(hx) - 1, my, k.skin[0]);
    pen.touch(int(hx), my, k.skin[0]);
  } else if (!k.glow) {
    pen.touch(int(hx) - 1, my, k.skin[0]);
    pen.touch(int(hx), my, k.skin[0]);
  }
}

// Layers the clothes over the body: torso, kilt, then the belt across the seam between them. The
// cape depends on the view. In profile it is painted first and hangs behind the torso, from behind
// it comes last and covers everything, and from the front it is not painted here but with the legs
// in paintLook.
void torsoShape(Pen& pen, const BruteLook& k, const Joints& j) {
  const Pose& p = pen.pose();
  const Biped& b = k.b;
  const double cx = b.cx, sh = b.shoulder + j.bob, hip = b.hip + j.bob;
  // The body is flatter from the side, so the profile keeps 62 percent of the chest and 70 percent
  // of the waist. The orc's 8 and 6 become about 5 and 4.2.
  const double chest = p.side() ? k.chest * 0.62 : k.chest,
               waist = p.side() ? k.waist * 0.7 : k.waist;
  const double ox = p.side() ? -0.5 : 0;
  if (!k.cape.empty() && p.side()) {
    const int c = pen.part(k.cape, Surface::Silk, -0.1f);
    const double sway = p.f == 0 ? 0 : p.swing() * 2;
    robe(pen, cx + (p.side() ? 3 : 0), sh, b.sole - 3, chest - 1, chest + 3,
         sway + (p.side() ? 4 : 0), c);
  }
  const int t = pen.part(k.torso, k.torsoSurface);
  if (k.blocky) {
    // The box is cut to whole pixels and runs one row past the hip, as the rounded torso below
    // does, so no gap opens above the legs.
    pen.box(int(cx + ox - chest), int(sh), int(2 * chest), int(hip - sh + 1), t);
  } else {
    pen.poly({{cx + ox - chest, sh + 1},
              {cx + ox - chest + 1, sh - 0.5},
              {cx + ox + chest - 1, sh - 0.5},
              {cx + ox + chest, sh + 1},
              {cx + ox + waist, hip + 1},
              {cx + ox - waist, hip + 1}},
             t);
  }
  if (!k.kilt.empty()) {
    const int kl = pen.part(k.kilt, Surface::Leather);
    const double sway = p.f == 0 ? 0 : p.swing() * (p.side() ? 1.5 : 0.5);
    // The hem is measured up from the soles and takes no bob, while the waist does. The orc's
    // kiltHem of 8 puts it at row 41; a larger value makes a shorter skirt.
    robe(pen, cx + ox, hip - 1, b.sole - k.kiltHem, waist + 0.5, waist + 2, sway, kl, true, 5);
  }
  if (!k.belt.empty()) {
    const int bl = pen.part(k.belt, Surface::Leather);
    pen.box(int(cx + ox - waist), int(hip - 1), int(2 * waist + 1), 2, bl);
  }
  if (!k.cape.empty() && p.back()) {
    const int c = pen.part(k.cape, Surface::Silk);
    const double sway = p.f == 0 ? 0 : p.swing() * 2;
    robe(pen, cx, sh, b.sole - 3, chest - 1, chest + 3, sway, c);
  }
}

void pauldrons(Pen& pen, const BruteLook& k, const Joints& j, int i) {
  if (k.pauldrons.empty()) return;
  const int pd = pen.part(k.pauldrons, Surface::Plate);
  const Pt s = j.shoulder[i];
  // The plate is sized from the arm and not the shoulder width: an armThick of 5 gives radii of
  // 4.5 and 3.5. Its centre is one row under the joint, so it caps the top of the arm.
  pen.ellipse(s.x, s.y + 1, k.armThick * 0.9, k.armThick * 0.7, pd);
}

void paintLook(rt::Image& img, const Pose& p, const BruteLook& k) {
  Pen pen(img, p);
  const Biped& b = k.b;
  // The shadow is sized from the chest and stays on the sole row without the bob. The orc's is 10
  // by 2.76, the demon lord's 17 by 3.6.
  pen.shadow(b.cx, b.sole, k.chest + 2, 1.8 + k.chest * 0.12);
  const Joints j = walk(b, p);
  // In profile the head sits one pixel forward of the body. paintHead and faceDetails share this
  // position, so change it here and not in either of them.
  const double hx = p.side() ? b.cx - 1 : b.cx, hy = k.headY + j.bob;
  const Ramp arms = k.sleeves.empty() ? k.skin : k.sleeves;
  figure(
      p,
      [&](int which) {
        if (p.front() && !k.cape.empty()) {
          // Facing the viewer the cape hangs behind the legs.
          const int c = pen.part(k.cape, Surface::Silk, -0.2f);
          robe(pen, b.cx, b.shoulder + j.bob, b.sole - 3, k.chest - 1, k.chest + 3, 0, c);
        }
        legs(pen, j, k.legThick, k.legs, k.feet, k.blocky ? Surface::Scale : Surface::Cloth, which);
      },
      [&] {
        torsoShape(pen, k, j);
        if (!p.side()) {
          pauldrons(pen, k, j, 0);
          pauldrons(pen, k, j, 1);
        }
      },
      [&] {
        const int neck = pen.part(k.skin);
        // The neck runs from inside the lower half of the head to one row under the shoulder line.
        // It is painted before the head, which hides its upper end, and overlaps at both ends so
        // that the bob opens no gap.
        pen.seg({b.cx, hy + k.headR * 0.5}, {b.cx, b.shoulder + j.bob + 1}, k.headR, neck);
        paintHead(pen, k, hx, hy);
      },
      [&](int i) {
        arm(pen, j, i, k.armThick, arms, k.skin, k.blocky ? Surface::Scale : Surface::Cloth);
        // In profile only the near shoulder gets its plate, straight after its arm so that it lies
        // on top. The other views paint both plates with the torso instead.
        if (p.side() && i == 1) pauldrons(pen, k, j, 1);
      },
      [&] { paintHeld(pen, k, j); });
  pen.shade();
  faceDetails(pen, k, hx, hy);
  if (k.charms && !p.back()) {
    // A necklace of little bones across the chest.
    const double cx = p.side() ? b.cx - 1 : b.cx;
    for (int i = -2; i <= 2; ++i) {
      if (p.side() && i > 0) continue;
      // The string sags in the middle. For the shaman at rest (shoulder 24) the bones sit at x 16,
      // 18, 20, 22 and 24, the middle one starting at row 28 and the others at 26. In profile only
      // the front three are kept.
      const int x = int(cx + i * 2), y = int(b.shoulder + j.bob + 3 - std::abs(i) * 0.5 + (i == 0));
      pen.touch(x, y, pal::kUiLight[1]);
      pen.touch(x, y + 1, pal::kSand[2]);
    }
  }
  if (k.blocky) {
    // Cracks and moss in the stone.
    for (int i = 0; i < 14; ++i) {
      // The marks are hashed from i alone, so they hold their places in each frame and direction;
      // anything random here would make the stone flicker. For the golem x falls in 16 to 39 and y
      // in 26 to 60. The sole must lie below the shoulder, or the remainder would divide by zero.
      const int x = int(b.cx) - 12 + int(hash32(uint32_t(i * 31 + 7)) % 24);
      const int y =
          int(b.shoulder) + int(hash32(uint32_t(i * 17 + 3)) % uint32_t(b.sole - b.shoulder));
      // Of the 14 marks, the five with i divisible by 3 are single moss pixels. The other nine are
      // cracks, lengthened by a second pixel diagonally below.
      pen.touch(x, y + j.bob, i % 3 ? pal::kStone[0] : pal::kFoliage[1]);
      if (i % 3) pen.touch(x + 1, y + 1 + j.bob, pal::kStone[0]);
    }
  }
  if (k.spark) {
    const Pt h = weaponHand(j, p);
    // Odd frames raise the glow by 1.2 pixels, so it flickers as the figure walks and rests lower
    // in the standing pose.
    const double tw = p.f % 2 ? 1.2 : 0;
    pen.glow(h.x + (p.side() ? -2 : 0), h.y - 4 - tw, 2.6, pal::kMagic[2]);
    pen.dot(int(h.x) + 2, int(h.y - 7 - tw), pal::kMagic[1]);
  }
}

// The look is built once, on the first call, and shared by reference for all later frames, so
// nothing may change it while painting.
const BruteLook& goblin() {
  static const BruteLook k{.b = {.cx = 16,
                                 .sole = 37,
                                 .hip = 28,
                                 .shoulder = 21,
                                 .legGap = 2,
                                 .shoulders = 4.5,
                                 .stride = 3,
                                 .armSwing = 2.5,
                                 .handDrop = 7},
                           .legThick = 2.5,
                           .armThick = 2.5,
                           .skin = kGoblin,
                           .torso = kLeather,
                           .legs = kDarkLeather,
                           .feet = kBoots,
                           .chest = 4.5,
                           .waist = 4,
                           .headR = 5,
                           .headY = 14.5,
                           .belt = kDarkLeather,
                           .hat = Hat::Helmet,
                           .hatRamp = kIron,
                           .ears = true,
                           .held = Held::Sword,
                           .eye = pal::kGold[2]};
  return k;
}

// The tunic ramp is used for torso, sleeves and kilt, so they read as one garment. It returns by
// value because the two sprites differ in colours and spark; each painter keeps its own static
// copy.
BruteLook sprite(Ramp tunic, Ramp cap, Ramp legs, bool spark) {
  return BruteLook{.b = {.cx = 16,
                         .sole = 37,
                         .hip = 29,
                         .shoulder = 22,
                         .legGap = 1.8,
                         .shoulders = 4,
                         .stride = 3,
                         .armSwing = 3,
                         .handDrop = 7},
                   .legThick = 2,
                   .armThick = 2,
                   .skin = art::ramps::kSkin,
                   .torso = tunic,
                   .legs = legs,
                   .feet = kLeather,
                   .sleeves = tunic,
                   .chest = 4,
                   .waist = 4.5,
                   .headR = 4.5,
                   .headY = 16,
                   .kilt = tunic,
                   .kiltHem = 11,
                   .belt = kGold,
                   .hat = Hat::Cap,
                   .hatRamp = cap,
                   .ears = true,
                   .spark = spark,
                   .eye = pal::kUiDark[0]};
}

// This is also the starting point for the shaman and the lord, so a change here reaches both
// unless they override that field.
BruteLook orc() {
  return BruteLook{.b = {.cx = 20,
                         .sole = 49,
                         .hip = 35,
                         .shoulder = 24,
                         .legGap = 3,
                         .shoulders = 7.5,
                         .stride = 4,
                         .armSwing = 3,
                         .handDrop = 11},
                   .legThick = 4,
                   .armThick = 4,
                   .skin = kOrc,
                   .torso = kLeather,
                   .legs = kDarkLeather,
                   .feet = kBoots,
                   .torsoSurface = Surface::Leather,
                   .chest = 8,
                   .waist = 6,
                   .headR = 5.5,
                   .headY = 17.5,
                   .kilt = kLeather,
                   .kiltHem = 8,
                   .belt = kDarkLeather,
                   .tusks = true,
                   .held = Held::Axe,
                   .eye = pal::kClothRed[2]};
}

}  // namespace

void paintGoblin(rt::Image& img, const Pose& p) { paintLook(img, p, goblin()); }

void paintSprite(rt::Image& img, const Pose& p) {
  static const BruteLook k = sprite(kGreen, kRed, kRed, false);
  paintLook(img, p, k);
}

void paintBlueSprite(rt::Image& img, const Pose& p) {
  static const BruteLook k = sprite(kBlue, kPurple, kBlue, true);
  paintLook(img, p, k);
}

void paintOrc(rt::Image& img, const Pose& p) {
  static const BruteLook k = orc();
  paintLook(img, p, k);
}

void paintOrcShaman(rt::Image& img, const Pose& p) {
  // The lambda runs once and its result is kept. It dresses the plain orc in fur and a cape and
  // gives it a longer kilt: a hem of 4 above the soles ends at row 45 where the orc's ends at 41.
  // Size, skin and tusks are inherited.
  static const BruteLook k = [] {
    BruteLook s = orc();
    s.torso = kBrownFur;
    s.torsoSurface = Surface::Fur;
    s.kilt = kRags;
    s.kiltHem = 4;
    s.cape = kBrownFur;
    s.charms = true;
    s.held = Held::Staff;
    s.eye = pal::kGold[2];
    return s;
  }();
  paintLook(img, p, k);
}

void paintOrcLord(rt::Image& img, const Pose& p) {
  static const BruteLook k = [] {
    BruteLook s = orc();
    // This replaces the whole frame of the body, so a member not listed falls back to its default
    // and not to the orc's value. The widths, limbs and head are set again below because they do
    // not scale with it. The axe does, to about 1.18 of the orc's, through handDrop.
    s.b = {.cx = 24,
           .sole = 57,
           .hip = 41,
           .shoulder = 28,
           .legGap = 3.5,
           .shoulders = 9.5,
           .stride = 5,
           .armSwing = 3,
           .handDrop = 13};
    s.legThick = 5;
    s.armThick = 5;
    s.torso = kIron;
    s.torsoSurface = Surface::Plate;
    s.legs = kIron;
    s.chest = 10;
    s.waist = 8;
    s.headR = 6.5;
    s.headY = 20;
    s.kilt = kRed;
    s.pauldrons = kIron;
    s.cape = kRed;
    s.hat = Hat::HornedHelmet;
    s.hatRamp = kIron;
    return s;
  }();
  paintLook(img, p, k);
}

void paintOgre(rt::Image& img, const Pose& p) {
  // The torso and legs use the skin ramp, so the body is bare apart from kilt, belt and feet. A
  // waist wider than the chest, 12.5 against 12, gives the heavy belly.
  static const BruteLook k{.b = {.cx = 28,
                                 .sole = 61,
                                 .hip = 45,
                                 .shoulder = 30,
                                 .legGap = 5,
                                 .shoulders = 12,
                                 .stride = 5,
                                 .armSwing = 4,
                                 .handDrop = 16},
                           .legThick = 7,
                           .armThick = 6,
                           .skin = kTanSkin,
                           .torso = kTanSkin,
                           .legs = kTanSkin,
                           .feet = kLeather,
                           .chest = 12,
                           .waist = 12.5,
                           .headR = 6.5,
                           .headY = 23,
                           .kilt = kLeather,
                           .kiltHem = 9,
                           .belt = kDarkLeather,
                           .tusks = true,
                           .held = Held::Club,
                           .eye = pal::kUiDark[0]};
  paintLook(img, p, k);
}

void paintGolem(rt::Image& img, const Pose& p) {
  // The blocky flag does most of the work: square head and torso, the stone surface on the limbs,
  // and the cracks and moss. One ramp covers skin, clothes and feet, so the figure reads as a
  // single rock, and glow leaves out the mouth from the front.
  static const BruteLook k{.b = {.cx = 28,
                                 .sole = 61,
                                 .hip = 43,
                                 .shoulder = 26,
                                 .legGap = 6,
                                 .shoulders = 13,
                                 .stride = 4,
                                 .armSwing = 3,
                                 .handDrop = 18},
                           .legThick = 8,
                           .armThick = 7.5,
                           .skin = kStoneBody,
                           .torso = kStoneBody,
                           .legs = kStoneBody,
                           .feet = kStoneBody,
                           .torsoSurface = Surface::Scale,
                           .chest = 12,
                           .waist = 9,
                           .headR = 5.5,
                           .headY = 20,
                           .blocky = true,
                           .eye = pal::kMagic[2],
                           .glow = true};
  paintLook(img, p, k);
}

void paintDemonLord(rt::Image& img, const Pose& p) {
  // The largest look, with its feet on row 93, so its picture must be taller than that. The horn
  // tips reach row 11, two head radii above headY. An arm drop of 22 doubles the size of the great
  // sword.
  static const BruteLook k{.b = {.cx = 40,
                                 .sole = 93,
                                 .hip = 62,
                                 .shoulder = 38,
                                 .legGap = 7,
                                 .shoulders = 16,
                                 .stride = 7,
                                 .armSwing = 5,
                                 .handDrop = 22},
                           .legThick = 9,
                           .armThick = 8,
                           .skin = kDemon,
                           .torso = kDemonPlate,
                           .legs = kDemonPlate,
                           .feet = kDemon,
                           .sleeves = kDemon,
                           .torsoSurface = Surface::Plate,
                           .chest = 15,
                           .waist = 10,
                           .headR = 8,
                           .headY = 27,
                           .kilt = kDemon,
                           .kiltHem = 14,
                           .belt = kGold,
                           .pauldrons = kDemonPlate,
                           .cape = kRed,
                           .hat = Hat::Horns,
                           .held = Held::GreatSword,
                           .eye = pal::kClothRed[2],
                           .glow = true};
  paintLook(img, p, k);
}

}  // namespace art::monsters
