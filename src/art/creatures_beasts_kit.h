// What the beast painters share: a pose per frame, a pen over the label canvas of the
// character bodies (so animals are lit and outlined like the people), a four-legged walker,
// the sea's waterline and the colour ramps the beasts are made of.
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

namespace art::beasts {

using Ramp = std::span<const uint32_t>;
using Pt = bodies::Canvas::Point;
using bodies::Surface;

using Pose = CreaturePose;

// Shapes go on the label canvas in shape coordinates, drawn facing left in profile; facing
// right the canvas mirrors them and the light still falls from the top left.
class Pen {
 public:
  Pen(rt::Image& img, const Pose& pose);
  const Pose& pose() const { return pose_; }
  // Moves everything drawn after it, so a painter laid out for a smaller picture sits centred
  // in a larger one.
  void shift(int dx, int dy) { dx_ = dx, dy_ = dy; }
  int part(Ramp ramp, Surface s = Surface::Fur, float shade = 0, int group = -1,
           uint8_t alpha = 0xFF);
  void ellipse(double cx, double cy, double rx, double ry, int layer);
  // A stroke from a to b, `thick` wide, in any direction.
  void seg(Pt a, Pt b, double thick, int layer);
  void path(std::initializer_list<Pt> pts, double thick, int layer);
  // A stroke thinning from `thick0` at the first point to `thick1` at the last.
  void taper(std::initializer_list<Pt> pts, double thick0, double thick1, int layer);
  void span(int y, int x0, int x1, int layer);
  // A filled polygon (even-odd), for wings, shells, sails and blocks.
  void poly(std::initializer_list<Pt> pts, int layer);
  // Lights and outlines every shape onto the picture; marks come after.
  void shade();
  // After shade, at shape coordinates: overwritten, blended, or only over paint.
  void dot(int x, int y, uint32_t colour);
  void blend(int x, int y, uint32_t colour);
  void touch(int x, int y, uint32_t colour);
  // The picture's colour at a shape pixel, clear outside it.
  uint32_t at(int x, int y) const;
  // Before shade: a soft translucent shadow on the ground.
  void shadow(double cx, double cy, double rx, double ry, uint8_t alpha = 0x60);
  // Two eyes `gap` apart around (cx, y) facing the viewer, one towards the front in profile,
  // none from behind.
  void eyes(double cx, int y, int gap, uint32_t colour, bool glowing = false);

 private:
  Pt at(Pt p) const { return {p.x + dx_, p.y + dy_}; }
  rt::Image& img_;
  Pose pose_;
  bodies::Canvas cv_;
  int dx_ = 0, dy_ = 0;
};

// A sprite of one kind: every frame painted by `paint`.
using FramePainter = void (*)(rt::Image& img, const Pose& p);
struct Kind {
  const char* name;
  int number, w, h, xo, yo, n, cycle;
  FramePainter paint;
};
void addKind(rt::SpriteBank& bank, const Kind& k);

// --- the four-legged walker -----------------------------------------------------------------
// A quadruped's build, in pixels, drawn around the middle column `cx` with its feet on `sole`.
struct Quadruped {
  double cx = 16, sole = 30;
  double length = 24, depth = 12, width = 14;  // the trunk: side length, height, front width
  double leg = 6, legThick = 3.5, stride = 3;
  double hump = 0;  // a rise over the shoulders (bears)
  double headR = 5, snout = 4, snoutR = 2.5, headRise = 2;
  double ear = 2.5;
  bool pointedEars = true;
  double tail = 8, tailThick = 2, tailLift = 0.2;  // lift: 0 hanging, 1 straight up
  Ramp fur, belly, muzzle, feet, tailFur;
  Surface surface = Surface::Fur;
};
// Where the parts of a painted quadruped ended up, in shape coordinates, for the marks.
struct QuadFrame {
  Pt body{}, head{}, snoutTip{}, eye{};
  double rx = 0, ry = 0;
  int bob = 0, eyeGap = 3;
  int headLayer = -1, bodyLayer = -1;
};
// Lays the legs, trunk, tail and head on the pen (not yet shaded).
QuadFrame quadruped(Pen& pen, const Quadruped& q);
// Eyes and a nose on a shaded quadruped.
void quadFace(Pen& pen, const QuadFrame& qf, uint32_t eye, uint32_t nose);

// --- the sea --------------------------------------------------------------------------------
// Below the waterline the picture sinks: its colours fade into the sea and towards clear.
void submerge(rt::Image& img, int waterRow);
// A ring of foam round the body at the waterline, its radii breathing with the frame.
void ripple(rt::Image& img, double cx, double cy, double rx, double ry, const Pose& p);

// --- materials, dark to light; shade 0 outlines ---------------------------------------------
namespace ramps {
inline constexpr uint32_t kBlackShell[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                           pal::kStone[0]};
inline constexpr uint32_t kGreyFur[] = {pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                                        pal::kStone[2]};
inline constexpr uint32_t kPaleFur[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                        pal::kStone[3]};
inline constexpr uint32_t kPink[] = {pal::kSkinLight[0], pal::kSkinLight[1], pal::kSkinLight[2]};
inline constexpr uint32_t kFeather[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                        pal::kClothBlue[0]};
inline constexpr uint32_t kBrown[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                      pal::kEarth[3]};
inline constexpr uint32_t kDarkBrown[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                          pal::kEarth[2]};
inline constexpr uint32_t kSnow[] = {pal::kStone[1], pal::kStone[3], pal::kUiLight[0],
                                     pal::kUiLight[1], pal::kUiLight[2]};
inline constexpr uint32_t kFrost[] = {pal::kWater[1], pal::kStone[2], pal::kStone[3],
                                      pal::kUiLight[1], pal::kUiLight[2]};
inline constexpr uint32_t kHorn[] = {pal::kSand[0], pal::kSand[3], pal::kUiLight[1],
                                     pal::kUiLight[2]};
inline constexpr uint32_t kBeak[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kComb[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
inline constexpr uint32_t kSnoutSkin[] = {pal::kSkinDark[0], pal::kSkinDark[1], pal::kSkinDark[2]};
inline constexpr uint32_t kShell[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                      pal::kFoliage[3]};
inline constexpr uint32_t kOlive[] = {pal::kEarth[0], pal::kSand[0], pal::kSand[1], pal::kSand[2]};
inline constexpr uint32_t kIce[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2], pal::kWater[3],
                                    pal::kMagic[2]};
inline constexpr uint32_t kDeepIce[] = {pal::kClothBlue[0], pal::kWater[0], pal::kWater[1],
                                        pal::kWater[2]};
inline constexpr uint32_t kBearFur[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                        pal::kEarth[2], pal::kEarth[3]};
inline constexpr uint32_t kBearMuzzle[] = {pal::kEarth[1], pal::kEarth[2], pal::kEarth[3],
                                           pal::kSand[1]};
inline constexpr uint32_t kCream[] = {pal::kSand[0], pal::kSand[2], pal::kSand[3],
                                      pal::kUiLight[1]};
inline constexpr uint32_t kYetiFace[] = {pal::kWater[0], pal::kStone[1], pal::kStone[2],
                                         pal::kStone[3]};
}  // namespace ramps

// The eye of every beast's head.
inline constexpr uint32_t kEyeDark = pal::kUiDark[0];

// The hues the palette's families only reach by blending (the tiger's orange, the squid's
// wine, the ghost ship's green-grey, the serpent's teal), made once.
struct Blends {
  uint32_t tiger[4], squid[4], ghost[4], ghostSail[4], teal[4], tealBelly[3];
};
const Blends& blends();

// The painters, by family.
void paintAnt(rt::Image& img, const Pose& p);
void paintCrow(rt::Image& img, const Pose& p);
void paintEagle(rt::Image& img, const Pose& p);
void paintRooster(rt::Image& img, const Pose& p);
void paintTurtle(rt::Image& img, const Pose& p);
void paintRat(rt::Image& img, const Pose& p);
void paintWolf(rt::Image& img, const Pose& p);
void paintWinterWolf(rt::Image& img, const Pose& p);
void paintBoar(rt::Image& img, const Pose& p);
void paintBrownBear(rt::Image& img, const Pose& p);
void paintPolarBear(rt::Image& img, const Pose& p);
void paintTiger(rt::Image& img, const Pose& p);
void paintYeti(rt::Image& img, const Pose& p);
void paintIceGolem(rt::Image& img, const Pose& p);
void paintSquid(rt::Image& img, const Pose& p);
void paintGalleon(rt::Image& img, const Pose& p);
void paintLeviathan(rt::Image& img, const Pose& p);

}  // namespace art::beasts
