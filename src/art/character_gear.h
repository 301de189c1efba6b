// The weapon and shield overlays, drawn over a character's body at its feet.
//
// Every picture is 64 x 64 with its origin at (32, 50), the feet, and has 16 frames: frame
// 4d + s for direction d (0 down, 1 up, 2 left, 3 right) and step s. A weapon's four steps are
// a swing (0 ready, 1 raised, 2 struck forward, 3 follow-through) that also plays, as
// 0 1 2 3 1, while the character walks, so the arc stays moderate. A shield's four steps are a
// gentle bob. At rest a weapon sits in the right hand and a shield on the left arm:
//
//   right hand: down (x-9, y-15), up (x+9, y-15), left (x-5, y-14), right (x+5, y-14)
//   left hand:  down (x+9, y-16), up (x-9, y-16), left (x+3, y-17), right (x-3, y-17)
//
// Facing up the weapon is held in front of the body, so only what shows past the body is
// drawn: the blade over the shoulder and the pommel below the fist.
//
// These sprites take the fixed numbers 9520 to 9599.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstGearSprite = 9520;
constexpr int kLastGearSprite = 9599;

// "spr_arma_<n>", n = 1..26, numbers kSprArma1 + n - 1.
constexpr int kSprArma1 = 9520;
constexpr int kWeaponCount = 26;
// "spr_escudo_<n>", n = 1..3: turtle shell, iron round shield, imperial kite shield.
constexpr int kSprEscudo1 = kSprArma1 + kWeaponCount;  // 9546
constexpr int kShieldCount = 3;

constexpr int kGearSize = 64;
constexpr int kGearOriginX = 32, kGearOriginY = 50;
constexpr int kGearSteps = 4, kGearFrames = 16;

struct HandPoint {
  int dx, dy;
};
// The hands at rest, from the feet, by direction.
constexpr HandPoint kWeaponHand[4] = {{-9, -15}, {9, -15}, {-5, -14}, {5, -14}};
constexpr HandPoint kShieldHand[4] = {{9, -16}, {-9, -16}, {3, -17}, {-3, -17}};

void paintCharacterGear(rt::SpriteBank& bank);

// --- the painters behind paintCharacterGear ------------------------------------------------
namespace gear {

using Ramp = std::span<const uint32_t>;

// The materials of the gear, dark to light; shade 0 outlines.
namespace ramps {
inline constexpr uint32_t kSteel[] = {pal::kStone[0], pal::kMetal[0], pal::kMetal[1],
                                      pal::kMetal[2], pal::kMetal[3]};
inline constexpr uint32_t kIron[] = {pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                                     pal::kStone[2], pal::kStone[3]};
inline constexpr uint32_t kBlackSteel[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                           pal::kStone[0], pal::kStone[1]};
inline constexpr uint32_t kGold[] = {pal::kEarth[0], pal::kGold[0], pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kWood[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                     pal::kEarth[3]};
inline constexpr uint32_t kPaleWood[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1],
                                         pal::kSand[2]};
inline constexpr uint32_t kLeather[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                        pal::kEarth[2]};
inline constexpr uint32_t kRed[] = {pal::kEarth[0], pal::kClothRed[0], pal::kClothRed[1],
                                    pal::kClothRed[2]};
inline constexpr uint32_t kBlue[] = {pal::kUiDark[1], pal::kClothBlue[0], pal::kClothBlue[1],
                                     pal::kClothBlue[2]};
inline constexpr uint32_t kPurple[] = {pal::kUiDark[1], pal::kClothPurple[0], pal::kClothPurple[1],
                                       pal::kClothPurple[2]};
inline constexpr uint32_t kGreen[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                      pal::kClothGreen[2]};
inline constexpr uint32_t kLeaf[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                     pal::kFoliage[3]};
inline constexpr uint32_t kFire[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2],
                                     pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kCrystal[] = {pal::kWater[0], pal::kMagic[0], pal::kMagic[1],
                                        pal::kMagic[2]};
inline constexpr uint32_t kString[] = {pal::kStone[1], pal::kUiLight[0], pal::kUiLight[1]};
inline constexpr uint32_t kShell[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kEarth[2],
                                      pal::kSand[1], pal::kSand[2]};
}  // namespace ramps

// How light falls on a part: a rounded rod, a blade's two flat facets meeting at a ridge, or
// a flat plate lit from its top left corner.
enum class Finish { Round, Bevel, Flat };

// A point of a part in the weapon's own frame: u runs from the hand towards the tip (or, for
// a bow, towards the target), v across it; r is the thickness there.
struct Node {
  double u, v, r;
};

// A solid piece of a weapon: a chain of capsules through its nodes (one node is a disc), or a
// polygon when `poly` is not empty. Parts are listed back to front.
struct Part {
  std::vector<Node> chain;
  std::vector<Node> poly;  // r unused
  Ramp ramp;
  Finish finish = Finish::Round;
  double light = 0.0;  // added to the light of every pixel
};

// A halo of light on the empty pixels round a point of the weapon.
struct Halo {
  double u, v, radius;
  uint32_t colour;
  int alpha;
};

struct Model {
  std::vector<Part> parts;
  std::vector<Halo> halos;
  // Bright single pixels (sparkles, gems' glints), painted last where the weapon is solid.
  std::vector<Node> glints;
};

// Where the weapon's frame lies on the picture: the hand's point, and the picture vectors of
// one unit of u and of v.
struct Pose {
  double hx, hy;
  double ux, uy;
  double vx, vy;
};

// The picture pixels a body hides: the weapon is in front of it when it faces away.
using Hidden = bool (*)(int x, int y);

// Rasterises the parts, shades and outlines them, then adds the halos and glints.
void render(rt::Image& img, const Model& m, const Pose& p, Hidden hidden = nullptr);

// Pixels sorted into layers before they are painted: the layer of each pixel (-1 for none,
// later layers in front), its light 0..1, and each layer's ramp. Painting outlines the whole
// silhouette and seams a layer where one of another material lies in front of it.
struct Plan {
  int w, h;
  std::vector<int16_t> layer;
  std::vector<float> light;
  std::vector<Ramp> ramps;
  Plan(int w_, int h_) : w(w_), h(h_), layer(size_t(w_) * h_, -1), light(size_t(w_) * h_, 0.f) {}
  int at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? layer[size_t(y) * w + x] : -1;
  }
  void set(int x, int y, int l, double lit) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    layer[size_t(y) * w + x] = static_cast<int16_t>(l);
    light[size_t(y) * w + x] = static_cast<float>(lit);
  }
};
void paintPlan(rt::Image& img, const Plan& plan);

// Chain helpers: a straight piece from u0 to u1 tapering from r0 to r1, on the axis.
Part rod(double u0, double u1, double r0, double r1, Ramp ramp, Finish f = Finish::Round,
         double light = 0.0);
Part disc(double u, double v, double r, Ramp ramp, double light = 0.0);
Part polygon(std::vector<Node> points, Ramp ramp, double light = 0.0);

// What a weapon is, for how it is held and swung.
enum class Kind { Short, Long, Staff, Bow };

struct WeaponDesign {
  Kind kind;
  Model (*build)(int step);  // the step lets flames flicker and bowstrings draw
};
// The weapons by item, index n - 1 for spr_arma_<n>.
const WeaponDesign& weaponDesign(int index);

// character_gear_poses.cpp: the weapon's place in frame 4d + s.
Pose weaponPose(Kind kind, int direction, int step);
bool hiddenFacingUp(int x, int y);

// The weapon families, one file each.
Model dagger(int step);
Model fineDagger(int step);
Model ornateDagger(int step);
Model templarDagger(int step);
Model assassinDagger(int step);
Model shortSword(int step);
Model broadsword(int step);
Model sabre(int step);
Model twoHandedSword(int step);
Model flamingBlade(int step);
Model darkGreatsword(int step);
Model warAxe(int step);
Model mace(int step);
Model battleAxe(int step);
Model halberd(int step);
Model woodenStaff(int step);
Model druidStaff(int step);
Model mageStaff(int step);
Model legendaryStaff(int step);
Model simpleBow(int step);
Model reinforcedBow(int step);
Model compositeBow(int step);
Model darkBow(int step);
Model markedLongbow(int step);
Model jewelledLongbow(int step);
Model elvenBow(int step);

// character_gear_shields.cpp: shield n (0-based) in frame 4d + s.
void paintShield(rt::Image& img, int index, int direction, int step);

}  // namespace gear

}  // namespace art
