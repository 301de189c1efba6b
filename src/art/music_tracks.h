// The game's music by sound number: the menu theme (played once) and one looping track per
// region, each a small recipe of tempo, mode, chords and a few bars per voice.
#pragma once

#include <string_view>
#include <vector>

#include "art/synth.h"

namespace art {

// Tracks peak a little under the effects, so a blow is heard over the music.
constexpr double kMusicPeak = 0.6;

struct TrackRecipe {
  int number = -1;
  const char* name = "";
  Song (*song)() = nullptr;
};

const std::vector<TrackRecipe>& musicTracks();

// "0:4 2 r:2 | -1:8": degree:steps, a bare degree keeps the previous steps, r is a rest, and
// "|" marks a bar for the reader.
// Tokens that do not parse are skipped.
std::vector<Note> parseNotes(std::string_view text);

}  // namespace art
