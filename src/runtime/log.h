// The debug log: one line per event worth a developer's attention. Never shown to the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Log {
 public:
  void line(std::string_view text);
  const std::vector<std::string>& lines() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }  // also write each line to standard error
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace rt
