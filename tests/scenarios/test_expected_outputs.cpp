// Every script against its committed expected output: the driver's standard output byte for
// byte, and every PNG it writes pixel for pixel. scripts/update-expected writes them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/command.h"
#include "harness/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Turns each .txt script directly inside the scripts folder into one parameterized test. The test
// copies the script's fixture, if it has one, into a temporary folder, runs the driver there
// through the shell, then compares the captured text and the PNGs found in that folder with the
// committed ones. The comparison helpers return an empty string for equality and a readable
// message otherwise. Those messages become non-fatal failures, so a single run can report text and
// picture differences together.
const fs::path kScripts = REINOS_SCRIPTS;
// Must stay below kScripts: objects at namespace scope in one source file are initialized in the
// order they are defined.
const fs::path kExpected = kScripts / "expected";
const fs::path kFixtures = kScripts / "fixtures";

std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  // This iterator does not descend, so files under expected/ and fixtures/ are not taken for
  // scripts.
  for (const fs::directory_entry& e : fs::directory_iterator(kScripts))
    if (e.is_regular_file() && e.path().extension() == ".txt")
      names.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting keeps the test order the same on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// just like an empty file, so callers that care test for existence first.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct OutputRun {
  int status;
  std::string out;
  std::string err;
};

// The driver in `cwd`; its standard error goes to `errFile`, outside the run's folder.
OutputRun runDriverForOutputs(const fs::path& script, const fs::path& cwd,
                              const fs::path& errFile) {
  // REINOS_DRIVER must be a string literal, since it is joined to its neighbours at compile time.
  // The cd comes first, so a relative script or error path would be resolved against `cwd`; &&
  // keeps the driver from running if the cd fails.
  std::string cmd = "cd '" + cwd.string() + "' && '" REINOS_DRIVER "' '" + script.string() +
                    "' 2>'" + errFile.string() + "'";
  harness::CommandRun run = harness::runCommand(cmd);
  return {run.status, run.out, readFile(errFile)};
}

// A final newline adds no empty last line: "a\n" and "a" both give one line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A long JSON line is cut around the first difference, so the message stays readable.
std::string around(const std::string& line, size_t at) {
  const size_t before = 120, width = 300;
  // The test avoids wrapping below zero in unsigned arithmetic. With `at` 500 the cut covers bytes
  // 380 to 679; with `at` 50 it starts at 0. `at` may equal the line's length but not exceed it,
  // or substr throws.
  size_t start = at > before ? at - before : 0;
  std::string s = line.substr(start, width);
  return (start > 0 ? "…" : "") + s + (start + width < line.size() ? "…" : "");
}

// Empty when equal; otherwise the first differing line of both sides, with its number.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  std::vector<std::string> e = linesOf(expected), a = linesOf(actual);
  std::ostringstream msg;
  // Runs to the longer side's length, so extra lines at the end of either side are found too.
  for (size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    if (i < e.size() && i < a.size() && e[i] == a[i]) continue;
    msg << "standard output differs at line " << i + 1 << " (expected " << e.size()
        << " lines, got " << a.size() << ")\n";
    if (i >= e.size() || i >= a.size()) {
      msg << "  expected: " << (i < e.size() ? around(e[i], 0) : "(end of output)") << "\n";
      msg << "  actual:   " << (i < a.size() ? around(a[i], 0) : "(end of output)") << "\n";
      return msg.str();
    }
    // Stops at the shorter line's end when one is a prefix of the other: "abc" against "abcd"
    // gives column 4.
    size_t col = 0;
    while (col < e[i].size() && col < a[i].size() && e[i][col] == a[i][col]) ++col;
    msg << "  at column " << col + 1 << "\n";
    msg << "  expected: " << around(e[i], col) << "\n";
    msg << "  actual:   " << around(a[i], col) << "\n";
    return msg.str();
  }
  // Reached when the texts differ but all their split lines are equal, as "a\n" and "a" are.
  return "standard output differs only in its line endings or final newline";
}

// Rows are stored top to bottom with no padding, so pixel (x, y) is px[y * w + x].
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xAARRGGBB
};

bool loadPng(const fs::path& p, Pixels& out) {
  SDL_Surface* raw = IMG_Load(p.c_str());
  if (!raw) return false;
  // One fixed format lets palette, RGB and RGBA files be compared as plain integers. The
  // conversion makes a new surface, so `raw` can be freed at once, and `s` needs its own free.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(size_t(s->w) * s->h);
  SDL_LockSurface(s);
  // Copied row by row because `pitch` counts bytes and may include padding after the last pixel of
  // a row.
  for (int y = 0; y < s->h; ++y)
    std::copy_n(
        reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch), s->w,
        out.px.begin() + ptrdiff_t(y) * s->w);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%08X", v);
  return b;
}

// Empty when the pictures are equal pixel for pixel.
std::string pictureDifference(const fs::path& expected, const fs::path& actual) {
  Pixels e, a;
  if (!loadPng(expected, e)) return "cannot read the expected picture " + expected.string();
  if (!loadPng(actual, a)) return "cannot read the picture the run wrote";
  std::ostringstream msg;
  // Must precede the pixel loop, which indexes both vectors by the expected size. It also tells
  // 100 x 50 from 50 x 100, whose pixel counts match.
  if (e.w != a.w || e.h != a.h) {
    msg << "size " << a.w << " x " << a.h << ", expected " << e.w << " x " << e.h;
    return msg.str();
  }
  // `first` starts one past the last index, meaning no difference found yet.
  size_t first = e.px.size(), count = 0;
  for (size_t i = 0; i < e.px.size(); ++i)
    if (e.px[i] != a.px[i]) {
      if (first == e.px.size()) first = i;
      ++count;
    }
  if (count == 0) return "";
  // Turns the index back into coordinates: at width 320, index 645 is (5, 2).
  msg << count << " of " << e.px.size() << " pixels differ; the first at (" << first % e.w << ", "
      << first / e.w << "): expected " << hex(e.px[first]) << ", got " << hex(a.px[first]);
  return msg.str();
}

// Regular files under `root`, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> files;
  // A script without fixture or pictures has no folder here, and the recursive iterator would
  // throw on a missing one.
  if (!fs::is_directory(root)) return files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).generic_string());
  return files;
}

// The PNGs a run wrote; a fixture's own picture left as it was is not output.
std::set<std::string> pngsWritten(const fs::path& runDir, const fs::path& fixture) {
  std::set<std::string> pngs;
  for (const std::string& f : filesUnder(runDir)) {
    if (fs::path(f).extension() != ".png") continue;
    // Compared by bytes, so a fixture picture the run saved again with a different encoding counts
    // as written even if its pixels are equal.
    if (fs::exists(fixture / f) && readFile(fixture / f) == readFile(runDir / f)) continue;
    pngs.insert(f);
  }
  return pngs;
}

std::string lastLines(const std::string& text, size_t n) {
  std::vector<std::string> lines = linesOf(text);
  std::string s;
  // With 8 lines and n = 5 it starts at index 3; with fewer than n it starts at 0 instead of
  // wrapping.
  for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i)
    s += "  " + lines[i] + "\n";
  return s.empty() ? "  (nothing)\n" : s;
}

class ExpectedOutput : public testing::TestWithParam<std::string> {};

TEST_P(ExpectedOutput, MatchesTheCommittedOutput) {
  const std::string name = GetParam();
  const fs::path expectedOut = kExpected / (name + ".out");
  // Fatal, so the driver is not run when there is nothing to compare with.
  ASSERT_TRUE(fs::exists(expectedOut))
      << "no expected output for " << name << ".txt: run `scripts/update-expected " << name
      << "`, look over tests/scenarios/expected/" << name << ".out (and the pictures in "
      << "tests/scenarios/expected/" << name << "/), and commit them";

  harness::TempDir runDir, errDir;
  const fs::path fixture = kFixtures / name;
  // Done before the run, so the driver finds the fixture's files in its working folder.
  if (fs::is_directory(fixture))
    fs::copy(fixture, runDir.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  OutputRun r = runDriverForOutputs(kScripts / (name + ".txt"), runDir.path(),
                                    fs::path(errDir.path()) / "stderr");

  std::string diff = firstDifference(readFile(expectedOut), r.out);
  // Non-fatal, so the pictures are still compared. The exit status is shown for diagnosis, not
  // checked.
  EXPECT_TRUE(diff.empty()) << name << ": " << diff << "driver exit status " << r.status
                            << "; the end of its standard error:\n"
                            << lastLines(r.err, 5);

  const fs::path expectedPics = kExpected / name;
  std::set<std::string> expected;
  for (const std::string& f : filesUnder(expectedPics))
    if (fs::path(f).extension() == ".png") expected.insert(f);
  std::set<std::string> written = pngsWritten(runDir.path(), fixture);
  // The two loops check both directions: this one finds missing or changed pictures, the next
  // finds unexpected ones.
  for (const std::string& f : expected) {
    if (!written.count(f)) {
      ADD_FAILURE() << name << ": the run wrote no " << f << ", which tests/scenarios/expected/"
                    << name << "/ expects";
      continue;
    }
    std::string d = pictureDifference(expectedPics / f, fs::path(runDir.path()) / f);
    EXPECT_TRUE(d.empty()) << name << ": " << f << ": " << d;
  }
  for (const std::string& f : written)
    if (!expected.count(f))
      ADD_FAILURE() << name << ": the run wrote " << f << ", which has no expected picture in "
                    << "tests/scenarios/expected/" << name << "/ (scripts/update-expected " << name
                    << ")";
}

// A test name takes letters, digits and underscores only.
std::string testName(const testing::TestParamInfo<std::string>& info) {
  // "a-b" and "a_b" would both become "a_b", and test names must be unique, so script names must
  // differ in more than such characters. The cast matters because isalnum is undefined for
  // negative values.
  std::string s = info.param;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ExpectedOutput, testing::ValuesIn(scriptNames()), testName);

}  // namespace
