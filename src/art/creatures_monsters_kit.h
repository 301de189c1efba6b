// The tools the monster painters share: a pose per frame, a pen over the label canvas of the
// character bodies (so monsters are lit and outlined like the people), a walking biped's
// joints, and the colour ramps the monsters are made of.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "art/character_bodies.h"
#include "art/creatures_kit.h"
#include "art/painter.h"
#include "art/palette.h"
#include "runtime/sprites.h"

namespace art::monsters {

using Ramp = std::span<const uint32_t>;
using Pt = bodies::Canvas::Point;
using bodies::Surface;

// A monster walks through all its frames: its pose's cycle is its frame count.
using Pose = CreaturePose;

// Shapes go on the label canvas in shape coordinates, drawn facing left in profile; facing
// right the canvas mirrors them and the light still falls from the top left.
class Pen {
 public:
  Pen(rt::Image& img, const Pose& pose);
  const Pose& pose() const { return pose_; }
  int w() const { return cv_.w(); }
  int h() const { return cv_.h(); }
  int part(Ramp ramp, Surface s = Surface::Cloth, float shade = 0, int group = -1);
  void ellipse(double cx, double cy, double rx, double ry, int layer);
  // A stroke from a to b, `thick` wide, in any direction.
  void seg(Pt a, Pt b, double thick, int layer);
  void path(std::initializer_list<Pt> pts, double thick, int layer);
  void span(int y, int x0, int x1, int layer);
  void box(int x, int y, int w, int h, int layer);
  // A filled polygon (even-odd), for wings, capes and blades.
  void poly(std::initializer_list<Pt> pts, int layer);
  // Lights and outlines every shape onto the picture; details come after.
  void shade();
  // After shade: a pixel at shape coordinates, overwritten or blended.
  void dot(int x, int y, uint32_t colour);
  void blend(int x, int y, uint32_t colour);
  // Only where the picture already has paint.
  void touch(int x, int y, uint32_t colour);
  // A soft glow: a translucent disc of radius r with a bright core.
  void glow(double cx, double cy, double r, uint32_t colour);
  // Before shade: a soft translucent shadow on the ground.
  void shadow(double cx, double cy, double rx, double ry, uint8_t alpha = 0x60);
  int mapX(int x) const { return cv_.mapX(x); }

 private:
  rt::Image& img_;
  Pose pose_;
  bodies::Canvas cv_;
};

// The joints of a walking two-legged figure. Index 0 is the far limb in profile (the screen
// left one facing the viewer), 1 the near one.
struct Biped {
  double cx = 16;    // middle column
  double sole = 45;  // the row the feet stand on
  double hip = 31, shoulder = 20;
  double legGap = 2.5;   // half the distance between the legs, facing the viewer
  double shoulders = 6;  // half the width across the shoulders
  double stride = 4;     // how far a foot swings in profile
  double armSwing = 3;
  double handDrop = 11;  // from the shoulder to the hand hanging
};
struct Joints {
  Pt hip[2], knee[2], foot[2];
  Pt shoulder[2], elbow[2], hand[2];
  int bob = 0;  // the body drops a pixel at full stride
};
Joints walk(const Biped& b, const Pose& p);
// Both legs as strokes of thickness `thick` with a foot at the bottom, each in its own layer
// (the far one darker); returns nothing, the layers are made here.
void legs(Pen& pen, const Joints& j, double thick, Ramp ramp, Ramp feet, Surface s = Surface::Cloth,
          int which = 3);
// One arm (0 far, 1 near) as a stroke with a hand.
void arm(Pen& pen, const Joints& j, int i, double thick, Ramp ramp, Ramp hand,
         Surface s = Surface::Cloth);

// Two eyes on a face whose middle is (cx, y), `gap` apart, facing the pose; in profile one
// eye towards the front (left). Nothing from behind.
void eyes(Pen& pen, double cx, int y, int gap, uint32_t colour, bool glowing = false);

// A sprite of one kind: every frame painted by `paint`.
using FramePainter = void (*)(rt::Image& img, const Pose& p);
struct Kind {
  const char* name;
  int number, w, h, xo, yo, n;
  FramePainter paint;
};
void addKind(rt::SpriteBank& bank, const Kind& k);

// The monsters' materials, dark to light; shade 0 outlines.
namespace ramps {
inline constexpr uint32_t kBone[] = {pal::kSand[0], pal::kSand[2], pal::kUiLight[0],
                                     pal::kUiLight[1]};
inline constexpr uint32_t kRot[] = {pal::kUiDark[1], pal::kFoliage[0], pal::kFoliage[1],
                                    pal::kStone[2]};
inline constexpr uint32_t kGoblin[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                       pal::kFoliage[3]};
inline constexpr uint32_t kOrc[] = {pal::kUiDark[1], pal::kFoliage[0], pal::kClothGreen[1],
                                    pal::kClothGreen[2]};
inline constexpr uint32_t kTanSkin[] = {pal::kEarth[1], pal::kSkinDark[2], pal::kSand[1],
                                        pal::kSand[2]};
inline constexpr uint32_t kBrownFur[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                         pal::kStone[1]};
inline constexpr uint32_t kMembrane[] = {pal::kUiDark[1], pal::kEarth[0], pal::kSkinDark[0],
                                         pal::kSkinDark[1]};
inline constexpr uint32_t kSnake[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                      pal::kFoliage[3], pal::kSand[3]};
inline constexpr uint32_t kScales[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                       pal::kClothGreen[2], pal::kFoliage[3]};
inline constexpr uint32_t kAnt[] = {pal::kUiDark[1], pal::kClothRed[0], pal::kEarth[1],
                                    pal::kClothRed[1], pal::kEarth[2]};
inline constexpr uint32_t kSandShell[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1],
                                          pal::kSand[2]};
inline constexpr uint32_t kSpider[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kEarth[0],
                                       pal::kStone[0], pal::kStone[1]};
inline constexpr uint32_t kWidow[] = {pal::kUiDark[0], pal::kUiDark[0], pal::kUiDark[1],
                                      pal::kUiDark[2]};
inline constexpr uint32_t kEyeOrb[] = {pal::kUiDark[2], pal::kClothPurple[0], pal::kClothPurple[1],
                                       pal::kClothPurple[2]};
inline constexpr uint32_t kDragon[] = {pal::kUiDark[1], pal::kClothRed[0], pal::kClothRed[1],
                                       pal::kClothRed[2]};
inline constexpr uint32_t kBelly[] = {pal::kEarth[1], pal::kGold[0], pal::kSand[1], pal::kSand[2]};
inline constexpr uint32_t kStoneBody[] = {pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                                          pal::kStone[2], pal::kStone[3]};
inline constexpr uint32_t kMoss[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2]};
inline constexpr uint32_t kDemon[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                      pal::kClothRed[0]};
inline constexpr uint32_t kDemonPlate[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kClothRed[0],
                                           pal::kClothRed[1], pal::kClothRed[2]};
inline constexpr uint32_t kHorn[] = {pal::kEarth[0], pal::kStone[1], pal::kUiLight[0],
                                     pal::kUiLight[1]};
inline constexpr uint32_t kNightBlue[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kClothBlue[0],
                                          pal::kClothBlue[1]};
inline constexpr uint32_t kRust[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                     pal::kClothRed[2], pal::kSand[1]};
using art::ramps::kBlue;
using art::ramps::kBoots;
using art::ramps::kDarkLeather;
using art::ramps::kGold;
using art::ramps::kGreen;
using art::ramps::kIron;
using art::ramps::kLeather;
using art::ramps::kPurple;
using art::ramps::kRed;
inline constexpr uint32_t kRags[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kSand[1]};
inline constexpr uint32_t kWorn[] = {pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                                     pal::kStone[2]};
inline constexpr uint32_t kBlack[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                      pal::kStone[0]};
inline constexpr uint32_t kWood[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
inline constexpr uint32_t kSteel[] = {pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                      pal::kMetal[3]};
inline constexpr uint32_t kMagicGlow[] = {pal::kMagic[0], pal::kMagic[1], pal::kMagic[2]};
}  // namespace ramps

// A figure painted back to front for its facing: `held` (a weapon, a shield) behind the body
// from the back and in front otherwise, the far arm behind in profile.
template <class Legs, class Torso, class Head, class Arm, class Held>
void figure(const Pose& p, Legs legsFn, Torso torso, Head head, Arm armFn, Held held) {
  if (p.back()) {
    held();
    legsFn(3);
    torso();
    armFn(0);
    armFn(1);
    head();
  } else if (p.side()) {
    armFn(0);
    legsFn(1);
    legsFn(2);
    torso();
    head();
    armFn(1);
    held();
  } else {
    legsFn(3);
    torso();
    head();
    armFn(0);
    armFn(1);
    held();
  }
}

// A robe or skirt from row `top` to `hem`, half widths at both ends, its hem shifted by
// `sway` and cut ragged when `ragged` (seeded by `seed`).
void robe(Pen& pen, double cx, double top, double hem, double topHalf, double hemHalf, double sway,
          int layer, bool ragged = false, uint32_t seed = 1);
// A blade or a shaft from the hand `grip` out to `tip`.
void blade(Pen& pen, Pt grip, Pt tip, double thick, Ramp metal, Ramp hilt);

// The painters, by family.
void paintBat(rt::Image& img, const Pose& p);
void paintSnake(rt::Image& img, const Pose& p);
void paintAnt(rt::Image& img, const Pose& p);
void paintScorpion(rt::Image& img, const Pose& p);
void paintSpider(rt::Image& img, const Pose& p);
void paintWidow(rt::Image& img, const Pose& p);
void paintSkeleton(rt::Image& img, const Pose& p);
void paintSkeletonWarrior(rt::Image& img, const Pose& p);
void paintZombie(rt::Image& img, const Pose& p);
void paintZombieLord(rt::Image& img, const Pose& p);
void paintLich(rt::Image& img, const Pose& p);
void paintGoblin(rt::Image& img, const Pose& p);
void paintSprite(rt::Image& img, const Pose& p);
void paintBlueSprite(rt::Image& img, const Pose& p);
void paintOrc(rt::Image& img, const Pose& p);
void paintOrcLord(rt::Image& img, const Pose& p);
void paintOrcShaman(rt::Image& img, const Pose& p);
void paintBandit(rt::Image& img, const Pose& p);
void paintAssassin(rt::Image& img, const Pose& p);
void paintEvilMage(rt::Image& img, const Pose& p);
void paintWitch(rt::Image& img, const Pose& p);
void paintMedusa(rt::Image& img, const Pose& p);
void paintMedusaQueen(rt::Image& img, const Pose& p);
void paintOgre(rt::Image& img, const Pose& p);
void paintGolem(rt::Image& img, const Pose& p);
void paintBeholder(rt::Image& img, const Pose& p);
void paintDragon(rt::Image& img, const Pose& p);
void paintDemonLord(rt::Image& img, const Pose& p);

}  // namespace art::monsters
