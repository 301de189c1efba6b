/*
 * Stores every line in memory and, with echo on, also flushes it to stderr.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {

void Log::line(std::string_view text) {
  lines_.emplace_back(text);
  if (echo_) {
    std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
  }
}

}  // namespace rt
