// A tour of the whole world with a new game's play set: no map room logs a problem (an unknown
// kind, sprite, sound or room) while it is built and played for a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "harness/scenario.h"
#include "runtime/runtime.h"

namespace {

constexpr int kFramesPerRoom = 3;

// Log lines the tour meets today, each as "rm_N: line". The list may only shrink: a line that no
// longer appears fails the test until it is taken off.
const std::vector<std::string> kKnownLines = {};

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(RoomTour, EveryMapRoomRunsWithAnEmptyLog) {
  harness::Scenario s;
  s.newGame();
  std::vector<std::string> seen;
  size_t read = 0;
  auto collect = [&](const std::string& where) {
    const auto& lines = s.rt().log().lines();
    for (; read < lines.size(); ++read) seen.push_back(where + ": " + lines[read]);
  };
  collect("newgame");

  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room) {
    s.run("goto " + std::to_string(room) + "\nframes " + std::to_string(kFramesPerRoom));
    ASSERT_EQ(s.rt().room(), room) << "the tour must stand in every room it names";
    collect(data::roomName(room));
  }

  for (const std::string& line : seen)
    EXPECT_TRUE(contains(kKnownLines, line)) << "new log line: " << line;
  for (const std::string& line : kKnownLines)
    EXPECT_TRUE(contains(seen, line)) << "no longer logged, take it off the known lines: " << line;
}

}  // namespace
