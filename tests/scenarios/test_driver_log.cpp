// The driver program shows the game's log on standard error, so that an unknown sprite or kind
// name is seen in a scenario run; a script's error stays the last line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/command.h"
#include "harness/temp_dir.h"

namespace {

struct LogRun {
  int status;
  std::vector<std::string> err;  // standard error, line by line
};

LogRun runDriverForLog(const harness::TempDir& dir, const std::string& script) {
  std::string file = dir.path() + "/script.txt";
  std::ofstream(file) << script;
  const harness::CommandRun run = harness::runCommand(
      "cd '" + dir.path() + "' && '" REINOS_DRIVER "' '" + file + "' 2>&1 >/dev/null");
  LogRun r{run.status, {}};
  std::istringstream lines(run.out);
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
