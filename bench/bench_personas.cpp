// The simulated players' costs: one name choice, the frame in which five of them log in, and a
// frame of the busiest spawn room with five of them present.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/headless_game.h"
#include "entrar_en_sala.h"
#include "game/persona.h"
#include "game/pj.h"
#include "simulated_players/creacion_persona.h"
#include "game/teclas.h"
#include "runtime/input.h"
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

// --- Spells and arrows ---------------------------------------------------------------------------

// The busiest spawn room with five simulated players around the player, all agitated at player
// level 40: two criminal casters and a criminal archer against the player, a citizen fighter and
// a citizen archer against them, each on its own spell timer, while the player swings whenever it
// may. Everyone's health and mana are refilled every frame so the fight goes on. Frames per
// second and the 99th percentile of one frame's time.
void BM_FightBusiestRoomConCincoPersonasLanzando(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  auto* p = r.the<game::pj>();
  auto* tecla = r.the<game::tecla_ctrl>();
  p->nivel = 40;
  p->saludMax = p->salud = 1e7;
  struct Papel {
    int clase;
    bool pk;
  };
  const Papel papeles[] = {{1, true}, {1, true}, {2, true}, {0, false}, {2, false}};
  std::vector<game::persona*> personas;
  for (int dy = -96; dy <= 96 && personas.size() < 5; dy += 64)
    for (int dx = -224; dx <= 224 && personas.size() < 5; dx += 64) {
      const double x = p->x + dx, y = p->y + dy;
      if (dx == 0 && dy == 0) continue;
      auto* ia = r.create<game::persona>(x, y);
      bool libre = true;
      for (int k : {kinds::bloque_basic, kinds::pj, kinds::telep})
        libre = libre && !r.placeMeeting(*ia, x, y, k);
      if (!libre) {
        r.destroy(ia);
        continue;
      }
      const Papel& papel = papeles[personas.size()];
      ia->clase = papel.clase;
      game::elegirEquipoIA(*ia);  // the gear of its new class
      ia->pk = ia->enemigo = papel.pk;
      ia->agitando = true;
      ia->manaMax = 3000;
      ia->saludMax = 1e7;
      ia->alarm[game::kAlarmaHechizoPersona] = 1 + 40 * static_cast<double>(personas.size());
      personas.push_back(ia);
    }
  std::vector<double> micros;
  micros.reserve(1 << 16);
  int hechizos = 0, heridas = 0;  // mana spent by one of them; health taken off the player
  for (auto _ : state) {
    if (p->puedeAtacar) {
      tecla->teclaApretada = true;
      r.input().press(rt::key::kCtrl);
    }
    auto t0 = std::chrono::steady_clock::now();
    r.runFrame();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    heridas += p->salud < p->saludMax;
    p->salud = p->saludMax;
    p->energia = p->energiaMax;
    for (game::persona* ia : personas) {
      hechizos += ia->mana < ia->manaMax;
      ia->salud = ia->saludMax;
      ia->mana = ia->manaMax;
      ia->agitando = true;
    }
  }
  auto p99 = micros.begin() + static_cast<long>(micros.size() * 99 / 100);
  std::nth_element(micros.begin(), p99, micros.end());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(micros.size()), benchmark::Counter::kIsRate);
  state.counters["p99_us"] = micros.empty() ? 0 : *p99;
  state.counters["personas"] = static_cast<double>(personas.size());
  state.counters["hechizos"] = hechizos;
  state.counters["heridas"] = heridas;
}
BENCHMARK(BM_FightBusiestRoomConCincoPersonasLanzando)->Unit(benchmark::kMicrosecond);

// --- The fight ------------------------------------------------------------------------------

// A frame of the busiest spawn room in which five simulated players, held in a row beside the
// player, strike one another and the player on their clocks and talk in view; nobody
// can die, so every frame is the same fight.
void BM_FramePeleaDeCincoPersonas(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  bench::entrarEn(r, kSalaMasPoblada);
  vaciarRegistros(r);
  auto* p = r.the<game::pj>();
  p->saludMax = p->salud = 1e12;
  struct Puesto {
    double dx, dy, direccion;
    bool pk;
  };
  // Each faces the next one along the row, the first faces the player.
  const Puesto puestos[] = {
      {0, 32, 1, true}, {32, 32, 2, false}, {64, 32, 2, true}, {64, 0, 0, false}, {96, 0, 2, true}};
  std::vector<game::persona*> ias;
  for (const Puesto& u : puestos) {
    auto* ia = r.create<game::persona>(p->x + u.dx, p->y + u.dy);
    game::guardarDatosIAEnGlobalIA(*ia);
    ia->clase = game::kGuerreroIA;
    ia->eqArma = 8;
    ia->pk = ia->enemigo = u.pk;
    ia->direccion = u.direccion;
    ia->inmovilizado = true;
    ia->alarm[game::kAlarmaLiberarPersona] = -1;
    ias.push_back(ia);
  }
  long long cuadros = 0, golpeados = 0;
  for (auto _ : state) {
    for (game::persona* ia : ias) {
      golpeados += ia->salud < 1e12;
      ia->salud = ia->saludMax = 1e12;
    }
    golpeados += p->salud < 1e12;
    p->salud = 1e12;
    r.runFrame();
    ++cuadros;
  }
  // Blows that landed per 240 frames, the melee clock: up to five.
  state.counters["golpes240"] = static_cast<double>(golpeados) * 240 / static_cast<double>(cuadros);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(cuadros), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramePeleaDeCincoPersonas)->Unit(benchmark::kMicrosecond);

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
