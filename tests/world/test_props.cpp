// Props: snapping to the grid, sorting against the player, trees and their blockers.
#include <gtest/gtest.h>

#include <vector>

#include "art/masks.h"
#include "art/props.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/pj.h"
#include "map/props.h"

namespace {

// A stand-in player: the kind number the props look for, the character box, and the trees'
// fade that the player asks for at the end of its step.
class pr_pj : public rt::Instance {
  RT_KIND(pr_pj, rt::Instance, kinds::pj)
 public:
  std::vector<rt::InstanceId> velados;
  void onCreate() override { sprite_index = art::kSprMascaraPersonaje; }
  void onStep() override { game::velarArboles(*this, velados); }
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

// Faded over the player a tree draws its outline picture whole, right over itself, in the same
// place and look; whole again, only itself.
TEST_F(PropsInPlay, AFadedTreeDrawsItsOutlineWholeOverItself) {
  rt::View& v = s.rt().view(0);
  v.x = 80, v.y = 160, v.w = 640, v.h = 304;
  struct Arbol {
    int kind;
    double x, y;
    int look, outline;
  };
  for (const Arbol& a : {Arbol{kinds::arbol_1, 400, 432, art::kTreeJungle, art::kSprArbol1Contorno},
                         Arbol{kinds::arbol_20, 416, 432, 1, art::kSprArbol20Contorno}}) {
    SCOPED_TRACE(a.kind);
    rt::Instance* tree = s.rt().createKind(a.kind, a.x, a.y);
    tree->image_index = a.look;
    auto suyos = [&] {
      std::vector<rt::DrawCmd> out;
      for (const rt::DrawCmd& c : s.rt().canvas().commands())
        if (c.owner == tree->id) out.push_back(c);
      return out;
    };
    pj->y = 400;
    s.frames(1);
    ASSERT_EQ(tree->image_alpha, 0.5);
    std::vector<rt::DrawCmd> cmds = suyos();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].sprite, tree->sprite_index);
    EXPECT_EQ(cmds[0].alpha, 0.5);
    EXPECT_EQ(cmds[1].sprite, a.outline);
    EXPECT_EQ(cmds[1].alpha, 1);
    EXPECT_EQ(cmds[1].frame, a.look);
    EXPECT_EQ(cmds[1].x, tree->x);
    EXPECT_EQ(cmds[1].y, tree->y);
    pj->y = 600;
    s.frames(1);
    cmds = suyos();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].sprite, tree->sprite_index);
    EXPECT_EQ(cmds[0].alpha, 1);
    s.rt().destroy(tree);
    s.rt().forEachKind(kinds::bloqueo_arboles, [&](rt::Instance& b) { s.rt().destroy(&b); });
  }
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

// In a forest, wherever the real player stands, exactly the trees whose picture covers its box
// are half transparent, and they turn whole again once it has left.
TEST(TreesInPlay, FadeJustTheTreesOverThePlayerWhereverItStands) {
  harness::Scenario s;
  game::pj* p = s.newGame(67);
  rt::Runtime& r = s.rt();
  std::vector<rt::Instance*> arboles;
  r.forEachKind(kinds::arbol_basic, [&](rt::Instance& a) { arboles.push_back(&a); });
  ASSERT_GT(arboles.size(), 100u);
  const rt::Instance& uno = *arboles[arboles.size() / 2];
  const rt::Instance& ancho = *r.last<game::arbol_20>();
  struct Case {
    const rt::Instance* cerca;
    double dx, dy;
    bool velado;
  };
  std::vector<Case> cases = {
      {&uno, 0, -32, true},      {&uno, 0, -64, true}, {&uno, 32, -32, true},
      {&uno, 56, -32, false},    {&uno, 0, 48, false}, {&ancho, -88, -64, true},
      {&ancho, 112, -64, false}, {&uno, 0, -32, true}, {&uno, 2000, 2000, false},
  };
  for (const Case& c : cases) {
    p->x = c.cerca->x + c.dx;
    p->y = c.cerca->y + c.dy;
    s.frames(1);
    EXPECT_EQ(c.cerca->image_alpha, c.velado ? 0.5 : 1) << c.dx << "," << c.dy;
    rt::Box caja = r.box(*p);
    for (const rt::Instance* a : arboles) {
      const rt::Sprite* spr = r.sprites().get(a->sprite_index);
      rt::Box figura{a->x - spr->xorigin, a->y - spr->yorigin, a->x - spr->xorigin + spr->w,
                     a->y - spr->yorigin + spr->h};
      ASSERT_EQ(a->image_alpha, figura.overlaps(caja) ? 0.5 : 1)
          << a->x << "," << a->y << " with the player at " << p->x << "," << p->y;
    }
  }
}

}  // namespace
