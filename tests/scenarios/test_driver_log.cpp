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

// A names file whose rows name heads that no sprite has: the name choice logs each of them.
std::string conCabezasDesconocidas(const harness::TempDir& dir) {
  std::ofstream(dir.path() + "/nombresIA.ini")
      << "[nombresIA]\nnombresIA[0, 0]=\"Uno Dos\"\nnombresIA[0, 1]=\"spr_nada\"\n"
         "nombresIA[1, 0]=\"Tres Cuatro\"\nnombresIA[1, 1]=\"spr_tampoco\"\n";
  return "storage " + dir.path() + "\nnewgame\ncreate persona 1296 1840\nframes 2\n";
}

TEST(DriverLog, LogLinesComeBeforeTheErrorLine) {
  harness::TempDir dir;
  LogRun r = runDriverForLog(dir, conCabezasDesconocidas(dir) + "create nadie 0 0\ndump\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, (std::vector<std::string>{"log: sprite desconocido: spr_nada",
                                             "log: sprite desconocido: spr_tampoco",
                                             "línea 5: tipo de objeto desconocido: nadie"}));
}

TEST(DriverLog, EachLineIsShownOnceInTheOrderItWasLogged) {
  harness::TempDir dir;
  LogRun r = runDriverForLog(dir, conCabezasDesconocidas(dir) +
                                      "frames 3\n"
                                      "create persona 1360 1840\n"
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
