// Frames of the real game: the player walking across Ringville, with its houses, keepers,
// trees and roofs, and the whole play set running; the player in a fight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "art/props.h"
#include "art/sprites_base.h"
#include "data/room_table.h"
#include "art/terrain.h"
#include "entrar_en_sala.h"
#include "creatures/criatura.h"
#include "creatures/npc_prueba.h"
#include "creatures/reubicar.h"
#include "data/kind_numbers.h"
#include "driver/headless_game.h"
#include "game/teclas.h"
#include "game/npc_basic.h"
#include "game/pj.h"
#include "summons/invocado.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "frontend/objetos_basicos.h"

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
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(p->x);
}
BENCHMARK(BM_WalkAcrossRingville)->Unit(benchmark::kMicrosecond);

// A new game in `room` (through the road west of Ringville), the player swinging whenever the
// attack interval allows and healed every frame so the fight goes on; `cadaCuadro` runs after
// each frame.
using bench::entrarEn;

template <class Preparar, class CadaCuadro>
void pelear(benchmark::State& state, int room, Preparar preparar, CadaCuadro cadaCuadro) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  entrarEn(r, room);
  auto* p = r.the<game::pj>();
  auto* tecla = r.the<game::tecla_ctrl>();
  preparar(r, *p);
  int frames = 0;
  for (auto _ : state) {
    if (p->puedeAtacar > 0.5) {
      tecla->teclaApretada = 1;
      r.input().press(rt::key::kCtrl);
    }
    r.runFrame();
    p->salud = p->saludMax;
    p->energia = p->energiaMax;
    cadaCuadro();
    ++frames;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["criaturas"] = r.countKind(kinds::npc_basic);
}

// The player trades blows with a training dummy that strikes back every two seconds, with the
// damage numbers, skill notes, shakes and level-ups they bring; the dummy is healed too.
void BM_FightTheDummy(benchmark::State& state) {
  game::npc_prueba* m = nullptr;
  pelear(
      state, 84,
      [&](rt::Runtime& r, game::pj& p) {
        p.direccion = 0;
        m = r.create<game::npc_prueba>(p.x, p.y + 32);
        m->ataque = 10;
      },
      [&] {
        m->salud = m->saludMax;
        m->experiencia = 60;
      });
}
BENCHMARK(BM_FightTheDummy)->Unit(benchmark::kMicrosecond);

// The busiest spawn room, 24 creatures, every one coming for the player.
void BM_FightInTheBusiestRoom(benchmark::State& state) {
  pelear(
      state, 67, [](rt::Runtime&, game::pj&) {}, [] {});
}
BENCHMARK(BM_FightInTheBusiestRoom)->Unit(benchmark::kMicrosecond);

// The tigers' room, every tiger brought into view and coming for the player, who fights beside
// two pets, a wolf and a tiger two cells off (so that the tigers can reach the player); the pets
// turn on whichever tiger strikes and bite it. Everyone is healed every frame.
void BM_FightTigersWithTwoPets(benchmark::State& state) {
  std::vector<rt::InstanceId> mascotas;
  rt::Runtime* juego = nullptr;
  double conObjetivo = 0, cuadros = 0;
  pelear(
      state, 41,
      [&](rt::Runtime& r, game::pj& p) {
        juego = &r;
        p.direccion = 0;
        p.saludMax = p.salud = 1e6;  // a tiger's bite would kill a new character at once
        const int tipos[] = {kinds::npc_lobo, kinds::npc_tigre};
        for (int i = 0; i < 2; ++i) {
          auto* m =
              static_cast<game::npc_basic*>(r.createKind(tipos[i], p.x - 64 + 128 * i, p.y + 64));
          m->domado = true;
          p.criaturasHijas[i] = {static_cast<double>(m->id), static_cast<double>(tipos[i]),
                                 m->salud, -1};
          m->roomInicial = -1;
          mascotas.push_back(m->id);
        }
        // The tigers brought into view on free cells around the player, so all of them come.
        std::vector<rt::Instance*> tigres;
        r.forEachKind(kinds::npc_tigre, [&](rt::Instance& t) {
          if (!static_cast<game::npc_basic&>(t).domado) tigres.push_back(&t);
        });
        size_t n = 0;
        for (int dy = -128; dy <= 128 && n < tigres.size(); dy += 64)
          for (int dx = -288; dx <= 288 && n < tigres.size(); dx += 64) {
            double x = p.x + dx, y = p.y + dy;
            bool libre = true;
            for (int k : {kinds::bloque_basic, kinds::npc_basic, kinds::pj, kinds::telep})
              libre = libre && !r.placeMeeting(*tigres[n], x, y, k);
            if (!libre) continue;
            tigres[n]->x = x;
            tigres[n]->y = y;
            static_cast<game::criatura*>(tigres[n])->xInicio = x;
            static_cast<game::criatura*>(tigres[n])->yInicio = y;
            ++n;
          }
      },
      [&] {
        // A level-up sets the maximum back to the level's; a tiger's bite must never kill.
        auto* p = juego->the<game::pj>();
        p->saludMax = p->salud = 1e6;
        // The tigers are healed too, or the fight would be over in a minute of play.
        juego->forEachKind(kinds::npc_tigre, [](rt::Instance& t) {
          auto& tigre = static_cast<game::npc_basic&>(t);
          tigre.salud = tigre.saludMax;
        });
        for (rt::InstanceId id : mascotas)
          if (auto* m = juego->get<game::npc_basic>(id)) {
            m->salud = m->saludMax;
            conObjetivo += m->targetNPC != rt::kNoone;
          }
        ++cuadros;
      });
  // How much of the time the pets had a tiger to fight: 2 when both always had one.
  state.counters["peleando"] = cuadros ? conObjetivo / cuadros : 0;
}
BENCHMARK(BM_FightTigersWithTwoPets)->Unit(benchmark::kMicrosecond);

// The busiest spawn room, its creatures coming for the player, who fights beside three helpers
// two cells off, of the kinds `tipos`, set up by `unirse` (pets and summons exclude each other);
// they turn on whoever strikes and bite it. The player and the helpers are healed every frame.
template <class Unirse>
void pelearConAyudantes(benchmark::State& state, std::vector<int> tipos, Unirse unirse) {
  std::vector<rt::InstanceId> ayudantes;
  rt::Runtime* juego = nullptr;
  pelear(
      state, 67,
      [&](rt::Runtime& r, game::pj& p) {
        juego = &r;
        p.direccion = 0;
        p.saludMax = p.salud = 1e6;
        for (size_t i = 0; i < tipos.size(); ++i) {
          auto* m = static_cast<game::npc_basic*>(
              r.createKind(tipos[i], p.x - 64 + 64 * static_cast<double>(i), p.y + 64));
          unirse(p, *m, i);
          ayudantes.push_back(m->id);
        }
      },
      [&] {
        auto* p = juego->the<game::pj>();
        p->saludMax = p->salud = 1e6;
        for (rt::InstanceId id : ayudantes)
          if (auto* m = juego->get<game::npc_basic>(id)) m->salud = m->saludMax;
      });
}

void BM_FightWithThreeSummons(benchmark::State& state) {
  pelearConAyudantes(
      state, {kinds::npc_lobo_invocado, kinds::npc_zombie_invocado, kinds::npc_ele_agua_invocado},
      [](game::pj& p, game::npc_basic& m, size_t i) {
        m.invocado = true;
        m.alarm[game::kAlarmaVida] = 1e9;  // they stay for the whole run
        p.criaturasInvocadas[i] = m.id;
      });
}
BENCHMARK(BM_FightWithThreeSummons)->Unit(benchmark::kMicrosecond);

void BM_FightWithThreeCalledPets(benchmark::State& state) {
  pelearConAyudantes(state, {kinds::npc_lobo, kinds::npc_tigre, kinds::npc_oso_pardo},
                     [](game::pj& p, game::npc_basic& m, size_t i) {
                       m.domado = true;
                       m.roomInicial = -1;
                       p.criaturasHijas[i] = {static_cast<double>(m.id),
                                              static_cast<double>(m.kindNumber()), m.salud, -1};
                     });
}
BENCHMARK(BM_FightWithThreeCalledPets)->Unit(benchmark::kMicrosecond);

// The free-cell search at its worst: a called creature in Ringville with every cell of the
// fifteen rings around it taken by a character, so it tries every cell and gives up.
void BM_RingSearchAllBlocked(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  entrarEn(r, 84);
  auto* p = r.the<game::pj>();
  const double x0 = p->x, y0 = p->y - 32 * 20;
  const int n = game::anillosProbados(r.view(0).w);
  for (int dy = -n; dy <= n; ++dy)
    for (int dx = -n; dx <= n; ++dx)
      static_cast<game::criatura*>(r.createKind(kinds::npc_rata, x0 + 32 * dx, y0 + 32 * dy))
          ->inmovilizado = true;
  int abandonos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r.collect();  // the last one given up leaves the world
    auto* c = static_cast<game::criatura*>(r.createKind(kinds::npc_lobo_invocado, x0, y0));
    state.ResumeTiming();
    abandonos += !game::reubicarEnCeldaLibre(*c);
  }
  state.counters["anillos"] = n;
  state.counters["abandonos"] = abandonos;
}
BENCHMARK(BM_RingSearchAllBlocked)->Unit(benchmark::kMicrosecond);

// Room changes in a long play: every map room in turn, each change with the frame that builds
// the room and starts it, after `state.range(0)` changes already made (untimed). The mean and
// 99th percentile stay the same however many changes came before (slots of the old rooms'
// particle systems once piled up and made each change slower).
void BM_RoomChangeAfterManyChanges(benchmark::State& state) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  game::crearObjetosBasicos(-1);
  int room = data::kPrimerRoomDeMapa;
  auto change = [&] {
    room = room >= data::kTotalRooms ? data::kPrimerRoomDeMapa : room + 1;
    r.goToRoom(room);
    r.runFrame();
  };
  for (int i = 0; i < data::kTotalRooms; ++i) change();  // every room visited once, as in play
  for (int64_t i = 0; i < state.range(0); ++i) change();
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    change();
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}
BENCHMARK(BM_RoomChangeAfterManyChanges)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Frames of `room` as it stands, the player still and healed every frame: frames per second and
// the 99th percentile of a single frame's time (a frame that stalls is what shows).
template <class Preparar>
void cuadrosEnSala(benchmark::State& state, int room, Preparar preparar) {
  driver::HeadlessGame game(driver::GameOptions{});
  rt::Runtime& r = game.runtime();
  entrarEn(r, room);
  auto* p = r.the<game::pj>();
  preparar(r, *p);
  std::vector<double> micros;
  micros.reserve(1 << 16);
  int heridas = 0;  // frames in which the player lost health
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    r.runFrame();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    heridas += p->salud < p->saludMax;
    p->salud = p->saludMax;
  }
  auto p99 = micros.begin() + static_cast<long>(micros.size() * 99 / 100);
  std::nth_element(micros.begin(), p99, micros.end());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(micros.size()), benchmark::Counter::kIsRate);
  state.counters["p99_us"] = micros.empty() ? 0 : *p99;
  state.counters["instancias"] = static_cast<double>(r.instances().size());
  state.counters["criaturas"] = r.countKind(kinds::npc_basic);
  state.counters["heridas"] = heridas;
}

// The busiest spawn room.
void BM_FrameBusiestRoom(benchmark::State& state) {
  cuadrosEnSala(state, 67, [](rt::Runtime&, game::pj&) {});
}
BENCHMARK(BM_FrameBusiestRoom)->Unit(benchmark::kMicrosecond);

// The medusas' dungeon room: its fifteen creatures brought onto free cells in view around the
// player, so the eleven casters cast at it every two seconds, with the spells, numbers, shakes
// and holds they bring. The player is made hardy enough that no discharge kills it.
void BM_FrameMedusasRoom(benchmark::State& state) {
  cuadrosEnSala(state, 96, [&state](rt::Runtime& r, game::pj& p) {
    p.saludMax = p.salud = 1e9;
    std::vector<rt::Instance*> criaturas;
    r.forEachKind(kinds::npc_basic, [&](rt::Instance& c) { criaturas.push_back(&c); });
    const rt::View& v = r.view(0);
    size_t n = 0;
    for (double y = v.y + 48; y < v.y + v.h && n < criaturas.size(); y += 64)
      for (double x = v.x + 48; x < v.x + v.w && n < criaturas.size(); x += 64) {
        rt::Instance& c = *criaturas[n];
        if (r.placeMeeting(c, x, y, kinds::bloque_basic) || r.placeMeeting(c, x, y, kinds::pj))
          continue;
        c.x = x;
        c.y = y;
        ++n;
      }
    state.counters["en_vista"] = static_cast<double>(n);
  });
}
BENCHMARK(BM_FrameMedusasRoom)->Unit(benchmark::kMicrosecond);

// Every sprite of the game, painted at once (a game paints each family at its first use).
void BM_PaintAllSprites(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    art::paintAll(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond);

// Two of the largest families, on their own.
template <void (*Pintar)(rt::SpriteBank&)>
void pintarFamilia(benchmark::State& state) {
  for (auto _ : state) {
    rt::SpriteBank bank;
    Pintar(bank);
    benchmark::DoNotOptimize(bank.numbers().size());
  }
}
void BM_PaintTerrainSprites(benchmark::State& state) {
  pintarFamilia<art::paintTerrainSprites>(state);
}
void BM_PaintPropSprites(benchmark::State& state) { pintarFamilia<art::paintPropSprites>(state); }
BENCHMARK(BM_PaintTerrainSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPropSprites)->Unit(benchmark::kMillisecond);

}  // namespace
