// Start-up and memory, on the real programs run as children: from the process's start to its
// first frame, headless (the scripted driver) and in the window build (the frame probe marks
// the first frame it shows), and the driver's memory after a tour of every map room.
//
// The window build runs on whatever display there is: under Xvfb (bench/first-frame.sh) it
// shows a real window; with none, SDL's dummy video driver stands in, so the ctest run passes
// headless.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/room_table.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder of its own for one child's files, removed after.
struct Scratch {
  fs::path dir;
  Scratch() {
    std::string t = (fs::temp_directory_path() / "reinos-arranque-XXXXXX").string();
    if (mkdtemp(t.data())) dir = t;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The environment as it is, with `extra` ("NAME=value") set over it.
std::vector<std::string> environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    bool replaced = false;
    for (const std::string& x : extra)
      replaced = replaced || kv.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    if (!replaced) env.push_back(kv);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output, when asked for
};

// Starts `program` with `args`, standard input from `input` (or /dev/null), standard error
// dropped, and standard output on a pipe when `pipeOut`.
Child spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const std::string& input, bool pipeOut) {
  Child c;
  int fds[2] = {-1, -1};
  if (pipeOut && pipe(fds) != 0) return c;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY,
                                   0);
  if (pipeOut) {
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  if (posix_spawn(&c.pid, program.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  if (pipeOut) {
    close(fds[1]);
    c.out = fds[0];
  }
  return c;
}

// Waits for the child's end; its peak resident memory (VmHWM) in KiB, -1 when it failed.
long finish(Child& c) {
  if (c.out >= 0) {
    char buf[4096];
    while (read(c.out, buf, sizeof buf) > 0) {
    }
    close(c.out);
  }
  int status = 0;
  rusage use{};
  if (c.pid < 0 || wait4(c.pid, &status, 0, &use) != c.pid) return -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? use.ru_maxrss : -1;
}

// A line "NAME: N kB" of /proc/PID/status, -1 when gone.
long statusKib(pid_t pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  std::string want = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.compare(0, want.size(), want) == 0) return std::atol(line.c_str() + want.size());
  return -1;
}

std::string writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path.string();
}

// Without a display the window build runs on SDL's dummy video driver; unless told otherwise,
// its audio runs on the dummy one too, as every test's does.
std::vector<std::string> windowEnvironment(const Scratch& s) {
  std::vector<std::string> extra = {"XDG_DATA_HOME=" + s.dir.string()};
  if (!std::getenv("SDL_AUDIODRIVER")) extra.push_back("SDL_AUDIODRIVER=dummy");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    extra.push_back("SDL_VIDEODRIVER=dummy");
  return extra;
}

void failed(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

// The driver from its start to its first frame: the dump after it is the first thing it
// prints.
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
  Scratch s;
  std::string script = writeFile(s.dir / "primer_cuadro.txt", "frames 1\ndump\nquit\n");
  std::vector<std::string> env = environment({"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"});
  for (auto _ : state) {
    auto start = Clock::now();
    Child c = spawn(REINOS_DRIVER_BINARY, {script}, env, "", true);
    pollfd p{c.out, POLLIN, 0};
    bool shown = poll(&p, 1, 60000) == 1;
    auto first = Clock::now();
    if (finish(c) < 0 || !shown) return failed(state, "the driver failed");
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
  }
}
BENCHMARK(BM_StartToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

#ifdef REINOS_GAME_BINARY
// The window build from its start to the first frame it shows (the splash), with its memory
// then: the probe writes the moment, in the same clock, and the process's figures.
void BM_StartToFirstFrameWindow(benchmark::State& state) {
  Scratch s;
  fs::create_directories(s.dir / "reinos");
  fs::permissions(s.dir / "reinos", fs::perms::owner_all, fs::perm_options::replace);
  fs::path out = s.dir / "probe.txt";
  std::vector<std::string> extra = windowEnvironment(s);
  extra.insert(extra.end(), {"LD_PRELOAD=" REINOS_FRAME_PROBE, "REINOS_PROBE_FRAMES=1",
                             "REINOS_PROBE_OUT=" + out.string()});
  std::vector<std::string> env = environment(extra);
  double rssAnon = 0, hwm = 0;
  for (auto _ : state) {
    fs::remove(out);
    timespec t0{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    Child c = spawn(REINOS_GAME_BINARY, {}, env, "", false);
    if (finish(c) < 0) return failed(state, "the game failed");
    std::ifstream in(out);
    std::string name;
    long long value = -1, first = -1;
    while (in >> name >> value) {
      if (name == "first_frame_ns") first = value;
      if (name == "rss_anon_kib") rssAnon = double(value);
      if (name == "vm_hwm_kib") hwm = double(value);
    }
    if (first < 0) return failed(state, "no frame was shown");
    long long start = t0.tv_sec * 1000000000LL + t0.tv_nsec;
    state.SetIterationTime(double(first - start) / 1e9);
  }
  state.counters["RssAnon_MiB"] = rssAnon / 1024;
  state.counters["VmHWM_MiB"] = hwm / 1024;
}
BENCHMARK(BM_StartToFirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

// The driver's memory after a new game has stood in every map room in turn and drawn it: its
// peak (VmHWM, from the kernel at its end) and the highest anonymous resident memory seen
// while it ran.
void BM_MemoryAfterRoomTour(benchmark::State& state) {
  Scratch s;
  std::ostringstream tour;
  tour << "newgame\n";
  std::string shot = (s.dir / "room.png").string();
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room)
    tour << "goto " << room << "\nframes 3\nscreenshot " << shot << "\n";
  tour << "quit\n";
  std::string script = writeFile(s.dir / "tour.txt", tour.str());
  std::vector<std::string> env = environment({"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"});
  double hwm = 0, rssAnon = 0;
  for (auto _ : state) {
    Child c = spawn(REINOS_DRIVER_BINARY, {script}, env, "", false);
    long highest = 0;
    // Sampled every few milliseconds until it ends: the figure is the peak, not the end.
    for (;;) {
      siginfo_t ended{};
      if (waitid(P_PID, c.pid, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
        break;
      highest = std::max(highest, statusKib(c.pid, "RssAnon"));
      usleep(5000);
    }
    long peak = finish(c);
    if (peak < 0) return failed(state, "the tour failed");
    hwm = double(peak);
    rssAnon = double(highest);
  }
  state.counters["VmHWM_MiB"] = hwm / 1024;
  state.counters["RssAnon_MiB"] = rssAnon / 1024;
}
BENCHMARK(BM_MemoryAfterRoomTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
