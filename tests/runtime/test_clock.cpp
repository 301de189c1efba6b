/*
 * Checks how Clock reads ISO text as UTC seconds since 1970, how a pinned time replaces the
 * system's, and how an hour of day comes from a time plus an offset. Parsing and offset hours are
 * tables run row by row, with the input printed on failure. Without an offset the hour comes from
 * the process-wide TZ variable, so that test saves it, changes it and puts it back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "runtime/clock.h"

using rt::Clock;

TEST(Clock, ParsesIsoAsUtc) {
  struct Case {
    const char* text;
    long long want;
  };
  const Case cases[] = {
      {"1970-01-01T00:00:00", 0},           {"2026-01-01T12:00:00", 1767268800},
      {"2024-02-29T00:00:00", 1709164800},  // leap day
      {"2000-02-29T23:59:59", 951868799},   // leap century
      {"2023-12-31T23:59:59", 1704067199},  {"1969-12-31T23:59:59", -1},
      {"1900-03-01T00:00:00", -2203891200}, {"2038-01-19T03:14:08", 2147483648},
  };
  for (const Case& c : cases) {
    // No row expects 12345, so a parse that returned true without writing out would show.
    long long out = 12345;
    EXPECT_TRUE(Clock::parseIso(c.text, out)) << c.text;
    EXPECT_EQ(out, c.want) << c.text;
  }
}

TEST(Clock, RejectsMalformedIso) {
  // 1900 is divisible by 100 but not by 400, so its 29 February is refused, while 2000's parses
  // above.
  const char* cases[] = {
      "",
      "2026-01-01",
      "2026-01-01T12:00",
      "2026-01-01T12:00:000",
      "2026-01-01 12:00:00",
      "2026/01/01T12:00:00",
      "2026-1-01T12:00:00",
      "2026-01-01T12:00:0x",
      "+026-01-01T12:00:00",
      "2026-00-01T12:00:00",
      "2026-13-01T12:00:00",
      "2026-01-00T12:00:00",
      "2026-01-32T12:00:00",
      "2026-04-31T00:00:00",
      "2023-02-29T00:00:00",
      "1900-02-29T00:00:00",
      "2026-01-01T24:00:00",
      "2026-01-01T12:60:00",
      "2026-01-01T12:00:60",
      "2026-01-01t12:00:00",
      "2026-01-01T12:00:00Z",
  };
  for (const char* c : cases) {
    long long out = 0;
    EXPECT_FALSE(Clock::parseIso(c, out)) << c;
  }
}

TEST(Clock, FixedAndRealNow) {
  Clock clock;
  clock.setFixed(1767268800);
  EXPECT_TRUE(clock.fixed());
  EXPECT_EQ(clock.now(), 1767268800);
  clock.setReal();
  EXPECT_FALSE(clock.fixed());
  EXPECT_GT(clock.now(), 1767268800 - 86400LL * 365 * 10);  // a plausible real date
}

TEST(Clock, HourOfDayWithAnOffset) {
  struct Case {
    long long t, offset;
    int hour;
  };
  // Hours wrap downwards: -1 is 23:59:59 of the day before, so 23. Noon with 14 hours added is 26,
  // so 2.
  const Case cases[] = {
      {1767268800, 0, 12},
      {1767268800, 3600, 13},
      {1767268800, -13 * 3600, 23},
      {0, 0, 0},
      {-1, 0, 23},
      {-86400 * 3 - 3600, 0, 23},
      {3599, 0, 0},
      {3600, 0, 1},
      {86399, 0, 23},
      {0, -1, 23},
      {1767268800, 14 * 3600, 2},
  };
  for (const Case& c : cases) {
    Clock clock;
    clock.setUtcOffsetSeconds(c.offset);
    EXPECT_EQ(clock.hourOfDay(c.t), c.hour) << c.t << " " << c.offset;
  }
  Clock fixed;
  fixed.setUtcOffsetSeconds(0);
  fixed.setFixed(1767268800 + 5 * 3600);
  EXPECT_EQ(fixed.hourOfDay(), 17);
}

TEST(Clock, HourOfDayWithoutOffsetFollowsTheSystemZone) {
  const char* old = getenv("TZ");
  // Copied before setenv, which may invalidate getenv's pointer; nullopt keeps an unset TZ apart
  // from an empty one.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TZ", "UTC0", 1);
  tzset();
  Clock clock;
  const int utcHour = clock.hourOfDay(1767268800);
  // POSIX offsets count westwards, hence the minus sign.
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC
  tzset();
  const int eastHour = clock.hourOfDay(1767268800);
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(utcHour, 12);
  EXPECT_EQ(eastHour, 15);
}
