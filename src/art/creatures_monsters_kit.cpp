// The pen, the walking figure and the sprite maker every monster painter is built on.
#include "art/creatures_monsters_kit.h"

#include <algorithm>
#include <vector>

#include "art/masks.h"
#include "art/painter.h"

namespace art::monsters {

// Binds the pen to one picture and one pose. Shapes collect on a canvas of the picture's size and
// reach the picture through shade, while the pixel methods write to it directly. The picture is
// held by reference and must outlive the pen. Direction 3 turns on the mirroring, which mapX then
// applies to the pixel methods too.
Pen::Pen(rt::Image& img, const Pose& pose) : img_(img), pose_(pose), cv_(img.w, img.h) {
  cv_.clear(pose.dir == 3);
}

// Returns the layer number that the shape methods take. Each call adds a new layer, so keep the
// number to put several shapes in one part.
int Pen::part(Ramp ramp, Surface s, float shade, int group) {
  bodies::Part p;
  p.ramp = ramp;
  p.surface = s;
  p.shade = shade;
  p.group = group;
  return cv_.add(p);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, int layer) {
  cv_.ellipse(cx, cy, rx, ry, layer);
}

void Pen::seg(Pt a, Pt b, double thick, int layer) {
  // The upper end goes first, so a stroke gives the same limb whichever way the caller names its
  // ends, unless both lie on one row.
  if (a.y > b.y) std::swap(a, b);
  const Pt pts[2] = {a, b};
  cv_.limb(pts, thick, layer);
}

void Pen::path(std::initializer_list<Pt> pts, double thick, int layer) {
  const Pt* p = pts.begin();
  // Writing i + 1 < size keeps an empty list from wrapping around below zero; a list of one point
  // draws nothing.
  for (size_t i = 0; i + 1 < pts.size(); ++i) seg(p[i], p[i + 1], thick, layer);
}

void Pen::span(int y, int x0, int x1, int layer) { cv_.span(y, x0, x1, layer); }

void Pen::box(int x, int y, int w, int h, int layer) {
  // The right end of a span is exclusive, so x + w gives exactly w columns.
  for (int r = y; r < y + h; ++r) cv_.span(r, x, x + w, layer);
}

void Pen::poly(std::initializer_list<Pt> pts, int layer) {
  cv_.polygon(std::span<const Pt>(pts.begin(), pts.size()), layer);
}

void Pen::shade() { cv_.shade(img_); }

// The column goes through mapX, so details follow the shapes when the pose is mirrored.
void Pen::dot(int x, int y, uint32_t colour) { setPixel(img_, cv_.mapX(x), y, colour); }

// Over paint the blend is dithered, so the picture keeps to the palette's colours.
void Pen::blend(int x, int y, uint32_t colour) {
  const int px = cv_.mapX(x);
  if (px < 0 || y < 0 || px >= img_.w || y >= img_.h) return;
  // Empty or translucent pixels, such as a soft shadow, take a true blend; only fully opaque paint
  // is dithered.
  if (alphaOf(img_.at(px, y)) != 0xFF) {
    blendPixel(img_, px, y, colour);
    return;
  }
  // Alpha scales to 0 to 15 and is compared with the pixel's threshold: 128 gives 8, so pixels
  // with a threshold below 8 are replaced outright. An alpha under 16 gives 0 and changes nothing.
  // The result is written opaque, so the paint gains no holes.
  if (alphaOf(colour) * 16 / 256 > bayer4(px, y)) img_.at(px, y) = withAlpha(colour, 0xFF);
}

void Pen::touch(int x, int y, uint32_t colour) {
  const int px = cv_.mapX(x);
  if (px < 0 || y < 0 || px >= img_.w || y >= img_.h) return;
  if (alphaOf(img_.at(px, y)) == 0xFF) img_.at(px, y) = colour;
}

void Pen::glow(double cx, double cy, double r, uint32_t colour) {
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
      // Distance from the pixel's centre as a fraction of r, which must be above zero. Inside 0.35
      // the colour is set as given; outside, its alpha falls from about 97 to nothing at the rim,
      // with 75 at halfway.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1) continue;
      if (d < 0.35)
        dot(x, y, colour);
      else
        blend(x, y, withAlpha(colour, uint8_t(150 * (1 - d))));
    }
}

void Pen::shadow(double cx, double cy, double rx, double ry, uint8_t alpha) {
  creatureShadow(img_, pose_, cx, cy, rx, ry, alpha);
}

// Turns a pose into joints for legs and arm to draw. Frame 0 has no swing and gives the standing
// figure. Hips and shoulders drop with bob but the sole does not, so the feet keep their ground
// row.
Joints walk(const Biped& b, const Pose& p) {
  Joints j;
  const double s = p.f == 0 ? 0 : p.swing();
  j.bob = std::fabs(s) > 0.6 ? 1 : 0;
  const double hipY = b.hip + j.bob, shY = b.shoulder + j.bob;
  if (!p.side()) {
    for (int i = 0; i < 2; ++i) {
      const double sg = i == 0 ? -1 : 1;
      const double fwd = i == 0 ? s : -s;  // leg i forward when > 0
      // A step towards the viewer shows as a raised foot: full swing lifts it 2 rows at stride 4
      // and 4 rows at stride 8. The multiplier never goes below 1, so short strides still show.
      const double lift = std::round(std::max(0.0, fwd) * 2 * std::max(1.0, b.stride / 4));
      j.hip[i] = {b.cx + sg * b.legGap, hipY};
      j.foot[i] = {b.cx + sg * b.legGap, b.sole - 1 - lift};
      j.knee[i] = {j.hip[i].x, (j.hip[i].y + j.foot[i].y) / 2};
      j.shoulder[i] = {b.cx + sg * b.shoulders, shY};
      j.hand[i] = {b.cx + sg * (b.shoulders + 1),
                   shY + b.handDrop + std::round(-fwd * std::max(1.0, b.armSwing / 3))};
      j.elbow[i] = {b.cx + sg * (b.shoulders + 1.2), (shY + j.hand[i].y) / 2};
    }
    return j;
  }
  const double c = std::cos(p.phase() * kTau);
  for (int i = 0; i < 2; ++i) {
    const double sg = i == 1 ? -1 : 1;  // the near foot steps forward (left) on +s
    // The near foot lifts while the cosine is positive and the far one while it is negative, so at
    // most one is off the ground.
    const double lift = p.f == 0 ? 0 : std::round(std::max(0.0, i == 1 ? c : -c) * 2);
    j.hip[i] = {b.cx + (i ? -0.5 : 0.5), hipY};
    j.foot[i] = {b.cx + sg * b.stride * s, b.sole - 1 - lift};
    // A lifted leg pushes its knee 1.5 columns forward, which is left in shape coordinates.
    j.knee[i] = {(j.hip[i].x + j.foot[i].x) / 2 - (lift > 0 ? 1.5 : 0),
                 (j.hip[i].y + j.foot[i].y) / 2};
    j.shoulder[i] = {b.cx + 0.5, shY + 1};
    // Each hand swings against the foot of its own side. With the default sizes and s = 1, the
    // near foot is at column 12 and the near hand at 19, the far foot at 20 and the far hand at
    // 13.
    j.hand[i] = {b.cx - sg * b.armSwing * s, shY + b.handDrop - std::fabs(s)};
    j.elbow[i] = {(j.shoulder[i].x + j.hand[i].x) / 2 + 0.8, (shY + j.hand[i].y) / 2};
  }
  return j;
}

void legs(Pen& pen, const Joints& j, double thick, Ramp ramp, Ramp feet, Surface s, int which) {
  const bool side = pen.pose().side();
  for (int i = 0; i < 2; ++i) {
    // The mask has bit 0 for leg 0 and bit 1 for leg 1, so 3 draws both. In profile, figure asks
    // for 1 and then 2 to paint the far leg first.
    if (!(which & (1 << i))) continue;
    const float dark = side && i == 0 ? -0.15f : 0.f;
    const int leg = pen.part(ramp, s, dark);
    pen.path({j.hip[i], j.knee[i], j.foot[i]}, thick, leg);
    const int foot = pen.part(feet, Surface::Leather, dark);
    if (side)
      pen.ellipse(j.foot[i].x - 1, j.foot[i].y + 0.2, thick / 2 + 1, 1.4, foot);
    else
      pen.ellipse(j.foot[i].x, j.foot[i].y + 0.2, thick / 2 + 0.4, 1.4, foot);
  }
}

void arm(Pen& pen, const Joints& j, int i, double thick, Ramp ramp, Ramp hand, Surface s) {
  // Only the far arm in profile is darkened, by the same amount as the far leg.
  const float dark = pen.pose().side() && i == 0 ? -0.15f : 0.f;
  const int a = pen.part(ramp, s, dark);
  pen.path({j.shoulder[i], j.elbow[i], j.hand[i]}, thick, a);
  const int h = pen.part(hand, Surface::Cloth, dark);
  pen.ellipse(j.hand[i].x, j.hand[i].y + 0.5, thick / 2 + 0.4, thick / 2 + 0.4, h);
}

void eyes(Pen& pen, double cx, int y, int gap, uint32_t colour, bool glowing) {
  creatureEyes(pen, cx, y, gap, colour, glowing);
}

// The frame count is passed again as the walk cycle, since a monster walks through all its frames.
void addKind(rt::SpriteBank& bank, const Kind& k) { addCreatureKind(bank, k, k.n); }

}  // namespace art::monsters

namespace art::monsters {

void robe(Pen& pen, double cx, double top, double hem, double topHalf, double hemHalf, double sway,
          int layer, bool ragged, uint32_t seed) {
  for (int y = int(top); y <= int(hem); ++y) {
    // Runs from 0 at the top to 1 at the hem; the floor of 1 avoids dividing by zero on a robe
    // without height.
    const double t = (y - top) / std::max(1.0, hem - top);
    // Squaring keeps the top still and moves mostly the hem: halfway down, only a quarter of the
    // sway applies.
    const double mid = cx + sway * t * t;
    const double half = topHalf + (hemHalf - topHalf) * t;
    int x0 = int(std::lround(mid - half)), x1 = int(std::lround(mid + half));
    if (ragged && y > hem - 3)
      for (int x = x0; x < x1; ++x) {
        // Cuts a third of the hash values in the first of the last three rows, two thirds in the
        // next and all in the hem row. The hash ignores y, so a column once cut stays cut below
        // and the rags hang as strips.
        if (int(hash2(x, 0, seed) % 3) < y - int(hem) + 3) continue;
        pen.span(y, x, x + 1, layer);
      }
    else
      pen.span(y, x0, x1, layer);
  }
}

void blade(Pen& pen, Pt grip, Pt tip, double thick, Ramp metal, Ramp hilt) {
  const double dx = tip.x - grip.x, dy = tip.y - grip.y;
  // The small floor keeps the direction finite when grip and tip coincide.
  const double len = std::max(1e-6, std::hypot(dx, dy));
  const double ux = dx / len, uy = dy / len;
  const int b = pen.part(metal, Surface::Plate);
  pen.seg({grip.x + ux * 2, grip.y + uy * 2}, tip, thick, b);
  const int h = pen.part(hilt, Surface::Leather);
  pen.seg({grip.x - ux, grip.y - uy}, {grip.x + ux, grip.y + uy}, 1.5, h);
  // The crossguard is square to the blade, two units to each side. For a blade pointing straight
  // up from (10, 30) it runs from (12, 28.5) to (8, 28.5), just below where the metal starts at
  // row 28.
  pen.seg({grip.x + ux * 1.5 - uy * 2, grip.y + uy * 1.5 + ux * 2},
          {grip.x + ux * 1.5 + uy * 2, grip.y + uy * 1.5 - ux * 2}, 1.2, h);
}

}  // namespace art::monsters
