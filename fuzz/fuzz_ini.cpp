// Any bytes must parse without a crash, and what we write must read back as what we had:
// text() of a parsed file is a fixed point, and every key reads the same after the trip.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ini.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// The first eight bytes as a double: the shortest form must read back to the same value.
void checkNumber(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return;
  double v;
  std::memcpy(&v, data, sizeof v);
  double back = rt::Ini::parseNumber(rt::Ini::formatNumber(v), -12345);
  if (!std::isfinite(v))
    check(back == 0);
  else
    check(back == v);  // -0 comes back as 0, which compares equal
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  checkNumber(data, size);

  rt::Ini first;
  first.parse(input);
  const std::string text = first.text();
  rt::Ini second;
  second.parse(text);
  check(second.text() == text);

  std::vector<std::string> names = first.sections();
  names.push_back("");
  for (const std::string& section : names) {
    for (const std::string& key : first.keys(section)) {
      check(second.has(section, key));
      check(second.readText(section, key, "") == first.readText(section, key, ""));
      double a = first.readNumber(section, key, -1), b = second.readNumber(section, key, -1);
      check(a == b);
      check(std::isfinite(a));
    }
  }

  // A write must read back after the trip, whatever the rest of the file holds.
  const std::string& section = names[size ? data[0] % names.size() : 0];
  const std::string_view value = input.substr(0, 16);
  second.writeText(section, "fuzz[0, 1]", value);
  rt::Ini third;
  third.parse(second.text());
  std::string want(value);
  for (char& c : want) c = c == '\n' ? ' ' : c;  // line ends are written as blanks
  check(third.readText(section, "fuzz[0, 1]", "missing") == want);
  return 0;
}
