// Movement in the real game: many creatures walking among each other in a map room, each step
// asking the collision queries of its walk, and the room change into every map room in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "driver/headless_game.h"
#include "frontend/objetos_basicos.h"
#include "game/pj.h"
#include "map/spawn_npcs.h"
#include "runtime/runtime.h"

namespace {

// An open forest of the play set's world, with room for a crowd.
constexpr int kSalaAbierta = 67;

// `state.range(0)` wolves on free cells of the room, all with the player in sight (the main view
// widened to the whole room), walking at the player and asking at every step whether the next
// cell holds the player, another creature, a wall, a teleport or the wrong terrain. The player
// stands still and cannot die. The cost per frame grows with the number of creatures, not with
// its square.
void BM_MoversAmongMovers(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  r.goToRoom(84);
  r.runFrame();
  r.goToRoom(kSalaAbierta);
  r.runFrame();
  auto* p = r.the<game::pj>();
  p->saludMax = p->salud = 1e12;
  int puestos = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    double x, y;
    if (!game::buscarCeldaLibreAlAzar(game::VarianteCelda::Tierra, x, y)) break;
    puestos += r.createKind(kinds::npc_lobo, x, y) != nullptr;
  }
  auto verTodo = [&] {
    rt::View& v = r.view(0);
    v.x = v.y = 0;
    v.w = r.roomWidth();
    v.h = r.roomHeight();
  };
  verTodo();
  r.runFrame();
  for (auto _ : state) {
    verTodo();
    r.runFrame();
    p->salud = p->saludMax;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["criaturas"] = r.countKind(kinds::npc_basic);
  state.counters["puestas"] = puestos;
  int movidas = 0;  // how many walked at all
  r.forEachKind(kinds::npc_lobo,
                [&](rt::Instance& c) { movidas += c.x != c.xstart || c.y != c.ystart; });
  state.counters["movidas"] = movidas;
}
BENCHMARK(BM_MoversAmongMovers)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond);

// The room change alone (the old room's end, the new room's build and its start), into every map
// room in turn, after a first round that built each room once as play does; the room's first
// frame runs untimed after each change. `p99_us` is the 99th percentile of one change.
void BM_RoomChangeEveryMapRoom(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  int room = data::kPrimerRoomDeMapa;
  auto next = [&] { room = room >= data::kTotalRooms ? data::kPrimerRoomDeMapa : room + 1; };
  for (int i = data::kPrimerRoomDeMapa; i <= data::kTotalRooms; ++i) {
    r.goToRoom(room);
    r.runFrame();
    next();
  }
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    r.goToRoom(room);
    auto t1 = std::chrono::steady_clock::now();
    double took = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(took);
    us.push_back(took * 1e6);
    r.runFrame();
    next();
  }
  std::sort(us.begin(), us.end());
  state.counters["p99_us"] = us.empty() ? 0 : us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["max_us"] = us.empty() ? 0 : us.back();
}
BENCHMARK(BM_RoomChangeEveryMapRoom)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
