// Sprites painted at their first look-up: the same sprites, pixels and frames as a bank painted
// whole at start, whatever the order of the look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/background_sprites.h"
#include "app/game.h"
#include "art/manual.h"
#include "art/sprites_base.h"
#include "data/room_table.h"
#include "driver/headless_game.h"
#include "frontend/objetos_basicos.h"
#include "platform/headless/headless_platform.h"
#include "runtime/sprites.h"

namespace {

// Compares sprites painted family by family, when first looked up, with those of a bank painted
// whole by art::paintAll. Registration declares names and numbers without painting; the first
// get() of a number runs the bank's painter for the family that holds it. The tests check this by
// comparing sprite by sprite, by swapping in a painter that records its calls, and by rendering
// the same two screens both ways. The last test starts a background painter and calls its
// collect() until done(), while one look-up is made on the test's own thread.
void expectSameSprite(const rt::Sprite& a, const rt::Sprite& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(std::tie(a.w, a.h, a.xorigin, a.yorigin), std::tie(b.w, b.h, b.xorigin, b.yorigin))
      << a.name;
  EXPECT_EQ(std::tie(a.maskLeft, a.maskTop, a.maskRight, a.maskBottom),
            std::tie(b.maskLeft, b.maskTop, b.maskRight, b.maskBottom))
      << a.name;
  // The loop indexes both frame lists with a's count, so a mismatch has to stop here. The
  // assertion leaves only this helper; the calling test goes on to its next sprite.
  ASSERT_EQ(a.frameCount(), b.frameCount()) << a.name;
  for (int f = 0; f < a.frameCount(); ++f) {
    EXPECT_EQ(std::tie(a.frames[f].w, a.frames[f].h), std::tie(b.frames[f].w, b.frames[f].h));
    EXPECT_TRUE(a.frames[f].px == b.frames[f].px) << a.name << " frame " << f;
  }
}

TEST(SpritesOnDemand, EverySpriteMatchesTheBankPaintedAtStartInAShuffledOrder) {
  rt::SpriteBank atStart;
  art::paintAll(atStart);
  rt::SpriteBank onDemand;
  game::registerSprites(onDemand);
  // Read after registration, which may change the version, so the comparison at the end covers the
  // look-ups alone.
  const uint64_t version = onDemand.version();

  EXPECT_EQ(onDemand.numbers(), atStart.numbers()) << "declared in the order they are painted";
  EXPECT_EQ(onDemand.placeholder(), atStart.placeholder());
  for (int n : atStart.numbers()) {
    EXPECT_EQ(onDemand.name(n), atStart.name(n));
    EXPECT_EQ(onDemand.number(atStart.name(n)), n);
  }

  std::vector<int> order = atStart.numbers();
  // The literal seed repeats the same order on each run with a given standard library, so a
  // failure can be reproduced.
  std::shuffle(order.begin(), order.end(), std::mt19937(20261227));
  for (int n : order) {
    const rt::Sprite* lazy = onDemand.get(n);
    ASSERT_NE(lazy, nullptr) << atStart.name(n);
    expectSameSprite(*lazy, *atStart.get(n));
  }
  EXPECT_EQ(onDemand.version(), version) << "painting on demand adds nothing a renderer must see";
}

TEST(SpritesOnDemand, NamesAndNumbersPaintNothingAndALookUpPaintsOnlyItsFamily) {
  rt::SpriteBank bank;
  game::registerSprites(bank);
  std::vector<int> painted;
  // Replaces the painter set by registerSprites: it notes the family, then calls the real one, so
  // look-ups still get their pixels.
  bank.setFamilyPainter([&](rt::SpriteBank& b, int family) {
    painted.push_back(family);
    art::spriteFamilies()[family](b);
  });
  for (int n : bank.numbers()) {
    bank.number(bank.name(n));
    bank.has(bank.name(n));
  }
  EXPECT_TRUE(painted.empty());

  const int mover = bank.number("spr_test_mover");
  ASSERT_NE(bank.get(mover), nullptr);
  ASSERT_NE(bank.get(art::kSprPixel), nullptr);  // the same family
  EXPECT_EQ(painted, std::vector<int>{0});
  // Family 0 is already in the list, so painting it again here would make the list longer than the
  // number of families.
  bank.paintDeclared();
  EXPECT_EQ(painted.size(), art::spriteFamilies().size()) << "each family once";
}

rt::Image menuAndTown(bool paintedAtStart) {
  driver::GameOptions options;
  options.spritesPaintedAtStart = paintedAtStart;
  driver::HeadlessGame g(options);
  g.frames(160);  // the splash, then the main menu
  rt::Image both = g.platform().render(g.runtime());
  game::crearObjetosBasicos(-1);
  g.runtime().goToRoom(data::kRmRingville);
  g.runtime().collect();
  g.frames(3);
  rt::Image town = g.platform().render(g.runtime());
  // Joins the two pictures' pixels so that one comparison covers both. The width and height stay
  // those of the menu, so only px describes the result.
  both.px.insert(both.px.end(), town.px.begin(), town.px.end());
  return both;
}

TEST(SpritesOnDemand, AFrameDrawnFromSpritesPaintedOnDemandIsTheOnePaintedAtStart) {
  rt::Image onDemand = menuAndTown(false);
  rt::Image atStart = menuAndTown(true);
  // Two empty pictures would compare equal and prove nothing.
  ASSERT_FALSE(onDemand.px.empty());
  EXPECT_TRUE(onDemand.px == atStart.px);
}

}  // namespace

namespace {

TEST(BackgroundSprites, TheWorkerPaintsAllButTheManualAndEverySpriteMatches) {
  rt::SpriteBank atStart;
  art::paintAll(atStart);
  rt::SpriteBank bank;
  game::BackgroundSprites painter(bank);
  // Some families on demand first, on this thread, while the worker runs.
  const int body = bank.numbers()[bank.numbers().size() / 2];
  painter.start();
  // The look-up has to succeed whether or not the worker has reached this family yet.
  ASSERT_NE(bank.get(body), nullptr);
  while (!painter.done()) painter.collect();
  const auto families = art::spriteFamilies();
  for (int f = 0; f < bank.familyCount(); ++f)
    EXPECT_EQ(bank.familyPainted(f), families[f] != art::paintManualSprites) << f;
  // From here a look-up may paint only the manual's family; any other one reaching this painter
  // was not kept from the background run, and fails the test.
  bank.setFamilyPainter([&](rt::SpriteBank& b, int family) {
    if (families[family] == art::paintManualSprites)
      families[family](b);
    else
      ADD_FAILURE() << "family " << family << " painted again";
  });
  for (int n : atStart.numbers()) {
    const rt::Sprite* s = bank.get(n);
    ASSERT_NE(s, nullptr) << atStart.name(n);
    expectSameSprite(*s, *atStart.get(n));
  }
}

}  // namespace
