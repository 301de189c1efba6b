// The character bodies: naked, clothed, armoured, the faction uniforms, the ghost and the
// boats. Besides the checks it writes review sheets: every body standing with the merchants'
// head over it, one body's whole walk, the ghost, and the boats, on grass and water.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "art/character_bodies.h"
#include "art/palette.h"
#include "art/terrain.h"
#include "art/townsfolk.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::differing;
bool painted(uint32_t p) { return (p >> 24) != 0; }

enum class Kind { Tall, Short, Ghost, Boat };

struct ExpectedBody {
  std::string name;
  int number;
  Kind kind;
};

// The whole family, from the names and numbers the game looks them up by.
std::vector<ExpectedBody> expectedSprites() {
  std::vector<ExpectedBody> all;
  int n = 9600;
  for (const char* s : {"alto_h", "alto_m", "negro_h", "negro_m"})
    all.push_back({std::string("spr_cuerpo_") + s, n++, Kind::Tall});
  for (const char* s : {"bajo_h", "bajo_m"})
    all.push_back({std::string("spr_cuerpo_") + s, n++, Kind::Short});
  struct Family {
    const char* prefix;
    int count;
    std::set<int> shortOnes;
  };
  std::set<int> factionShort;
  for (int i = 13; i <= 24; ++i) factionShort.insert(i);
  const Family families[] = {
      {"spr_tunica_", 12, {2, 6, 10, 12}},
      {"spr_ropa_", 27, {5, 6, 10, 12, 15, 16, 26}},
      {"spr_armadura_", 31, {3, 6, 9, 13, 18, 29, 31}},
      {"spr_armada_", 24, factionShort},
      {"spr_legion_", 24, factionShort},
  };
  for (const Family& f : families)
    for (int i = 1; i <= f.count; ++i)
      all.push_back(
          {f.prefix + std::to_string(i), n++, f.shortOnes.count(i) ? Kind::Short : Kind::Tall});
  all.push_back({"spr_muerto", n++, Kind::Ghost});
  for (const char* s : {"spr_barca", "spr_barca_Ciuda", "spr_barca_PK", "spr_barca_muerto"})
    all.push_back({s, n++, Kind::Boat});
  return all;
}

class CharacterBodies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new rt::SpriteBank;
    art::paintCharacterBodies(*bank_);
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  const rt::Sprite& sprite(int number) { return *bank_->get(number); }
  const rt::Image& frame(int number, int d, int f) {
    return bank_->get(number)->frames[size_t(art::bodyFrame(d, f))];
  }
  static rt::SpriteBank* bank_;
  const std::vector<ExpectedBody> all = expectedSprites();
};
rt::SpriteBank* CharacterBodies::bank_ = nullptr;

int topRow(const rt::Image& img, bool (*test)(uint32_t)) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (test(img.at(x, y))) return y;
  return img.h;
}

TEST_F(CharacterBodies, HaveTheirNamesNumbersSizesOriginsFramesAndMasks) {
  ASSERT_EQ(all.size(), 129u);
  EXPECT_EQ(bank_->numbers().size(), all.size());
  for (const ExpectedBody& e : all) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(bank_->has(e.name));
    EXPECT_EQ(bank_->number(e.name), e.number);
    EXPECT_GE(e.number, art::kFirstCharacterBodySprite);
    EXPECT_LE(e.number, art::kLastCharacterBodySprite);
    const rt::Sprite& s = sprite(e.number);
    const bool boat = e.kind == Kind::Boat;
    EXPECT_EQ(s.w, boat ? 64 : 32);
    EXPECT_EQ(s.h, boat ? 64 : 48);
    EXPECT_EQ(s.xorigin, boat ? 32 : 16);
    EXPECT_EQ(s.yorigin, boat ? 46 : 46);
    // The cell box under the origin, whatever the picture's size.
    EXPECT_EQ(s.maskLeft, boat ? 16 : 0);
    EXPECT_EQ(s.maskRight, boat ? 48 : 32);
    EXPECT_EQ(s.maskTop, 14);
    EXPECT_EQ(s.maskBottom, 46);
    ASSERT_EQ(s.frameCount(), 20);
    for (const rt::Image& f : s.frames) {
      EXPECT_EQ(f.w, s.w);
      EXPECT_EQ(f.h, s.h);
    }
  }
  EXPECT_EQ(art::kSprMuerto, 9724);
  EXPECT_EQ(art::kSprBarcaMuerto, 9728);
}

TEST_F(CharacterBodies, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  const auto start = std::chrono::steady_clock::now();
  art::paintCharacterBodies(again);
  // Painting the family is part of start-up: the time is shown, not judged.
  std::printf(
      "character bodies painted in %.1f ms\n",
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  for (const ExpectedBody& e : all)
    for (int f = 0; f < 20; ++f)
      ASSERT_EQ(harness::checksum(sprite(e.number).frames[size_t(f)]),
                harness::checksum(again.get(e.number)->frames[size_t(f)]))
          << e.name << " frame " << f;
}

TEST_F(CharacterBodies, UseOnlyPaletteColours) {
  for (const ExpectedBody& e : all)
    for (int f = 0; f < 20; ++f)
      EXPECT_EQ(harness::paletteStrays(sprite(e.number).frames[size_t(f)], true), 0)
          << e.name << " frame " << f;
}

// A head is drawn over every body, so a body paints nothing above its neck, in any frame,
// and it reaches up to the neck so the head sits on it.
TEST_F(CharacterBodies, EndAtTheirNeck) {
  for (const ExpectedBody& e : all) {
    if (e.kind == Kind::Boat) continue;
    const int neck = e.kind == Kind::Tall    ? art::kBodyTallNeckRow
                     : e.kind == Kind::Short ? art::kBodyShortNeckRow
                                             : art::kGhostNeckRow;
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < 5; ++f) {
        const int top = topRow(frame(e.number, d, f), painted);
        EXPECT_GE(top, neck) << e.name << " frame " << d * 5 + f;
        EXPECT_LE(top, neck + 1) << e.name << " frame " << d * 5 + f;
      }
  }
}

// Standing, the soles are on rows 44-45 under the origin, over a translucent shadow, and
// nothing solid lies below them.
TEST_F(CharacterBodies, StandOnSolidFeetCentredOnTheOrigin) {
  for (const ExpectedBody& e : all) {
    if (e.kind == Kind::Boat || e.kind == Kind::Ghost) continue;
    for (int d = 0; d < 4; ++d) {
      SCOPED_TRACE(e.name + " facing " + std::to_string(d));
      const rt::Image& img = frame(e.number, d, 0);
      for (int y : {44, 45}) {
        int n = 0, sum = 0;
        for (int x = 0; x < img.w; ++x)
          if (opaque(img.at(x, y))) ++n, sum += x;
        ASSERT_GE(n, 5) << "row " << y;
        EXPECT_NEAR(double(sum) / n + 0.5, 16.0, 1.5) << "row " << y;
      }
      int shadow = 0;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          const uint32_t a = img.at(x, y) >> 24;
          if (y > 45) {
            EXPECT_NE(a, 0xFFu) << x << "," << y;
          }
          shadow += a > 0 && a < 0xFF;
        }
      EXPECT_GT(shadow, 8);
    }
  }
}

// The ghost is see-through everywhere and floats: nothing touches the ground but a faint
// shadow, and its frames bob.
TEST_F(CharacterBodies, TheGhostIsTranslucentAndFloats) {
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 5; ++f) {
      const rt::Image& img = frame(art::kSprMuerto, d, f);
      int body = 0;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          const uint32_t a = img.at(x, y) >> 24;
          EXPECT_LT(a, 0xE0u) << "frame " << d * 5 + f << " at " << x << "," << y;
          if (a >= 0x80) {
            ++body;
            EXPECT_LT(y, 44) << "it floats, frame " << d * 5 + f;
          }
        }
      EXPECT_GT(body, 100);
    }
  EXPECT_NE(topRow(frame(art::kSprMuerto, 0, 0), painted),
            topRow(frame(art::kSprMuerto, 0, 2), painted));
}

// Each walk frame moves something, the two strides are not the same picture, and facing right
// is facing left mirrored (the light still from the left, so only the outline is compared).
TEST_F(CharacterBodies, WalkAndTurn) {
  for (const ExpectedBody& e : all) {
    SCOPED_TRACE(e.name);
    for (int d = 0; d < 4; ++d) {
      for (int f = 1; f < 5; ++f)
        EXPECT_GE(differing(frame(e.number, d, 0), frame(e.number, d, f)), 6) << d << "/" << f;
      EXPECT_GE(differing(frame(e.number, d, 1), frame(e.number, d, 3)), 4) << d;
    }
    if (e.kind == Kind::Boat) continue;
    const rt::Image& left = frame(e.number, 2, 0);
    const rt::Image& right = frame(e.number, 3, 0);
    int mismatched = 0;
    for (int y = 0; y < left.h; ++y)
      for (int x = 0; x < left.w; ++x)
        mismatched += opaque(left.at(x, y)) != opaque(right.at(left.w - 1 - x, y));
    EXPECT_EQ(mismatched, 0);
  }
}

// Where the weapon and shield overlays put the hands, the bare body has a hand.
TEST_F(CharacterBodies, HandsWhereTheGearHoldsThem) {
  struct Hand {
    int d, x, y;
  };
  const Hand hands[] = {{0, 7, 31}, {0, 25, 30}, {1, 25, 31}, {1, 7, 30}, {2, 11, 32}, {3, 21, 32}};
  art::Family family;
  int index;
  for (const Hand& h : hands) {
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        uint32_t p = frame(art::kSprCuerpoAltoH, h.d, 0).at(h.x + dx, h.y + dy);
        found = found ||
                (opaque(p) && art::findShade(p, family, index) && family == art::Family::SkinLight);
      }
    EXPECT_TRUE(found) << "a hand near " << h.x << "," << h.y << " facing " << h.d;
  }
}

TEST_F(CharacterBodies, ShortBodiesAreShorterAndNoTwoPicturesAlike) {
  for (const ExpectedBody& e : all) {
    if (e.kind != Kind::Short) continue;
    const int top = topRow(frame(e.number, 0, 0), opaque);
    EXPECT_GE(top, topRow(frame(art::kSprCuerpoAltoH, 0, 0), opaque) + 8) << e.name;
  }
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      int differ = 0;
      for (int d : {0, 1, 2})
        differ += differing(frame(all[a].number, d, 0), frame(all[b].number, d, 0));
      EXPECT_GT(differ, 40) << all[a].name << " and " << all[b].name;
    }
}

// --- review sheets --------------------------------------------------------------------------

rt::Image ground(rt::SpriteBank& bank, int w, int h, char terrain) {
  rt::Image img(w, h);
  harness::paintGround(img, bank, terrain, 0, 0, w, h);
  return img;
}

void water(rt::SpriteBank& bank, rt::Image& img) {
  const rt::Image& sea = bank.get(art::kSprAgua)->frames[0];
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) img.at(x, y) = sea.at(x % sea.w, y % sea.h);
}

// A body with the merchants' head at its head point, feet at (fx, fy).
void dressed(rt::Image& sheet, const rt::Sprite& s, int f, const rt::Image& head, int fx, int fy,
             Kind kind) {
  harness::blit(sheet, s.frames[size_t(f)], 0, 0, s.w, s.h, fx - s.xorigin, fy - s.yorigin);
  if (kind == Kind::Boat) return;
  const int dy = kind == Kind::Short   ? art::kShortBodyHeadDy
                 : kind == Kind::Ghost ? art::kGhostHeadDy
                                       : art::kTallBodyHeadDy;
  if (f / 5 == 0 || kind == Kind::Ghost)  // the merchants' head only has a front
    harness::blit(sheet, head, 0, 0, 24, 24, fx - 12, fy + dy - 12);
}

void save(const rt::Image& small, const std::string& name) {
  rt::Image sheet(small.w * 3, small.h * 4 + 8, 0xFF6E6E78);
  harness::blit(sheet, small, 0, 0, small.w, small.h, 0, 0);
  harness::blit(sheet, small, 0, 0, small.w, small.h, 0, small.h + 8, 3);
  ASSERT_TRUE(harness::saveAndReload(sheet, ::testing::TempDir() + name));
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using CharacterBodiesReview = CharacterBodies;

TEST_F(CharacterBodiesReview, Sheets) {
  rt::SpriteBank bank;
  art::paintTerrainSprites(bank);
  art::paintTownsfolkSprites(bank);
  const rt::Image& head = bank.get(art::kSprCabezaComerciantes)->frames[0];
  constexpr int kCell = 36, kRowH = 52, kPerRow = 18;
  std::vector<ExpectedBody> bodies;
  for (const ExpectedBody& e : all)
    if (e.kind != Kind::Boat) bodies.push_back(e);
  {  // every body standing, facing the viewer
    const int rows = (int(bodies.size()) + kPerRow - 1) / kPerRow;
    rt::Image small = ground(bank, kPerRow * kCell, rows * kRowH, '.');
    for (size_t i = 0; i < bodies.size(); ++i)
      dressed(small, sprite(bodies[i].number), 0, head, int(i % kPerRow) * kCell + kCell / 2,
              int(i / kPerRow) * kRowH + 48, bodies[i].kind);
    save(small, "bodies_sheet.png");
  }
  {  // a few bodies' whole walks, and the ghost
    const int shown[] = {art::kSprCuerpoAltoM, art::kSprArmadura1 + 7, art::kSprTunica1 + 3,
                         art::kSprRopa1 + 19,  art::kSprArmada1 + 14,  art::kSprMuerto};
    rt::Image small = ground(bank, 20 * kCell, int(std::size(shown)) * kRowH, '.');
    for (size_t r = 0; r < std::size(shown); ++r) {
      const Kind kind = shown[r] == art::kSprMuerto         ? Kind::Ghost
                        : shown[r] == art::kSprArmada1 + 14 ? Kind::Short
                                                            : Kind::Tall;
      for (int f = 0; f < 20; ++f)
        dressed(small, sprite(shown[r]), f, head, f * kCell + kCell / 2, int(r) * kRowH + 48, kind);
    }
    save(small, "bodies_walk.png");
  }
  {  // the boats, all their frames, on the sea
    rt::Image small(20 * 64, 4 * 64);
    water(bank, small);
    for (int b = 0; b < 4; ++b)
      for (int f = 0; f < 20; ++f)
        dressed(small, sprite(art::kSprBarca + b), f, head, f * 64 + 32, b * 64 + 46, Kind::Boat);
    save(small, "boats_sheet.png");
  }
}

}  // namespace
