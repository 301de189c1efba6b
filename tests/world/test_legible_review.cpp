// Review pictures of what must read at a glance in play: green snakes on the jungle's grounds,
// a rooster on the cell below the player's name, and a tree faded over the player.
#include <gtest/gtest.h>

#include <string>

#include "data/kind_numbers.h"
#include "game/pj.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "runtime/runtime.h"

namespace {

// The centre of the first cell, row by row, whose 3 x 4 block around it (one row above, two
// below) holds no blocker.
bool celdaDespejada(harness::Scenario& s, const rt::Instance& quien, double& x, double& y) {
  for (int f = 12; f < 70; ++f)
    for (int c = 12; c < 70; ++c) {
      bool libre = true;
      for (int dy = -1; dy <= 2 && libre; ++dy)
        for (int dx = -1; dx <= 1 && libre; ++dx)
          libre = !s.rt().placeMeeting(quien, 32.0 * (c + dx) + 16, 32.0 * (f + dy) + 16,
                                       kinds::bloque_basic);
      if (libre) {
        x = 32.0 * c + 16, y = 32.0 * f + 16;
        return true;
      }
    }
  return false;
}

// The w x h room pixels around (x, y), drawn `escala` times larger, with the main view wide
// enough that the on-screen pad and panels stay clear of them.
rt::Image alrededor(harness::Scenario& s, double x, double y, int w, int h, int escala) {
  const rt::Image vista = s.renderRegion(x - 320, y - 192, 640, 384);
  rt::Image out(w * escala, h * escala, 0xFF000000);
  harness::blit(out, vista, 320 - w / 2, 192 - h / 2, w, h, 0, 0, escala);
  return out;
}

TEST(LegibleReview, SnakesInTheJungleAndARoosterUnderTheName) {
  harness::Scenario s;
  game::pj* p = s.newGame(53);
  s.frames(120);  // past the arrival's glow
  double x = 0, y = 0;
  ASSERT_TRUE(celdaDespejada(s, *p, x, y));
  p->x = x, p->y = y;
  s.frames(2);
  auto poner = [&](const char* kind, double cx, double cy) {
    s.run(std::string("create ") + kind + " " + std::to_string(cx) + " " + std::to_string(cy) +
          " inmovilizado=1");
  };
  poner("npc_gallo", x, y + 32);
  poner("npc_serpiente", x + 32, y + 32);
  poner("npc_serpiente", x - 32, y);
  s.frames(3);
  EXPECT_TRUE(harness::saveAndReload(alrededor(s, x, y, 160, 128, 4),
                                     ::testing::TempDir() + "legible_gallo_y_serpientes.png"));
}

// The player under a jungle tree, which fades, and under the wide jungle tree: their feet and
// blocked cells stay outlined.
TEST(LegibleReview, FadedTrees) {
  harness::Scenario s;
  game::pj* p = s.newGame(53);
  s.frames(120);
  int n = 0;
  for (int kind : {kinds::arbol_1, kinds::arbol_20}) {
    // The first tree with a free cell above its foot, away from the room's edges.
    rt::Instance* arbol = nullptr;
    s.rt().forEachKind(kind, [&](rt::Instance& a) {
      if (!arbol && a.y > 400 && a.x > 400 && a.x < s.rt().roomWidth() - 400 &&
          !s.rt().placeMeeting(*p, a.x + (kind == kinds::arbol_20 ? 16 : 0), a.y - 32,
                               kinds::bloque_basic))
        arbol = &a;
    });
    if (!arbol) continue;
    p->x = arbol->x + (kind == kinds::arbol_20 ? 16 : 0);
    p->y = arbol->y - 32;
    s.frames(2);
    EXPECT_LT(arbol->image_alpha, 1);
    EXPECT_TRUE(harness::saveAndReload(
        alrededor(s, p->x, p->y, 224, 160, 3),
        ::testing::TempDir() + "legible_arbol_velado_" + std::to_string(n++) + ".png"));
  }
  EXPECT_EQ(n, 2);
}

}  // namespace
