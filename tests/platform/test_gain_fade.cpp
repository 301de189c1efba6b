// The gain and fade both audio backends keep: the device backend pushes a channel's volume
// only when advance() says the gain moved, so that answer must be exact.
#include <gtest/gtest.h>

#include "platform/common/gain_fade.h"

namespace {

using platform::GainFade;

TEST(GainFade, AdvanceSaysWhenTheGainMovedAndStopsOnTheTarget) {
  GainFade g;
  EXPECT_FALSE(g.advance(16)) << "no fade running";
  EXPECT_DOUBLE_EQ(g.set(-0.5, 0), 0.0) << "clamped and set at once";
  EXPECT_EQ(g.gain, 0.0);
  EXPECT_FALSE(g.advance(16));

  EXPECT_DOUBLE_EQ(g.set(3.0, 100), 1.0);
  EXPECT_EQ(g.gain, 0.0) << "a fade starts from the current gain";
  EXPECT_FALSE(g.advance(0)) << "no time, no step";
  EXPECT_TRUE(g.advance(25));
  EXPECT_DOUBLE_EQ(g.gain, 0.25);
  double total = 25;
  while (g.leftMs > 0 && total < 1000) {
    EXPECT_TRUE(g.advance(100.0 / 60));
    total += 100.0 / 60;
  }
  EXPECT_EQ(g.gain, 1.0) << "lands exactly on the target";
  EXPECT_NEAR(total, 100, 1e-9);
  EXPECT_FALSE(g.advance(16)) << "a finished fade moves nothing";
}

}  // namespace
