// Pictures for a person to judge whether the regions read as different places: one view of every
// region kind where its props stand thickest, each town's plaza, and the whole world from above.
// Run with `ctest --preset ci -L review`; they land in build/ci/tests/review/.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/room_table.h"
#include "data/world_grid.h"
#include "harness/scenario.h"
#include "map/mapas_mundo.h"
#include "platform/headless/png.h"
#include "runtime/runtime.h"
#include "world/map_loader.h"
#include "world/world_overview.h"

namespace {

constexpr int kViewCols = 20, kViewRows = 15;  // a 640 x 480 view

struct RegionShot {
  const char* name;        // the file, without .png
  const char* region;      // the start of the region's name
  std::string_view marks;  // the layout characters whose thickness picks the view
  bool ground;             // marks are ground characters rather than objects
};

// The room of the region and the top-left cell of the view with most of its marks, between the
// strips.
struct Choice {
  int room = -1, col = 0, row = 0, score = -1;
};

Choice bestView(const RegionShot& shot) {
  Choice best;
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room) {
    if (std::string_view(data::nombreRegion(room)).rfind(shot.region, 0) != 0) continue;
    auto m = game::mapaDeRoom(data::roomName(room));
    if (!m) continue;
    for (int r = 1; r + kViewRows <= 65; r += 3)
      for (int c = 1; c + kViewCols <= 56; c += 3) {
        int score = 0;
        for (int rr = r; rr < r + kViewRows; ++rr)
          for (int cc = c; cc < c + kViewCols; ++cc)
            score += shot.marks.find(shot.ground ? m->terrenoEn(cc, rr) : m->objetoEn(cc, rr)) !=
                     std::string_view::npos;
        if (score > best.score) best = {room, c, r, score};
      }
  }
  return best;
}

void enter(harness::Scenario& s, int room) {
  s.run("goto " + std::to_string(room));
  if (!s.rt().exists<game::mapas_mundo>()) s.rt().create<game::mapas_mundo>(0, 0);
  s.run("goto " + std::to_string(room) + "\nframes 3");
}

bool save(harness::Scenario& s, int x, int y, const std::string& name) {
  return platform::savePng(s.renderRegion(x, y, 32 * kViewCols, 32 * kViewRows),
                           ::testing::TempDir() + "/" + name + ".png");
}

TEST(RegionesReview, OneViewOfEveryRegionKind) {
  const RegionShot shots[] = {
      {"region_desierto", "Desierto", "ch", false},
      {"region_nieve", "Bosques Helados", "f", false},
      {"region_nieve_estanques", "Bosques Helados", "~", true},
      {"region_pantano", "Gran Selva", "%~", true},
      {"region_selva", "Gran Selva", "mTW", false},
      {"region_bosque_maduro", "Bosques Maduros", "TW", false},
      {"region_bosque_mistico", "Bosques Místicos", "TW", false},
      {"region_bosque_bruma", "Bosques de Bruma", "TW", false},
      {"region_islas", "Islas", ":", true},
  };
  for (const RegionShot& shot : shots) {
    Choice c = bestView(shot);
    ASSERT_GE(c.room, 0) << shot.name;
    harness::Scenario s;
    enter(s, c.room);
    EXPECT_TRUE(save(s, 32 * c.col, 32 * c.row, shot.name)) << shot.name;
  }
}

TEST(RegionesReview, EachTownsPlaza) {
  const struct {
    int room;
    const char* name;
  } towns[] = {{83, "plaza_ringville"},
               {28, "plaza_greage"},
               {49, "plaza_lotch"},
               {85, "plaza_duhmundorth"}};
  for (const auto& t : towns) {
    harness::Scenario s;
    enter(s, t.room);
    // The squares lie around the crossing of the main streets, cell (28, 33).
    EXPECT_TRUE(save(s, 32 * 28 + 16 - 16 * kViewCols, 32 * 33 - 16 * kViewRows, t.name)) << t.name;
  }
}

TEST(RegionesReview, TheWorldFromAbove) {
  harness::Scenario s;
  EXPECT_TRUE(platform::savePng(game::vistaDelMundo(s.rt().sprites()),
                                ::testing::TempDir() + "/mundo.png"));
}

}  // namespace
