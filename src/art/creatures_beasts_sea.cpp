// The creatures of the open sea: the giant squid, the ghostly galleon and the leviathan. Each
// rises out of the water with its origin at the waterline; below it the picture sinks into
// the sea, and a ring of foam rides round it. The walk is their first four frames; the fifth
// rears up (tentacles high, the ship heeling, the serpent striking).
#include <algorithm>
#include <cmath>

#include "art/creatures_beasts_kit.h"
#include "art/painter.h"

namespace art::beasts {

namespace {

// Offset shifts an arm or a hull along the same swing. At phase 0 the result is sin(offset), so a
// painter that uses an offset and still wants a calm first frame has to test p.f itself.
double wave(const Pose& p, double offset) { return std::sin(p.phase() * kTau + offset); }

// --- the squid -------------------------------------------------------------------------------

constexpr double kSquidX = 32, kSquidWater = 50;

// A tentacle from its root at the water out to a curling tip, waving with the frame.
void tentacle(Pen& pen, int layer, double rootX, double out, double height, double phase,
              double rear) {
  const Pose& p = pen.pose();
  // The sway reaches 2.5 pixels at most. It pushes the middle of the arm one way and the tip the
  // other, which bends the tentacle into an S instead of swinging it stiffly.
  const double w = wave(p, phase) * 2.5;
  // Rearing at 0.4 stretches the arm by a fifth: a height of 26 becomes 31.2.
  const double h = height * (1 + rear * 0.5);
  // The root lies two pixels under the waterline, so the arm has no visible start.
  const double y = kSquidWater + 2;
  // Sway aside, the last point comes back to 0.9 of out while climbing another 2.5 pixels, and
  // this hooks the tip inward.
  pen.taper({{rootX, y},
             {rootX + out * 0.3 + w * 0.3, y - h * 0.35},
             {rootX + out * 0.65 - w * 0.5, y - h * 0.7},
             {rootX + out + w, y - h},
             {rootX + out * 1.15 + w * 1.2 - out * 0.25, y - h - 2.5}},
            5.2, 1.6, layer);
}

// Repeats the sway and height formulas of tentacle, so it must get the same arguments, and a
// change to the curve there has to be made here too. The suckers sit a quarter, a half and three
// quarters of the way along the straight line from the root to the arm's third point.
void suckers(Pen& pen, double rootX, double out, double height, double phase, double rear) {
  const double w = wave(pen.pose(), phase) * 2.5, h = height * (1 + rear * 0.5);
  for (int k = 1; k <= 3; ++k) {
    const double t = k / 4.0;
    // Close to the third point the arm sways against the tip, hence the changed sign for the last
    // sucker.
    const double x = rootX + out * 0.65 * t + (k == 3 ? -w * 0.5 : w * 0.3 * t);
    // One pixel to the inner side of the arm: left of an arm that reaches right, right of one that
    // reaches left.
    pen.touch(int(std::lround(x - (out > 0 ? 1 : -1))),
              int(std::lround(kSquidWater + 2 - h * 0.7 * t)), pal::kSkinLight[2]);
  }
}

}  // namespace

// The parts go down from back to front: far arms, mantle, fins, near arms. Suckers, eyes and spots
// wait until the pen has shaded, and the sea goes over the finished picture last.
void paintSquid(rt::Image& img, const Pose& p) {
  const Blends& b = blends();
  Pen pen(img, p);
  const double rear = p.extra() ? 0.4 : 0;
  // Rounded to whole pixels, the bob over a four-frame walk is 0, 1, 0, -1, with positive values
  // going down. It moves the crown and the eyes while the foot of the mantle stays put, so the
  // body stretches and squashes.
  const double cx = kSquidX, bob = p.f == 0 ? 0 : std::round(wave(p, 0));
  struct Arm {
    double root, out, height, phase;
  };
  // Roots are offsets from cx, and a negative out leans left. The phases differ from arm to arm so
  // that they don't wave in step.
  const Arm behind[] = {{-6, -12, 26, 0.0}, {6, 12, 26, 2.0}, {-2, -4, 34, 3.5}, {2, 6, 32, 5.0}};
  const Arm ahead[] = {{-10, -14, 18, 1.0}, {10, 14, 18, 4.0}, {-4, -7, 12, 2.5}, {4, 8, 13, 5.5}};
  const int far = pen.part(b.squid, Surface::Silk, -0.2f);
  for (const Arm& a : behind) tentacle(pen, far, cx + a.root, a.out, a.height, a.phase, rear);
  const int mantle = pen.part(b.squid, Surface::Silk, 0, 1);
  const double lean = p.side() ? 5 : 0;  // in profile the mantle trails back
  const double top = 10 + bob - rear * 4;
  pen.poly({{cx - 9, kSquidWater + 4},
            {cx - 8, 30},
            {cx - 3 + lean, top + 4},
            {cx + lean, top},
            {cx + 3 + lean, top + 4},
            {cx + 8, 30},
            {cx + 9, kSquidWater + 4}},
           mantle);
  pen.ellipse(cx, 40 + bob, 9.5, 11, mantle);
  const int fin = pen.part(b.squid, Surface::Silk, 0.1f, 1);
  pen.poly({{cx + lean, top - 1},
            {cx - 11 + lean, top + 10},
            {cx - 4 + lean, top + 14},
            {cx + lean, top + 9}},
           fin);
  pen.poly({{cx + lean, top - 1},
            {cx + 11 + lean, top + 10},
            {cx + 4 + lean, top + 14},
            {cx + lean, top + 9}},
           fin);
  const int nearArm = pen.part(b.squid, Surface::Silk, 0.1f);
  if (!p.back())
    for (const Arm& a : ahead) tentacle(pen, nearArm, cx + a.root, a.out, a.height, a.phase, rear);
  pen.shade();
  // The same arms with the same arguments as before the shading, so the suckers land on the curves
  // already drawn.
  if (!p.back())
    for (const Arm& a : ahead) suckers(pen, cx + a.root, a.out, a.height, a.phase, rear);
  // Great golden eyes low on the mantle, just above the water.
  if (!p.back()) {
    const int ey = int(42 + bob);
    auto eye = [&](int x) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          pen.dot(x + dx, ey + dy, dx == 0 && dy == 0 ? pal::kUiDark[0] : pal::kGold[2]);
      // The glint replaces one gold pixel, so it has to come after the loop.
      pen.dot(x - 1, ey - 1, pal::kUiLight[2]);
    };
    // The profile is painted facing left, so its one eye sits left of the middle.
    if (p.side())
      eye(int(cx) - 5);
    else {
      eye(int(cx) - 5);
      eye(int(cx) + 5);
    }
  }
  // Pale spots down the mantle.
  for (int k = 0; k < 6; ++k) {
    // The hash takes just k and fixed numbers, so a spot keeps its place on the mantle from frame
    // to frame. x falls between 27 and 36, and y between 10 and 31 pixels below the top.
    const int x = int(cx) - 5 + int(hash2(k, 3, 0x5B1Du) % 10),
              y = int(top) + 10 + int(hash2(k, 4, 0x5B1Du) % 22);
    pen.touch(x, y, b.squid[3]);
  }
  submerge(img, int(kSquidWater));
  ripple(img, cx, kSquidWater, 18, 4.5, p);
}

// --- the ghostly galleon ---------------------------------------------------------------------

namespace {

constexpr double kShipX = 40, kShipWater = 66;
// 200 out of 255, used for the hull, rails, masts and yards; the sails take the lower 0xB0.
constexpr uint8_t kGhostly = 0xC8;

// A sail hung from a yard, its lower edge torn and holes worn through it.
void sail(Pen& pen, int layer, double x0, double x1, double top, double bottom, double belly,
          uint32_t seed) {
  for (int y = int(top); y <= int(bottom); ++y) {
    // The divisor is held at 1 or more, so a sail less than a pixel high doesn't divide by zero.
    const double t = (y - top) / std::max(1.0, bottom - top);
    // Zero at the yard and at the hem and widest halfway down. Each side gains 0.3 of it, at most
    // 0.45 pixel for a belly of 1.5.
    const double bulge = belly * std::sin(t * 3.14159);
    for (int x = int(std::lround(x0 - bulge * 0.3)); x < int(std::lround(x1 + bulge * 0.3)); ++x) {
      const uint32_t h = hash2(x, y, seed);
      // The tear thickens downwards: with a whole-number bottom, about a quarter of the pixels go
      // two rows above it, half in the next row and three quarters in the last.
      if (y > bottom - 3 && int(h % 4) < y - int(bottom) + 3) continue;  // the torn hem
      // Dividing by 3 gives all nine pixels of a 3 by 3 block the same hash, so about one block in
      // 17 drops out whole. The holes are tied to picture coordinates, not to the sail's corner.
      if ((hash2(x / 3, y / 3, seed + 1) % 17) == 0) continue;           // moth-eaten holes
      pen.span(y, x, x + 1, layer);
    }
  }
}

void lantern(Pen& pen, double x, double y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      // Distance counted in steps gives a diamond of 13 pixels: an opaque centre and twelve
      // translucent ones that let the wood show through.
      const int d = std::abs(dx) + std::abs(dy);
      if (d > 2) continue;
      pen.blend(int(x) + dx, int(y) + dy,
                withAlpha(d == 0 ? pal::kUiLight[2] : pal::kFoliage[3], d == 0 ? 0xFF : 0x70));
    }
}

}  // namespace

void paintGalleon(rt::Image& img, const Pose& p) {
  const Blends& b = blends();
  Pen pen(img, p);
  const double heel = p.extra() ? 2 : wave(p, 0);  // the ship rocks on the swell
  // The offset sets the bob a quarter turn apart from the heel: over four frames the hull goes 1,
  // 0, -1, 0 while the heel goes 0, 1, 0, -1. Rounding keeps wy a whole number.
  const double bob = std::round(wave(p, 1.5) * 0.8);
  const double wy = kShipWater + bob;
  const int wood = pen.part(b.ghost, Surface::Wood, 0, 1, kGhostly);
  const int rail = pen.part(b.ghost, Surface::Wood, 0.15f, 1, kGhostly);
  const int mast = pen.part(b.ghost, Surface::Wood, 0.1f, -1, kGhostly);
  const int canvas = pen.part(b.ghostSail, Surface::Cloth, 0.1f, 2, 0xB0);
  if (p.side()) {
    // Bow to the left, the high stern castle to the right.
    for (int i = 0; i < 3; ++i) {
      // Masts stand at 24, 40 and 56, the middle one 6 pixels taller. Only their tops move with
      // the heel, so they tilt about their feet.
      const double mx = 24 + 16 * i, topY = 8 + (i == 1 ? 0 : 6);
      pen.seg({mx, wy - 16}, {mx + heel * 1.5, topY + bob}, 2, mast);
    }
    pen.seg({14, wy - 18}, {2, wy - 26}, 1.5, mast);  // the bowsprit
    pen.poly({{8, wy - 18},
              {66, wy - 18},
              {72, wy - 30},
              {76, wy - 30},
              {74, wy - 14},
              {64, wy + 4},
              {20, wy + 4}},
             wood);
    pen.poly({{60, wy - 30}, {74, wy - 30}, {74, wy - 26}, {60, wy - 26}}, rail);
    pen.poly({{8, wy - 20}, {62, wy - 20}, {62, wy - 17}, {8, wy - 17}}, rail);
    for (int i = 0; i < 3; ++i) {
      // The yards below repeat these two formulas, so both loops must change together or the sails
      // come away from their yards. Each yard lies one pixel above the sail it carries.
      const double mx = 24 + 16 * i + heel, topY = 12 + (i == 1 ? 0 : 6) + bob;
      sail(pen, canvas, mx - 7, mx + 7, topY, topY + 14, 0.8, 0x6A11u + uint32_t(i));
      sail(pen, canvas, mx - 7, mx + 7, topY + 17, wy - 23, 0.8, 0x6A21u + uint32_t(i));
    }
    const int yard = pen.part(b.ghost, Surface::Wood, 0.1f, -1, kGhostly);
    for (int i = 0; i < 3; ++i) {
      const double mx = 24 + 16 * i + heel, topY = 12 + (i == 1 ? 0 : 6) + bob;
      pen.seg({mx - 8, topY - 1}, {mx + 8, topY - 1}, 1.2, yard);
      pen.seg({mx - 8, topY + 16}, {mx + 8, topY + 16}, 1.2, yard);
    }
    pen.shade();
    for (int x = 22; x <= 58; x += 8) lantern(pen, x, wy - 10);  // the gun ports glow
    lantern(pen, 73, wy - 33);
  } else {
    const bool back = p.back();
    // The stern is broader and taller than the bow: 40 pixels across against 26, and 34 above the
    // water against 20.
    const double half = back ? 20 : 13;
    if (!back) pen.seg({kShipX, wy - 20}, {kShipX, wy - 6}, 2, mast);
    pen.seg({kShipX, wy - 18}, {kShipX + heel * 1.5, 6 + bob}, 2.5, mast);
    pen.poly({{kShipX - half, wy - (back ? 34 : 20)},
              {kShipX + half, wy - (back ? 34 : 20)},
              {kShipX + half - 3, wy - 4},
              {kShipX, wy + 4},
              {kShipX - half + 3, wy - 4}},
             wood);
    pen.poly({{kShipX - half, wy - (back ? 36 : 22)},
              {kShipX + half, wy - (back ? 36 : 22)},
              {kShipX + half, wy - (back ? 32 : 19)},
              {kShipX - half, wy - (back ? 32 : 19)}},
             rail);
    const double sx = kShipX + heel;
    sail(pen, canvas, sx - 20, sx + 20, 10 + bob, 26 + bob, 1.5, 0x6A31u);
    sail(pen, canvas, sx - 24, sx + 24, 30 + bob, wy - (back ? 38 : 24), 1.5, 0x6A41u);
    const int yard = pen.part(b.ghost, Surface::Wood, 0.1f, -1, kGhostly);
    pen.seg({sx - 22, 9 + bob}, {sx + 22, 9 + bob}, 1.5, yard);
    pen.seg({sx - 26, 29 + bob}, {sx + 26, 29 + bob}, 1.5, yard);
    if (!back) pen.seg({kShipX, wy - 22}, {kShipX, wy - 30}, 1.5, mast);  // the bowsprit, end on
    pen.shade();
    if (back)
      for (int x = -12; x <= 12; x += 6) lantern(pen, kShipX + x, wy - 26);  // stern windows
    else
      lantern(pen, kShipX, wy - 14);
  }
  // A skull and bones faintly on the topsail, for the ship of the dead.
  const int sx = int(kShipX + heel), sy = int(17 + bob);
  for (int dy = 0; dy < 3; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (!(dy == 1 && dx != 0)) pen.touch(sx + dx, sy + dy, pal::kUiLight[1]);
  // The waterline follows the bob here, so the same planks stay above the sea while the whole ship
  // rises and falls.
  submerge(img, int(wy));
  ripple(img, kShipX, wy, p.side() ? 30 : 22, 5, p);
}

// --- the leviathan ---------------------------------------------------------------------------

namespace {

constexpr double kSerpentX = 40, kSerpentWater = 58;

// A coil of the serpent's body, an arch out of the water and back in, with fins on top.
void coil(Pen& pen, const Blends& b, double x0, double x1, double height, double thick,
          float shade) {
  const int l = pen.part(b.teal, Surface::Scale, shade);
  // The ends of the arch lie three pixels under the waterline, so the coil seems to go on beneath
  // the sea.
  const double cx = (x0 + x1) / 2, r = (x1 - x0) / 2, y = kSerpentWater + 3;
  Pt prev{x0, y};
  for (int k = 1; k <= 12; ++k) {
    // The angle runs from a half turn down to 0, tracing half an ellipse from x0 over the top at k
    // = 6 to x1. Each piece starts where the last one ended, which leaves no gaps.
    const double a = 3.14159 * (1 - k / 12.0);
    const Pt pt{cx + r * std::cos(a), y - height * std::sin(a)};
    pen.seg(prev, pt, thick, l);
    prev = pt;
  }
  const int spine = pen.part(b.tealBelly, Surface::Silk, shade + 0.1f);
  for (int k = 3; k <= 9; k += 2) {
    const double a = 3.14159 * (1 - k / 12.0);
    // Lifted by 0.4 of the thickness, the fins start near the coil's upper edge, not on its centre
    // line.
    const Pt base{cx + r * std::cos(a), y - height * std::sin(a) - thick * 0.4};
    pen.poly({{base.x - 1.5, base.y + 1},
              {base.x + 1.5, base.y + 1},
              {base.x + 1 + std::cos(a) * 2, base.y - 4}},
             spine);
  }
}

}  // namespace

void paintLeviathan(rt::Image& img, const Pose& p) {
  const Blends& b = blends();
  Pen pen(img, p);
  const double strike = p.extra() ? 1 : 0;
  const double sway = p.f == 0 ? 0 : wave(p, 0) * 2;
  // wave(p, 1.6) is close to 1 at phase 0, so without the test the standing frame would have its
  // coils pushed out of level.
  const double rise = p.f == 0 ? 0 : wave(p, 1.6) * 1.5;
  if (p.side()) {
    // Coils trail behind the raised neck, rolling back along the body as it swims.
    coil(pen, b, 50 + sway, 68 + sway, 15 + rise, 8, -0.15f);
    // Sway and rise are taken with the opposite sign to the rear coil, so one hump climbs as the
    // other sinks.
    coil(pen, b, 33 - sway * 0.5, 50 - sway * 0.5, 13 - rise, 8.5, -0.05f);
    // A strike throws the head 4 pixels forward, which is left, and 4 down. Neck, jaws, crest and
    // eye are all placed from this point and follow it.
    const Pt head{19 - strike * 4 + sway * 0.5, 16 + strike * 4};
    const int neck = pen.part(b.teal, Surface::Scale, 0, 1);
    pen.taper({{30, kSerpentWater + 4}, {29, 44}, {25, 32}, {22 - strike * 2, 24}, head}, 13, 8,
              neck);
    const int belly = pen.part(b.tealBelly, Surface::Scale, 0.1f, 1);
    // Runs beside the neck, 4 to 5 pixels towards the front, and shares its strike shift; a new
    // bend in one needs the same in the other.
    pen.taper({{25, kSerpentWater + 2}, {24, 44}, {20, 33}, {18 - strike * 2, 26}}, 4, 3, belly);
    const int skull = pen.part(b.teal, Surface::Scale, 0.1f, 2);
    pen.ellipse(head.x + 1, head.y, 7.5, 5.5, skull);
    pen.poly({{head.x - 2, head.y - 3},
              {head.x - 13, head.y},
              {head.x - 12, head.y + 2.5},
              {head.x - 1, head.y + 3}},
             skull);
    const int jaw = pen.part(b.tealBelly, Surface::Scale, 0, 2);
    // Just the two front corners drop with the strike, by 4 pixels. The rear corners stay on the
    // skull, so the jaw opens as if on a hinge.
    pen.poly({{head.x - 1, head.y + 2.5},
              {head.x - 11, head.y + 3 + strike * 4},
              {head.x - 10, head.y + 5 + strike * 4},
              {head.x + 3, head.y + 5}},
             jaw);
    const int crest = pen.part(ramps::kShell, Surface::Silk, 0.1f);
    pen.poly({{head.x + 2, head.y - 3}, {head.x + 11, head.y - 9}, {head.x + 6, head.y - 1}},
             crest);
    pen.poly({{head.x + 4, head.y}, {head.x + 12, head.y - 2}, {head.x + 6, head.y + 3}}, crest);
    for (int k = 0; k < 4; ++k) {  // fins down the back of the neck
      const double y = 28 + k * 6, x = 27.5 + k * 0.9;
      pen.poly({{x, y}, {x + 6, y + 1}, {x + 1, y + 4}}, crest);
    }
    pen.shade();
    pen.dot(int(head.x) - 1, int(head.y) - 1, pal::kGold[2]);
    pen.dot(int(head.x), int(head.y) - 1, pal::kClothRed[1]);
    if (strike > 0) pen.touch(int(head.x) - 7, int(head.y) + 3, pal::kUiLight[2]);
  } else {
    const bool back = p.back();
    // Coils either side, the neck rising in the middle.
    coil(pen, b, 8 + sway, 26 + sway, 13 + rise, 8, -0.15f);
    // The mirror of the left coil about x = 40, swaying and rising the opposite way.
    coil(pen, b, 54 - sway, 72 - sway, 13 - rise, 8, -0.15f);
    // Seen head on, the strike can't reach sideways, so the head dips 6 pixels and the snout and
    // jaw below swell instead.
    const Pt head{kSerpentX + sway * 0.5, 16 + strike * 6};
    const int neck = pen.part(b.teal, Surface::Scale, 0, 1);
    pen.taper({{kSerpentX, kSerpentWater + 4}, {kSerpentX + 2, 44}, {kSerpentX - 1, 32}, head}, 14,
              9, neck);
    if (!back) {
      const int belly = pen.part(b.tealBelly, Surface::Scale, 0.1f, 1);
      pen.taper({{kSerpentX, kSerpentWater + 2},
                 {kSerpentX + 2, 44},
                 {kSerpentX - 1, 32},
                 {head.x, head.y + 6}},
                5, 3.5, belly);
    }
    const int crest = pen.part(ramps::kShell, Surface::Silk, 0.1f);
    // The crests go down before the skull, which then covers their roots.
    pen.poly({{head.x - 4, head.y - 2}, {head.x - 12, head.y - 9}, {head.x - 6, head.y + 2}},
             crest);
    pen.poly({{head.x + 4, head.y - 2}, {head.x + 12, head.y - 9}, {head.x + 6, head.y + 2}},
             crest);
    const int skull = pen.part(b.teal, Surface::Scale, 0.1f, 2);
    pen.ellipse(head.x, head.y, 8, 6.5, skull);
    if (!back) {
      pen.ellipse(head.x, head.y + 5, 5.5, 4.5 + strike, skull);  // the snout, towards us
      const int jaw = pen.part(b.tealBelly, Surface::Scale, 0, 2);
      pen.ellipse(head.x, head.y + 8.5 + strike * 2, 4.5, 1.8 + strike, jaw);
    }
    pen.shade();
    if (!back) {
      pen.eyes(head.x, int(head.y) - 1, 8, pal::kGold[2], true);
      // Columns -2 and +1 look uneven but are a matched pair: with the head at 40 they fill pixels
      // 38 and 41, each centred 1.5 from the middle.
      pen.dot(int(head.x) - 2, int(head.y + 6), pal::kUiDark[0]);
      pen.dot(int(head.x) + 1, int(head.y + 6), pal::kUiDark[0]);
    }
  }
  submerge(img, int(kSerpentWater));
  ripple(img, kSerpentX, kSerpentWater, 30, 5, p);
}

}  // namespace art::beasts
