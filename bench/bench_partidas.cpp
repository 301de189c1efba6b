// Saving and loading a game: the whole play set into its slot (with other characters in the
// slots before it, which the writer reads to find its own), and a slot back into a play set.
#include <benchmark/benchmark.h>

#include <string>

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

void BM_SaveGame(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  prepararPartida(game);
  auto* p = game.runtime().the<game::pj>();
  int guardadas = 0;
  for (auto _ : state) guardadas += game::guardarPartida(p->nombre);
  benchmark::DoNotOptimize(guardadas);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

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
