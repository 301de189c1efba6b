// The simulated players' costs: one name choice, the frame in which five of them log in, and a
// frame of the busiest spawn room with five of them present.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "driver/headless_game.h"
#include "entrar_en_sala.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "simulated_players/nombres_ia.h"
#include "simulated_players/personas_fuera_de_vista.h"
#include "simulated_players/personas_mundo.h"

namespace {

constexpr int kSalaMasPoblada = 67;

void vaciarRegistros(rt::Runtime& r) {
  auto* m = r.the<game::personas_mundo>();
  for (int i = 0; i < game::kTotalMultiIA; ++i) m->liberar(i);
  r.forEach<game::persona>([&](game::persona& ia) { r.destroy(&ia); });
}

// One name search for a simulated player of a random look, four others stored.
void BM_ElegirNombreIA(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, 83);
  r.the<game::pj>()->nivel = 20;
  auto* ia = r.create<game::persona>(1296, 1872);
  for (int i = 0; i < 4; ++i) {
    auto* otra = r.create<game::persona>(1360 + 64 * i, 1872);
    game::guardarDatosIAEnGlobalIA(*otra);
  }
  for (auto _ : state) benchmark::DoNotOptimize(game::elegirNombreIA(*ia));
}
BENCHMARK(BM_ElegirNombreIA)->Unit(benchmark::kMicrosecond);

// A frame in which five simulated players log in: each one's cell draw, creation (name search
// included), login effect, record and sound, as the spawner makes them, then the frame.
void BM_FrameConCincoIngresos(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  for (auto _ : state) {
    state.PauseTiming();
    vaciarRegistros(r);
    r.runFrame();
    state.ResumeTiming();
    for (int i = 0; i < game::kTotalMultiIA; ++i) {
      double x, y;
      if (!game::celdaParaIA(r, x, y)) continue;
      if (auto* ia = r.create<game::persona>(x, y)) game::anunciarIngresoIA(*ia);
    }
    r.runFrame();
  }
}
BENCHMARK(BM_FrameConCincoIngresos)->Unit(benchmark::kMicrosecond);

// A frame of the busiest spawn room with five simulated players standing in it.
void BM_FrameBusiestRoomConCincoPersonas(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  auto* sp = r.the<game::respawn_personas>();
  for (int i = 0; i < 40; ++i) sp->onAlarm(0);
  int n = 0;
  r.forEach<game::persona>([&](game::persona&) { ++n; });
  long long cuadros = 0;
  for (auto _ : state) {
    r.runFrame();
    ++cuadros;
  }
  state.counters["personas"] = n;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(cuadros), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameBusiestRoomConCincoPersonas)->Unit(benchmark::kMicrosecond);

// --- The walk and the life off-screen ------------------------------------------------------

// A frame of the busiest spawn room with the player and five simulated players walking: each
// new goal is re-asked whenever one comes to stand, so the walks never settle.
void BM_FrameBusiestRoomConCincoCaminando(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  vaciarRegistros(r);
  r.runFrame();
  for (int i = 0; i < game::kTotalMultiIA; ++i) {
    double x, y;
    if (!game::celdaParaIA(r, x, y)) continue;
    if (auto* ia = r.create<game::persona>(x, y)) game::guardarDatosIAEnGlobalIA(*ia);
  }
  int n = 0;
  r.forEach<game::persona>([&](game::persona&) { ++n; });
  long long cuadros = 0, andando = 0;
  for (auto _ : state) {
    r.forEach<game::persona>([&](game::persona& ia) {
      ia.tiempoLejosPJ = 0;  // none logs out during the run
      if (!ia.moviendose && ia.alarm[game::kAlarmaObjetivoPersona] < 0)
        ia.alarm[game::kAlarmaObjetivoPersona] = 1;
      andando += ia.moviendose;
    });
    r.runFrame();
    ++cuadros;
  }
  state.counters["personas"] = n;
  state.counters["andando"] = cuadros ? static_cast<double>(andando) / cuadros : 0;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(cuadros), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameBusiestRoomConCincoCaminando)->Unit(benchmark::kMicrosecond);

// One off-screen step of five away records: two roaming, two following through the edge the
// player took, one following through a tile teleport.
void BM_PasoFueraDeVistaCincoRegistros(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  vaciarRegistros(r);
  auto* m = r.the<game::personas_mundo>();
  for (int i = 0; i < game::kTotalMultiIA; ++i) {
    auto* ia = r.create<game::persona>(400 + 64 * i, 1000);
    game::guardarDatosIAEnGlobalIA(*ia);
    r.destroy(ia);
    std::vector<double>& d = m->globalIA[static_cast<size_t>(i)];
    d[game::kRoomIA] = 83;
    d[game::kAgitandoIA] = i >= 2;
    d[game::kSigueIA] = 1;
    d[game::kInmovilizadoIA] = 0;
    if (i == 4) {
      d[game::kTPCercaIA] = 1;
      d[game::kXTPCercaIA] = d[game::kXIA];
      d[game::kYTPCercaIA] = 300;
    }
  }
  m->roomAnterior = 83;
  m->direccionPJ = 1;
  m->PJInvi = 0;
  for (auto _ : state) {
    for (std::vector<double>& d : m->globalIA) {
      // Kept away and far from every bound, so that nobody crosses or ages out.
      d[game::kTiempoLejosPJIA] = 0;
      d[game::kYIA] = 1000;
      d[game::kDistanciaTPIA] = 1e9;
    }
    game::pasoFueraDeVista(*m);
  }
}
BENCHMARK(BM_PasoFueraDeVistaCincoRegistros)->Unit(benchmark::kNanosecond);

}  // namespace
