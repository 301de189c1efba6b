// What making the sounds costs the audio thread: a region track as the bank renders it (its
// loudness measured and set), the loudness measure alone on it, and every effect and ambient
// loop, which the thread makes once the device is open.
#include <benchmark/benchmark.h>

#include "art/music_tracks.h"
#include "art/sound_effects.h"
#include "art/sound_measure.h"

namespace {

const art::Song& ringville() {
  static const art::Song song = [] {
    for (const art::TrackRecipe& t : art::musicTracks())
      if (t.number == 20) return t.song();
    return art::Song{};
  }();
  return song;
}

void BM_RenderTrack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(art::renderTrack(ringville()));
}
BENCHMARK(BM_RenderTrack)->Unit(benchmark::kMillisecond);

void BM_TrackLoudness(benchmark::State& state) {
  const std::vector<int16_t> samples = art::renderSong(ringville());
  for (auto _ : state) benchmark::DoNotOptimize(art::integratedLoudness(samples));
}
BENCHMARK(BM_TrackLoudness)->Unit(benchmark::kMillisecond);

void BM_RenderEffectsAndLoops(benchmark::State& state) {
  for (auto _ : state) {
    for (const art::EffectRecipe& e : art::effectRecipes())
      benchmark::DoNotOptimize(art::renderEffect(e));
    for (const art::AmbientLoopRecipe& l : art::ambientLoopRecipes())
      benchmark::DoNotOptimize(art::renderAmbientLoop(l));
  }
}
BENCHMARK(BM_RenderEffectsAndLoops)->Unit(benchmark::kMillisecond);

}  // namespace
