// A review picture of simulated players walking in Ringville, mid-cell, with their weapons and
// shields on, one of them dying.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/persona.h"
#include "game/pj.h"
#include "harness/images.h"
#include "harness/scenario.h"

namespace {

TEST(PersonasReview, WalkersInRingvilleMidCell) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  const double destinos[][4] = {
      {-160, -64, 128, 0}, {96, -64, 0, 96}, {-64, -96, 0, 96}, {-224, 0, 160, 0}};
  for (const auto& d : destinos) {
    auto* ia = s.rt().create<game::persona>(p->x + d[0], p->y + d[1]);
    harness::sinObjetivo(*ia);
    ia->xObjetivo = ia->x + d[2];
    ia->yObjetivo = ia->y + d[3];
  }
  auto* muriendo = s.rt().create<game::persona>(p->x + 64, p->y);
  harness::sinObjetivo(*muriendo);
  muriendo->salud = 0;
  s.frames(20);
  const rt::View& v = s.rt().view(0);
  const std::string archivo = ::testing::TempDir() + "personas_caminando.png";
  EXPECT_TRUE(harness::savePng(s.renderRegion(v.x + 48, v.y, 448, 240), archivo));
  EXPECT_TRUE(std::filesystem::exists(archivo));
}

}  // namespace
