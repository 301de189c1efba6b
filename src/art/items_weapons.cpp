// The weapons as inventory icons, laid on the diagonal with the hilt at the bottom left: one
// blade builder for daggers and swords, one axe builder, the staffs and a bow builder; and
// the arrows, two to a picture.
#include <cmath>

#include "art/items.h"
#include "art/material_ramps.h"
#include "art/palette.h"
#include "data/items.h"

namespace art::items {

namespace {

namespace r = gear::ramps;
namespace it = data::item;
// paintBow also draws its string with this ramp, so recolouring the feathers recolours every
// bowstring too.
inline constexpr uint32_t kFletch[] = {pal::kStone[1], pal::kUiLight[0], pal::kUiLight[1],
                                       pal::kUiLight[2]};

// Lengths run along the weapon's axis, u, from a zero close to the guard: the blade reaches up to
// `tip`, the grip down to -`grip`. paintWeapon fills the fields by position, so a field inserted
// before the last one shifts the values in its rows.
struct Blade {
  double tip, half, grip, guard, pommel;
  Ramp steel, hilt, wrap;
  double curve = 0;  // how far the blade bends towards its back, at the tip
  Ramp gem = {};
  uint32_t halo = 0;  // 0 for none
};

void paintBlade(rt::Image& img, const Blade& b) {
  Model m;
  // The bend grows with the square of the distance, so the blade leaves the hilt straight and the
  // guard and grip need no bending. For kCimitarra (tip 20, curve 4.5) it is -1.125 at u = 10 and
  // -4.5 at the tip.
  auto bend = [&](double u) { return -b.curve * (u / b.tip) * (u / b.tip); };
  Part blade;
  // Where the blade starts to narrow to its point, 2.4 half-widths short of the tip: 13 - 3.6 =
  // 9.4 for kDaga. It must stay above 2, or the second node of the chain falls behind the first,
  // at u = 1.
  const double s = b.tip - 2.4 * b.half;
  blade.chain = {{1.0, 0, b.half},
                 {s * 0.5, bend(s * 0.5), b.half},
                 {s, bend(s), b.half * 0.9},
                 {b.tip, bend(b.tip), 0.2}};
  blade.ramp = b.steel;
  blade.finish = Finish::Bevel;
  m.parts.push_back(blade);
  // The grip ends at u = 1, exactly where the blade's chain starts, and the guard at 1.2 straddles
  // that joint.
  m.parts.push_back(gear::rod(-b.grip, 1.0, 1.0, 1.0, b.wrap));
  Part guard;
  guard.chain = {{1.2, -b.guard, 1.0}, {1.2, b.guard, 1.0}};
  guard.ramp = b.hilt;
  m.parts.push_back(guard);
  // Centred half a radius beyond the grip's end, so the pommel overlaps the grip and reaches 1.5
  // radii past it. The centring below counts on that 1.5.
  m.parts.push_back(gear::disc(-b.grip - b.pommel * 0.5, 0, b.pommel, b.hilt));
  if (!b.gem.empty()) m.parts.push_back(gear::disc(1.2, 0, 1.1, b.gem, 0.2));
  if (b.halo) m.halos.push_back({b.tip * 0.6, 0, 9, b.halo, 0x70});
  m.glints.push_back({b.tip * 0.55, bend(b.tip * 0.55) - b.half * 0.5, 0});
  // Short blades are drawn larger so a dagger still fills its slot.
  // The middle of the weapon's length goes to the middle of the slot.
  const double scale = b.tip < 16 ? 1.35 : 1.0;
  // Half the sum of the two ends is the middle along the axis, and 0.7071 turns it into equal x
  // and y steps on the diagonal. For kDaga, (13 - 4 - 1.65) / 2 = 3.675, which times 0.7071 and
  // 1.35 gives about 3.5, so the origin lands near (12.5, 19.5).
  const double mid = (b.tip - b.grip - b.pommel * 1.5) / 2 * 0.70710678 * scale;
  renderDiagonal(img, m, 16 - mid, 16 + mid, scale);
}

struct Axe {
  double haft, headAt, reach, width;  // the head's edge `reach` from the haft, `width` along it
  bool twin;
  Ramp head, wood;
  bool spike = false;
};

void paintAxe(rt::Image& img, const Axe& a) {
  Model m;
  m.parts.push_back(gear::rod(-6, a.haft, 1.1, 1.0, a.wood));
  m.parts.push_back(gear::disc(-6.5, 0, 1.4, a.head));
  // `side` is -1 or 1 and mirrors the head across the haft. For kHachaOrca the corners of the edge
  // lie at u 7 and 15, 5.5 from the axis, and the edge bulges to 6.7 between u 9.6 and 12.4.
  auto head = [&](double side) {
    const double u = a.headAt, w = a.width;
    // Narrow at the haft, flaring to a wide curved edge.
    m.parts.push_back(gear::polygon({{u - 1.6, 0, 0},
                                     {u - w, side * a.reach, 0},
                                     {u - w * 0.35, side * (a.reach + 1.2), 0},
                                     {u + w * 0.35, side * (a.reach + 1.2), 0},
                                     {u + w, side * a.reach, 0},
                                     {u + 1.6, 0, 0}},
                                    a.head, side > 0 ? 0.0 : 0.1));
  };
  head(-1);
  if (a.twin) head(1);
  if (a.spike) m.parts.push_back(gear::rod(a.haft, a.haft + 4, 1.0, 0.2, a.head, Finish::Bevel));
  // A collar wider than the haft, added after the heads because their roots meet on the axis here.
  m.parts.push_back(gear::rod(a.headAt - 2, a.headAt + 2, 1.5, 1.5, a.head));
  // The origin is fixed, unlike a blade's, so a longer haft only reaches further towards the top
  // right. The longest reach in use is u = 21, by kHachaLarga's haft and by kHachaDobleFilo's
  // spike.
  renderDiagonal(img, m, 10, 22);
}

// An empty `top` drops both the disc and its glint and leaves `topR` unread; a `halo` of 0 means
// none.
struct Staff {
  Ramp wood, top;
  int knots;
  double topR;
  uint32_t halo;
  bool claw;
};

void paintStaff(rt::Image& img, const Staff& s) {
  Model m;
  m.parts.push_back(gear::rod(-9, 19, 1.2, 1.4, s.wood));
  // Four knots sit at u -5, 1.5, 8 and 14.5. A fifth would fall at 21, past the end of the wood at
  // 19.
  for (int k = 0; k < s.knots; ++k) m.parts.push_back(gear::disc(-5 + 6.5 * k, 0, 1.7, s.wood));
  // Every staff has a leather grip where the hand goes.
  m.parts.push_back(gear::rod(-2, 3, 1.7, 1.7, r::kLeather));
  if (s.claw) {
    m.parts.push_back(gear::rod(17, 22, 0.6, 0.4, r::kGold));
    m.parts.push_back(
        gear::polygon({{18, -2.8, 0}, {23, -1.4, 0}, {23, 1.4, 0}, {18, 2.8, 0}}, r::kGold));
  }
  // Added after the claw, whose gold plate spans u 18 to 23 around this centre and so frames the
  // stone.
  if (!s.top.empty()) m.parts.push_back(gear::disc(21, 0, s.topR, s.top, 0.15));
  if (s.halo) m.halos.push_back({21, 0, 7, s.halo, 0x80});
  if (!s.top.empty()) m.glints.push_back({20.3, -0.8, 0});
  renderDiagonal(img, m, 9.5, 22.5);
}

struct Bow {
  double half, depth;  // half the length along the string, the bulge of the limbs
  Ramp wood, grip, tips;
  double recurve = 0;
  Ramp gem = {};
};

void paintBow(rt::Image& img, const Bow& b) {
  Model m;
  std::vector<gear::Node> limb;
  for (int i = -6; i <= 6; ++i) {
    double t = i / 6.0, u = t * b.half;
    // The string lies at v = 0. The limbs stand `depth` away from it in the middle, and the fourth
    // power keeps the recurve to the ends: for kArcoCompuesto v is -4 at the middle, -2.875
    // halfway and +2 at the tips.
    double v = -b.depth * (1 - t * t) + b.recurve * t * t * t * t;
    limb.push_back({u, v, 1.25 - 0.45 * std::abs(t)});
  }
  m.parts.push_back(gear::rod(-b.half + 0.5, b.half - 0.5, 0.35, 0.35, kFletch));
  m.parts.push_back(chain(limb, b.wood));
  m.parts.push_back(gear::rod(-2.2, 2.2, 1.7, 1.7, b.grip));
  // The rod is built along v = 0, so both its ends are moved out to the middle of the limbs. This
  // edits the last part added, so it must directly follow that push.
  m.parts.back().chain[0].v = m.parts.back().chain[1].v = -b.depth;
  if (!b.tips.empty()) {
    // The limb formula at t = 1 or -1: the depth term vanishes and only the recurve is left, which
    // puts the discs on the limb ends.
    const double v = -b.depth * 0 + b.recurve;
    m.parts.push_back(gear::disc(b.half, v, 1.2, b.tips));
    m.parts.push_back(gear::disc(-b.half, v, 1.2, b.tips));
  }
  if (!b.gem.empty()) m.parts.push_back(gear::disc(0, -b.depth, 1.2, b.gem, 0.2));
  renderDiagonal(img, m, 17, 17);
}

}  // namespace

// Picks the builder and its measures for an item; an item not listed leaves the picture untouched.
// Trailing fields left out take their defaults, which is why a straight blade with a gem still
// spells out a curve of 0.
void paintWeapon(rt::Image& img, int item) {
  using bodies_gold = std::span<const uint32_t>;
  const bodies_gold gold = r::kGold;
  const uint32_t fire = withAlpha(pal::kClothRed[2], 0xFF), magic = pal::kMagic[1];
  switch (item) {
    case it::kDaga: paintBlade(img, {13, 1.5, 4, 2.2, 1.1, r::kIron, r::kIron, r::kLeather}); break;
    case it::kDagaMas1:
      paintBlade(img, {13.5, 1.5, 4, 2.4, 1.1, r::kSteel, r::kIron, r::kLeather, 0, r::kBlue});
      break;
    case it::kDagaMas2:
      paintBlade(img, {14, 1.6, 4, 2.6, 1.2, r::kSteel, gold, r::kLeather});
      break;
    case it::kDagaMas3:
      paintBlade(img, {14.5, 1.6, 4, 2.8, 1.2, r::kSteel, gold, r::kRed, 0, r::kCrystal});
      break;
    case it::kDagaMas4:
      paintBlade(img, {15, 1.7, 4, 3.2, 1.3, kBright, gold, r::kPurple, 0, r::kCrystal, magic});
      break;
    case it::kDagaTemplaria:
      paintBlade(img, {15, 1.7, 4, 4.0, 1.3, kBright, gold, r::kBlue, 0, r::kRed});
      break;
    case it::kDagaInfernal:
      paintBlade(img, {15, 1.8, 4, 3.0, 1.3, r::kBlackSteel, r::kRed, r::kBlackSteel, 1.5, r::kFire,
                       fire});
      break;
    case it::kEspadaCorta:
      paintBlade(img, {18, 1.8, 4.5, 3.2, 1.3, r::kSteel, r::kIron, r::kLeather});
      break;
    case it::kEspadaLarga:
      paintBlade(img, {22, 1.9, 6, 3.8, 1.4, r::kSteel, r::kSteel, r::kLeather});
      break;
    case it::kSable:
      paintBlade(img, {21, 1.9, 5, 3.0, 1.3, r::kSteel, gold, r::kLeather, 3.0});
      break;
    case it::kCimitarra:
      paintBlade(img, {20, 2.4, 5, 3.4, 1.4, r::kSteel, gold, r::kRed, 4.5});
      break;
    case it::kEspadaDePlata:
      paintBlade(img, {22, 2.0, 5.5, 4.0, 1.4, kBright, kBright, r::kBlue});
      break;
    case it::kEspadaDePlataMas1:
      paintBlade(img, {22, 2.0, 5.5, 4.2, 1.5, kBright, gold, r::kBlue, 0, r::kCrystal, magic});
      break;
    case it::kEspadaNeithan:
      paintBlade(img, {23, 2.1, 6, 4.4, 1.5, r::kCrystal, gold, r::kPurple, 0, r::kGreen, magic});
      break;
    case it::kHachaOrca: paintAxe(img, {14, 11, 5.5, 4, false, r::kIron, r::kWood}); break;
    case it::kHachaLarga: paintAxe(img, {21, 18, 5, 4, false, r::kSteel, r::kPaleWood}); break;
    case it::kHachaBarbara:
      paintAxe(img, {16, 12, 7.5, 6, false, r::kSteel, r::kWood, true});
      break;
    case it::kHachaDobleFilo:
      paintAxe(img, {17, 13, 6.5, 5, true, r::kSteel, r::kLeather, true});
      break;
    case it::kVaraDeFresno: paintStaff(img, {r::kPaleWood, {}, 0, 0, 0, false}); break;
    case it::kBastonNudoso: paintStaff(img, {r::kWood, r::kWood, 4, 2.4, 0, false}); break;
    case it::kBaculoEngarzado:
      paintStaff(img, {r::kLeather, r::kCrystal, 0, 2.3, magic, true});
      break;
    case it::kBaculoDelideral:
      paintStaff(img, {r::kLeaf, r::kGreen, 2, 2.5, pal::kFoliage[3], true});
      break;
    case it::kArcoSimple: paintBow(img, {12, 4.5, r::kWood, r::kLeather, {}}); break;
    case it::kArcoSimpleReforzado: paintBow(img, {12, 4.5, r::kWood, r::kIron, r::kIron}); break;
    case it::kArcoCompuesto:
      paintBow(img, {12.5, 4.0, r::kLeather, r::kRed, r::kPaleWood, 2.0});
      break;
    case it::kArcoDeLasTinieblas:
      paintBow(img, {12.5, 4.5, r::kBlackSteel, r::kPurple, r::kPurple, 1.5});
      break;
    case it::kArcoDeLaMarca: paintBow(img, {13, 4.5, r::kRed, gold, gold}); break;
    case it::kArcoLargoEngarzado:
      paintBow(img, {14.5, 4.0, r::kPaleWood, gold, gold, 0, r::kCrystal});
      break;
    case it::kArcoElfico:
      paintBow(img, {13.5, 5.0, r::kPaleWood, r::kLeaf, r::kLeaf, 2.0, r::kGreen});
      break;
    default: break;
  }
}

// Unlike paintWeapon, an item without a case here is still drawn, as a plain arrow with an iron
// head and kFletch feathers.
void paintArrow(rt::Image& img, int item) {
  Ramp head = r::kIron, fletch = kFletch;
  uint32_t halo = 0;
  switch (item) {
    case it::kFlechaMas1: head = r::kSteel, fletch = r::kBlue; break;
    case it::kFlechaMas2: head = r::kGold, fletch = r::kRed; break;
    case it::kFlechaIncendiaria: head = r::kFire, fletch = r::kRed, halo = pal::kClothRed[2]; break;
    case it::kFlechaParalizante:
      head = r::kCrystal, fletch = r::kPurple, halo = pal::kMagic[1];
      break;
    default: break;
  }
  Model m;
  m.parts.push_back(
      gear::polygon({{-15, 0, 0}, {-8, 0, 0}, {-6, -3.2, 0}, {-12, -3.2, 0}}, fletch));
  m.parts.push_back(
      gear::polygon({{-15, 0, 0}, {-8, 0, 0}, {-6, 3.2, 0}, {-12, 3.2, 0}}, fletch, -0.2));
  m.parts.push_back(gear::rod(-15, 10, 0.8, 0.8, r::kPaleWood));
  m.parts.push_back(gear::disc(-15.5, 0, 1.0, r::kLeather));
  // The binding runs to u = 9.5, past the head's rear corners at 8.5, so no bare shaft shows
  // between them.
  if (item == data::item::kFlechaIncendiaria)
    m.parts.push_back(gear::rod(6, 9.5, 1.8, 1.8, r::kRed));
  // The rear is notched to u = 9.8 on the axis, just short of the shaft's end at 10, so the two
  // overlap.
  m.parts.push_back(gear::polygon({{8.5, -2.6, 0}, {15, 0, 0}, {8.5, 2.6, 0}, {9.8, 0, 0}}, head));
  if (halo) m.halos.push_back({12, 0, 7, halo, 0x70});
  // The arrow spans u -16.5 to 15, so its middle is at -0.75, or about -0.53 on each screen axis.
  // Shifting the origin by half a pixel each way centres it in the slot.
  renderDiagonal(img, m, 16.5, 15.5);
}

}  // namespace art::items
