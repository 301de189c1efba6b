// Frames of the real game: the player walking across Ringville, with its houses, keepers,
// trees and roofs, and the whole play set running; the player in a fight.
#include <benchmark/benchmark.h>

#include "art/props.h"
#include "art/terrain.h"
#include "creatures/npc_prueba.h"
#include "data/kind_numbers.h"
#include "driver/headless_game.h"
#include "hud/teclas.h"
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

// The player trades blows with a training dummy on the road west of Ringville: a swing whenever
// the attack interval allows, the dummy striking back every two seconds, with the damage
// numbers, skill notes, shakes and level-ups they bring. Both are healed so the fight goes on.
void BM_FightTheDummy(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  r.goToRoom(84);
  r.runFrame();
  r.runFrame();
  auto* p = r.the<game::pj>();
  p->direccion = 0;
  auto* m = r.create<game::npc_prueba>(p->x, p->y + 32);
  m->ataque = 10;
  auto* tecla = r.the<game::tecla_ctrl>();
  int frames = 0;
  for (auto _ : state) {
    if (p->puedeAtacar > 0.5) {
      tecla->teclaApretada = 1;
      r.input().press(rt::key::kCtrl);
    }
    r.runFrame();
    p->salud = p->saludMax;
    p->energia = p->energiaMax;
    m->salud = m->saludMax;
    m->experiencia = 60;
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(p->experiencia);
}
BENCHMARK(BM_FightTheDummy)->Unit(benchmark::kMicrosecond);

// The busiest spawn room, 24 creatures, every one coming for the player, who swings at whatever
// stands in front whenever it may and is healed each frame so the fight goes on.
void BM_FightInTheBusiestRoom(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  r.goToRoom(84);
  r.runFrame();
  r.goToRoom(67);
  r.runFrame();
  r.runFrame();
  auto* p = r.the<game::pj>();
  auto* tecla = r.the<game::tecla_ctrl>();
  int frames = 0;
  for (auto _ : state) {
    if (p->puedeAtacar > 0.5) {
      tecla->teclaApretada = 1;
      r.input().press(rt::key::kCtrl);
    }
    r.runFrame();
    p->salud = p->saludMax;
    p->energia = p->energiaMax;
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["criaturas"] = r.countKind(kinds::npc_basic);
}
BENCHMARK(BM_FightInTheBusiestRoom)->Unit(benchmark::kMicrosecond);

// Start-up paints every sprite of the game once.
void BM_PaintAllSprites(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    game::registerSprites(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond);

// Two of the largest families, on their own.
void BM_PaintTerrainSprites(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    art::paintTerrainSprites(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
BENCHMARK(BM_PaintTerrainSprites)->Unit(benchmark::kMillisecond);

void BM_PaintPropSprites(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    art::paintPropSprites(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
BENCHMARK(BM_PaintPropSprites)->Unit(benchmark::kMillisecond);

}  // namespace
