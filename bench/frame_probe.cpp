// A probe loaded into the window build with LD_PRELOAD, so that its start and its memory can be
// measured on the real program, unchanged. It wraps SDL_RenderPresent and, as the environment
// asks:
//   REINOS_PROBE_OUT=FILE     writes "first_frame_ns T" (CLOCK_MONOTONIC) when the first frame
//                             is shown, and "rss_anon_kib A" / "vm_hwm_kib H" when it ends the run
//                             (A the highest RssAnon seen at any frame);
//   REINOS_PROBE_FRAMES=N     ends the run (an SDL_QUIT) after N frames;
//   REINOS_PROBE_INPUT=FILE   plays input at given frames, one event a line:
//                             "FRAME press X Y" / "FRAME release X Y" (left button, window
//                             coordinates), "FRAME keydown NAME" / "FRAME keyup NAME" (left,
//                             right, up, down), "FRAME shot FILE" (the window as PNG, for a
//                             look at where the run got to).
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Event {
  long frame = 0;
  std::string what, name;
  int x = 0, y = 0;
};

struct Probe {
  std::string out;
  long quitAfter = -1;
  std::vector<Event> events;
  size_t nextEvent = 0;
  long frames = 0;
  long maxRssAnon = 0;
  bool done = false;

  Probe() {
    if (const char* o = std::getenv("REINOS_PROBE_OUT")) out = o;
    if (const char* n = std::getenv("REINOS_PROBE_FRAMES")) quitAfter = std::atol(n);
    if (const char* in = std::getenv("REINOS_PROBE_INPUT")) readEvents(in);
  }

  void readEvents(const char* path) {
    FILE* f = std::fopen(path, "r");
    if (!f) return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      Event e;
      char what[32] = "", name[32] = "";
      int n = std::sscanf(line, "%ld %31s %31s %d", &e.frame, what, name, &e.y);
      if (n < 3) continue;
      e.what = what;
      e.name = name;
      if (e.what == "press" || e.what == "release") e.x = std::atoi(name);
      events.push_back(e);
    }
    std::fclose(f);
  }

  void write(const std::string& line) const {
    if (out.empty()) return;
    if (FILE* f = std::fopen(out.c_str(), "a")) {
      std::fprintf(f, "%s\n", line.c_str());
      std::fclose(f);
    }
  }

  static long statusKib(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long v = -1;
    size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, field, n) == 0 && line[n] == ':') v = std::atol(line + n + 1);
    std::fclose(f);
    return v;
  }

  static SDL_Keycode key(const std::string& name) {
    if (name == "left") return SDLK_LEFT;
    if (name == "right") return SDLK_RIGHT;
    if (name == "up") return SDLK_UP;
    if (name == "down") return SDLK_DOWN;
    return SDLK_UNKNOWN;
  }

  static void shot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
      IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
  }

  static void push(const Event& e) {
    SDL_Event ev{};
    if (e.what == "press" || e.what == "release") {
      bool down = e.what == "press";
      ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      ev.button.x = e.x;
      ev.button.y = e.y;
    } else if (e.what == "keydown" || e.what == "keyup") {
      ev.type = e.what == "keydown" ? SDL_KEYDOWN : SDL_KEYUP;
      ev.key.keysym.sym = key(e.name);
    } else {
      return;
    }
    SDL_PushEvent(&ev);
  }

  // Before the frame is shown: a shot asked for at the coming frame reads it.
  void frameDrawn(SDL_Renderer* renderer) const {
    for (size_t k = nextEvent; k < events.size() && events[k].frame <= frames + 1; ++k)
      if (events[k].what == "shot") shot(renderer, events[k].name);
  }

  void frameShown() {
    if (done) return;
    ++frames;
    if (frames == 1) {
      timespec t{};
      clock_gettime(CLOCK_MONOTONIC, &t);
      write("first_frame_ns " + std::to_string(t.tv_sec * 1000000000LL + t.tv_nsec));
    }
    if (frames % 30 == 1) maxRssAnon = std::max(maxRssAnon, statusKib("RssAnon"));
    for (; nextEvent < events.size() && events[nextEvent].frame <= frames; ++nextEvent)
      push(events[nextEvent]);
    if (quitAfter >= 0 && frames >= quitAfter) {
      maxRssAnon = std::max(maxRssAnon, statusKib("RssAnon"));
      write("rss_anon_kib " + std::to_string(maxRssAnon));
      write("vm_hwm_kib " + std::to_string(statusKib("VmHWM")));
      write("frames " + std::to_string(frames));
      done = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
};

Probe& probe() {
  static Probe p;
  return p;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  probe().frameDrawn(renderer);
  if (real) real(renderer);
  probe().frameShown();
}
