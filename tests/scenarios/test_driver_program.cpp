// The driver program itself, as ./scenario runs it: scripts in, JSON lines and a status out.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "harness/json.h"
#include "harness/temp_dir.h"

namespace {

struct DriverRun {
  int status;
  std::string out;
};

DriverRun runDriver(const std::string& script, const std::string& cwd) {
  std::string cmd = "cd '" + cwd + "' && '" REINOS_DRIVER "' '" + script + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

TEST(DriverProgram, RunsEveryCommandAndPrintsValidJson) {
  harness::TempDir dir;
  DriverRun r = runDriver(std::string(REINOS_SCRIPTS) + "/every_command.txt", dir.path());
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  std::vector<harness::Json> dumps;
  while (std::getline(lines, line)) {
    auto j = harness::parseJson(line);
    ASSERT_TRUE(j.has_value()) << line;
    dumps.push_back(*j);
  }
  ASSERT_EQ(dumps.size(), 2u);  // nothing runs after quit
  EXPECT_EQ(dumps[0]["frame"].n, 6);
  EXPECT_EQ(dumps[1]["roomName"].s, "rm_4");
  EXPECT_EQ(dumps[1]["view"][2].n, 640);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/every_command.png"));
}

TEST(DriverProgram, ABadLineStopsWithStatus2) {
  harness::TempDir dir;
  std::string script = dir.path() + "/bad.txt";
  FILE* f = fopen(script.c_str(), "w");
  fputs("frames 1\nfrmaes 2\ndump\n", f);
  fclose(f);
  DriverRun r = runDriver(script, dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
}

}  // namespace
