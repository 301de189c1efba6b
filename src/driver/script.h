// The scripted driver: runs the real game headless on a script, one command a line.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace driver {

class HeadlessGame;

// Runs commands one line at a time; the game starts at the first command that is not a
// set-up command (seed, clock, storage, display).
class ScriptRunner {
 public:
  enum class Result { Continue, Stop, Error };
  // With `log`, each line of the runtime's log is written there, prefixed "log: ", once the frame
  // or the command that wrote it is over.
  explicit ScriptRunner(std::ostream& out, std::ostream* log = nullptr);
  ~ScriptRunner();
  // Stop after quit or when the game ended the program; Error with the reason in `error`.
  Result line(const std::string& text, std::string& error);
  HeadlessGame& game();  // starts the game when it has not started yet
  bool started() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the script; dumps go to `out`, the runtime's log lines and errors (with their line number,
// always the last line) to `err`.
// Returns the exit status: 0, or 2 for an unknown command or a malformed line.
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace driver
