// Frames of the real game: the player walking across Ringville, with its houses, keepers,
// trees and roofs, and the whole play set running.
#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "player/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "world/game.h"
#include "world/objetos_basicos.h"

namespace {

void BM_WalkAcrossRingville(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  r.goToRoom(83);
  r.runFrame();
  r.runFrame();
  auto* p = r.the<game::pj>();
  int frames = 0;
  for (auto _ : state) {
    // Back and forth along the main street, one cell every 13 frames.
    int key = (frames / 520) % 2 == 0 ? rt::key::kRight : rt::key::kLeft;
    r.input().press(key);
    r.runFrame();
    r.input().release(key);
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(p->x);
}
BENCHMARK(BM_WalkAcrossRingville)->Unit(benchmark::kMicrosecond);

// Start-up paints every sprite of the game once.
void BM_PaintAllSprites(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    game::registerSprites(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond);

}  // namespace
