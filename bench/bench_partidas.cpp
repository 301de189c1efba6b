// Saving and loading a game: the whole play set into its slot (with other characters in the
// slots before it, which the writer reads to find its own), and a slot back into a play set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "driver/headless_game.h"
#include "frontend/cargas.h"
#include "frontend/guardado.h"
#include "game/ini_access.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "frontend/fin_partida.h"
#include "game/controladores_globales.h"
#include "frontend/objetos_basicos.h"

namespace {

// A game in Ringville with four other characters saved before it, then saved once.
void prepararPartida(driver::HeadlessGame& game) {
  rt::Runtime& r = game.runtime();
  for (int n = 1; n <= 4; ++n)
    game::enc(r, "partida" + std::to_string(n) + ".ini",
              "[obj_pj]\nnombre=\"Otro" + std::to_string(n) + "\"\n");
  game::crearObjetosBasicos(-1);
  r.goToRoom(data::kRmRingville);
  game.frames(2);
  game::guardarPartida(r.the<game::pj>()->nombre);
}

// Times `paso` once per round, with `entre` untimed after it; the 99th percentile of a round's
// time goes into the counter p99_ms (a save that stalls on the disk is what shows).
template <class Paso, class Entre>
void medirRondas(benchmark::State& state, Paso paso, Entre entre) {
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    paso();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    entre();
    state.ResumeTiming();
  }
  auto p99 = ms.begin() + static_cast<long>(ms.size() * 99 / 100);
  std::nth_element(ms.begin(), p99, ms.end());
  state.counters["p99_ms"] = ms.empty() ? 0 : *p99;
}

// The whole save, until the file is synced and in place (the worker's share included in the real
// time, not in the CPU time, which is the game's thread's).
void BM_SaveGame(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  prepararPartida(game);
  auto* p = game.runtime().the<game::pj>();
  int guardadas = 0;
  medirRondas(
      state, [&] { guardadas += game::guardarPartida(p->nombre); }, [] {});
  benchmark::DoNotOptimize(guardadas);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// What a save costs the frame that asks for it: the slot chosen (the slots before it read), the
// game copied into the slot's text and handed to the worker. The write and the sync run on the
// worker meanwhile; each round's is waited for after it, untimed.
void BM_SaveGameFrameCost(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  prepararPartida(game);
  rt::Runtime& r = game.runtime();
  auto* p = r.the<game::pj>();
  int guardadas = 0;
  medirRondas(
      state, [&] { game::empezarGuardarPartida(p->nombre, [&](bool ok) { guardadas += ok; }); },
      [&] {
        r.worker().waitIdle();
        r.worker().deliver();
      });
  benchmark::DoNotOptimize(guardadas);
}
BENCHMARK(BM_SaveGameFrameCost)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  prepararPartida(game);
  rt::Runtime& r = game.runtime();
  for (auto _ : state) {
    // The game before ends as leaving to the menu ends it; only the load is timed.
    state.PauseTiming();
    game::terminarPartida();
    r.collect();
    state.ResumeTiming();
    game::cargarPartida(5);
    r.collect();
  }
  benchmark::DoNotOptimize(r.the<game::pj>());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
