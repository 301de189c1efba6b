// The driver program shows the game's log on standard error, so that an unknown sprite or kind
// name is seen in a scenario run; a script's error stays the last line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/temp_dir.h"

namespace {

struct LogRun {
  int status;
  std::vector<std::string> err;  // standard error, line by line
};

LogRun runDriverForLog(const harness::TempDir& dir, const std::string& script) {
  std::string file = dir.path() + "/script.txt";
  std::ofstream(file) << script;
  std::string cmd = "cd '" + dir.path() + "' && '" REINOS_DRIVER "' '" + file + "' 2>&1 >/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string text;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) text.append(buf.data(), n);
  int st = pclose(p);
  LogRun r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, {}};
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) r.err.push_back(line);
  return r;
}

// A simulated player drawn with a head that no sprite has: the drawing logs the name.
constexpr const char* kCabezaDesconocida =
    "newgame\n"
    "create persona 1296 1840 cabeza=spr_nada\n"
    "frames 2\n";

TEST(DriverLog, LogLinesComeBeforeTheErrorLine) {
  harness::TempDir dir;
  LogRun r = runDriverForLog(dir, std::string(kCabezaDesconocida) + "create nadie 0 0\ndump\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, (std::vector<std::string>{"log: sprite desconocido: spr_nada",
                                             "línea 4: tipo de objeto desconocido: nadie"}));
}

TEST(DriverLog, EachLineIsShownOnceInTheOrderItWasLogged) {
  harness::TempDir dir;
  LogRun r = runDriverForLog(dir, std::string(kCabezaDesconocida) +
                                      "frames 3\n"
                                      "set persona cabeza spr_tampoco\n"
                                      "frames 2\n"
                                      "dump\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, (std::vector<std::string>{"log: sprite desconocido: spr_nada",
                                             "log: sprite desconocido: spr_tampoco"}));
}

TEST(DriverLog, AQuietGameShowsNothing) {
  harness::TempDir dir;
  LogRun r = runDriverForLog(dir, "newgame\nframes 5\ngoto 84\nframes 2\ndump\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err.front();
}

}  // namespace
