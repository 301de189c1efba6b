// The 65 player heads, the ghost's head, the helmets and hats, and the pioneer badge.
//
// A head is 24 x 24 with its origin at its centre (12, 12) and four frames, one per facing:
// 0 the face, 1 the back of the head, 2 the left profile, 3 the right profile. The chin is
// on row 20, so the head meets the neck of a tall body drawn at (x, y - 36) and of a short
// one at (x, y - 28); big beards hang below the chin over the chest.
//
// Heads run by race and gender, each an unbroken run of numbers (see kHeadRuns); head i is
// sprite 402 + i. Helmets and hats are 32 x 32 with their origin (16, 18) at the head's
// centre, so the picture's (4, 6) lies on the head's (0, 0) and a tall hat has room above;
// they are drawn with the head's frame. The other sprites take the fixed numbers 9480 to
// 9499.
#pragma once

#include <cstdint>
#include <span>

#include "art/props.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kHeadCount = 65;
constexpr int headSprite(int i) { return 402 + i; }  // "spr_cabeza_<i>", i = 1..65

constexpr int kFirstCharacterHeadSprite = 9480;
constexpr int kLastCharacterHeadSprite = 9499;
constexpr int kSprCabezaMuerto = 9480;  // "spr_cabeza_muerto", the ghost's head
constexpr int kSprCasco1 = 9481;        // "spr_casco_<n>", n = 1..5, number kSprCasco1 + n - 1
constexpr int kHelmetCount = 5;
constexpr int kSprInsignia = 9486;  // "spr_insignia", the pioneer badge

constexpr int kHeadSize = 24, kHeadOrigin = 12, kHeadFrames = 4;
constexpr int kHelmetSize = 32, kHelmetOriginX = 16, kHelmetOriginY = 18;
constexpr int kBadgeSize = 10;

enum class Race { Human, Elf, DarkElf, Gnome, Dwarf };

// The heads a race and gender may choose from, first to last.
struct HeadRun {
  Race race;
  bool woman;
  int first, last;
};
// The women of the dwarves and of the gnomes share one run; it is listed under Dwarf.
inline constexpr HeadRun kHeadRuns[] = {
    {Race::Human, false, 1, 24},  {Race::Human, true, 25, 29},    {Race::Elf, false, 30, 36},
    {Race::Elf, true, 37, 41},    {Race::DarkElf, false, 42, 45}, {Race::DarkElf, true, 46, 50},
    {Race::Gnome, false, 51, 53}, {Race::Dwarf, true, 54, 61},    {Race::Dwarf, false, 62, 65},
};

void paintCharacterHeads(rt::SpriteBank& bank);

// --- the painters behind paintCharacterHeads -----------------------------------------------
namespace heads {

using Ramp = std::span<const uint32_t>;

enum class Cut {
  Cropped,
  Swept,
  Spiky,
  Curly,
  Long,
  Parted,
  Ponytail,
  Bun,
  Braids,
  Bob,
  Bald,
  Balding,
  Tufts,
  Mohawk,
  Topknot
};
enum class Beard { None, Stubble, Moustache, Goatee, Short, Full, Big, Braided, Forked };

// How a head looks. Ramps run dark to light; shade 0 outlines.
struct Look {
  Race race = Race::Human;
  bool woman = false;
  Ramp skin;
  Ramp hair;
  Cut cut = Cut::Cropped;
  Beard beard = Beard::None;
  Ramp beardHair = {};  // the beard's own colour when it differs from the hair
  uint32_t iris = 0;    // 0: dark eyes
  Ramp band = {};       // a headband or circlet across the brow
  bool spectacles = false;
  bool freckles = false;
  bool scar = false;
  bool earring = false;
  bool wrinkles = false;
};

// Head i, 1..65.
const Look& lookOf(int i);

// Facing d: 0 front, 1 back, 2 left, 3 right. A profile is drawn facing left in "logical"
// columns; facing right mirrors the shapes but not the light, which always comes from the
// top left.
struct View {
  int dir = 0;
  bool profile() const { return dir >= 2; }
  bool mirrored() const { return dir == 3; }
  int x(int lx) const { return mirrored() ? kHeadSize - 1 - lx : lx; }
};

// A Cover addressed in logical columns.
class Layer {
 public:
  explicit Layer(const View& v, int size = kHeadSize) : view_(v), size_(size), cover_(size, size) {}
  void set(int lx, int y, int part = 0) { cover_.set(px(lx), y, part); }
  void clear(int lx, int y) { cover_.set(px(lx), y, -1); }
  bool on(int lx, int y) const { return cover_.on(px(lx), y); }
  void ellipse(double cx, double cy, double rx, double ry, int part = 0) {
    cover_.ellipse(view_.mirrored() ? size_ - cx : cx, cy, rx, ry, part);
  }
  void rect(int x, int y, int w, int h, int part = 0) {
    cover_.rect(view_.mirrored() ? size_ - x - w : x, y, w, h, part);
  }
  const props::Cover& cover() const { return cover_; }

 private:
  int px(int lx) const { return view_.mirrored() ? size_ - 1 - lx : lx; }
  View view_;
  int size_;
  props::Cover cover_;
};

// The proportions of a head, by race and gender.
struct Build {
  double skullRx, jawRx;
  int earCol;  // the column of the left ear, facing the viewer
};
Build buildOf(const Look& look);
bool pointedEars(const Look& look);

// Light on the skin at a picture pixel: lit at the top left, 0..1.
double skinLight(int x, int y);
double hairLight(int x, int y, int part);

// character_heads_skin.cpp: the head's skin, the ears and the nose.
void paintSkin(rt::Image& img, const Look& look, const View& v);
void paintEars(rt::Image& img, const Look& look, const View& v);
// character_heads_hair.cpp
bool hairCoversEars(Cut cut);
void paintHairBehind(rt::Image& img, const Look& look, const View& v);
void paintHair(rt::Image& img, const Look& look, const View& v);
// character_heads_beard.cpp
void paintBeard(rt::Image& img, const Look& look, const View& v);
// character_heads_face.cpp: eyes, brows, mouth and the small marks that tell heads apart.
void paintFace(rt::Image& img, const Look& look, const View& v);
void paintAfterHair(rt::Image& img, const Look& look, const View& v);

// The whole head i for facing d, on a blank 24 x 24 picture.
void paintHead(rt::Image& img, const Look& look, int dir);
// character_heads_gear.cpp: helmet n = 1..5 for facing d, on a blank 32 x 32 picture.
void paintHelmet(rt::Image& img, int n, int dir);
// character_heads_ghost.cpp
void paintGhostHead(rt::Image& img, int dir);
void paintBadge(rt::Image& img);

// A pixel in logical columns; does nothing off the picture.
void dot(rt::Image& img, const View& v, int lx, int y, uint32_t colour);
// Whether the pixel at the logical column already holds paint.
bool painted(const rt::Image& img, const View& v, int lx, int y);

}  // namespace heads

}  // namespace art
