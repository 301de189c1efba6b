/*
 * Checks the random generator from its raw 64-bit draws up to the numbers built on them: unit and
 * ranged reals, floored amounts, chances and whole numbers. Seeding comes first, since every later
 * result depends on it. The remaining tests look at limits and averages over many draws. The
 * generators that supply those draws start from fixed seeds, so a run gives the same outcome each
 * time and the tolerances can't fail by bad luck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "runtime/random.h"

using rt::Random;

// Pinned draws of seed 1: a change of algorithm, seeding or bit-to-number step changes every
// replay and saved test, so it must be a deliberate one.
TEST(Random, SeedOneGivesThePinnedSequence) {
  Random r(1);
  EXPECT_EQ(r.next(), 0xb3f2af6d0fc710c5ull);
  EXPECT_EQ(r.next(), 0x853b559647364ceaull);
  EXPECT_EQ(r.next(), 0x92f89756082a4514ull);
  EXPECT_EQ(r.next(), 0x642e1c7bc266a3a7ull);
  // A fresh generator, so unit() begins from the same first draw as next() above. Its second value
  // comes from the second raw draw, which shows that each call uses up one.
  Random u(1);
  EXPECT_EQ(u.unit(), 0x1.67e55eda1f8e2p-1);  // (0xb3f2af6d0fc710c5 >> 11) * 2^-53
  EXPECT_DOUBLE_EQ(u.unit(), 0.5204366199388569);
}

TEST(Random, SameSeedSameDrawsAndReseedRestarts) {
  Random a(12345), b(12345), c(12346);
  std::vector<uint64_t> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint64_t x = a.next();
    first.push_back(x);
    EXPECT_EQ(x, b.next());
    // One difference in 100 draws is enough: neighbouring seeds may agree somewhere, but not
    // throughout.
    differs = differs || x != c.next();
  }
  EXPECT_TRUE(differs);
  a.seed(12345);
  for (uint64_t x : first) EXPECT_EQ(a.next(), x);
  Random zero(0);
  EXPECT_NE(zero.next(), 0u);  // seed 0 still gives a working generator
}

TEST(Random, RandomizeUsesTheFixedSeedWhenSetElseTheClock) {
  Random r;
  r.randomize(1767268800);
  EXPECT_EQ(r.lastSeed(), 1767268800u);
  Random same(1767268800);
  EXPECT_EQ(r.next(), same.next());

  r.setFixedSeed(7);
  // The fixed seed wins over the value passed in, and lastSeed() reports the one really used.
  r.randomize(999);
  EXPECT_EQ(r.lastSeed(), 7u);
  Random seven(7);
  EXPECT_EQ(r.next(), seven.next());
}

TEST(Random, UniformStaysInsideAndNeverReturnsTheUpperEnd) {
  struct Range {
    double a, b;
  };
  // Narrow ranges are where rounding can land on the excluded end. Between 1 and 1 + 2e-16 there
  // is no other double, so each draw must give 1. In the reversed range {3, 2} the excluded end is
  // still the second argument, here 2.
  const Range ranges[] = {{0, 1},         {0, 10},          {-5, 5},      {0, 1e-300},
                          {1, 1 + 2e-16}, {1e15, 1e15 + 1}, {-1, 5e-324}, {3, 2}};
  Random r(99);
  for (const Range& g : ranges) {
    const double lo = std::min(g.a, g.b), hi = std::max(g.a, g.b);
    for (int i = 0; i < 20000; ++i) {
      double v = r.uniform(g.a, g.b);
      ASSERT_NE(v, g.b) << g.a << " " << g.b;
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
  // With equal ends there is nothing else to return, so here the upper end is allowed.
  EXPECT_EQ(r.uniform(4, 4), 4);
}

TEST(Random, UnitCoversTheInterval) {
  Random r(3);
  double lo = 1, hi = 0, sum = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    double u = r.unit();
    ASSERT_GE(u, 0);
    ASSERT_LT(u, 1);
    lo = std::min(lo, u);
    hi = std::max(hi, u);
    sum += u;
  }
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
  // The mean of 100000 even draws strays by about 0.001, so 0.01 leaves ample room.
  EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, AmountIsTheFloorOfTheDraw) {
  Random r(5);
  std::set<long long> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(r.amount(5, 6), 5);
    long long v = r.amount(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 4);  // 5 itself would need u == 5
    seen.insert(v);
    // Negative draws show that this is a floor and not a cut towards zero: -0.5 must give -1,
    // where cutting would give 0.
    long long n = r.amount(-2, 0);
    ASSERT_GE(n, -2);
    ASSERT_LE(n, -1);
  }
  EXPECT_EQ(seen, (std::set<long long>{2, 3, 4}));
}

TEST(Random, ChanceThresholds) {
  Random r(8);
  int hits = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    // A chance succeeds when a draw between 0 and 10 is above the threshold, so 10 never succeeds
    // and -1 always does.
    ASSERT_FALSE(r.chance(10));
    ASSERT_TRUE(r.chance(-1));
    if (r.chance(7)) ++hits;  // u in (7, 10): about 30%
  }
  EXPECT_NEAR(static_cast<double>(hits) / n, 0.3, 0.02);
}

TEST(Random, IntegerIncludesBothEndsEvenly) {
  Random r(11);
  std::vector<int> counts(16, 0);
  const int n = 160000;
  for (int i = 0; i < n; ++i) {
    long long v = r.integer(15, 30);
    ASSERT_GE(v, 15);
    ASSERT_LE(v, 30);
    ++counts[v - 15];
  }
  // 160000 draws over 16 values make 10000 each, and a tenth of that, 1000, is allowed either way.
  for (int c : counts) EXPECT_NEAR(c, n / 16, n / 16 / 10);

  std::set<long long> swapped;
  for (int i = 0; i < 200; ++i) swapped.insert(r.integer(3, 1));
  EXPECT_EQ(swapped, (std::set<long long>{1, 2, 3}));
  EXPECT_EQ(r.integer(7, 7), 7);
  const long long lo = std::numeric_limits<long long>::min();
  const long long hi = std::numeric_limits<long long>::max();
  // This range holds 2^64 values, a count that does not fit in 64 bits, so a plain hi - lo + 1
  // would wrap to 0.
  r.integer(lo, hi);  // the whole range must not overflow
  for (int i = 0; i < 100; ++i) {
    long long v = r.integer(hi - 1, hi);
    ASSERT_GE(v, hi - 1);
    v = r.integer(lo, lo + 1);
    ASSERT_LE(v, lo + 1);
  }
}
