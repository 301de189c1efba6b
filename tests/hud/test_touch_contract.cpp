// The tap contract every touch control follows, with several fingers at once.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "game/controllers.h"

namespace {

// A control that acts only on the lowest free point, in the frame it lands on it.
class t_tecla : public rt::Instance {
  RT_KIND(t_tecla, rt::Instance, 997)
 public:
  int veces = 0;
  void onStep() override {
    auto& in = rt().input();
    bool alguno = false;
    for (int i = 0; i < 5; ++i) alguno |= in.touch(i).down;
    if (!alguno) return;
    int d = game::elegirDeviceLibre();
    if (d < 0) return;
    const rt::TouchPoint& p = in.touch(d);
    if (!p.pressed || !rt().box(*this).contains(p.roomX, p.roomY)) return;
    auto* dev = rt().the<game::control_devices>();
    dev->devicesL[d] = 1;
    ++veces;
    dev->devicesL[d] = 0;
  }
};

class TouchContract : public ::testing::Test {
 protected:
  harness::Scenario s;
  t_tecla* a = nullptr;
  t_tecla* b = nullptr;
  void SetUp() override {
    s.rt().kinds().add<t_tecla>();
    s.run("goto 2");
    int spr = s.rt().sprites().number("spr_test_block");  // 32 x 32 from its top-left
    a = s.rt().create<t_tecla>(100, 100);
    b = s.rt().create<t_tecla>(300, 100);
    a->sprite_index = b->sprite_index = spr;
  }
};

TEST_F(TouchContract, OneFingerActsOnceWhenItLands) {
  s.run("touch down 0 110 110\nframes 10");
  EXPECT_EQ(a->veces, 1);
  s.run("touch up 0\nframes 1\ntouch down 0 110 110\nframes 1");
  EXPECT_EQ(a->veces, 2);
}

TEST_F(TouchContract, AHeldFingerLeavesTheNextPointToATap) {
  s.run("touch down 0 10 300\nframes 3");   // held elsewhere (point 0)
  s.run("touch down 1 310 110\nframes 1");  // taps the key with point 1
  EXPECT_EQ(b->veces, 1);
  s.run("touch down 2 310 110\nframes 1");  // a third finger on the same key acts again
  EXPECT_EQ(b->veces, 2);
}

TEST_F(TouchContract, TwoLandingsInOneFrameOnlyTheLowerPointActs) {
  s.run("touch down 0 110 110\ntouch down 1 310 110\nframes 2");
  EXPECT_EQ(a->veces, 1);
  EXPECT_EQ(b->veces, 0);
}

TEST_F(TouchContract, FiveFingersDownNothingReacts) {
  s.run(
      "touch down 0 10 300\ntouch down 1 20 300\ntouch down 2 30 300\ntouch down 3 40 300\n"
      "touch down 4 50 300\nframes 1");
  EXPECT_EQ(game::elegirDeviceLibre(), -1);
  // A sixth touch has no point to take; a finger sliding onto the key does not press it.
  EXPECT_EQ(s.rt().input().queueTouchDown(110, 110), -1);
  s.run("touch move 4 110 110\nframes 2");
  EXPECT_EQ(a->veces, 0);
}

}  // namespace
