// The undead: the skeleton and its armed kin, the zombie and its lord, the lich.
#include "art/creatures_monsters_kit.h"
#include "art/painter.h"

namespace art::monsters {

namespace {

using namespace ramps;

// kHole is for eye sockets and mouths; kGap marks the finer breaks in bone, such as teeth, nose
// and the spaces between ribs.
constexpr uint32_t kHole = pal::kUiDark[0], kGap = pal::kUiDark[2];

// --- skeletons -----------------------------------------------------------------------------

struct Armed {
  // All off by default, so an empty `{}` gives the bare skeleton and the warrior names what it
  // adds.
  bool helmet = false, shield = false, sword = false;
};

// Only the centre and shoulder width are set here; skeleton() takes the hip and shoulder heights
// from Biped's own defaults.
const Biped kBones{.cx = 16, .shoulders = 5.5};

// Shapes only: the sockets, nose and teeth come later from skullDetails(), which must be given the
// same centre and bob or they slide off the bone.
void skull(Pen& pen, double cx, double cy, const Armed& a) {
  const Pose& p = pen.pose();
  const double fx = p.side() ? cx - 1 : cx;
  const int neck = pen.part(kBone);
  pen.seg({cx, cy + 4}, {cx, cy + 8}, 2, neck);
  const int s = pen.part(kBone);
  pen.ellipse(fx, cy, 5, 5, s);
  pen.ellipse(p.side() ? fx - 2 : fx, cy + 5, p.side() ? 3 : 3.5, 1.8, s);
  if (!a.helmet) return;
  const int h = pen.part(kRust, Surface::Plate);
  // The helmet reaches down to about cy + 3.3 and so covers the upper face. The smaller bone
  // ellipse at the end puts the face back on top, except from behind.
  pen.ellipse(fx, cy - 1.5, 6, 4.8, h);
  pen.seg({fx - 6.5, cy - 0.5}, {fx + 6.5, cy - 0.5}, 1.6, h);
  if (p.back()) return;
  const int face = pen.part(kBone);
  if (p.side())
    pen.ellipse(fx - 2.5, cy + 2.5, 3, 3, face);
  else
    pen.ellipse(fx, cy + 2.5, 3.5, 3, face);
}

void skullDetails(Pen& pen, double cx, int cy, int bob, const Armed& a) {
  const Pose& p = pen.pose();
  if (p.back()) {
    pen.touch(int(cx) - 1, cy + 3 + bob, kGap);
    pen.touch(int(cx), cy + 4 + bob, kGap);
    return;
  }
  // Under a helmet the sockets drop one row to clear the rim, drawn at cy - 0.5. With cy 11 and no
  // bob they fill rows 10 and 11 bare-headed, 11 and 12 helmeted.
  const int y = cy + bob + (a.helmet ? 1 : 0);
  auto socket = [&](int x) {
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy) pen.touch(x + dx, y - 1 + dy, kHole);
  };
  if (p.side()) {
    socket(int(cx) - 5);
    pen.touch(int(cx) - 6, cy + 2 + bob, kGap);
    for (int x = int(cx) - 6; x <= int(cx) - 3; x += 2) pen.touch(x, cy + 4 + bob, kGap);
    return;
  }
  // With cx 16 the sockets cover columns 13-14 and 17-18, even about the centre line.
  socket(int(cx) - 3);
  socket(int(cx) + 1);
  pen.touch(int(cx), cy + 2 + bob, kGap);
  pen.touch(int(cx) - 1, cy + 2 + bob, kGap);
  for (int x = int(cx) - 2; x <= int(cx) + 2; x += 2) pen.touch(x, cy + 4 + bob, kGap);
}

void ribcage(Pen& pen, double cx, double sh, double hip) {
  const bool side = pen.pose().side();
  const int spine = pen.part(kBone);
  pen.seg({cx, sh}, {cx, hip}, 2, spine);
  const int pelvis = pen.part(kBone);
  pen.ellipse(cx, hip - 0.5, side ? 2.5 : 3.8, 2, pelvis);
  const int ribs = pen.part(kBone);
  pen.ellipse(side ? cx - 0.5 : cx, sh + 4, side ? 3.5 : 5, 4.5, ribs);
  // The collarbone is a bar across the chest, so it is left out in profile, where the ribs are
  // narrowed too.
  if (!side) pen.seg({cx - 5.5, sh}, {cx + 5.5, sh}, 1.5, ribs);
}

// Darkens every other row of the chest but skips the two middle columns, so the breastbone stays
// whole: from the front with cx 16, columns 12-14 and 17-19 are marked and 15-16 left alone.
void ribGaps(Pen& pen, double cx, double sh) {
  const bool side = pen.pose().side();
  const int half = side ? 3 : 4;
  for (int r : {2, 4, 6}) {
    const int y = int(sh) + r;
    for (int x = int(cx) - half; x < int(cx) + half; ++x)
      if (x != int(cx) - 1 && x != int(cx)) pen.touch(x, y, kGap);
  }
}

void roundShield(Pen& pen, Pt at) {
  const Pose& p = pen.pose();
  const int s = pen.part(kWood, Surface::Wood);
  const int rim = pen.part(kRust, Surface::Plate);
  if (p.side()) {
    // The rim goes down as a full disc and the smaller wooden one on top leaves only its edge
    // showing. Edge on, the shield is a thin sliver without a boss.
    pen.ellipse(at.x, at.y, 2.2, 6, rim);
    pen.ellipse(at.x - 0.3, at.y, 1.4, 5, s);
    return;
  }
  pen.ellipse(at.x, at.y, 5, 5.5, rim);
  pen.ellipse(at.x, at.y, 4, 4.5, s);
  const int boss = pen.part(kIron, Surface::Plate);
  pen.ellipse(at.x, at.y, 1.5, 1.5, boss);
}

// walk() gives the joints, figure() gets each body piece as a callback, and the pixel details
// follow once shade() has run. Shoulder, hip and head all add j.bob, so they rise and fall
// together.
void skeleton(rt::Image& img, const Pose& p, const Armed& a) {
  Pen pen(img, p);
  pen.shadow(16, 45, 7, 2.2);
  const Joints j = walk(kBones, p);
  const double cx = 16, sh = kBones.shoulder + j.bob, hip = kBones.hip + j.bob;
  figure(
      p, [&](int which) { legs(pen, j, 2, kBone, kBone, Surface::Cloth, which); },
      [&] { ribcage(pen, cx, sh, hip); }, [&] { skull(pen, cx, 11 + j.bob, a); },
      [&](int i) { arm(pen, j, i, 2, kBone, kBone); },
      [&] {
        // Hand 0 is on the left of the screen from the front and from behind, so the hands swap
        // between those views: shield on 1 and sword on 0 from the front, the reverse from the
        // back. That keeps each on the same arm of the body.
        if (a.shield) {
          if (p.side())
            roundShield(pen, {cx - 5, sh + 7});
          else
            roundShield(pen, {j.hand[p.back() ? 0 : 1].x + (p.back() ? -1 : 1), j.hand[1].y - 3});
        }
        if (a.sword) {
          const Pt h = j.hand[p.side() ? 1 : (p.back() ? 1 : 0)];
          blade(pen, h, {h.x - (p.side() ? 5 : 1), h.y - 12}, 2, kSteel, kLeather);
        }
      });
  pen.shade();
  if (!p.back() || p.side()) ribGaps(pen, cx, sh);
  skullDetails(pen, p.side() ? cx : cx, 11, j.bob, a);
}

// --- zombies -------------------------------------------------------------------------------

struct Rotting {
  Biped b;
  double headR;
  // The head's centre row before bob; it has to suit the shoulder height in `b`, as nothing
  // derives one from the other.
  int headY;
  bool lord;
};

// Zombies lurch with their arms held out in front of them.
void reach(Joints& j, const Pose& p, const Biped& b) {
  // Replaces the hands and elbows that walk() set but keeps its shoulders, so it must run after
  // walk() and before the arms are drawn. The two hands move by opposite amounts, and not at all
  // in frame 0.
  const double s = p.f == 0 ? 0 : p.swing();
  for (int i = 0; i < 2; ++i) {
    const double sh = j.shoulder[i].y;
    if (p.side()) {
      // Hand 0 reaches to cx - 8 and hand 1 to cx - 9, so the two don't lie exactly over each
      // other in profile.
      j.hand[i] = {b.cx - 9 - (i ? 0 : -1), sh + 2 + (i ? s : -s)};
      j.elbow[i] = {b.cx - 4.5, sh + 1.5};
    } else {
      const double sg = i == 0 ? -1 : 1;
      // Seen head on, reaching arms are foreshortened: elbows just outside the shoulders, hands 2
      // inside them. With cx 16 and shoulders 6 the hands are at 12 and 20, the elbows at 9.5 and
      // 22.5.
      j.hand[i] = {b.cx + sg * (b.shoulders - 2), sh + 6 + (i ? s : -s)};
      j.elbow[i] = {b.cx + sg * (b.shoulders + 0.5), sh + 3};
    }
  }
}

void rottenHead(Pen& pen, const Rotting& z, double cx, double cy) {
  const bool side = pen.pose().side();
  const int h = pen.part(kRot);
  pen.ellipse(side ? cx - 1.5 : cx, cy, z.headR, z.headR + 0.5, h);
  if (!z.lord) return;
  const int crown = pen.part(kGold, Surface::Plate);
  // The band sits 1.5 below the top of the head's radius so the crown grips the skull: for a
  // centre of 16 and radius 5.5 it starts on row 12, with points up to 9.5.
  const double top = cy - z.headR + 1.5, hx = side ? cx - 1.5 : cx;
  pen.box(int(hx - z.headR + 1), int(top), int(2 * z.headR - 1), 2, crown);
  for (int k = -1; k <= 1; ++k)
    pen.seg({hx + k * (z.headR - 2), top - 2.5}, {hx + k * (z.headR - 2), top}, 1.4, crown);
}

void rottenFace(Pen& pen, double cx, int cy, bool lord) {
  const Pose& p = pen.pose();
  const int x = int(cx);
  if (p.back()) {
    for (int dx = -2; dx <= 2; dx += 2) pen.touch(x + dx, cy - 3, pal::kEarth[0]);
    return;
  }
  const uint32_t eye = lord ? pal::kClothRed[2] : pal::kGold[2];
  if (p.side()) {
    pen.touch(x - 5, cy - 1, kHole);
    pen.touch(x - 4, cy - 1, eye);
    pen.touch(x - 5, cy + 2, kHole);
    pen.touch(x - 4, cy + 2, kHole);
    pen.touch(x - 4, cy + 3, pal::kClothRed[0]);
  } else {
    for (int dx : {-3, 1}) {
      pen.touch(x + dx, cy - 1, kHole);
      pen.touch(x + dx + 1, cy - 1, eye);
    }
    for (int dx = -1; dx <= 1; ++dx) pen.touch(x + dx, cy + 2, kHole);
    pen.touch(x, cy + 3, pal::kClothRed[0]);
    pen.touch(x - 1, cy + 3, kHole);
  }
  pen.touch(x + 2, cy - 3, pal::kStone[1]);  // a patch of grey rot
  if (!p.side()) pen.touch(x - 3, cy + 1, pal::kFoliage[1]);
}

// Draws both kinds from one path: `lord` picks the thicker limbs, the long swaying robe and the
// gold collar, while the plain zombie gets a shirt ending just below the hip, over visible legs.
void zombie(rt::Image& img, const Pose& p, const Rotting& z) {
  Pen pen(img, p);
  const Biped& b = z.b;
  pen.shadow(b.cx, b.sole, z.lord ? 9 : 7, 2.4);
  Joints j = walk(b, p);
  reach(j, p, b);
  const double cx = b.cx, sh = b.shoulder + j.bob, hip = b.hip + j.bob;
  const double sway = p.f == 0 ? 0 : p.swing() * (p.side() ? 1.2 : 0.6);
  const Ramp cloth = z.lord ? Ramp(kPurple) : Ramp(kRags);
  figure(
      p,
      [&](int which) {
        legs(pen, j, z.lord ? 3.5 : 3, z.lord ? Ramp(kRot) : Ramp(kWorn), kRot, Surface::Cloth,
             which);
      },
      [&] {
        const int t = pen.part(cloth, Surface::Cloth, 0, 1);
        const double half = p.side() ? b.shoulders - 2 : b.shoulders;
        if (z.lord) {
          robe(pen, cx + (p.side() ? 0.5 : 0), sh, b.sole - 2, half - 0.5, half + 2, sway, t, true,
               7);
          const int col = pen.part(kGold, Surface::Plate);
          pen.seg({cx - half + 1, sh}, {cx + half - 1, sh}, 1.5, col);
        } else {
          robe(pen, cx, sh, hip + 1, half, half - 1, 0, t, true, 3 + p.dir);
        }
      },
      [&] {
        const int neck = pen.part(kRot);
        pen.seg({cx, sh - 3}, {cx, sh}, 2.5, neck);
        rottenHead(pen, z, cx, z.headY + j.bob + (p.side() ? 1 : 0));
      },
      [&](int i) { arm(pen, j, i, z.lord ? 3.5 : 2.5, z.lord ? Ramp(kPurple) : Ramp(kRot), kRot); },
      [] {});
  pen.shade();
  // Tears in the shirt show the rotting skin beneath.
  if (!z.lord)
    for (int k = 0; k < 5; ++k) {
      // The hash depends on k and the direction but not the frame, so the tears hold their places
      // on the cloth through the walk instead of flickering. They start between cx - 4 and cx + 3,
      // 3 to 10 rows below the shoulder.
      const int x = int(cx) - 4 + int(hash32(uint32_t(k * 7 + p.dir)) % 8);
      const int y = int(sh) + 3 + int(hash32(uint32_t(k * 13 + 5)) % 8);
      pen.touch(x, y, pal::kFoliage[1]);
      pen.touch(x + 1, y, pal::kStone[1]);
    }
  // Taking off 0.5 before rottenFace() truncates to int moves the profile face one pixel left,
  // 15.5 becoming 15. The row repeats the sum given to rottenHead(), so change both together.
  rottenFace(pen, p.side() ? cx - 0.5 : cx, z.headY + j.bob + (p.side() ? 1 : 0), z.lord);
}

// --- the lich ------------------------------------------------------------------------------

const Biped kLichBody{.cx = 16,
                      .sole = 49,
                      .hip = 35,
                      .shoulder = 23,
                      .shoulders = 6,
                      .stride = 2,
                      .armSwing = 1.5,
                      .handDrop = 10};

// The top is fixed at row 3 and only the foot follows the hand, so the staff's head doesn't bob.
// The prongs form a V that opens upwards from row 4, leaving room for the glow.
void lichStaff(Pen& pen, Pt hand) {
  const int s = pen.part(kWood, Surface::Wood);
  pen.seg({hand.x, 3}, {hand.x, hand.y + 7}, 1.6, s);
  const int prong = pen.part(kBone);
  pen.seg({hand.x - 2, 1}, {hand.x, 4}, 1.2, prong);
  pen.seg({hand.x + 2, 1}, {hand.x, 4}, 1.2, prong);
}

}  // namespace

void paintSkeleton(rt::Image& img, const Pose& p) { skeleton(img, p, {}); }

void paintSkeletonWarrior(rt::Image& img, const Pose& p) {
  skeleton(img, p, {.helmet = true, .shield = true, .sword = true});
}

void paintZombie(rt::Image& img, const Pose& p) {
  zombie(img, p, {.b = {.cx = 16, .shoulders = 6}, .headR = 4.5, .headY = 12, .lord = false});
}

void paintZombieLord(rt::Image& img, const Pose& p) {
  const Biped b{.cx = 20,
                .sole = 53,
                .hip = 38,
                .shoulder = 25,
                .legGap = 3,
                .shoulders = 7.5,
                .stride = 4,
                .armSwing = 3,
                .handDrop = 13};
  zombie(img, p, {.b = b, .headR = 5.5, .headY = 16, .lord = true});
}

void paintLich(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const Biped& b = kLichBody;
  pen.shadow(16, 49, 7, 2.2);
  const Joints j = walk(b, p);
  const double cx = 16, sh = b.shoulder + j.bob;
  const double sway = p.f == 0 ? 0 : p.swing() * (p.side() ? 2 : 1);
  // Chosen like the skeleton's sword hand, and kept in a variable so the staff and its glow share
  // one column.
  const Pt staffHand = j.hand[p.side() ? 1 : (p.back() ? 1 : 0)];
  figure(
      p, [&](int which) { legs(pen, j, 2, kBone, kBlack, Surface::Cloth, which); },
      [&] {
        const int r = pen.part(kNightBlue, Surface::Silk, 0, 2);
        robe(pen, cx, sh - 1, b.sole - 1, p.side() ? 4 : 5.5, p.side() ? 6 : 8, sway, r, true, 11);
      },
      [&] {
        const int hood = pen.part(kNightBlue, Surface::Silk, 0.05f, 2);
        pen.ellipse(p.side() ? cx + 0.5 : cx, 15 + j.bob, 6, 7, hood);
        pen.poly({{cx - 2, 8.0 + j.bob}, {cx + 3, 4.0 + j.bob}, {cx + 3, 11.0 + j.bob}}, hood);
        // This leaves only the head callback; the arms, staff and hem are still drawn from behind.
        if (p.back()) return;
        // Black goes under a smaller bone face set one row lower, which leaves a deep shadow below
        // the hood's brow and almost none at the chin.
        const int shadowed = pen.part(kBlack);
        pen.ellipse(p.side() ? cx - 3 : cx, 16 + j.bob, p.side() ? 2.5 : 3.8, 4.5, shadowed);
        const int face = pen.part(kBone);
        pen.ellipse(p.side() ? cx - 3.5 : cx, 17 + j.bob, p.side() ? 1.8 : 2.8, 3, face);
      },
      [&](int i) { arm(pen, j, i, 3, kNightBlue, kBone, Surface::Silk); },
      [&] { lichStaff(pen, staffHand); });
  // The hem loop reads finished pixels back from img, so it must follow this call. It gilds a
  // pixel when the one below is opaque and the one two below is not, leaving one row of robe under
  // the gold. Reads go through mapX because img.at takes picture columns, while touch() takes the
  // pen's.
  pen.shade();
  // A gold hem and the cold light of its eyes and staff.
  for (int x = 0; x < pen.w(); ++x)
    for (int y = b.sole - 3; y <= b.sole - 2; ++y)
      if (alphaOf(img.at(pen.mapX(x), y)) == 0xFF && alphaOf(img.at(pen.mapX(x), y + 2)) != 0xFF &&
          alphaOf(img.at(pen.mapX(x), y + 1)) == 0xFF)
        pen.touch(x, y, pal::kGold[1]);
  if (!p.back()) {
    const int ey = 16 + j.bob;
    if (p.side())
      eyes(pen, cx - 4.5, ey, 0, pal::kMagic[2], true);
    else
      eyes(pen, cx, ey, 3, pal::kMagic[2], true);
  }
  // Row 2.5 lies between the prongs; no bob is added because the staff's top has none.
  pen.glow(staffHand.x, 2.5, 2.5, pal::kMagic[2]);
}

}  // namespace art::monsters
