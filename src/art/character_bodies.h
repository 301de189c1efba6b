// The player's and simulated players' bodies: naked, clothed, armoured, faction garments, the
// ghost and the boats.
//
// Every body is 32 x 48 with its origin (16, 46) at the feet and 20 frames, frame 5d + f: d
// the direction (0 down, 1 up, 2 left, 3 right), f = 0 standing and 1..4 the walk (1 left
// foot forward, 2 passing, 3 right foot forward, 4 passing). No body paints a head: a tall
// body ends at its neck on picture row 17 and its head is drawn at (x, y - 36); a short one
// (dwarves, gnomes) ends on row 26, its head at (x, y - 28). The ghost floats, its neck on
// row 27 under a head drawn at (x, y - 27). Masks are the cell box of a character standing
// at the origin: left 0, right 32, top 14, bottom 46.
//
// The boats are 64 x 64, origin (32, 46), 5 frames per direction of rocking and rowing, with
// the rower's head painted in (no head is drawn over a boat).
//
// These sprites take the fixed numbers 9600 to 9799.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "art/material_ramps.h"
#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstCharacterBodySprite = 9600;
constexpr int kLastCharacterBodySprite = 9799;

// The naked bodies: underclothes, bare arms and legs.
constexpr int kSprCuerpoAltoH = 9600;   // humans and elves, man
constexpr int kSprCuerpoAltoM = 9601;   // humans and elves, woman
constexpr int kSprCuerpoNegroH = 9602;  // dark elves: dusky blue-grey skin, lean
constexpr int kSprCuerpoNegroM = 9603;
constexpr int kSprCuerpoBajoH = 9604;  // dwarves and gnomes: short and stocky
constexpr int kSprCuerpoBajoM = 9605;
// "spr_tunica_<i>" is kSprTunica1 + i - 1, and so on for each family.
constexpr int kSprTunica1 = 9606;
constexpr int kTunicaCount = 12;
constexpr int kSprRopa1 = kSprTunica1 + kTunicaCount;  // 9618
constexpr int kRopaCount = 27;
constexpr int kSprArmadura1 = kSprRopa1 + kRopaCount;  // 9645
constexpr int kArmaduraCount = 31;
constexpr int kSprArmada1 = kSprArmadura1 + kArmaduraCount;  // 9676
constexpr int kArmadaCount = 24;
constexpr int kSprLegion1 = kSprArmada1 + kArmadaCount;  // 9700
constexpr int kLegionCount = 24;
constexpr int kSprMuerto = kSprLegion1 + kLegionCount;  // 9724
constexpr int kSprBarca = kSprMuerto + 1;               // 9725
constexpr int kSprBarcaCiuda = kSprBarca + 1;
constexpr int kSprBarcaPK = kSprBarca + 2;
constexpr int kSprBarcaMuerto = kSprBarca + 3;  // 9728
static_assert(kSprBarcaMuerto <= kLastCharacterBodySprite);

constexpr int kBodyW = 32, kBodyH = 48, kBodyX = 16, kBodyY = 46;
constexpr int kBodyFrames = 20, kBodySteps = 5;
constexpr int kBoatSize = 64, kBoatX = 32, kBoatY = 46, kBoatFrames = 20;
// The highest picture row a body paints: the top of its neck.
constexpr int kBodyTallNeckRow = 17, kBodyShortNeckRow = 26, kGhostNeckRow = 27;
// Where the head is drawn over a body, from the feet.
constexpr int kTallBodyHeadDy = -36, kShortBodyHeadDy = -28, kGhostHeadDy = -27;

constexpr int bodyFrame(int direction, int step) { return kBodySteps * direction + step; }

void paintCharacterBodies(rt::SpriteBank& bank);

// --- the painters behind paintCharacterBodies ----------------------------------------------
namespace bodies {

using Ramp = std::span<const uint32_t>;

// How a surface catches the light, on top of the round shading every part gets.
enum class Surface : uint8_t { Cloth, Leather, Mail, Plate, Scale, Fur, Silk, Wood };

// How one shape of a picture is shaded. Ramps run dark to light; shade 0 outlines.
struct Part {
  Ramp ramp;
  Surface surface = Surface::Cloth;
  float shade = 0;  // added light: far limbs are darker
  uint8_t alpha = 0xFF;
  int group = -1;  // parts of one group draw no outline between them
  // A band in another cloth: the last `hemBand` rows above the part's lower edge, the first
  // `topBand` rows under its upper edge, and `centreBand` columns each side of the middle.
  Ramp trim = {};
  int hemBand = 0, topBand = 0;
  float centreBand = 0;
  float centre = 16;
};

// The shapes of one picture as layers of labels, shaded together at the end so each part is
// lit from the top left and outlined where it lies over something behind it (or nothing).
// Shapes are given facing left or the viewer; a mirrored canvas turns them to face right.
class Canvas {
 public:
  Canvas(int w, int h);
  void clear(bool mirror);
  int w() const { return w_; }
  int h() const { return h_; }
  bool mirrored() const { return mirror_; }
  // The picture column of a shape column.
  int mapX(int x) const { return mirror_ ? w_ - 1 - x : x; }
  int add(const Part& p);
  const Part& part(int layer) const { return parts_[size_t(layer)]; }
  int layers() const { return static_cast<int>(parts_.size()); }
  void set(int x, int y, int layer);
  // Columns [x0, x1) of row y.
  void span(int y, int x0, int x1, int layer);
  void ellipse(double cx, double cy, double rx, double ry, int layer);
  // A limb through points of growing y, `thick` pixels wide, no gaps on steep slopes.
  struct Point {
    double x, y;
  };
  void limb(std::span<const Point> points, double thick, int layer);
  // A filled polygon, even-odd, sampled at the middle of each row.
  void polygon(std::span<const Point> points, int layer);
  // The label at a shape pixel (mirrored like set), -1 for none.
  int shapeAt(int x, int y) const { return at(mapX(x), y); }
  // The label at a picture pixel.
  int at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? labels_[size_t(y) * w_ + x] : -1;
  }
  // Relabels the shape pixels of `from` within the row span to `to`.
  void paintOver(int y, int x0, int x1, int from, int to);
  void shade(rt::Image& img) const;

 private:
  int w_, h_;
  bool mirror_ = false;
  int x0_ = 1 << 20, y0_ = 1 << 20, x1_ = -1, y1_ = -1;  // where any label has been set
  std::vector<int8_t> labels_;
  std::vector<Part> parts_;
};

// The figure a body is drawn on.
struct Build {
  bool shortBuild = false;
  bool woman = false;
  bool lean = false;  // dark elves
  Ramp skin;
};

enum class Emblem : uint8_t {
  None,
  Cross,
  Star,
  Sun,
  Skull,
  Leaf,
  Eye,
  Flame,
  Moon,
  Crown,
  Hammer
};

// What a body wears. Empty ramps are pieces it does not have; rows are counted up from the
// soles (picture row 45), so one look fits both builds.
struct Look {
  Ramp shirt;  // the upper body; empty shows the skin
  Surface shirtSurface = Surface::Cloth;
  Ramp sleeves;  // empty: bare arms
  Surface sleeveSurface = Surface::Cloth;
  bool shortSleeves = false;
  Ramp gloves;   // empty: bare hands
  Ramp bracers;  // over the forearms
  Ramp legs;     // empty: bare legs
  Surface legSurface = Surface::Cloth;
  Ramp hips;       // drawers or the seat of the trousers; empty takes the legs'
  int shorts = 0;  // rows the hips' cloth reaches down the thighs
  Ramp boots;
  Surface bootSurface = Surface::Leather;
  int bootRows = 0;  // rows of boot shaft above the ankle
  Ramp skirt;        // a robe, dress, coat tail or tassets below the waist
  Surface skirtSurface = Surface::Cloth;
  int hem = 0;  // rows above the soles where the skirt ends: 2 at the ankles
  float flare = 0.2f;
  bool folds = true;
  Ramp belt;
  Ramp buckle;
  Ramp trim;  // hem and cuffs of a robe, edges of armour
  int hemBand = 0;
  float frontBand = 0;  // a strip down the front, half its width
  Ramp top;             // a woman's top under nothing else, or a bodice panel
  Ramp collar;
  Surface collarSurface = Surface::Cloth;
  int collarRows = 0;
  Ramp cape;
  int capeHem = 4;
  Ramp pauldrons;
  Surface pauldronSurface = Surface::Plate;
  float pauldronSize = 0;
  Ramp tabard;  // a panel over the front and back
  int tabardHem = 10;
  int tabardHalf = 3;
  Ramp sash;  // across the chest, from the right shoulder
  Emblem emblem = Emblem::None;
  Ramp emblemRamp;
  uint32_t seed = 1;
};

// One picture of the table.
struct Entry {
  const char* name;
  Build build;
  Look look;
};

// The skins and cloths the bodies are made of, dark to light; shade 0 outlines.
namespace cloth {
using art::ramps::kSkin;
// Dark elves: a dusky blue-grey.
inline constexpr uint32_t kDusky[] = {pal::kUiDark[1], pal::kStone[0], pal::kStone[1],
                                      pal::kStone[2]};
using art::ramps::kLinen;
inline constexpr uint32_t kWool[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                     pal::kStone[3]};
using art::ramps::kLeather;
using art::ramps::kDarkLeather;
using art::ramps::kBoots;
inline constexpr uint32_t kBlack[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                      pal::kStone[0]};
using art::ramps::kRed;
inline constexpr uint32_t kCrimson[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kClothRed[0],
                                        pal::kClothRed[1]};
using art::ramps::kBlue;
inline constexpr uint32_t kSky[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2], pal::kWater[3]};
using art::ramps::kGreen;
using art::ramps::kHerb;
inline constexpr uint32_t kSwamp[] = {pal::kUiDark[1], pal::kFoliage[0], pal::kFoliage[1],
                                      pal::kSand[0]};
using art::ramps::kPurple;
inline constexpr uint32_t kStraw[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2]};
using art::ramps::kRope;
inline constexpr uint32_t kBone[] = {pal::kSand[0], pal::kSand[2], pal::kUiLight[0],
                                     pal::kUiLight[1]};
inline constexpr uint32_t kRose[] = {pal::kClothRed[0], pal::kClothRed[2], pal::kSkinLight[1],
                                     pal::kSkinLight[2]};
inline constexpr uint32_t kMagic[] = {pal::kWater[0], pal::kMagic[0], pal::kMagic[1],
                                      pal::kMagic[2]};
using art::ramps::kIron;
inline constexpr uint32_t kDarkSteel[] = {pal::kUiDark[0], pal::kUiDark[2], pal::kStone[0],
                                          pal::kMetal[0], pal::kMetal[1]};
inline constexpr uint32_t kBright[] = {pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                       pal::kMetal[3], pal::kUiLight[2]};
using art::ramps::kGold;
inline constexpr uint32_t kBronze[] = {pal::kEarth[0], pal::kEarth[2], pal::kGold[0],
                                       pal::kGold[1]};
inline constexpr uint32_t kBluePlate[] = {pal::kUiDark[1], pal::kClothBlue[0], pal::kWater[1],
                                          pal::kMetal[2], pal::kMetal[3]};
inline constexpr uint32_t kRedPlate[] = {pal::kUiDark[1], pal::kClothRed[0], pal::kClothRed[1],
                                         pal::kClothRed[2], pal::kSkinLight[1]};
inline constexpr uint32_t kDragon[] = {pal::kUiDark[1], pal::kMagic[0], pal::kWater[1],
                                       pal::kMagic[1]};
// The ghost's see-through body, walking or rowing.
inline constexpr uint32_t kSpirit[] = {pal::kWater[2], pal::kMagic[1], pal::kMagic[2],
                                       pal::kUiLight[2]};
}  // namespace cloth

// The figures of the table.
namespace builds {
inline constexpr Build kTallMan{.skin = cloth::kSkin};
inline constexpr Build kTallWoman{.woman = true, .skin = cloth::kSkin};
inline constexpr Build kDarkMan{.lean = true, .skin = cloth::kDusky};
inline constexpr Build kDarkWoman{.woman = true, .lean = true, .skin = cloth::kDusky};
inline constexpr Build kShortMan{.shortBuild = true, .skin = cloth::kSkin};
inline constexpr Build kShortWoman{.shortBuild = true, .woman = true, .skin = cloth::kSkin};
}  // namespace builds

// Starting points the tables dress up.
// A robe to the ankles in one cloth, its hem (and cuffs) in `trim` unless that is empty.
Look robe(Ramp cloth, Ramp trim);
// A shirt with long sleeves, trousers, a belt and boots.
Look clothes(Ramp shirt, Ramp legs, Ramp boots);
// Plate from the shoulders to the feet, tassets over the hips, pauldrons and gauntlets.
Look plate(Ramp metal);
// A hauberk of rings to the knees over leather trousers.
Look mail(Ramp rings);

// The figure's pose and painter, shared by the two files that make it.
namespace figure {

struct Rows {
  int neck, shoulder, chest, waist, crotch, knee, ankle, sole;
};
// Half widths, and the thickness of the limbs.
struct Widths {
  int shoulder, waist, hip, leg, arm;
};

struct Leg {
  Canvas::Point hip, knee, ankle;
  int lift = 0;
  double centreAt(double y) const {
    const Canvas::Point& a = y < knee.y ? hip : knee;
    const Canvas::Point& b = y < knee.y ? knee : ankle;
    double t = std::clamp((y - a.y) / std::max(1e-6, b.y - a.y), 0.0, 1.0);
    return a.x + (b.x - a.x) * t;
  }
};

struct Arm {
  Canvas::Point shoulder, elbow, wrist, hand;
};

Rows rowsFor(const Build& b);
Widths widthsFor(const Build& b);

// One frame of a body: its pose (character_bodies_figure.cpp), then the pieces of its look
// laid on the canvas back to front (character_bodies_dress.cpp).
class Figure {
 public:
  Figure(Canvas& cv, const Build& b, const Look& k, int dir, int step)
      : cv_(cv), b_(b), k_(k), dir_(dir), r_(rowsFor(b)), w_(widthsFor(b)) {
    profile_ = dir >= 2;
    // Facing right the near side is the other leg, so the cycle runs half a stride later.
    step_ = dir == 3 && step > 0 ? (step + 1) % 4 + 1 : step;
    bob_ = step_ == 1 || step_ == 3 ? 1 : 0;  // the hips drop at full stride
    legThick_ = w_.leg - 1;
    if (profile_)
      sidePose();
    else
      frontPose();
  }

  void paint(rt::Image& img);

 private:
  void frontPose();
  void sidePose();
  std::pair<int, int> torsoSpan(int y) const;  // bobbed picture row
  int frontHalf(int t) const;
  std::pair<int, int> sideEdges(int t) const;
  Ramp skin() const { return b_.skin; }

  int addLeg(int i, float shade);
  void addFoot(int i, float shade);
  void addHips(const int legLayers[2]);
  int addTorso();
  void addTop(int torso);
  void addSkirt();
  void addTabard();
  void addBelt();
  void addSash(int torso);
  void addArm(int i, float shade);
  void addPauldron(int i, float shade);
  void addCape();
  void addNeck();
  void addCollar();
  void details(rt::Image& img, int torso) const;

  Canvas& cv_;
  const Build& b_;
  const Look& k_;
  int dir_, step_ = 0, bob_ = 0, legThick_ = 4;
  bool profile_ = false;
  Rows r_;
  Widths w_;
  Leg legs_[2];  // front: screen left, right; profile: far, near
  Arm arms_[2];
};

}  // namespace figure

// One frame of a body.
void paintBody(rt::Image& img, const Build& build, const Look& look, int direction, int step);
void paintGhost(rt::Image& img, int direction, int step);
enum class Boat { Plain, Armada, Legion, Ghost };
void paintBoat(rt::Image& img, Boat boat, int direction, int step);

// The tables, in the order of their numbers.
std::span<const Entry> nakedBodies();
std::span<const Entry> robeBodies();
std::span<const Entry> clothesBodies();
std::span<const Entry> armourBodies();
std::span<const Entry> armadaBodies();
std::span<const Entry> legionBodies();

// Small symbols painted on a chest or a cape, 5 x 5 around (cx, cy), only over paint.
void paintEmblem(rt::Image& img, Emblem e, int cx, int cy, Ramp ramp);

}  // namespace bodies

}  // namespace art
