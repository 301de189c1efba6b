// The game's music by sound number: the menu theme (played once) and one looping track per
// region, each a small recipe of tempo, mode, chords and a few bars per voice.
#pragma once

#include <string_view>
#include <vector>

#include "art/sound_measure.h"
#include "art/synth.h"

namespace art {

// Every track is brought to this integrated loudness, a little under the effects' so a blow is
// heard over the music; a track whose peaks would pass kPeakCeiling stays under it instead.
constexpr double kMusicLoudness = -18.5;  // LUFS

struct TrackRecipe {
  int number = -1;
  const char* name = "";
  Song (*song)() = nullptr;
};

const std::vector<TrackRecipe>& musicTracks();

// The track as the game plays it: rendered and brought to the music's loudness.
std::vector<int16_t> renderTrack(const Song& song);

// "0:4 2 r:2 | -1:8": degree:steps, a bare degree keeps the previous steps, r is a rest, and
// "|" marks a bar for the reader.
// Tokens that do not parse are skipped.
std::vector<Note> parseNotes(std::string_view text);

}  // namespace art
