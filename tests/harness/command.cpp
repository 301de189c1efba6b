/*
 * Drains a popen pipe to its end, then turns the status from pclose into an exit code.
 */
#include "harness/command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace harness {

CommandRun runCommand(const std::string& cmd) {
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  // pclose waits for the command to finish, so the output is read first.
  int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

}  // namespace harness
