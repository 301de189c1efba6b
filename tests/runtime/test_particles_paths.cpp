// Particles and paths, as small as the weather needs them.
#include <gtest/gtest.h>

#include "harness/runtime_env.h"

namespace {

// Stands in as the owner that particle systems hang on and as the instance that follows a path.
class p_owner : public rt::Instance {
  RT_KIND(p_owner, rt::Instance, 930)
};

class ParticlesTest : public ::testing::Test {
 protected:
  harness::RuntimeEnv env;
  void SetUp() override {
    env.kinds.add<p_owner>();
    env.start();
    env.addRoom(0, 640, 480, true);
  }
  rt::Runtime& r() { return env.r(); }
};

TEST_F(ParticlesTest, LiveTheirExactLifeAndGoWithTheirOwner) {
  auto* o = r().create<p_owner>(0, 0);
  int sys = r().particles().createSystem(o->id, -1500);
  rt::ParticleType t;
  t.life = 240;
  int type = r().particles().addType(t);
  r().particles().burstRect(sys, type, 0, 0, 100, 50, 10, 0, r().random());
  EXPECT_EQ(r().particles().count(sys), 10);
  // A life of 240 survives 239 frames and ends in the 240th, so both sides of the boundary are
  // checked.
  for (int i = 0; i < 239; ++i) r().runFrame();
  EXPECT_EQ(r().particles().count(sys), 10);
  r().runFrame();
  EXPECT_EQ(r().particles().count(sys), 0);
  r().particles().burst(sys, type, 5, 5, 3, 90, r().random());
  r().deactivate(o);  // frozen with its owner
  // 300 frames is more than the life of 240, so particles that went on ageing while their owner
  // was inactive would all be gone and the count would be 0 instead of 3.
  for (int i = 0; i < 300; ++i) r().runFrame();
  EXPECT_EQ(r().particles().count(sys), 3);
  r().activate(o);
  r().destroy(o);  // removing the owner removes every particle at once
  EXPECT_FALSE(r().particles().exists(sys));
}

TEST_F(ParticlesTest, AnEndedSystemLeavesNothingBehindAndItsNumberIsNeverGivenAgain) {
  rt::Particles& ps = r().particles();
  rt::ParticleType t;
  int type = ps.addType(t);
  int last = -1;
  for (int i = 0; i < 1000; ++i) {  // as a long play's room changes end and start the clouds
    auto* o = r().create<p_owner>(0, 0);
    int sys = ps.createSystem(o->id, 0);
    // Numbers must keep rising although the earlier systems have ended, so an old number still
    // held somewhere can't reach a newer system.
    EXPECT_GT(sys, last);
    last = sys;
    ps.burst(sys, type, 0, 0, 2, 0, r().random());
    // Odd rounds end the system through its owner and even rounds end it directly; the checks
    // below must hold for both.
    if (i % 2)
      r().destroy(o);
    else
      ps.destroySystem(sys);
    EXPECT_FALSE(ps.exists(sys));
    EXPECT_EQ(ps.count(sys), 0);
    ps.burst(sys, type, 0, 0, 2, 0, r().random());  // into an ended system: nothing
    EXPECT_EQ(ps.count(sys), 0);
  }
  auto* o = r().create<p_owner>(0, 0);
  int a = ps.createSystem(o->id, 0), b = ps.createSystem(o->id, 0);
  // An exact comparison, so any of the 1000 ended systems still listed would fail it too.
  EXPECT_EQ(ps.systems(), (std::vector<int>{a, b})) << "only the living, in their order";
  EXPECT_EQ(ps.owner(b), o->id);
}

TEST_F(ParticlesTest, PathsArePlacedRelativeAndContinueFromWhereTheyEnded) {
  rt::PathDef d;
  d.name = "path_test";
  d.points = {{0, 0}, {100, 0}};
  int path = r().paths().add(d);
  EXPECT_DOUBLE_EQ(r().paths().length(path), 100);
  // The position is a fraction of the whole length: 0.25 of 100 is x = 25.
  auto mid = r().paths().pointAt(path, 0.25);
  EXPECT_DOUBLE_EQ(mid.first, 25);
  auto* o = r().create<p_owner>(300, 200);
  o->path_index = path;
  o->path_speed = 10;
  o->path_endaction = 2;
  // The offsets match the starting position, because the path's points are placed relative to
  // them. Five frames at speed 10 cover 50, which gives x = 300 + 50 = 350.
  o->path_xoff = 300;
  o->path_yoff = 200;
  for (int i = 0; i < 5; ++i) r().runFrame();
  EXPECT_NEAR(o->x, 350, 1e-9);
  EXPECT_NEAR(o->y, 200, 1e-9);
  // Fifteen frames make 150: one whole length of 100 and 50 into the next run, so x = 300 + 150 =
  // 450. A restart from the first point would give 350.
  for (int i = 0; i < 10; ++i) r().runFrame();
  EXPECT_NEAR(o->x, 450, 1e-9);  // went on past the end, from where it ended
}

}  // namespace
