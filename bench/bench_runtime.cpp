// Frames per second of the headless runtime, the draw of a full frame, INI and base64 work.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/headless/bare_runtime.h"
#include "runtime/base64.h"
#include "runtime/ini.h"

namespace {

class b_wall : public rt::Instance {
  RT_KIND(b_wall, rt::Instance, 980)
};

// Walks back and forth, turning when the next cell is blocked: one collision query a frame.
class b_walker : public rt::Instance {
  RT_KIND(b_walker, rt::Instance, 981)
 public:
  double dx = 2;
  void onStep() override {
    if (rt().placeMeeting(*this, x + dx, y, b_wall::kKind) ||
        rt().placeMeeting(*this, x + dx, y, b_walker::kKind))
      dx = -dx;
    else
      x += dx;
  }
};

constexpr int kRoomW = 2240, kRoomH = 2480;

void addTerrain(rt::Runtime& r, int tiles) {
  for (int y = 0; y < kRoomH; y += 32)
    for (int x = 0; x < kRoomW; x += 32)
      r.tiles().add(10000000, rt::Tile{tiles, 0, 0, 32, 32, double(x), double(y)});
}

// 2,000 walls spread over the map and 100 walkers between them.
void fillBusyRoom(platform::BareRuntime& env) {
  rt::Runtime& r = env.r();
  int spr = env.cellSprite();
  int placed = 0;
  for (int cy = 1; cy < kRoomH / 32 - 1 && placed < 2000; ++cy)
    for (int cx = 0; cx < kRoomW / 32 && placed < 2000; ++cx) {
      if ((cx * 7 + cy * 3) % 3 != 0) continue;
      r.create<b_wall>(cx * 32 + 16, cy * 32 + 16)->sprite_index = spr;
      ++placed;
    }
  for (int i = 0; i < 100; ++i) {
    auto* w = r.create<b_walker>(16 + (i % 10) * 200, 16 + (i / 10) * 240);
    w->sprite_index = spr;
  }
}

platform::BareRuntime& makeEnv(platform::BareRuntime& env) {
  env.kinds.add<b_wall>({.staticIndexed = true});
  env.kinds.add<b_walker>();
  env.start();
  env.addRoom(0, kRoomW, kRoomH, true);
  return env;
}

void BM_FrameEmptyRoom(benchmark::State& state) {
  platform::BareRuntime env;
  makeEnv(env);
  for (auto _ : state) env.r().runFrame();
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameEmptyRoom);

void BM_FrameBusyRoom(benchmark::State& state) {
  platform::BareRuntime env;
  makeEnv(env);
  fillBusyRoom(env);
  for (auto _ : state) env.r().runFrame();
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameBusyRoom);

// Rendering the recorded frame at the logical size: terrain under the whole view, 100 sprites,
// a line of text.
void BM_DrawFullFrame(benchmark::State& state) {
  platform::BareRuntime env;
  makeEnv(env);
  fillBusyRoom(env);
  int tiles = env.r().sprites().number("spr_test_tiles");
  addTerrain(env.r(), tiles);
  env.r().runFrame();
  env.r().canvas().text(20, 20, "Partida guardada");
  for (auto _ : state) benchmark::DoNotOptimize(env.platform.render(env.r()));
}
BENCHMARK(BM_DrawFullFrame)->Unit(benchmark::kMillisecond);

std::string iniWith300Keys() {
  rt::Ini ini;
  for (int i = 0; i < 300; ++i)
    ini.writeNumber("obj_pj", "campo[" + std::to_string(i) + "]", i * 1.5);
  return ini.text();
}

void BM_IniReadWrite300Keys(benchmark::State& state) {
  platform::TempFolder dir;
  rt::Storage storage(dir.path());
  storage.writeAtomic("partida1.ini", iniWith300Keys());
  rt::IniSession session(storage);
  for (auto _ : state) {
    session.open("partida1.ini");
    double sum = 0;
    for (int i = 0; i < 300; ++i)
      sum += session.read("obj_pj", "campo[" + std::to_string(i) + "]", 0);
    session.write("obj_pj", "campo[7]", sum);
    session.close();
  }
}
BENCHMARK(BM_IniReadWrite300Keys)->Unit(benchmark::kMicrosecond);

// An edited options file of 100,000 one-key sections (1.3 MB, past the read limit only a
// little): the parse must stay near-linear in the number of sections.
void BM_IniParseManySections(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "[s" + std::to_string(i) + "]\nk=\"1\"\n";
  for (auto _ : state) {
    rt::Ini ini;
    ini.parse(text);
    benchmark::DoNotOptimize(ini.readNumber("s99999", "k", 0));
  }
}
BENCHMARK(BM_IniParseManySections)->Unit(benchmark::kMillisecond);

// A save of about 300 lines, encoded and decoded line by line.
void BM_Base64SaveSizedFile(benchmark::State& state) {
  std::string text = iniWith300Keys();
  std::vector<std::string> lines;
  for (size_t p = 0, q; p < text.size(); p = q + 1) {
    q = text.find('\n', p);
    if (q == std::string::npos) q = text.size();
    lines.push_back(text.substr(p, q - p));
  }
  for (auto _ : state) {
    size_t total = 0;
    for (const auto& l : lines) total += rt::base64Decode(rt::base64Encode(l))->size();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64SaveSizedFile)->Unit(benchmark::kMicrosecond);

}  // namespace
