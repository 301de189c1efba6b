#include "platform/sdl/sdl_platform.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "runtime/input.h"
#include "runtime/runtime.h"

namespace platform {

namespace {

constexpr int kInitialWidth = 1000, kInitialHeight = 600;
// A frame that did not change is shown again this often (milliseconds), not every frame.
constexpr uint64_t kUnchangedFrameMs = 250;

bool absolute(const char* v) { return v && v[0] == '/'; }

// The software renderer shows its frames through the window's own framebuffer. SDL would
// otherwise copy them through an OpenGL texture, loading a GL stack (often a software one,
// tens of megabytes and a tenth of a second) for nothing. The environment still has the last say.
void keepGlAway() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// The last resort is made here, private to the user: a folder someone else made or linked in
// its place is refused rather than written into.
bool privateFolder(const std::string& path) {
  ::mkdir(path.c_str(), 0700);
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace

int virtualKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  switch (key) {
    case SDLK_LCTRL:
    case SDLK_RCTRL: return rt::key::kCtrl;
    case SDLK_ESCAPE: return rt::key::kEscape;
    case SDLK_LEFT: return rt::key::kLeft;
    case SDLK_UP: return rt::key::kUp;
    case SDLK_RIGHT: return rt::key::kRight;
    case SDLK_DOWN: return rt::key::kDown;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_SPACE: return 32;
    default: return -1;
  }
}

SDL_Rect letterbox(int outputW, int outputH, int limitW, int limitH, int logicalW, int logicalH) {
  int boxW = std::min(outputW, limitW), boxH = std::min(outputH, limitH);
  if (boxW <= 0 || boxH <= 0 || logicalW <= 0 || logicalH <= 0) return SDL_Rect{0, 0, 0, 0};
  double scale = std::min(double(boxW) / logicalW, double(boxH) / logicalH);
  int w = std::min(boxW, int(std::lround(logicalW * scale)));
  int h = std::min(boxH, int(std::lround(logicalH * scale)));
  return SDL_Rect{(outputW - w) / 2, (outputH - h) / 2, w, h};
}

std::string SdlPlatform::storageFolderFor(const char* xdgDataHome, const char* home,
                                          const char* accountHome, unsigned uid) {
  if (absolute(xdgDataHome)) return std::string(xdgDataHome) + "/reinos";
  if (absolute(home)) return std::string(home) + "/.local/share/reinos";
  // The home folder HOME would have named, from the user account.
  if (absolute(accountHome) && std::string_view(accountHome) != "/")
    return std::string(accountHome) + "/.local/share/reinos";
  return "/tmp/reinos-" + std::to_string(uid);
}

std::string SdlPlatform::storageFolder() {
  const passwd* cuenta = ::getpwuid(::getuid());
  std::string folder = storageFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                        cuenta ? cuenta->pw_dir : nullptr, ::getuid());
  if (folder.rfind("/tmp/", 0) == 0 && !privateFolder(folder)) return "";
  return folder;
}

SdlPlatform::SdlPlatform(std::unique_ptr<rt::Audio> audio) : audio_(std::move(audio)) {
  // Each gesture must reach the game once: no mouse events made from touches, nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "No se pudo iniciar el vídeo: %s\n", SDL_GetError());
  } else {
    videoStarted_ = true;
    window_ =
        SDL_CreateWindow("Reinos", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kInitialWidth,
                         kInitialHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (window_) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) keepGlAway();
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
      keepGlAway();
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (videoStarted_ && !renderer_)
    std::fprintf(stderr, "No se pudo abrir la ventana: %s\n", SDL_GetError());
  SDL_DisplayMode mode;
  if (videoStarted_ && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    displayW_ = mode.w;
    displayH_ = mode.h;
  }
  fonts_ = std::make_unique<art::FontSet>();
  if (renderer_) frames_ = std::make_unique<ScaledFrame>(renderer_, *fonts_);
  SDL_RendererInfo info;
  softwareRenderer_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlPlatform::~SdlPlatform() {
  audio_.reset();  // before SDL goes, since the audio backend runs on it
  frames_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  fonts_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::outputSize(int& w, int& h) const {
  w = kInitialWidth;
  h = kInitialHeight;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

SDL_Rect SdlPlatform::presentRect() const {
  int ow, oh;
  outputSize(ow, oh);
  int limitW = surfaceW_ > 0 ? surfaceW_ : ow, limitH = surfaceH_ > 0 ? surfaceH_ : oh;
  return letterbox(ow, oh, limitW, limitH, logicalW_, logicalH_);
}

void SdlPlatform::toSurface(double wx, double wy, double& sx, double& sy) const {
  // Events come in window coordinates; on high-DPI screens the output has more pixels.
  int ow, oh, ww = 0, wh = 0;
  outputSize(ow, oh);
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  double ox = ww > 0 ? wx * ow / ww : wx, oy = wh > 0 ? wy * oh / wh : wy;
  SDL_Rect r = presentRect();
  sx = r.w > 0 ? (ox - r.x) * logicalW_ / r.w : 0;
  sy = r.h > 0 ? (oy - r.y) * logicalH_ / r.h : 0;
}

void SdlPlatform::handleMouse(const SDL_Event& e, rt::Input& input) {
  double sx, sy;
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
    toSurface(e.motion.x, e.motion.y, sx, sy);
    input.queueTouchMove(0, sx, sy);
    return;
  }
  if (e.button.which == SDL_TOUCH_MOUSEID) return;
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  if (e.button.button == SDL_BUTTON_LEFT) {
    toSurface(e.button.x, e.button.y, sx, sy);
    if (down) {
      input.queueTouchDownAt(0, sx, sy);
      mouseHeld_ = true;
    } else if (mouseHeld_) {
      input.queueTouchMove(0, sx, sy);
      input.queueTouchUp(0);
      mouseHeld_ = false;
    }
  } else if (e.button.button == SDL_BUTTON_RIGHT && !down) {
    input.queueSecondButtonUp();
  }
}

void SdlPlatform::handleFinger(const SDL_Event& e, rt::Input& input) {
  // Finger positions are fractions of the window.
  int ww = kInitialWidth, wh = kInitialHeight;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  double sx, sy;
  toSurface(e.tfinger.x * ww, e.tfinger.y * wh, sx, sy);
  SDL_FingerID id = e.tfinger.fingerId;
  auto found = fingers_.find(id);
  if (e.type == SDL_FINGERDOWN) {
    if (found != fingers_.end()) return;
    int point = input.queueTouchDown(sx, sy);
    if (point >= 0) fingers_[id] = point;
  } else if (found != fingers_.end()) {
    input.queueTouchMove(found->second, sx, sy);
    if (e.type == SDL_FINGERUP) {
      input.queueTouchUp(found->second);
      fingers_.erase(found);
    }
  }
}

void SdlPlatform::pollEvents(rt::Input& input) {
  SDL_Event e;
  while (videoStarted_ && SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: requestExit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int code = virtualKeyCode(e.key.keysym.sym);
        if (code < 0 || e.key.repeat) break;
        if (e.type == SDL_KEYDOWN)
          input.queueKeyDown(code);
        else
          input.queueKeyUp(code);
        break;
      }
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleMouse(e, input); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: handleFinger(e, input); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The renderer lost its textures: make them again on the next frame.
        if (frames_) frames_->dropTextures();
        mustShow_ = true;
        break;
      case SDL_WINDOWEVENT:
        // Uncovered, resized or back from hiding: the window needs its picture at once.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          mustShow_ = true;
        break;
      default: break;
    }
  }
}

void SdlPlatform::present(const rt::Runtime& rt) {
  if (!renderer_) return;
  int w = rt.surfaceLogicalWidth(), h = rt.surfaceLogicalHeight();
  if (w > 0 && h > 0) {
    logicalW_ = w;
    logicalH_ = h;
  }
  const SDL_Rect to = presentRect();
  // Drawing and presenting a frame that looks as the last one did costs the same for nothing
  // (an idle menu would keep a core busy); it is shown again only now and then.
  const uint64_t now = SDL_GetTicks64();
  if (!mustShow_ && frames_->shows(rt, logicalW_, logicalH_, to) &&
      now - shownAt_ < kUnchangedFrameMs)
    return;
  // Asked each frame: a resized window gets a new surface. (Only a software renderer shares it.)
  if (softwareRenderer_) frames_->setOutput(SDL_GetWindowSurface(window_));
  frames_->draw(rt, logicalW_, logicalH_, to);
  SDL_RenderPresent(renderer_);
  shownAt_ = now;
  mustShow_ = false;
}

void SdlPlatform::setSurfaceSize(int w, int h) {
  surfaceW_ = std::max(0, w);
  surfaceH_ = std::max(0, h);
}

int SdlPlatform::surfaceWidth() const {
  if (surfaceW_ > 0) return surfaceW_;
  int w, h;
  outputSize(w, h);
  return w;
}

int SdlPlatform::surfaceHeight() const {
  if (surfaceH_ > 0) return surfaceH_;
  int w, h;
  outputSize(w, h);
  return h;
}

bool SdlPlatform::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                        SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::setFullscreen(bool on) {
  if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlPlatform::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    std::fprintf(stderr, "No se pudo abrir %s: %s\n", url.c_str(), SDL_GetError());
}

void SdlPlatform::setPowerSaving(bool on) {
  if (on)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

}  // namespace platform
