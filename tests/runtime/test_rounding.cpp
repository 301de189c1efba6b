/*
 * Checks that rounding sends exact halves to the even neighbour, turns negative zero into plain
 * zero, lets non-finite values through and gives the same results whatever rounding mode the
 * processor is in.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "runtime/rounding.h"

using rt::roundHalfEven;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v, want;
  };
  // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
  // wrongly give 1. 4503599627370495.5 is the last half a double can hold, since from 2^52 upwards
  // they are all whole.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {37.5, 38},
      {110.5, 110},
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {6.5, 6},
      {7.5, 8},
      {136.5, 136},
      {58.5, 58},
      {84.5, 84},
      {1.4999, 1},
      {2.5000001, 3},
      {-1.4999, -1},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {4503599627370495.5, 4503599627370496},
      {4503599627370497.0, 4503599627370497},
      {1e300, 1e300},
      {-1e300, -1e300},
      {0, 0},
      {12, 12},
      {-7, -7},
  };
  // Zero and negative zero compare equal here, so the sign of a zero result is left to the next
  // test.
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.v), c.want) << c.v;
}

TEST(Rounding, NoNegativeZeroAndNonFinitePassThrough) {
  EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
  EXPECT_FALSE(std::signbit(roundHalfEven(-0.0)));
  // NaN is unequal even to itself, so it can't be checked with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
  EXPECT_EQ(roundHalfEven(INFINITY), INFINITY);
}

// A library that leaves another rounding mode set must not change the game's numbers.
TEST(Rounding, IgnoresTheFloatingPointRoundingMode) {
  const int saved = std::fegetround();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    const double results[] = {roundHalfEven(2.5),  roundHalfEven(3.5),
                              roundHalfEven(-2.5), roundHalfEven(0.49999999999999994),
                              roundHalfEven(-0.4), roundHalfEven(2.7),
                              roundHalfEven(-2.7)};
    // The results are gathered first and the mode is put back before checking, so neither the
    // checks nor later tests run under the changed mode.
    std::fesetround(saved);
    EXPECT_EQ(results[0], 2) << mode;
    EXPECT_EQ(results[1], 4) << mode;
    EXPECT_EQ(results[2], -2) << mode;
    EXPECT_EQ(results[3], 0) << mode;
    EXPECT_FALSE(std::signbit(results[4])) << mode;
    EXPECT_EQ(results[5], 3) << mode;
    EXPECT_EQ(results[6], -3) << mode;
  }
}
