// The pieces of a look laid over the pose back to front: legs and boots, hips, torso, skirt,
// tabard, belt, sash, arms with sleeves and gloves, pauldrons, cape, collar; then the few
// pixels of detail (buckle, emblem) that only face the viewer.
#include <algorithm>
#include <cmath>

#include "art/character_bodies.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::bodies {

namespace figure {

namespace {
using Point = Canvas::Point;
}  // namespace

// Returns the label so that addHips can later recolour the top of this leg for shorts. An empty
// legs ramp means bare skin, and then the leg surface is ignored in favour of cloth.
int Figure::addLeg(int i, float shade) {
  Ramp ramp = k_.legs.empty() ? skin() : k_.legs;
  int layer = cv_.add(
      {.ramp = ramp, .surface = k_.legs.empty() ? Surface::Cloth : k_.legSurface, .shade = shade});
  const Leg& l = legs_[i];
  const Point pts[] = {l.hip, l.knee, l.ankle};
  cv_.limb(pts, legThick_, layer);
  return layer;
}

void Figure::addFoot(int i, float shade) {
  const Leg& l = legs_[i];
  const int layer = cv_.add({.ramp = k_.boots, .surface = k_.bootSurface, .shade = shade + 0.05f});
  // The shaft follows the leg's own slant: centreAt finds where the leg's middle lies bootRows
  // above the ankle, and the limb from there is a pixel thicker than the leg so that it covers it.
  if (k_.bootRows > 0) {
    const Point pts[] = {{l.centreAt(l.ankle.y - k_.bootRows), l.ankle.y - k_.bootRows}, l.ankle};
    cv_.limb(pts, legThick_ + 1, layer);
  }
  // Lift raises top and bottom together, so a raised foot keeps its height. The body's bob is left
  // out, which keeps the standing foot on the ground while the torso moves.
  const int top = r_.ankle - l.lift, bottom = r_.sole - l.lift;
  const int cx = int(std::lround(l.ankle.x - legThick_ / 2.0));  // the leg's left column
  for (int y = top; y <= bottom; ++y) {
    if (profile_) {  // toes forward, to the left
      // With cx at 20 and a leg 4 thick, the top row covers 20 to 23, the middle rows 18 to 23 and
      // the sole row 18 to 24, which adds the heel.
      int x0 = y == top ? cx : cx - 2, x1 = cx + legThick_ + (y == bottom);
      cv_.span(y, x0, x1, layer);
    } else {  // the shoe a pixel wider than the leg on the outside, the toe cap rounded
      // The side comes from where the ankle is, not from the leg's index.
      const bool left = l.ankle.x < kBodyX;
      int x0 = cx - (left ? 1 : 0), x1 = cx + legThick_ + (left ? 0 : 1);
      if (y == top) ++x0, --x1;
      cv_.span(y, x0, x1, layer);
    }
  }
}

// Fills the rows between the waist and the crotch, taking the hips ramp first, then the legs, then
// skin, so trousers run on upwards without a gap.
void Figure::addHips(const int legLayers[2]) {
  Ramp ramp = !k_.hips.empty() ? k_.hips : !k_.legs.empty() ? k_.legs : skin();
  const int layer = cv_.add({.ramp = ramp, .surface = k_.legSurface, .shade = -0.05f});
  for (int y = r_.waist + 1 + bob_; y <= r_.crotch - 1 + bob_; ++y) {
    auto [x0, x1] = torsoSpan(y);
    cv_.span(y, x0, x1, layer);
  }
  // Shorts recolour only pixels that still carry a leg's label, so the scan can cover the full
  // width and follow a stride without touching boots or a cape. Zero rows leaves the legs as they
  // are.
  for (int y = r_.crotch + bob_; y < r_.crotch + bob_ + k_.shorts; ++y)
    for (int i = 0; i < 2; ++i) cv_.paintOver(y, 0, kBodyW, legLayers[i], layer);
}

// The returned label is what addTop, addSash and details use to tell where the torso still shows.
// Group 1 is shared with the skirt, which suppresses the outline between them.
int Figure::addTorso() {
  const bool bare = k_.shirt.empty();
  const int layer = cv_.add({.ramp = bare ? skin() : k_.shirt,
                             .surface = bare ? Surface::Cloth : k_.shirtSurface,
                             .group = 1});
  for (int y = r_.shoulder + bob_; y <= r_.waist + bob_; ++y) {
    auto [x0, x1] = torsoSpan(y);
    cv_.span(y, x0, x1, layer);
  }
  return layer;
}

void Figure::addTop(int torso) {
  if (k_.top.empty()) return;
  const int layer = cv_.add({.ramp = k_.top, .surface = Surface::Cloth, .shade = 0.05f});
  // Over bare skin the top ends just below the chest; over a shirt it runs down to the waist.
  const int y0 = r_.shoulder + 2 + bob_,
            y1 = k_.shirt.empty() ? r_.chest + 1 + bob_ : r_.waist + bob_;
  for (int y = y0; y <= y1; ++y) {
    auto [x0, x1] = torsoSpan(y);
    if (!k_.shirt.empty() && !profile_) x0 = kBodyX - 3, x1 = kBodyX + 3;  // a bodice panel
    cv_.paintOver(y, x0, x1, torso, layer);
  }
}

void Figure::addSkirt() {
  if (k_.skirt.empty()) return;
  // Measured from the sole without the bob, so the hem stays level while the waist rises and
  // falls.
  const int hemRow = r_.sole - k_.hem;
  const bool trimmed = !k_.trim.empty();
  const int layer = cv_.add({.ramp = k_.skirt,
                             .surface = k_.skirtSurface,
                             .group = 1,
                             .trim = trimmed ? k_.trim : Ramp{},
                             .hemBand = trimmed ? k_.hemBand : 0,
                             .centreBand = dir_ == 0 && trimmed ? k_.frontBand : 0.f});
  const int top = r_.waist + bob_;
  auto [wx0, wx1] = torsoSpan(top);
  // Takes the wider of hips and waist, so the skirt does not start narrower than the body above
  // it.
  const int hipHalf = std::max(w_.hip, frontHalf(r_.waist));
  for (int y = top; y <= hemRow; ++y) {
    const double grow = k_.flare * (y - top);
    int x0, x1;
    if (!profile_) {
      // The cap of 13 limits the flare only; a striding leg can still push the edge further out
      // below.
      int hw = std::min(13, hipHalf + int(std::floor(grow)));
      x0 = kBodyX - hw, x1 = kBodyX + hw;
    } else {
      // The figure faces left here, so x0 is the front edge, and the back grows more slowly: a
      // growth of 3 moves the front by 3 and the back by 2.
      x0 = wx0 - int(std::floor(grow)), x1 = wx1 + int(std::floor(grow * 0.8));
    }
    // The cloth follows the legs where they stride out past it.
    if (y > r_.crotch + bob_ - 2)
      for (const Leg& l : legs_) {
        if (y > l.ankle.y) continue;
        double c = l.centreAt(y);
        // Leaves a pixel of cloth on each side of the leg: a centre of 20 and thickness of 4 put
        // the leg on 18 to 21 and the skirt on at least 17 to 22.
        x0 = std::min(x0, int(std::floor(c - legThick_ / 2.0)) - 1);
        x1 = std::max(x1, int(std::ceil(c + legThick_ / 2.0)) + 1);
      }
    cv_.span(y, x0, x1, layer);
  }
  // A long skirt parts a little between the feet, so it does not read as a bell.
  if (hemRow >= r_.ankle && !profile_) cv_.span(hemRow, kBodyX - 1, kBodyX + 1, -1);
}

void Figure::addTabard() {
  if (k_.tabard.empty()) return;
  const int layer = cv_.add({.ramp = k_.tabard,
                             .surface = Surface::Cloth,
                             .shade = 0.05f,
                             .trim = k_.trim,
                             .hemBand = k_.trim.empty() ? 0 : 1});
  const int y0 = r_.shoulder + 1 + bob_, y1 = r_.sole - k_.tabardHem;
  for (int y = y0; y <= y1; ++y) {
    if (!profile_) {
      int hw = k_.tabardHalf + (y > r_.waist + bob_ ? 1 : 0);
      cv_.span(y, kBodyX - hw, kBodyX + hw, layer);
    } else {
      // Below the waist the strip keeps the waist's front edge, moved one pixel forward, so it
      // hangs straight instead of following the legs.
      auto [x0, x1] = torsoSpan(std::min(y, r_.waist + bob_));
      cv_.span(y, x0 - (y > r_.waist + bob_), x0 + 2, layer);
    }
  }
}

// Two rows, drawn after the skirt and tabard so that it cinches both at the waist.
void Figure::addBelt() {
  if (k_.belt.empty()) return;
  const int layer = cv_.add({.ramp = k_.belt, .surface = Surface::Leather, .shade = 0.1f});
  for (int y = r_.waist - 1 + bob_; y <= r_.waist + bob_; ++y) {
    auto [x0, x1] = torsoSpan(y);
    cv_.span(y, x0, x1, layer);
  }
}

void Figure::addSash(int torso) {
  if (k_.sash.empty() || profile_) return;
  const int layer = cv_.add({.ramp = k_.sash, .surface = Surface::Silk, .shade = 0.1f});
  const int y0 = r_.shoulder + bob_, y1 = r_.waist + bob_;
  const int xs = kBodyX + w_.shoulder - 2, xe = kBodyX - w_.waist;
  for (int y = y0; y <= y1; ++y) {
    // Steps evenly from one shoulder to the opposite side of the waist: from 20 to 10 over ten
    // rows, the fifth row lands on 15 and paints 14 to 16. The divisor is held at 1 or more so a
    // torso of one row cannot divide by zero.
    int x = xs + (xe - xs) * (y - y0) / std::max(1, y1 - y0);
    // Seen from behind, the line is mirrored about the body's middle, which lies between columns
    // kBodyX - 1 and kBodyX; hence the extra 1.
    if (dir_ == 1) x = 2 * kBodyX - 1 - x;
    // Only visible torso is recoloured, so the belt, tabard and bodice panel stay on top although
    // the sash comes after them.
    cv_.paintOver(y, x - 1, x + 2, torso, layer);
  }
}

// Builds the arm from the inside out: limb, short sleeve, bracer, hand. Each takes a later label,
// so it covers and is outlined against the one before.
void Figure::addArm(int i, float shade) {
  const Arm& a = arms_[i];
  const double thick = profile_ ? std::max(3, w_.arm) : w_.arm;
  const bool longSleeves = !k_.sleeves.empty() && !k_.shortSleeves;
  // The cuff is the limb's one-row hem band, found during shading from the labels left visible, so
  // it shows just above the hand drawn over the wrist. Short sleeves get none.
  const bool cuff = longSleeves && !k_.trim.empty();
  const int arm = cv_.add({.ramp = longSleeves ? k_.sleeves : skin(),
                           .surface = longSleeves ? k_.sleeveSurface : Surface::Cloth,
                           .shade = shade,
                           .trim = cuff ? k_.trim : Ramp{},
                           .hemBand = cuff ? 1 : 0});
  const Point whole[] = {a.shoulder, a.elbow, a.wrist};
  cv_.limb(whole, thick, arm);
  if (!k_.sleeves.empty() && k_.shortSleeves) {
    const int sleeve = cv_.add({.ramp = k_.sleeves, .surface = k_.sleeveSurface, .shade = shade});
    // The sleeve reaches slightly above the shoulder and one pixel past the elbow, so no skin
    // shows at the joint.
    const Point upper[] = {{a.shoulder.x, a.shoulder.y - 0.5}, {a.elbow.x, a.elbow.y + 1}};
    cv_.limb(upper, thick + 1, sleeve);
  }
  if (!k_.bracers.empty()) {
    const int bracer = cv_.add({.ramp = k_.bracers, .surface = Surface::Leather, .shade = shade});
    const Point fore[] = {{a.elbow.x, a.elbow.y + 2}, a.wrist};
    cv_.limb(fore, thick + 1, bracer);
  }
  const bool gloved = !k_.gloves.empty();
  const int hand = cv_.add(
      {.ramp = gloved ? k_.gloves : skin(), .surface = Surface::Leather, .shade = shade + 0.1f});
  cv_.ellipse(a.hand.x, a.hand.y, profile_ ? 1.8 : 2.0, 2.0, hand);
}

void Figure::addPauldron(int i, float shade) {
  if (k_.pauldrons.empty()) return;
  const int layer = cv_.add({.ramp = k_.pauldrons,
                             .surface = k_.pauldronSurface,
                             .shade = shade + 0.1f,
                             .trim = k_.trim,
                             .hemBand = k_.trim.empty() ? 0 : 1});
  const double sz = k_.pauldronSize;
  // The half pixel centres each pauldron on a pixel column: a body centre of 16 and a shoulder of
  // 6 give 10.5 and 21.5, the middles of columns 10 and 21.
  const double cx = profile_ ? kBodyX + 0.5
                    : i == 0 ? kBodyX - w_.shoulder + 0.5
                             : kBodyX + w_.shoulder - 0.5;
  cv_.ellipse(cx, r_.shoulder + 1.5 + bob_, sz, sz * 0.8, layer);
}

void Figure::addCape() {
  if (k_.cape.empty()) return;
  const int layer = cv_.add({.ramp = k_.cape,
                             .surface = Surface::Cloth,
                             .shade = dir_ == 1 ? 0.f : -0.15f,
                             .trim = k_.trim,
                             .hemBand = k_.trim.empty() ? 0 : 1});
  const int top = r_.shoulder + bob_, bottom = r_.sole - k_.capeHem;
  // Standing still gives 0, odd steps 1 and even steps 2; only the profile view uses it, below the
  // cape's first rows.
  const int flutter = step_ == 0 ? 0 : step_ % 2 ? 1 : 2;
  for (int y = top; y <= bottom; ++y) {
    const int d = y - top;
    if (dir_ == 0) {
      // Integer division widens each side by one pixel about every seven rows, so d = 6 adds
      // nothing and d = 7 adds 1.
      int hw = w_.shoulder + 1 + d * 3 / 20;
      if (d > 0) cv_.span(y, kBodyX - hw, kBodyX + hw, layer);
    } else if (dir_ == 1) {
      // Starts two pixels inside each shoulder and gains one per three rows until it is three
      // outside, which happens at d = 13.
      int hw = std::min(w_.shoulder + 3, w_.shoulder - 2 + (d + 2) / 3);
      // The hem sways with the stride.
      if (y == bottom && step_ % 2 == 1) hw -= 1;
      cv_.span(y, kBodyX - hw, kBodyX + hw, layer);
    } else {
      auto [x0, x1] = torsoSpan(std::min(y, r_.waist + bob_));
      (void)x0;
      // Starts two pixels inside the back edge so no gap opens between cape and body.
      cv_.span(y, x1 - 2, x1 + 1 + d / 5 + (d > 8 ? flutter : 0), layer);
    }
  }
}

void Figure::addNeck() {
  const int layer = cv_.add({.ramp = skin(), .surface = Surface::Cloth, .shade = -0.15f});
  for (int y = r_.neck + bob_; y <= r_.shoulder + bob_; ++y)
    cv_.span(y, profile_ ? kBodyX - 2 : kBodyX - 2, profile_ ? kBodyX + 1 : kBodyX + 2, layer);
}

// Covers collarRows + 1 rows, since it ends one row below the shoulder line: a value of 2 paints
// three.
void Figure::addCollar() {
  if (k_.collar.empty() || k_.collarRows <= 0) return;
  const int layer = cv_.add({.ramp = k_.collar, .surface = k_.collarSurface, .shade = 0.05f});
  const int hw = b_.shortBuild ? 5 : 4;
  for (int y = r_.shoulder - k_.collarRows + 1 + bob_; y <= r_.shoulder + 1 + bob_; ++y) {
    if (profile_)
      cv_.span(y, kBodyX - 3, kBodyX + 3, layer);
    else
      cv_.span(y, kBodyX - hw, kBodyX + hw, layer);
  }
}

// Writes finished colours straight into the image, so it must follow shade(), which would paint
// over them. The labels are still intact then and show what is visible.
void Figure::details(rt::Image& img, int torso) const {
  // Facing the viewer: the buckle, the emblem, the shape of a woman's chest.
  if (dir_ == 0) {
    // A block of two by two pixels with its upper left one lighter; the ramp needs at least three
    // shades.
    if (!k_.belt.empty() && !k_.buckle.empty())
      for (int y = r_.waist - 1 + bob_; y <= r_.waist + bob_; ++y)
        for (int x = kBodyX - 1; x <= kBodyX; ++x)
          setPixel(img, x, y, k_.buckle[x == kBodyX - 1 && y == r_.waist - 1 + bob_ ? 2 : 1]);
    // Skipped when something such as a tabard or bodice panel hides the torso beside the centre.
    // Otherwise a row of the darkest fill shade is drawn, broken at the two middle columns.
    if (b_.woman && cv_.at(kBodyX - 2, r_.chest + bob_) == torso)
      for (int x = kBodyX - 4; x < kBodyX + 4; ++x)
        if (x != kBodyX - 1 && x != kBodyX && cv_.at(x, r_.chest + bob_) == torso)
          img.at(x, r_.chest + bob_) = cv_.part(torso).ramp[1];
    if (k_.emblem != Emblem::None)
      paintEmblem(img, k_.emblem, kBodyX, r_.chest + 1 + bob_, k_.emblemRamp);
  }
  // The back emblem is worn on the cape and sits two rows lower than the one on the chest.
  if (dir_ == 1 && !k_.cape.empty() && k_.emblem != Emblem::None)
    paintEmblem(img, k_.emblem, kBodyX, r_.chest + 3 + bob_, k_.emblemRamp);
}

// The order of calls is the depth order: a later part gets a higher label, hides what lies under
// it and decides where outlines fall. Moving a call therefore changes both cover and outline.
void Figure::paint(rt::Image& img) {
  // Clearing comes first because the canvas still holds the previous figure. Direction 3 is drawn
  // facing left like the other profile and mirrored as the labels are written.
  cv_.clear(dir_ == 3);
  props::groundShadow(img, kBodyX, r_.sole, b_.shortBuild ? 10 : 9, 2);
  int legLayers[2];
  if (profile_) {
    // The far arm and leg go first and darker, the cape hangs between the two legs, and the near
    // arm waits until the torso and clothes are done.
    addArm(0, -0.25f);
    addNeck();
    legLayers[0] = addLeg(0, -0.2f);
    addFoot(0, -0.2f);
    addCape();
    legLayers[1] = addLeg(1, 0.f);
    addFoot(1, 0.f);
  } else {
    if (dir_ == 0) addCape();
    addNeck();
    for (int i = 0; i < 2; ++i) legLayers[i] = addLeg(i, i ? -0.05f : 0.f);
    // Feet wait until both legs are drawn, so neither leg can cover the other's boot.
    for (int i = 0; i < 2; ++i) addFoot(i, i ? -0.05f : 0.f);
  }
  addHips(legLayers);
  const int torso = addTorso();
  addTop(torso);
  addSkirt();
  addTabard();
  addBelt();
  addSash(torso);
  if (profile_) {
    addArm(1, 0.f);
    addPauldron(1, 0.f);
  } else {
    for (int i = 0; i < 2; ++i) addArm(i, i ? -0.08f : 0.04f);
    for (int i = 0; i < 2; ++i) addPauldron(i, i ? -0.08f : 0.f);
    // From behind the cape goes over arms and pauldrons, while facing the viewer it was drawn
    // before the body; the collar still lies above it.
    if (dir_ == 1) addCape();
  }
  addCollar();
  cv_.shade(img);
  details(img, torso);
}

}  // namespace figure

// Each thread keeps one canvas and reuses its buffer for every frame, so threads can paint at once
// without locking the labels.
void paintBody(rt::Image& img, const Build& build, const Look& look, int direction, int step) {
  static thread_local Canvas canvas(kBodyW, kBodyH);
  figure::Figure(canvas, build, look, direction, step).paint(img);
}

}  // namespace art::bodies
