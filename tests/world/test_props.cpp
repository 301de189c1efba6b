// Props: snapping to the grid, sorting against the player, trees and their blockers.
#include <gtest/gtest.h>

#include "art/masks.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "map/props.h"

namespace {

// A stand-in player: the kind number the props look for, and the character box.
class pr_pj : public rt::Instance {
  RT_KIND(pr_pj, rt::Instance, kinds::pj)
 public:
  void onCreate() override { sprite_index = art::kSprMascaraPersonaje; }
};

TEST(Props, SnapUpThenRightOntoACellCentre) {
  harness::Scenario s;
  struct Case {
    double x, y, sx, sy;
  };
  for (const Case& c : {Case{100, 70, 112, 48}, Case{80, 64, 80, 48}, Case{48, 48, 48, 48},
                        Case{47, 47, 48, 16}, Case{100.5, 70.7, 112, 48}}) {
    rt::Instance* v = s.rt().create<game::vela>(c.x, c.y);
    EXPECT_EQ(v->x, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(v->y, c.sy) << c.x << "," << c.y;
    s.rt().destroy(v);
  }
}

class PropsInPlay : public ::testing::Test {
 protected:
  harness::Scenario s;
  pr_pj* pj = nullptr;
  void SetUp() override {
    s.rt().kinds().replace<pr_pj>();
    s.run("goto 3");  // a screen with no trees of its own
    pj = s.rt().create<pr_pj>(400, 400);
    pj->depth = -400;
  }
};

TEST_F(PropsInPlay, DepthFollowsTheFeetAgainstThePlayer) {
  auto* above = s.rt().create<game::columna>(400, 368);  // snaps to (400, 368)
  auto* level = s.rt().create<game::columna>(464, 400);
  auto* below = s.rt().create<game::columna>(400, 432);
  s.frames(1);
  EXPECT_EQ(above->depth, -400 + 32);  // behind the player
  EXPECT_EQ(level->depth, -400 - 1);   // in front
  EXPECT_EQ(below->depth, -400 - 32);  // in front
}

TEST_F(PropsInPlay, TreesBlockWithTheirBlockersAndFadeOverThePlayer) {
  auto* tree = s.rt().create<game::arbol_1>(400, 432);  // one cell below the player
  EXPECT_EQ(s.rt().count<game::bloqueo_arboles>(), 1);
  // The blocker is the tree's own cell: a character standing there meets it, not beside it.
  EXPECT_TRUE(s.rt().placeMeeting(*pj, 400, 432, kinds::bloque_basic));
  EXPECT_FALSE(s.rt().placeMeeting(*pj, 400, 464, kinds::bloque_basic));
  EXPECT_FALSE(s.rt().placeMeeting(*pj, 432, 432, kinds::bloque_basic));
  s.frames(1);
  EXPECT_EQ(tree->image_alpha, 0.5);  // the player stands under its crown
  pj->y = 600;
  s.frames(1);
  EXPECT_EQ(tree->image_alpha, 1);
  pj->y = 400;
  s.rt().the<game::opciones>()->opcionArboles = 0;
  tree->image_alpha = 1;
  s.frames(1);
  EXPECT_EQ(tree->image_alpha, 1);  // the option off leaves it alone
}

TEST_F(PropsInPlay, AWideTreeStandsOverFourBlockersInItsRow) {
  s.rt().create<game::arbol_20>(320, 336);
  int n = 0;
  s.rt().forEach<game::bloqueo_arboles>([&](game::bloqueo_arboles& b) {
    EXPECT_EQ(b.y, 336 - 32);
    EXPECT_EQ(b.x, 320 - 64 + 32 * n);
    ++n;
  });
  EXPECT_EQ(n, 4);
}

}  // namespace
