// Collision and position queries, tiles, views and touch points.
#include <gtest/gtest.h>

#include <vector>

#include "harness/runtime_env.h"

namespace {

class q_block : public rt::Instance {
  RT_KIND(q_block, rt::Instance, 920)
};
// Indexed in the static grid: the same answers must come from the grid as from a scan.
class q_wall : public q_block {
  RT_KIND(q_wall, q_block, 921)
};
class q_mover : public rt::Instance {
  RT_KIND(q_mover, rt::Instance, 922)
};

// Gives each test a fresh runtime with one large room and one shared cell sprite. The box test
// below shows that the sprite is 32 by 32 with its origin in the middle, so an instance at 48
// covers [32, 64) on each axis.
class QueriesTest : public ::testing::Test {
 protected:
  harness::RuntimeEnv env;
  // Holds -1 until SetUp fills it, so make() must not be called before that.
  int spr = -1;
  void SetUp() override {
    env.kinds.add<q_block>();
    env.kinds.add<q_wall>({.staticIndexed = true});
    env.kinds.add<q_mover>();
    spr = env.cellSprite();
    env.start();
    env.addRoom(0, 2240, 2480, true);
  }
  rt::Runtime& r() { return env.r(); }
  template <class T>
  T* make(double x, double y) {
    return env.createWithSprite<T>(x, y, spr);
  }
};

TEST_F(QueriesTest, BoxesAreHalfOpenAboutTheOrigin) {
  auto* m = make<q_mover>(48, 48);
  rt::Box b = r().box(*m);
  EXPECT_EQ(b.left, 32);
  EXPECT_EQ(b.top, 32);
  EXPECT_EQ(b.right, 64);
  EXPECT_EQ(b.bottom, 64);
  // Scaling works about the origin: half the width becomes 3 * 16 = 48, so the box runs from 48 -
  // 48 = 0 to 48 + 48 = 96.
  m->image_xscale = 3;  // walls stretch by whole factors
  b = r().box(*m);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.right, 96);
}

struct MeetCase {
  double dx, dy;
  bool meets;
};

TEST_F(QueriesTest, ShiftedBoxMeetsOnlyWhenTheBoxesOverlap) {
  // Offsets are from the target's position. With boxes 32 wide, an offset of 31 leaves one unit of
  // overlap, while 32 only lets the edges touch, which does not count as meeting. Both axes must
  // overlap.
  std::vector<MeetCase> cases = {
      {0, 0, true},   {31, 0, true},  {32, 0, false},  {-32, 0, false},  {0, 31.9, true},
      {0, 32, false}, {31, 31, true}, {32, 32, false}, {-31, -31, true}, {16, -16, true},
  };
  // The same table runs against a plain block and a grid-indexed wall. The queries ask for
  // q_block's kind in both passes, so they also check that a derived kind is found through its
  // base.
  for (bool indexed : {false, true}) {
    rt::Instance* target = indexed ? static_cast<rt::Instance*>(make<q_wall>(400, 400))
                                   : static_cast<rt::Instance*>(make<q_block>(400, 400));
    auto* m = make<q_mover>(1000, 1000);
    for (const auto& c : cases) {
      EXPECT_EQ(r().placeMeeting(*m, 400 + c.dx, 400 + c.dy, q_block::kKind), c.meets)
          << "indexed " << indexed << " dx " << c.dx << " dy " << c.dy;
    }
    // A box moved one cell meets the faced cell's occupant; its own cell is excluded.
    m->x = 368;
    m->y = 400;
    EXPECT_TRUE(r().placeMeeting(*m, m->x + 32, m->y, q_block::kKind));
    EXPECT_FALSE(r().placeMeeting(*m, m->x, m->y, q_block::kKind));
    EXPECT_FALSE(r().placeMeeting(*target, target->x, target->y, q_block::kKind));  // itself
    // Clears the room for the next pass; a block left over at 400, 400 would answer in place of
    // the wall.
    r().destroy(target);
    r().destroy(m);
  }
}

TEST_F(QueriesTest, InstanceAtPointTakesTheFirstInCreationOrderAndHonoursEdges) {
  auto* a = make<q_wall>(48, 48);  // [32, 64)
  // Covers the same square as the wall, so creation order alone decides. One is in the grid and
  // the other is not, so the order has to hold across both kinds of storage.
  auto* b = make<q_block>(48, 48);
  EXPECT_EQ(r().instancePosition(32, 32, q_block::kKind), a);
  EXPECT_EQ(r().instancePosition(63.99, 63.99, q_block::kKind), a);
  EXPECT_EQ(r().instancePosition(64, 48, q_block::kKind), nullptr);
  EXPECT_EQ(r().instancePosition(48, 31.99, q_block::kKind), nullptr);
  r().deactivate(a);  // queries skip deactivated instances
  EXPECT_EQ(r().instancePosition(48, 48, q_block::kKind), b);
  EXPECT_EQ(r().instancePosition(48, 48, q_mover::kKind), nullptr);
}

TEST_F(QueriesTest, DistanceIsTheGapBetweenBoxes) {
  auto* m = make<q_mover>(48, 48);  // [32, 64)
  struct Case {
    double x, y, gap;
  };
  // The gap runs from edge to edge, not between origins: a block at 330 begins at 330 - 16 = 314,
  // which is 250 past the mover's right edge at 64. For the corner case the block begins at 94,
  // 104, so the gaps are 30 and 40 and the distance is 50.
  std::vector<Case> cases = {{80, 48, 0},     // touching
                             {48, 48, 0},     // overlapping
                             {330, 48, 250},  // 64 to 314
                             {331, 48, 251},
                             {48 + 32 + 30, 48 + 32 + 40, 50}};  // a corner: 3-4-5
  for (const auto& c : cases) {
    auto* o = make<q_block>(c.x, c.y);
    EXPECT_NEAR(r().distanceToObject(*m, q_block::kKind), c.gap, 1e-9) << c.x << "," << c.y;
    // Each case needs to be the sole block, or a nearer one from an earlier case would set the
    // distance.
    r().destroy(o);
  }
  // With nothing to measure to, the result is a very large number, so a caller's "closer than"
  // test with an ordinary range comes out false.
  EXPECT_GE(r().distanceToObject(*m, q_block::kKind), 1e6);  // none exists
  EXPECT_NEAR(r().distanceToPoint(*m, 64 + 250, 48), 250, 1e-9);
}

TEST_F(QueriesTest, NearestTiesGoToTheFirstCreated) {
  auto* m = make<q_mover>(400, 400);
  // Both blocks are 100 away from the mover, one on each side, so the distance alone can't choose
  // between them.
  auto* left = make<q_block>(300, 400);
  auto* right = make<q_block>(500, 400);
  EXPECT_EQ(r().instanceNearest(*m, q_block::kKind), left);
  r().destroy(left);
  EXPECT_EQ(r().instanceNearest(*m, q_block::kKind), right);
  EXPECT_EQ(r().instanceNearestPoint(510, 400, q_block::kKind), right);
}

TEST_F(QueriesTest, StaticIndexFollowsMovesAndDestruction) {
  auto* w = make<q_wall>(48, 48);
  auto* m = make<q_mover>(1000, 1000);
  EXPECT_TRUE(r().placeMeeting(*m, 48, 48, q_wall::kKind));
  // moveTo brings the grid up to date at once: the old cell is empty and the new one filled with
  // no frame in between. The plain writes below are checked only after a frame has run.
  r().moveTo(*w, 1600, 1600);
  EXPECT_FALSE(r().placeMeeting(*m, 48, 48, q_wall::kKind));
  EXPECT_TRUE(r().placeMeeting(*m, 1600, 1600, q_wall::kKind));
  w->x = 200;  // a plain write is picked up at the next frame
  w->y = 200;
  r().runFrame();
  EXPECT_TRUE(r().placeMeeting(*m, 200, 200, q_wall::kKind));
  r().destroy(w);
  EXPECT_FALSE(r().placeMeeting(*m, 200, 200, q_wall::kKind));
}

TEST_F(QueriesTest, TilesAreFoundByLayerAndNeverOutsideTheRoom) {
  // After the size come the room coordinates: this tile covers [64, 96) on both axes, and the
  // floor covers x from 100 to 324 and y from 100 to 254, with the far edges excluded.
  r().tiles().add(10000000, rt::Tile{-1, 0, 0, 32, 32, 64, 64});
  r().tiles().add(100000, rt::Tile{-1, 4, 4, 224, 154, 100, 100});  // a house floor
  struct Case {
    double x, y, depth;
    bool hit;
  };
  // The depth must match as well as the place: 64, 64 is a hit on the first layer and a miss on
  // the other, and depth 1000 has no tiles at all.
  std::vector<Case> cases = {
      {64, 64, 10000000, true},     {95.9, 95.9, 10000000, true}, {96, 64, 10000000, false},
      {63.9, 64, 10000000, false},  {64, 64, 100000, false},      {100, 100, 100000, true},
      {323.9, 253.9, 100000, true}, {324, 200, 100000, false},    {200, 200, 1000, false},
      {-5, -5, 10000000, false},    {5000, 5000, 100000, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(r().tileAt(c.x, c.y, c.depth), c.hit) << c.x << "," << c.y << " @" << c.depth;
  // A tile laid after the layer was looked up is found too, and the others still are.
  r().tiles().add(10000000, rt::Tile{-1, 0, 0, 32, 32, 96, 64});
  EXPECT_TRUE(r().tileAt(96, 64, 10000000));
  EXPECT_TRUE(r().tileAt(64, 64, 10000000));
  EXPECT_TRUE(r().tileAt(100, 100, 100000));
}

class ViewsTest : public QueriesTest {
 protected:
  void SetUp() override {
    QueriesTest::SetUp();
    // These are references into the runtime, so assigning through them sets up its own views. The
    // main view fills surface rows 0 to 304 and the strip the 80 rows below it.
    rt::View& main = r().view(0);
    main = rt::View{true, 1000, 1200, 640, 304, {0, 0, 640, 304}};
    rt::View& strip = r().view(1);
    strip = rt::View{true, 0, 2400, 640, 80, {0, 304, 640, 80}};
  }
};

TEST_F(ViewsTest, SurfacePointsMapThroughTheViewThatHoldsThem) {
  EXPECT_EQ(r().surfaceLogicalWidth(), 640);
  // The surface reaches to the bottom of the lowest visible view: 304 + 80 = 384.
  EXPECT_EQ(r().surfaceLogicalHeight(), 384);
  struct Case {
    double sx, sy;
    bool ok;
    double rx, ry;
  };
  // A point is taken relative to its view's place on the surface and then added to the view's room
  // position. For 85, 340 on the strip, 340 - 304 = 36 and 2400 + 36 = 2436. Row 303.5 still
  // belongs to the main view and row 304 is the first of the strip; x = 700 lies beyond both.
  std::vector<Case> cases = {
      {0, 0, true, 1000, 1200},  {320, 303.5, true, 1320, 1503.5}, {320, 304, true, 320, 2400},
      {85, 340, true, 85, 2436}, {639, 383, true, 639, 2479},      {700, 10, false, 0, 0},
  };
  for (const auto& c : cases) {
    double rx = 0, ry = 0;
    EXPECT_EQ(r().surfaceToRoom(c.sx, c.sy, rx, ry), c.ok) << c.sx << "," << c.sy;
    if (c.ok) {
      EXPECT_NEAR(rx, c.rx, 1e-9);
      EXPECT_NEAR(ry, c.ry, 1e-9);
      double sx, sy;
      // Mapping back must return the starting point, so the two directions have to pick the same
      // view.
      ASSERT_TRUE(r().roomToSurface(rx, ry, sx, sy));
      EXPECT_NEAR(sx, c.sx, 1e-9);
      EXPECT_NEAR(sy, c.sy, 1e-9);
    }
  }
  r().view(1).visible = false;  // a hidden strip gives its rows back to nothing
  double rx, ry;
  EXPECT_FALSE(r().surfaceToRoom(85, 340, rx, ry));
  EXPECT_EQ(r().surfaceLogicalHeight(), 304);
}

TEST_F(ViewsTest, TouchPointsReportRoomPositionsThroughTheirView) {
  r().input().queueTouchDown(85, 340);   // on the strip: point 0
  r().input().queueTouchDown(320, 152);  // in the map: point 1
  // The queued touches are taken in by the frame, which also works out their room positions. For
  // point 1 these are 1000 + 320 = 1320 and 1200 + 152 = 1352.
  r().runFrame();
  const rt::TouchPoint& p0 = r().input().touch(0);
  const rt::TouchPoint& p1 = r().input().touch(1);
  EXPECT_TRUE(p0.down && p0.pressed);
  EXPECT_NEAR(p0.roomX, 85, 1e-9);
  EXPECT_NEAR(p0.roomY, 2436, 1e-9);
  EXPECT_NEAR(p1.roomX, 1320, 1e-9);
  EXPECT_NEAR(p1.roomY, 1352, 1e-9);
}

TEST(InputTest, TouchPointsTakeTheLowestFreeNumberAndASixthIsIgnored) {
  rt::Input in;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(in.queueTouchDown(i, i), i);
  // Numbers 0 to 4 are all in use, so the call reports -1 instead of a point.
  EXPECT_EQ(in.queueTouchDown(9, 9), -1);
  in.poll();
  in.queueTouchUp(2);
  // The lift is taken in here, before the next touch asks for a number; that touch then gets 2
  // again and not a new one.
  in.poll();
  EXPECT_EQ(in.queueTouchDown(1, 1), 2);
  in.poll();
  EXPECT_TRUE(in.touch(2).pressed);
  // Point 3 is still held, but its press was reported in an earlier poll and lasts for just one.
  EXPECT_FALSE(in.touch(3).pressed);
}

TEST(InputTest, DownAndUpInOnePollIsPressedNowAndReleasedNext) {
  rt::Input in;
  in.queueTouchDownAt(0, 10, 20);
  // Down and up are both waiting before the first poll. The lift is put off to the next one, so a
  // quick tap is still seen as a press for one frame.
  in.queueTouchUp(0);
  in.poll();
  EXPECT_TRUE(in.touch(0).pressed);
  EXPECT_TRUE(in.touch(0).down);
  EXPECT_FALSE(in.touch(0).released);
  in.poll();
  EXPECT_FALSE(in.touch(0).pressed);
  EXPECT_FALSE(in.touch(0).down);
  EXPECT_TRUE(in.touch(0).released);
  EXPECT_EQ(in.touch(0).surfaceX, 10);  // a lifted point keeps its last position
  in.poll();
  EXPECT_FALSE(in.touch(0).released);
}

TEST(InputTest, KeysPressVirtuallyForTheNextKeyPhase) {
  rt::Input in;
  // The key counts as held at once, but its press is listed after the next poll and for that poll
  // only.
  in.press(17);
  EXPECT_TRUE(in.isDown(17));
  EXPECT_TRUE(in.pressesThisFrame().empty());  // delivered at the next poll
  in.poll();
  EXPECT_EQ(in.pressesThisFrame(), std::vector<int>{17});
  in.poll();
  EXPECT_TRUE(in.pressesThisFrame().empty());
  in.release(17);
  EXPECT_FALSE(in.isDown(17));
  in.queueKeyDown(37);
  in.queueKeyDown(37);  // a held key does not press again
  in.queueKeyDown(39);
  in.poll();
  EXPECT_EQ(in.pressesThisFrame(), (std::vector<int>{37, 39}));
  // Both 37 and 39 count as arrows; the repeated 37 is counted once.
  EXPECT_EQ(in.heldArrows(), 2);
  // Codes outside the key range must answer false, not read past the stored keys.
  EXPECT_FALSE(in.isDown(-3));
  EXPECT_FALSE(in.isDown(5000));
}

}  // namespace
