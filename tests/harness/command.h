// Runs a shell command and keeps what it printed, for the tests that drive a program.
#pragma once

#include <string>

namespace harness {

// The command's exit status (-1 when it could not start or did not exit normally) and its
// standard output.
struct CommandRun {
  int status;
  std::string out;
};
CommandRun runCommand(const std::string& cmd);

}  // namespace harness
