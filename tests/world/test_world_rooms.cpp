// The map rooms as the game builds them from their layouts.
#include <gtest/gtest.h>

#include <vector>

#include "data/room_table.h"
#include "data/world_grid.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "map/obstacles.h"
#include "map/props.h"

namespace {

// Destinations come out in the order `forEach` visits the teleports, which the tests below read as
// west, east, south, north. The exact kind check keeps out instances of other kinds that the typed
// walk may also hand over.
std::vector<double> edgeDestinations(harness::Scenario& s) {
  std::vector<double> out;
  s.rt().forEach<game::telep>([&](game::telep& t) {
    if (t.kindNumber() == kinds::telep) out.push_back(t.roomTP);
  });
  return out;
}

TEST(WorldRooms, CornerMapsHaveWallsOnTheWorldsBorder) {
  harness::Scenario s;
  // No frame runs after the `goto`, so the sides without a neighbour still show up as -1. Room 98
  // has neighbours only to the east and south, room 162 only to the west and north.
  s.run("goto 98");
  EXPECT_EQ(edgeDestinations(s), (std::vector<double>{-1, 99, 105, -1}));
  s.run("goto 162");
  EXPECT_EQ(edgeDestinations(s), (std::vector<double>{161, -1, -1, 152}));
}

TEST(WorldRooms, AnEdgeWithoutDestinationIsATeleportInTheFirstFrameAndAWallFromTheSecond) {
  harness::Scenario s;
  s.run("goto 98");
  // Counted before the first frame, so walls the layout itself places cancel out and only the two
  // converted edges add to the number.
  int walls = s.rt().count<game::bloqueo>();
  EXPECT_EQ(s.dump("telep")["instances"].size(), 4u + 0u);
  s.frames(1);
  EXPECT_EQ(edgeDestinations(s), (std::vector<double>{99, 105}));
  EXPECT_EQ(s.rt().count<game::bloqueo>(), walls + 2);
}

TEST(WorldRooms, EveryInnerSideOfTheGridIsTwoWay) {
  harness::Scenario s;
  const auto& g = data::matRoomsIndx;
  for (int f = 0; f < data::kGridSize; ++f) {
    for (int c = 0; c < data::kGridSize; ++c) {
      s.run("goto " + std::to_string(g[f][c]));
      // Must be read before a frame runs: an edge with -1 would be gone by then, and the fixed
      // positions d[0] to d[3] would no longer name their sides.
      auto d = edgeDestinations(s);  // west, east, south, north
      ASSERT_EQ(d.size(), 4u);
      EXPECT_EQ(d[0], c > 0 ? g[f][c - 1] : -1);
      EXPECT_EQ(d[1], c < 11 ? g[f][c + 1] : -1);
      EXPECT_EQ(d[2], f < 11 ? g[f + 1][c] : -1);
      EXPECT_EQ(d[3], f > 0 ? g[f - 1][c] : -1);
    }
  }
}

TEST(WorldRooms, MinesHoldTheirVeinsAndEachPlacesItsBlockerOneFrameLater) {
  harness::Scenario s;
  struct Case {
    int room;
    const char* tipo;
    std::vector<int> looks;
  };
  std::vector<Case> cases = {
      {87, "hierro", {0, 0, 1, 2, 3, 0, 2, 3, 0, 0, 1, 3, 2, 1}},
      {88, "oro", {0, 0, 1, 0, 1, 2, 3, 3, 2, 3}},
      {89, "plata", {1, 0, 0, 2, 1, 2, 3, 3, 0, 2, 3, 3, 1}},
      {90, "plata", {0, 0, 3, 2, 1, 0, 0, 3, 1, 3, 2}},
      {91, "hierro", {0, 0, 1, 2, 3, 1, 2, 3, 3}},
  };
  for (const auto& c : cases) {
    s.run("goto " + std::to_string(c.room));
    EXPECT_EQ(s.rt().count<game::bloqueo_minas>(), 0);
    s.frames(1);
    std::vector<int> looks;
    s.rt().forEach<game::minas>([&](game::minas& v) {
      looks.push_back(static_cast<int>(v.indice));
      EXPECT_EQ(v.tipo, c.tipo);
      int metal = v.tipo == "plata" ? 4 : v.tipo == "oro" ? 8 : 0;
      // Each metal owns four consecutive images, so look 2 of "oro" is image 10 and look 3 of
      // "plata" is image 7.
      EXPECT_EQ(v.image_index, v.indice + metal);
      // The blocker fills the vein's cell, and the cell above too for a tall vein.
      rt::Instance* b = s.rt().instancePosition(v.x, v.y - 16, kinds::bloqueo_minas);
      // Inside the lambda a failed assertion leaves only this vein's visit; the remaining veins
      // are still examined.
      ASSERT_NE(b, nullptr);
      // Compares identity rather than presence, since another vein's blocker may cover the cell
      // above. Only look 0 is tall enough for one blocker to answer at both heights.
      EXPECT_EQ(s.rt().instancePosition(v.x, v.y - 48, kinds::bloqueo_minas) == b, v.indice == 0);
    });
    EXPECT_EQ(looks, c.looks) << c.room;
    EXPECT_EQ(s.rt().count<game::bloqueo_minas>(), static_cast<int>(c.looks.size()));
  }
  s.run("goto 83\nframes 1");
  EXPECT_EQ(s.rt().count<game::minas>(), 0);
}

TEST(WorldRooms, EveryMapRoomCanBeEnteredAndDrawn) {
  harness::Scenario s;
  harness::TempDir dir;
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room) {
    s.run("goto " + std::to_string(room) + "\nframes 1");
    harness::Json d = s.dump();
    EXPECT_EQ(d["roomName"].s, data::roomName(room));
    EXPECT_GE(s.rt().roomHeight(), 2480) << room;
    EXPECT_GT(s.rt().tiles().layers().size(), 0u) << room;
  }
  s.run("goto 83\nframes 1\nscreenshot " + dir.path() + "/rm_79.png");
}

}  // namespace
