// The game's short effects and its two ambient loops (rain, sea), each a small recipe of synth
// layers, looked up by sound number. Tune a sound here; the bank only registers them.
#pragma once

#include <cstdint>
#include <vector>

#include "art/sound_measure.h"
#include "art/synth.h"

namespace art {

// Effects share one integrated loudness, a little over the music's; the sharpest, whose peaks
// would pass kPeakCeiling first, stay under it a little quieter.
constexpr double kEffectLoudness = -16;  // LUFS
// Ambient loops play under music and effects: quieter than both.
constexpr double kAmbientLoopLoudness = -20.5;  // LUFS

struct EffectRecipe {
  int number = -1;
  const char* name = "";
  std::vector<SoundParams> (*layers)() = nullptr;
};

struct AmbientLoopRecipe {
  int number = -1;
  const char* name = "";
  double seconds = 0;
  std::vector<SoundParams> (*layers)() = nullptr;
};

const std::vector<EffectRecipe>& effectRecipes();
const std::vector<AmbientLoopRecipe>& ambientLoopRecipes();

std::vector<int16_t> renderEffect(const EffectRecipe& r);
size_t effectLength(const EffectRecipe& r);  // what renderEffect(r) returns, without rendering
std::vector<int16_t> renderAmbientLoop(const AmbientLoopRecipe& r);
size_t ambientLoopLength(const AmbientLoopRecipe& r);

}  // namespace art
