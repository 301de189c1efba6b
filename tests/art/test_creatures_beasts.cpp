// The beasts: every kind's sprite by name with its frames, feet on its cell, a walk that
// moves and a size that fits the kind. It also writes review sheets of every frame, each beast
// on grass or open water beside a townsman for scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/creatures_beasts.h"
#include "art/palette.h"
#include "art/townsfolk.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::differing;
enum class Habitat { Ground, Air, Sea };

struct ExpectedBeast {
  const char* name;
  int number, w, h, xo, yo, perDirection, walk;
  Habitat habitat;
};

const ExpectedBeast kBeastKinds[] = {
    {"spr_npc_hormiga", 10100, 20, 16, 10, 14, 3, 3, Habitat::Ground},
    {"spr_npc_rata", 10101, 28, 20, 14, 18, 3, 3, Habitat::Ground},
    {"spr_npc_cuervo", 10102, 28, 32, 14, 30, 2, 2, Habitat::Air},
    {"spr_npc_aguila", 10103, 44, 44, 22, 42, 2, 2, Habitat::Air},
    {"spr_npc_gallo", 10104, 28, 28, 14, 26, 8, 8, Habitat::Ground},
    {"spr_npc_lobo", 10105, 40, 32, 20, 30, 4, 4, Habitat::Ground},
    {"spr_npc_tortuga", 10106, 48, 32, 24, 30, 6, 6, Habitat::Ground},
    {"spr_npc_jabali", 10107, 40, 32, 20, 30, 8, 8, Habitat::Ground},
    {"spr_npc_oso_pardo", 10108, 48, 48, 24, 46, 8, 8, Habitat::Ground},
    {"spr_npc_tigre", 10109, 52, 36, 26, 34, 4, 4, Habitat::Ground},
    {"spr_npc_lobo_invernal", 10110, 52, 38, 26, 36, 4, 4, Habitat::Ground},
    {"spr_npc_oso_polar", 10111, 56, 52, 28, 50, 8, 8, Habitat::Ground},
    {"spr_npc_yeti", 10112, 48, 64, 24, 62, 8, 4, Habitat::Ground},
    {"spr_npc_golem_hielo", 10113, 56, 64, 28, 62, 5, 4, Habitat::Ground},
    {"spr_npc_calamar", 10114, 64, 64, 32, 50, 5, 4, Habitat::Sea},
    {"spr_npc_galeon_fantasmal", 10115, 80, 80, 40, 66, 5, 4, Habitat::Sea},
    {"spr_npc_leviatan", 10116, 80, 72, 40, 58, 5, 4, Habitat::Sea},
};

struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};

// The box of the pixels at least `minAlpha` opaque.
Box boundsOf(const rt::Image& img, int minAlpha) {
  Box b;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (int(img.at(x, y) >> 24) >= minAlpha) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
      }
  return b;
}

class Beasts : public ::testing::Test {
 protected:
  void SetUp() override { art::paintBeastSprites(bank); }
  const rt::Sprite& sprite(const ExpectedBeast& e) { return *bank.get(e.number); }
  const rt::Image& frame(const ExpectedBeast& e, int dir, int f) {
    return sprite(e).frames[size_t(e.perDirection * dir + f)];
  }
  rt::SpriteBank bank;
};

TEST_F(Beasts, EveryKindHasItsSpriteWithFourDirectionsOfFrames) {
  ASSERT_EQ(bank.numbers().size(), std::size(kBeastKinds));
  for (int n : bank.numbers()) {
    EXPECT_GE(n, art::kFirstBeastSprite);
    EXPECT_LE(n, art::kLastBeastSprite);
  }
  for (const ExpectedBeast& e : kBeastKinds) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(bank.has(e.name));
    ASSERT_EQ(bank.number(e.name), e.number);
    const rt::Sprite& s = sprite(e);
    EXPECT_EQ(s.w, e.w);
    EXPECT_EQ(s.h, e.h);
    EXPECT_EQ(s.xorigin, e.xo);
    EXPECT_EQ(s.yorigin, e.yo);
    ASSERT_EQ(s.frameCount(), 4 * e.perDirection);
    for (int i = 0; i < s.frameCount(); ++i) {
      EXPECT_EQ(s.frames[size_t(i)].w, e.w);
      EXPECT_EQ(s.frames[size_t(i)].h, e.h);
      EXPECT_GT(boundsOf(s.frames[size_t(i)], 0x80).w(), 0) << "frame " << i << " is empty";
    }
    // The collision box is the cell the creature stands in, inside the picture.
    EXPECT_LT(s.maskLeft, s.maskRight);
    EXPECT_LT(s.maskTop, s.maskBottom);
    EXPECT_LE(s.maskBottom, e.h);
  }
}

// Walkers stand on their origin; fliers hover above a shadow there; sea creatures rise out of
// the water with what lies under the waterline sunk and see-through.
TEST_F(Beasts, StandOnTheirCell) {
  for (const ExpectedBeast& e : kBeastKinds) {
    SCOPED_TRACE(e.name);
    for (int d = 0; d < 4; ++d) {
      const rt::Image& img = frame(e, d, 0);
      const Box solid = boundsOf(img, 0xFF);
      ASSERT_GT(solid.w(), 0) << "direction " << d;
      EXPECT_LE(solid.x0, e.xo) << "direction " << d;
      EXPECT_GE(solid.x1, e.xo - 1) << "direction " << d;
      switch (e.habitat) {
        case Habitat::Ground:
          EXPECT_GE(solid.y1, e.yo - 3) << "feet above the origin, direction " << d;
          EXPECT_LE(solid.y1, e.yo) << "feet below the origin, direction " << d;
          break;
        case Habitat::Air: {
          EXPECT_LT(solid.y1, e.yo - 6) << "not hovering, direction " << d;
          const uint32_t under = img.at(e.xo, e.yo - 1);
          EXPECT_GT(under >> 24, 0u) << "no shadow under it, direction " << d;
          EXPECT_LT(under >> 24, 0xFFu) << "a shadow is soft, direction " << d;
          break;
        }
        case Habitat::Sea:
          EXPECT_LT(solid.y1, e.yo + 1) << "solid under the water, direction " << d;
          EXPECT_LT(solid.y0, e.yo - 12) << "barely out of the water, direction " << d;
          EXPECT_GT(boundsOf(img, 0x10).y1, e.yo) << "nothing under the waterline, direction " << d;
          break;
      }
    }
  }
}

int paintedPixels(const rt::Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), [](uint32_t p) { return p >> 24; }));
}

// Measured against how much the creature paints, so an ant and a galleon are held alike.
TEST_F(Beasts, WalkFramesMoveAndDirectionsDiffer) {
  for (const ExpectedBeast& e : kBeastKinds) {
    SCOPED_TRACE(e.name);
    const int area = paintedPixels(frame(e, 0, 0));
    for (int d = 0; d < 4; ++d)
      for (int f = 1; f < e.walk; ++f)
        EXPECT_GT(differing(frame(e, d, 0), frame(e, d, f)), std::max(8, area / 25))
            << "direction " << d << " frame " << f << " looks like the standing pose";
    EXPECT_GT(differing(frame(e, 0, 0), frame(e, 1, 0)), area / 12) << "front and back alike";
    EXPECT_GT(differing(frame(e, 0, 0), frame(e, 2, 0)), area / 8) << "front and side alike";
    // Facing right is facing left turned round: the silhouettes mirror each other.
    const Box l = boundsOf(frame(e, 2, 0), 0xFF), r = boundsOf(frame(e, 3, 0), 0xFF);
    EXPECT_NEAR(l.x0, e.w - 1 - r.x1, 1);
    EXPECT_NEAR(l.x1, e.w - 1 - r.x0, 1);
    EXPECT_EQ(l.y0, r.y0);
  }
}

// A creature cut off by the edge of its picture has been drawn too big or off centre.
TEST_F(Beasts, NothingIsCutOffAtThePicturesEdges) {
  for (const ExpectedBeast& e : kBeastKinds) {
    SCOPED_TRACE(e.name);
    const rt::Sprite& s = sprite(e);
    for (int i = 0; i < s.frameCount(); ++i) {
      const Box b = boundsOf(s.frames[size_t(i)], 0x40);
      EXPECT_GT(b.x0, 0) << "frame " << i;
      EXPECT_LT(b.x1, e.w - 1) << "frame " << i;
      EXPECT_GT(b.y0, 0) << "frame " << i;
    }
  }
}

// Small animals fit inside a cell; the big ones tower over it.
TEST_F(Beasts, SizesFitTheirKinds) {
  struct Size {
    const char* name;
    int minW, maxW, minH, maxH;  // of the standing pose facing left
  };
  const Size sizes[] = {
      {"spr_npc_hormiga", 8, 20, 4, 14},         {"spr_npc_rata", 12, 24, 6, 16},
      {"spr_npc_cuervo", 8, 28, 6, 24},          {"spr_npc_gallo", 10, 24, 14, 28},
      {"spr_npc_lobo", 30, 40, 16, 32},          {"spr_npc_tortuga", 32, 44, 12, 32},
      {"spr_npc_oso_pardo", 38, 48, 24, 48},     {"spr_npc_tigre", 38, 48, 18, 36},
      {"spr_npc_lobo_invernal", 36, 48, 20, 38}, {"spr_npc_oso_polar", 46, 56, 28, 52},
      {"spr_npc_yeti", 24, 48, 44, 64},          {"spr_npc_golem_hielo", 28, 56, 44, 64},
      {"spr_npc_calamar", 32, 64, 30, 64},       {"spr_npc_galeon_fantasmal", 56, 80, 56, 80},
      {"spr_npc_leviatan", 56, 80, 40, 72},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.name);
    const rt::Sprite* sp = bank.get(bank.number(s.name));
    ASSERT_NE(sp, nullptr);
    const int n = sp->frameCount() / 4;
    const Box b = boundsOf(sp->frames[size_t(2 * n)], 0x80);
    EXPECT_GE(b.w(), s.minW);
    EXPECT_LE(b.w(), s.maxW);
    EXPECT_GE(b.h(), s.minH);
    EXPECT_LE(b.h(), s.maxH);
  }
  const Box wolf = boundsOf(bank.get(art::kSprLobo)->frames[8], 0x80);
  const Box winter = boundsOf(bank.get(art::kSprLoboInvernal)->frames[8], 0x80);
  EXPECT_GT(winter.w(), wolf.w());
  EXPECT_GT(winter.h(), wolf.h());
}

// --- review sheets ----------------------------------------------------------------------------

constexpr int kPad = 4;
constexpr uint32_t kGrass = art::pal::kFoliage[2], kSea = art::pal::kWater[1];

// How a sheet shows its sprites: magnified `scale` times, at most `frames` per direction.
struct Layout {
  int scale = 2, frames = 8;
  int perRow(const rt::Sprite& s) const { return std::min(frames, s.frameCount() / 4); }
  int blockW(const rt::Sprite& s) const { return (perRow(s) * (s.w + kPad) + kPad) * scale; }
  int blockH(const rt::Sprite& s) const { return (4 * (s.h + kPad) + kPad) * scale; }
};

// One row per direction, the frames in walking order, a dot at each origin.
void drawBlock(rt::Image& sheet, const rt::Sprite& s, int y, uint32_t ground, const Layout& l) {
  const int n = s.frameCount() / 4;
  for (int py = 0; py < l.blockH(s); ++py)
    for (int px = 0; px < l.blockW(s); ++px) sheet.at(px, y + py) = ground;
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < l.perRow(s); ++f) {
      const int fx = (kPad + f * (s.w + kPad)) * l.scale,
                fy = y + (kPad + d * (s.h + kPad)) * l.scale;
      harness::blit(sheet, s.frames[size_t(n * d + f)], 0, 0, s.w, s.h, fx, fy, l.scale);
      sheet.at(fx + s.xorigin * l.scale, fy + s.yorigin * l.scale) = art::pal::kClothRed[2];
    }
}

void writeSheet(const rt::SpriteBank& bank, const rt::SpriteBank& town, int first, int last,
                const std::string& file, const Layout& l = {}) {
  const rt::Sprite& body = *town.get(art::kSprCuerpoCarpintero);
  const rt::Sprite& head = *town.get(art::kSprCabezaComerciantes);
  const int townH = (body.h + 2 * kPad) * l.scale;
  int w = (body.w + 2 * kPad) * l.scale, h = townH;
  for (int n = first; n <= last; ++n) {
    w = std::max(w, l.blockW(*bank.get(n)));
    h += l.blockH(*bank.get(n));
  }
  rt::Image sheet(w, h, 0xFF6E6E78);
  // A townsman dressed and headed as the game draws him, for scale.
  const int tx = kPad * l.scale, ty = kPad * l.scale;
  harness::blit(sheet, body.frames[0], 0, 0, body.w, body.h, tx, ty, l.scale);
  harness::blit(sheet, head.frames[0], 0, 0, head.w, head.h,
                tx + (body.xorigin - head.xorigin) * l.scale,
                ty + (body.yorigin + art::kTallHeadDy - head.yorigin) * l.scale, l.scale);
  int y = townH;
  for (int n = first; n <= last; ++n) {
    const rt::Sprite& s = *bank.get(n);
    drawBlock(sheet, s, y, n >= art::kSprCalamar ? kSea : kGrass, l);
    y += l.blockH(s);
  }
  const std::string path = ::testing::TempDir() + file;
  EXPECT_TRUE(harness::saveAndReload(sheet, path)) << path;
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using BeastsReview = Beasts;

TEST_F(BeastsReview, Sheets) {
  rt::SpriteBank town;
  art::paintTownsfolkSprites(town);
  writeSheet(bank, town, art::kSprHormiga, art::kSprGallo, "beasts_small.png");
  writeSheet(bank, town, art::kSprLobo, art::kSprTigre, "beasts_animals.png");
  writeSheet(bank, town, art::kSprLoboInvernal, art::kSprGolemHielo, "beasts_cold.png");
  writeSheet(bank, town, art::kSprCalamar, art::kSprLeviatan, "beasts_sea.png");
  // Close-ups of the standing pose and the first step, for the details.
  const Layout close{4, 2};
  for (int n = art::kSprHormiga; n <= art::kSprLeviatan; ++n)
    writeSheet(bank, town, n, n, "beasts_close_" + std::to_string(n) + ".png", close);
}

}  // namespace
