/*
 * Supplies the time, the local hour and ISO date parsing, all in whole epoch seconds. A fixed time
 * replaces the system's in now(), and a set offset replaces its time zone in hourOfDay; the two
 * are independent, so a fixed clock without an offset still yields hours in the system's zone.
 */
#include "runtime/clock.h"

#include <ctime>

namespace rt {

namespace {

constexpr long long kDay = 86400;

// Keeps the result in 0..m-1 for negative times too: -3600 modulo a day is 82800, hour 23.
long long floorMod(long long a, long long m) {
  long long r = a % m;
  return r < 0 ? r + m : r;
}

bool leapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(long long y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, in whole-era arithmetic so it needs no
// time zone and no library call.
long long daysFromCivil(long long y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day
  // last. So 2000-03-01 gives era 5 with yoe and doy 0, hence 5 * 146097 - 719468 = 11017.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Reads `count` digits at `pos`; false if any is not a digit.
bool digits(std::string_view s, size_t pos, size_t count, int& out) {
  out = 0;
  // No bounds check here: parseIso has settled the length first.
  for (size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

long long Clock::now() const {
  return fixed_ ? fixedNow_ : static_cast<long long>(std::time(nullptr));
}

int Clock::hourOfDay(long long t) const {
  if (!offsetSet_) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm local{};
    if (localtime_r(&tt, &local)) return local.tm_hour;
  }
  return static_cast<int>(floorMod(t + (offsetSet_ ? offset_ : 0), kDay) / 3600);
}

bool Clock::parseIso(std::string_view text, long long& out) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19) return false;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return false;
  int year, month, day, hour, minute, second;
  if (!digits(text, 0, 4, year) || !digits(text, 5, 2, month) || !digits(text, 8, 2, day) ||
      !digits(text, 11, 2, hour) || !digits(text, 14, 2, minute) || !digits(text, 17, 2, second))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  out = daysFromCivil(year, month, day) * kDay + hour * 3600LL + minute * 60LL + second;
  return true;
}

}  // namespace rt
