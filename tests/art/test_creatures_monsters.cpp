// The monsters' sprites: found by name with all their walk frames, standing on their origin,
// walking visibly, the headless ones fitting the heads the game draws over them. Besides the
// checks, it writes a review sheet of every frame beside a townsman for scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/character_bodies.h"
#include "art/character_heads.h"
#include "art/creatures_monsters.h"
#include "art/palette.h"
#include "art/townsfolk.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::differing;

// Read only by the test of where a sprite stands, which expects solid feet near the origin row for
// Feet, and a gap with a soft shadow below for Flies.
enum class Stands { Feet, Flies };

// What one kind's sprite must look like: picture size, origin (xo, yo) and n walk frames per
// direction. Frames are stored direction by direction in the order down, up, left, right, so frame
// f of direction d sits at d * n + f; with n = 8, the first frame facing left is 16.
struct ExpectedMonster {
  const char* name;
  int number, w, h, xo, yo, n;
  // Defaults to Feet, so only the rows of fliers spell it out.
  Stands stands = Stands::Feet;
};

// The bank must hold exactly as many sprites as this table has rows, so a new monster needs a row
// here as well as a painter.
const ExpectedMonster kMonsterKinds[] = {
    {"spr_npc_murcielago", 10000, 32, 32, 16, 28, 2, Stands::Flies},
    {"spr_npc_serpiente", 10001, 32, 32, 16, 29, 3},
    {"spr_npc_esqueleto", 10002, 32, 48, 16, 46, 8},
    {"spr_npc_bandido", 10003, 32, 48, 16, 46, 5},
    {"spr_npc_esqueleto_guerrero", 10004, 32, 48, 16, 46, 8},
    {"spr_npc_zombie", 10005, 32, 48, 16, 46, 4},
    {"spr_npc_lord_zombie", 10006, 40, 56, 20, 54, 4},
    {"spr_npc_goblin", 10007, 32, 40, 16, 38, 8},
    {"spr_npc_duende", 10008, 32, 40, 16, 38, 8},
    {"spr_npc_orco", 10009, 40, 52, 20, 50, 8},
    {"spr_npc_hormiga_gigante", 10010, 40, 32, 20, 29, 8},
    {"spr_npc_asesino", 10011, 32, 48, 16, 46, 5},
    {"spr_npc_ogro", 10012, 56, 64, 28, 62, 5},
    {"spr_npc_beholder", 10013, 48, 64, 24, 60, 6, Stands::Flies},
    {"spr_npc_liche", 10014, 32, 52, 16, 50, 8},
    {"spr_npc_lord_orco", 10015, 48, 60, 24, 58, 4},
    {"spr_npc_dragon_pequenio", 10016, 64, 56, 32, 52, 6},
    {"spr_npc_golem", 10017, 56, 64, 28, 62, 8},
    {"spr_npc_escorpion", 10018, 32, 32, 16, 29, 4},
    {"spr_npc_arania", 10019, 40, 36, 20, 31, 4},
    {"spr_npc_viuda_negra", 10020, 48, 40, 24, 36, 4},
    {"spr_npc_duende_molesto", 10021, 32, 40, 16, 38, 8},
    {"spr_npc_orco_brujo", 10022, 40, 52, 20, 50, 8},
    {"spr_npc_reina_medusa", 10023, 40, 60, 20, 58, 9},
    {"spr_npc_mago_malvado", 10024, 32, 48, 16, 46, 5},
    {"spr_npc_bruja", 10025, 32, 48, 16, 46, 5},
    {"spr_npc_medusa", 10026, 32, 52, 16, 50, 9},
    {"spr_npc_ozgarth", 10027, 80, 96, 40, 94, 12},
};

// The bodies the game draws a head over, the head's name and its height above the feet.
struct Headless {
  const char* body;
  int head;  // the head sprite's number
  // Rows from the body's origin to the head's origin, negative upwards. With a body origin at row
  // 46, -36 puts the head's origin on row 10.
  int headDy;
  // The first row where the body may be solid in the middle columns; the test allows it to start
  // up to two rows lower.
  int neckRow;
};
// The test of these bodies relies on all four being 32 wide with five frames per direction, so a
// body of another shape needs that test changed too.
const Headless kHeadless[] = {
    {"spr_npc_bandido", art::kSprCabezaComerciantes, -36, art::kMonsterTallNeckRow},
    {"spr_npc_asesino", art::headSprite(33), -36, art::kMonsterTallNeckRow},
    {"spr_npc_mago_malvado", art::headSprite(53), -27, art::kMonsterLowNeckRow},
    {"spr_npc_bruja", art::headSprite(47), -36, art::kMonsterTallNeckRow},
};

// One bank is painted for the whole suite and shared by its tests, so they must only read it. The
// review suite uses the same fixture and gets its own freshly painted bank.
class Monsters : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new rt::SpriteBank;
    art::paintMonsterSprites(*bank_);
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  // The name must belong to a painted sprite, because the lookup is dereferenced straight away.
  static const rt::Sprite& sprite(const char* name) { return *bank_->get(bank_->number(name)); }
  static rt::SpriteBank* bank_;
};
rt::SpriteBank* Monsters::bank_ = nullptr;

int solidPixels(const rt::Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), opaque));
}

// Scans upwards from the bottom and stops at the first hit; -1 means that nothing is solid.
int lowestSolidRow(const rt::Image& img) {
  for (int y = img.h - 1; y >= 0; --y)
    for (int x = 0; x < img.w; ++x)
      if (opaque(img.at(x, y))) return y;
  return -1;
}

// Returns the image's height, one past the last row, when nothing is solid.
int topSolidRow(const rt::Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (opaque(img.at(x, y))) return y;
  return img.h;
}

TEST_F(Monsters, EveryKindHasItsNameNumberSizeAndFourDirectionsOfFrames) {
  ASSERT_EQ(bank_->numbers().size(), std::size(kMonsterKinds));
  for (int n : bank_->numbers()) {
    EXPECT_GE(n, art::kFirstMonsterSprite);
    EXPECT_LE(n, art::kLastMonsterSprite);
  }
  for (const ExpectedMonster& e : kMonsterKinds) {
    SCOPED_TRACE(e.name);
    // The last four values describe a box 32 wide and 32 high resting on the origin row, clipped
    // to the picture. For the ogre, with origin (28, 62), they are 12, 30, 44, 62; for the bat,
    // with origin row 28, the top would be -4 and becomes 0.
    const rt::Sprite* s = harness::expectSpriteShape(
        *bank_, {e.name, e.number, e.w, e.h, e.xo, e.yo, 4 * e.n, std::max(0, e.xo - 16),
                 std::max(0, e.yo - 32), std::min(e.w, e.xo + 16), e.yo});
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < s->frameCount(); ++i)
      EXPECT_GT(solidPixels(s->frames[size_t(i)]), 40) << "frame " << i << " is empty";
  }
}

TEST_F(Monsters, PaintTheSamePixelsEveryTimeInThePalette) {
  rt::SpriteBank again;
  art::paintMonsterSprites(again);
  for (const ExpectedMonster& e : kMonsterKinds) {
    const rt::Sprite& a = sprite(e.name);
    const rt::Sprite& b = *again.get(e.number);
    for (int i = 0; i < a.frameCount(); ++i) {
      ASSERT_EQ(a.frames[size_t(i)].px, b.frames[size_t(i)].px) << e.name << " frame " << i;
      int strays = 0;
      for (uint32_t p : a.frames[size_t(i)].px) {
        art::Family f;
        int k;
        // Only solid pixels must be palette shades; the rest are skipped before the lookup. f and
        // k just receive the shade found. Counting gives one failure per frame instead of one per
        // pixel.
        strays += opaque(p) && !art::findShade(p, f, k);
      }
      EXPECT_EQ(strays, 0) << e.name << " frame " << i;
    }
  }
}

// Walkers stand on their origin, centred on it; fliers hang above it over a soft shadow.
TEST_F(Monsters, StandOnTheirOriginOrHoverAboveItsShadow) {
  for (const ExpectedMonster& e : kMonsterKinds) {
    SCOPED_TRACE(e.name);
    const rt::Sprite& s = sprite(e.name);
    for (int d = 0; d < 4; ++d) {
      const rt::Image& img = s.frames[size_t(d * e.n)];
      const int low = lowestSolidRow(img);
      int shadow = 0;
      // A window of eight columns and seven rows around the origin, cut at the bottom edge because
      // some pictures end less than three rows below it: the skeleton's origin is row 46 of 48.
      for (int y = e.yo - 3; y <= std::min(img.h - 1, e.yo + 3); ++y)
        for (int x = e.xo - 4; x < e.xo + 4; ++x) {
          const uint32_t a = img.at(x, y) >> 24;
          shadow += a > 0 && a < 0xFF;
        }
      if (e.stands == Stands::Flies) {
        EXPECT_LT(low, e.yo - 5) << "facing " << d << ": off the ground";
        EXPECT_GT(shadow, 12) << "facing " << d << ": a shadow under it";
        continue;
      }
      EXPECT_GE(low, e.yo - 5) << "facing " << d;
      EXPECT_LE(low, e.yo) << "facing " << d << ": nothing solid below the feet";
      // Averages the columns of the solid pixels in the four lowest rows, which stand for the
      // feet.
      int n = 0, sum = 0;
      for (int y = low - 3; y <= low; ++y)
        for (int x = 0; x < img.w; ++x)
          if (opaque(img.at(x, y))) ++n, sum += x;
      ASSERT_GT(n, 0);
      if (d >= 2) continue;  // in profile a tail may trail behind
      // The half turns a column index into that pixel's centre. Feet filling columns 15 and 16
      // average 15.5, which gives 16, the origin of a 32-wide sprite. The tolerance grows with the
      // width: 4 pixels at 32, 10 at 80.
      EXPECT_NEAR(double(sum) / n + 0.5, e.xo, e.w / 8.0) << "facing " << d << ": on the origin";
    }
  }
}

// Each walk frame moves something; up and down differ; left and right mirror each other.
TEST_F(Monsters, WalkVisiblyAndFaceFourWays) {
  for (const ExpectedMonster& e : kMonsterKinds) {
    SCOPED_TRACE(e.name);
    const rt::Sprite& s = sprite(e.name);
    // The explicit return type keeps this a reference; without it the lambda would copy an image
    // on each call.
    auto at = [&](int d, int f) -> const rt::Image& { return s.frames[size_t(d * e.n + f)]; };
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < e.n; ++f) {
        // Wraps round, so the step from the last frame back to the first must also be visible.
        const int next = (f + 1) % e.n;
        EXPECT_GE(differing(at(d, f), at(d, next)), 4) << "facing " << d << " frame " << f;
      }
    EXPECT_GE(differing(at(0, 0), at(1, 0)), 4) << "down and up look alike";
    EXPECT_GT(differing(at(0, 0), at(2, 0)), 20) << "down and left look alike";
    const rt::Image& left = at(2, 0);
    const rt::Image& right = at(3, 0);
    int mirrored = 0, solid = 0;
    for (int y = 0; y < left.h; ++y)
      for (int x = 0; x < left.w; ++x) {
        solid += opaque(left.at(x, y));
        // Column x on the left matches column w - 1 - x on the right. Only solidity is compared,
        // not colour, and over nine tenths of the left's solid pixels need a partner.
        mirrored += opaque(left.at(x, y)) && opaque(right.at(left.w - 1 - x, y));
      }
    EXPECT_GT(mirrored, solid * 9 / 10) << "right is the mirror of left";
  }
}

// Blends src onto dst with its corner at (x0, y0). The corner may be negative: whatever falls
// outside dst is dropped, which lets a head stick out above a body's picture.
void drawOver(rt::Image& dst, const rt::Image& src, int x0, int y0) {
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      const int dx = x0 + x, dy = y0 + y;
      if (dx >= 0 && dy >= 0 && dx < dst.w && dy < dst.h && (src.at(x, y) >> 24))
        dst.at(dx, dy) = harness::over(src.at(x, y), dst.at(dx, dy));
    }
}

// A headless body ends at its neck, and the game's head drawn at its offset sits on it with no
// gap down the middle, in every direction and frame.
TEST_F(Monsters, HeadlessBodiesCarryTheirHeadsOnTheNeck) {
  rt::SpriteBank heads;
  art::paintTownsfolkSprites(heads);
  art::paintCharacterHeads(heads);
  for (const Headless& h : kHeadless) {
    SCOPED_TRACE(h.body);
    const rt::Sprite& body = sprite(h.body);
    const rt::Sprite* head = heads.get(h.head);
    ASSERT_NE(head, nullptr);
    for (int i = 0; i < body.frameCount(); ++i) {
      const rt::Image& img = body.frames[size_t(i)];
      // A staff may rise beside the head; over the neck nothing may.
      int top = img.h;
      // Going upwards without stopping leaves top at the highest solid row within columns 12 to
      // 19, even if there are gaps below it.
      for (int y = img.h - 1; y >= 0; --y)
        for (int x = 12; x < 20; ++x)
          if (opaque(img.at(x, y))) top = y;
      EXPECT_GE(top, h.neckRow) << "frame " << i << ": nothing above the neck";
      EXPECT_LE(top, h.neckRow + 2) << "frame " << i << ": it reaches the neck";
      rt::Image both = img;
      // Five frames per direction, so frame 7 belongs to direction 1.
      const int dir = i / 5;
      // A head with fewer than four frames repeats its last one for the remaining directions.
      const rt::Image& face = head->frames[size_t(std::min(dir, head->frameCount() - 1))];
      // The 12s step back from the head's origin to its picture's corner. For a body with origin
      // (16, 46) and headDy -36 the corner is (4, -2), so the head's top two rows are clipped.
      drawOver(both, face, body.xorigin - 12, body.yorigin + h.headDy - 12);
      const int start = topSolidRow(both) + 2;
      // Columns 15 and 16 lie on either side of the origin; one solid pixel of the two is enough
      // on each row down to 30.
      for (int y = start; y <= 30; ++y)
        EXPECT_TRUE(opaque(both.at(15, y)) || opaque(both.at(16, y)))
            << "frame " << i << " row " << y;
    }
  }
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using MonstersReview = Monsters;

// One review picture per kind, three times larger: a townsman for scale, then the walk of each
// direction on its own row, the head drawn over the headless bodies as the game does.
TEST_F(MonstersReview, Sheets) {
  rt::SpriteBank people;
  art::paintTownsfolkSprites(people);
  art::paintCharacterHeads(people);
  constexpr int kScale = 3, kGap = 4;
  const rt::Image& keeper = people.get(art::kSprCuerpoHerrero)->frames[0];
  const rt::Image& keeperHead = people.get(art::kSprCabezaComerciantes)->frames[0];
  for (const ExpectedMonster& e : kMonsterKinds) {
    const rt::Sprite& s = sprite(e.name);
    const int cellH = std::max(e.h, 48) + kGap;
    rt::Image sheet(40 + e.n * (e.w + kGap), 4 * cellH, 0xFF5E7048);
    for (int d = 0; d < 4; ++d) {
      const int top = d * cellH, feet = top + cellH - kGap - (std::max(e.h, 48) - e.yo);
      drawOver(sheet, keeper, 2, feet - 46);
      drawOver(sheet, keeperHead, 2 + 16 - 12, feet - 36 - 12);
      for (int f = 0; f < e.n; ++f) {
        const int x = 38 + f * (e.w + kGap), y = feet - e.yo;
        drawOver(sheet, s.frames[size_t(d * e.n + f)], x, y);
        // Bodies missing from kHeadless match nothing here and are drawn as they are. Names are
        // compared as strings because comparing the two pointers would only compare addresses.
        for (const Headless& h : kHeadless)
          if (std::string(h.body) == e.name) {
            const rt::Sprite* head = people.get(h.head);
            drawOver(sheet, head->frames[size_t(std::min(d, head->frameCount() - 1))],
                     x + s.xorigin - 12, y + s.yorigin + h.headDy - 12);
          }
      }
    }
    // Everything is composed at natural size and enlarged once at the end, so the offsets above
    // stay in sprite pixels.
    rt::Image big(sheet.w * kScale, sheet.h * kScale);
    harness::blit(big, sheet, 0, 0, sheet.w, sheet.h, 0, 0, kScale);
    EXPECT_TRUE(harness::saveAndReload(big, ::testing::TempDir() + "monsters_" + e.name + ".png"))
        << e.name;
  }
}

}  // namespace
