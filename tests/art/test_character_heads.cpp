// The player heads, the ghost's head, the helmets and hats and the pioneer badge. Besides the
// checks it writes review sheets: every head in its four facings, the helmets worn, and every
// head on a plain body at the point the game draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/bitmap_font.h"
#include "art/character_heads.h"
#include "art/creatures_monsters.h"
#include "art/palette.h"
#include "art/sprites_base.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::opaque;
using harness::differing;
using art::Race;

Race raceOf(int head) {
  for (const art::HeadRun& r : art::kHeadRuns)
    if (head >= r.first && head <= r.last) return r.race;
  return Race::Human;
}
bool shortRace(int head) { return raceOf(head) == Race::Gnome || raceOf(head) == Race::Dwarf; }

class CharacterHeads : public ::testing::Test {
 protected:
  void SetUp() override { art::paintCharacterHeads(bank); }
  const rt::Image& head(int i, int d) { return bank.get(art::headSprite(i))->frames[d]; }
  rt::SpriteBank bank;
};

double luma(uint32_t c) {
  return 0.3 * ((c >> 16) & 0xFF) + 0.59 * ((c >> 8) & 0xFF) + 0.11 * (c & 0xFF);
}

rt::Image mirrored(const rt::Image& img) {
  rt::Image m(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) m.at(img.w - 1 - x, y) = img.at(x, y);
  return m;
}

TEST_F(CharacterHeads, HaveTheirNamesNumbersSizesOriginsAndFrames) {
  struct Expected {
    std::string name;
    int number, size, ox, oy, frames;
  };
  std::vector<Expected> table;
  for (int i = 1; i <= 65; ++i)
    table.push_back({"spr_cabeza_" + std::to_string(i), 402 + i, 24, 12, 12, 4});
  table.push_back({"spr_cabeza_muerto", art::kSprCabezaMuerto, 24, 12, 12, 4});
  for (int n = 1; n <= 5; ++n)
    table.push_back({"spr_casco_" + std::to_string(n), art::kSprCasco1 + n - 1, 32, 16, 18, 4});
  table.push_back({"spr_insignia", art::kSprInsignia, 10, 0, 0, 1});
  // The inked copies of the heads that creatures wear, under the creatures' numbers.
  table.push_back({"spr_cabeza_33_criatura", art::kFirstCreatureHeadSprite + 1, 24, 12, 12, 4});
  table.push_back({"spr_cabeza_53_criatura", art::kFirstCreatureHeadSprite + 2, 24, 12, 12, 4});
  table.push_back({"spr_cabeza_47_criatura", art::kFirstCreatureHeadSprite + 3, 24, 12, 12, 4});
  ASSERT_EQ(bank.numbers().size(), table.size());
  EXPECT_EQ(art::headSprite(1), 403);
  EXPECT_EQ(art::headSprite(65), 467);
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    const rt::Sprite* s = harness::expectSpriteShape(
        bank,
        {e.name.c_str(), e.number, e.size, e.size, e.ox, e.oy, e.frames, 0, 0, e.size, e.size});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, e.name);
    if (e.number > 467 && e.number < art::kFirstCreatureHeadSprite) {
      EXPECT_GE(e.number, art::kFirstCharacterHeadSprite);
      EXPECT_LE(e.number, art::kLastCharacterHeadSprite);
    }
  }
}

// The runs by race and gender cover 1..65 in order, without gaps or overlaps.
TEST_F(CharacterHeads, RunsByRaceAndGenderAreUnbroken) {
  int next = 1;
  for (const art::HeadRun& r : art::kHeadRuns) {
    EXPECT_EQ(r.first, next);
    EXPECT_GE(r.last, r.first);
    next = r.last + 1;
  }
  EXPECT_EQ(next, 66);
}

// Painted with everything else, no other family takes these numbers or names.
TEST_F(CharacterHeads, KeepTheirNumbersInTheWholeBank) {
  rt::SpriteBank all;
  art::paintAll(all);
  for (int n : bank.numbers()) {
    SCOPED_TRACE(bank.name(n));
    ASSERT_NE(all.get(n), nullptr);
    EXPECT_EQ(all.name(n), bank.name(n));
    EXPECT_EQ(all.get(n)->frames[0].px, bank.get(n)->frames[0].px);
  }
}

TEST_F(CharacterHeads, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintCharacterHeads(again);
  harness::expectSamePixels(bank, again);
}

TEST_F(CharacterHeads, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers())
    for (const rt::Image& f : bank.get(n)->frames)
      EXPECT_EQ(harness::paletteStrays(f, true), 0) << bank.name(n);
}

// Front, back and the profiles are different pictures; the right profile is the left one
// turned round: the same outline and eye exactly, nearly the same shading.
TEST_F(CharacterHeads, FourFacingsDifferAndTheProfilesMirror) {
  for (int i = 1; i <= 65; ++i) {
    SCOPED_TRACE("head " + std::to_string(i));
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) EXPECT_GT(differing(head(i, a), head(i, b)), 30) << a << b;
    const rt::Image left = mirrored(head(i, 2));
    const rt::Image& right = head(i, 3);
    int shape = 0, solid = 0;
    double apart = 0;
    for (size_t p = 0; p < right.px.size(); ++p) {
      shape += opaque(left.px[p]) != opaque(right.px[p]);
      if (opaque(right.px[p])) ++solid, apart += std::abs(luma(left.px[p]) - luma(right.px[p]));
    }
    EXPECT_EQ(shape, 0);
    ASSERT_GT(solid, 100);
    // The light still comes from the top left, so the shading differs a little.
    EXPECT_LT(apart / solid, 36.0) << "mean brightness apart";
    // The eye is the same few pixels, turned round.
    const uint32_t eye = 0xFF1E1A2A;
    int eyes = 0;
    for (int y = 11; y <= 15; ++y) {
      eyes += head(i, 2).at(7, y) == eye;
      EXPECT_EQ(head(i, 2).at(7, y) == eye, right.at(16, y) == eye) << "row " << y;
    }
    EXPECT_GE(eyes, 1);
  }
}

// The chin on row 20 in the middle of the face, so the head sits on either neck; nothing
// translucent on a living head.
TEST_F(CharacterHeads, ChinsMeetTheNeck) {
  for (int i = 1; i <= 65; ++i) {
    const rt::Image& f = head(i, 0);
    int top = -1;
    for (int y = 0; y < 24 && top < 0; ++y)
      if (opaque(f.at(11, y)) || opaque(f.at(12, y))) top = y;
    ASSERT_GE(top, 0) << i;
    EXPECT_LE(top, 6) << "head " << i << " starts low";
    for (int y = top; y <= 20; ++y)
      EXPECT_TRUE(opaque(f.at(11, y))) << "head " << i << " row " << y;
    for (uint32_t p : f.px) EXPECT_TRUE((p >> 24) == 0 || (p >> 24) == 0xFF) << i;
  }
}

// Redness of the middle of the face (eyes, nose, cheeks): warm for the skins of men, cold
// for the dark elves.
double warmth(const rt::Image& f) {
  double sum = 0;
  int n = 0;
  for (int y = 12; y <= 15; ++y)
    for (int x = 7; x <= 16; ++x)
      if (opaque(f.at(x, y))) sum += int((f.at(x, y) >> 16) & 0xFF) - int(f.at(x, y) & 0xFF), ++n;
  return n ? sum / n : 0;
}

TEST_F(CharacterHeads, DarkElvesSkinIsColdAndTheirEarsPointed) {
  for (int i = 1; i <= 65; ++i) {
    SCOPED_TRACE("head " + std::to_string(i));
    const Race r = raceOf(i);
    if (r == Race::DarkElf) {
      EXPECT_LT(warmth(head(i, 0)), 0);
    } else {
      EXPECT_GT(warmth(head(i, 0)), 25);
    }
    // An elf's ear reaches past the hair and the skull, up and out.
    int outside = 0;
    for (int y = 4; y <= 11; ++y)
      for (int x : {0, 1, 2, 21, 22, 23}) outside += opaque(head(i, 0).at(x, y));
    if (r == Race::Elf || r == Race::DarkElf) {
      EXPECT_GE(outside, 4);
    } else if (r == Race::Human) {
      EXPECT_EQ(outside, 0);
    }
  }
}

TEST_F(CharacterHeads, NoTwoHeadsAlike) {
  for (int a = 1; a <= 65; ++a)
    for (int b = a + 1; b <= 65; ++b) {
      int front = differing(head(a, 0), head(b, 0)), all = 0;
      for (int d = 0; d < 4; ++d) all += differing(head(a, d), head(b, d));
      EXPECT_GT(front, 12) << a << " and " << b;
      EXPECT_GT(all, 60) << a << " and " << b;
    }
}

// Helmets and hats cover the crown; only the full helm hides the eyes.
TEST_F(CharacterHeads, HelmetsCoverTheCrownAndOnlyTheFullHelmTheEyes) {
  for (int n = 1; n <= 5; ++n) {
    const rt::Sprite& s = *bank.get(art::kSprCasco1 + n - 1);
    SCOPED_TRACE(s.name);
    for (int d = 0; d < 4; ++d) {
      const rt::Image& f = s.frames[d];
      for (int x = 12; x <= 20; ++x) EXPECT_TRUE(opaque(f.at(x, 11))) << d << " col " << x;
      // The head's eyes on its row 13 are the picture's row 19.
      if (d == 0) {
        EXPECT_EQ(opaque(f.at(13, 19)) && opaque(f.at(19, 19)), n == 2);
      }
      for (int e = d + 1; e < 4; ++e) EXPECT_GT(differing(f, s.frames[e]), 15) << d << e;
    }
  }
  // The sorcerer's hat rises highest.
  auto top = [&](int n) {
    const rt::Image& f = bank.get(art::kSprCasco1 + n - 1)->frames[0];
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x)
        if (opaque(f.at(x, y))) return y;
    return f.h;
  };
  for (int n = 1; n <= 4; ++n) EXPECT_LT(top(5), top(n)) << n;
}

TEST_F(CharacterHeads, TheGhostIsPaleAndSeeThrough) {
  const rt::Sprite& g = *bank.get(art::kSprCabezaMuerto);
  for (int d = 0; d < 4; ++d) {
    int seen = 0;
    for (uint32_t p : g.frames[d].px) {
      if (!(p >> 24)) continue;
      ++seen;
      EXPECT_LT(p >> 24, 0xF0u) << "translucent";
      art::Family f;
      int i;
      ASSERT_TRUE(art::findShade(p, f, i));
      EXPECT_TRUE(f == art::Family::Water || f == art::Family::Magic || f == art::Family::UiLight);
    }
    EXPECT_GT(seen, 150);
    for (int e = d + 1; e < 4; ++e) EXPECT_GT(differing(g.frames[d], g.frames[e]), 10);
  }
}

TEST_F(CharacterHeads, TheBadgeIsASmallGoldStar) {
  const rt::Image& b = bank.get(art::kSprInsignia)->frames[0];
  int gold = 0, solid = 0;
  for (uint32_t p : b.px) {
    art::Family f;
    int i;
    if (!opaque(p)) continue;
    ++solid;
    gold += art::findShade(p, f, i) && f == art::Family::Gold;
  }
  EXPECT_GT(solid, 30);
  EXPECT_LT(solid, 80) << "a star, not a square";
  EXPECT_GT(gold, solid / 2);
}

// --- review sheets ---------------------------------------------------------------------------

constexpr uint32_t kGrey = 0xFF6E6E78;

void label(rt::Image& img, const std::string& text, int x, int y) {
  art::Mask m = art::textMask(text);
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx)
      if (m.at(mx, my) && x + mx < img.w && y + my < img.h) img.at(x + mx, y + my) = 0xFFFFF8E8;
}

rt::Image scaled(const rt::Image& src, int k) {
  rt::Image out(src.w * k, src.h * k);
  harness::blit(out, src, 0, 0, src.w, src.h, 0, 0, k);
  return out;
}

// A plain figure, the size of a body, ending at the neck.
void bodyPlaceholder(rt::Image& img, int fx, int fy, bool shortBody) {
  const int neck = fy - (shortBody ? 20 : 29);
  for (int y = neck; y < fy; ++y) {
    int half = y < neck + 2 ? 2 : y < fy - 14 ? 7 : 5;
    for (int x = fx - half; x < fx + half; ++x)
      if (x >= 0 && x < img.w && y >= 0 && y < img.h)
        img.at(x, y) = (y >= fy - 14 && (x == fx - 1 || x == fx)) ? kGrey : 0xFF5A4A3A;
  }
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using CharacterHeadsReview = CharacterHeads;

TEST_F(CharacterHeadsReview, Sheets) {
  const std::string dir = ::testing::TempDir();
  // Every head in its four facings, numbered.
  constexpr int kCellW = 4 * 25 + 8, kCellH = 24 + 11, kPerRow = 5;
  rt::Image sheet(kPerRow * kCellW, (65 + kPerRow - 1) / kPerRow * kCellH + 2, kGrey);
  for (int i = 1; i <= 65; ++i) {
    int cx = (i - 1) % kPerRow * kCellW + 2, cy = (i - 1) / kPerRow * kCellH + 1;
    label(sheet, std::to_string(i), cx, cy);
    for (int d = 0; d < 4; ++d)
      harness::blit(sheet, head(i, d), 0, 0, 24, 24, cx + d * 25, cy + 10);
  }
  ASSERT_TRUE(harness::saveAndReload(sheet, dir + "character_heads_1x.png"));
  ASSERT_TRUE(harness::saveAndReload(scaled(sheet, 3), dir + "character_heads_3x.png"));
  // Close-ups, nine heads a picture.
  for (int first = 1; first <= 65; first += 9) {
    rt::Image close(3 * kCellW, 3 * kCellH, kGrey);
    for (int i = first; i < first + 9 && i <= 65; ++i) {
      int sx = (i - 1) % kPerRow * kCellW, sy = (i - 1) / kPerRow * kCellH;
      int k = i - first;
      harness::blit(close, sheet, sx, sy, kCellW, kCellH, k % 3 * kCellW, k / 3 * kCellH);
    }
    ASSERT_TRUE(harness::saveAndReload(
        scaled(close, 4), dir + "character_heads_close_" + std::to_string(first) + ".png"));
  }

  // The helmets worn by head 1, a dwarf and an elf, and the ghost.
  const int wearers[] = {1, 62, 30, 25};
  rt::Image helmets(6 * (4 * 34 + 4), std::size(wearers) * 34 + 34, kGrey);
  for (size_t w = 0; w < std::size(wearers); ++w)
    for (int n = 1; n <= 5; ++n)
      for (int d = 0; d < 4; ++d) {
        int ox = (n - 1) * 140 + d * 34 + 2, oy = int(w) * 34 + 1;
        harness::blit(helmets, head(wearers[w], d), 0, 0, 24, 24, ox + 4, oy + 6);
        harness::blit(helmets, bank.get(art::kSprCasco1 + n - 1)->frames[d], 0, 0, 32, 32, ox, oy);
      }
  for (int d = 0; d < 4; ++d)
    harness::blit(helmets, bank.get(art::kSprCabezaMuerto)->frames[d], 0, 0, 24, 24, d * 34 + 6,
                  int(std::size(wearers)) * 34 + 7);
  harness::blit(helmets, bank.get(art::kSprInsignia)->frames[0], 0, 0, 10, 10, 150,
                int(std::size(wearers)) * 34 + 10);
  ASSERT_TRUE(harness::saveAndReload(scaled(helmets, 3), dir + "character_helmets_3x.png"));

  // Every head on a plain body, at the point the game draws it.
  constexpr int kFigW = 34, kFigH = 52, kFigsPerRow = 13;
  rt::Image figures(kFigsPerRow * kFigW, 5 * kFigH, 0xFF4A8A36);
  for (int i = 1; i <= 65; ++i) {
    int fx = (i - 1) % kFigsPerRow * kFigW + kFigW / 2, fy = (i - 1) / kFigsPerRow * kFigH + 48;
    bodyPlaceholder(figures, fx, fy, shortRace(i));
    int hy = fy - (shortRace(i) ? 28 : 36);
    harness::blit(figures, head(i, 0), 0, 0, 24, 24, fx - 12, hy - 12);
  }
  ASSERT_TRUE(harness::saveAndReload(figures, dir + "character_heads_on_bodies_1x.png"));
  ASSERT_TRUE(harness::saveAndReload(scaled(figures, 3), dir + "character_heads_on_bodies_3x.png"));
}

}  // namespace
