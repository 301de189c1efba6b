// Drawing the real game's busiest frame the way the window shows it with the software renderer:
// the draw list rasterized at its logical size, then scaled once into a 1000 x 600 output.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "entrar_en_sala.h"
#include "driver/headless_game.h"
#include "game/pj.h"
#include "platform/common/scaled_frame.h"
#include "platform/headless/headless_platform.h"
#include "runtime/runtime.h"

namespace {

constexpr int kSalidaW = 1000, kSalidaH = 600;

// Room 67 as it stands, the player still and healed: each iteration runs a frame of the game
// (untimed, so the water drifts and the creatures move as in play) and times only its drawing.
// `p99_us` is the 99th percentile of one frame's draw.
void BM_DrawBusiestRoom(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, 67);
  auto* p = r.the<game::pj>();
  SDL_Surface* salida =
      SDL_CreateRGBSurfaceWithFormat(0, kSalidaW, kSalidaH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = salida ? SDL_CreateSoftwareRenderer(salida) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    if (salida) SDL_FreeSurface(salida);
    return;
  }
  std::vector<double> micros;
  {
    platform::ScaledFrame frame(renderer, game.platform().fonts());
    frame.setOutput(salida);
    const SDL_Rect to{0, 0, kSalidaW, kSalidaH};
    micros.reserve(1 << 16);
    for (auto _ : state) {
      r.runFrame();
      p->salud = p->saludMax;
      auto t0 = std::chrono::steady_clock::now();
      frame.draw(r, r.surfaceLogicalWidth(), r.surfaceLogicalHeight(), to);
      SDL_RenderFlush(renderer);
      double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      micros.push_back(us);
      state.SetIterationTime(us / 1e6);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(salida);
  auto p99 = micros.begin() + static_cast<long>(micros.size() * 99 / 100);
  std::nth_element(micros.begin(), p99, micros.end());
  state.counters["p99_us"] = micros.empty() ? 0 : *p99;
  state.counters["comandos"] = static_cast<double>(r.canvas().commands().size());
  state.counters["logico_w"] = r.surfaceLogicalWidth();
  state.counters["logico_h"] = r.surfaceLogicalHeight();
}
BENCHMARK(BM_DrawBusiestRoom)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
