// The real game's backend: an SDL window, its renderer, keyboard, mouse and touch.
// The frame is drawn at the logical surface size and then scaled into the largest centred
// rectangle of the same shape (black bars around it).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "art/fonts.h"
#include "platform/common/scaled_frame.h"
#include "runtime/audio.h"
#include "runtime/platform.h"

namespace platform {

// The virtual code of a physical key (runtime/input.h), or -1 for keys the game ignores.
int virtualKeyCode(SDL_Keycode key);

// The largest rectangle of the logical aspect ratio that fits inside both the output and the
// requested surface size, centred in the output.
SDL_Rect letterbox(int outputW, int outputH, int limitW, int limitH, int logicalW, int logicalH);

class SdlPlatform : public rt::Platform {
 public:
  explicit SdlPlatform(std::unique_ptr<rt::Audio> audio);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when the window or its renderer could not be made (the reason went to stderr).
  bool ok() const { return renderer_ != nullptr; }
  // The text metrics for the runtime's canvas.
  art::FontSet& fonts() { return *fonts_; }

  // Where saves and options live: $XDG_DATA_HOME/reinos, else $HOME/.local/share/reinos (each
  // only when the variable is set, non-empty and absolute), else the same under the home folder
  // the user account names, else a folder of the user's own in /tmp ("" when that one is not
  // safe to use). Never the working folder, which may be anywhere and shared.
  static std::string storageFolder();
  // The same choice from given values: the two variables (nullptr unset), the account's home
  // folder (nullptr none) and the user's number.
  static std::string storageFolderFor(const char* xdgDataHome, const char* home,
                                      const char* accountHome, unsigned uid);

  void pollEvents(rt::Input& input) override;
  void present(const rt::Runtime& rt) override;
  rt::Audio& audio() override { return *audio_; }

  int displayWidth() const override { return displayW_; }
  int displayHeight() const override { return displayH_; }
  void setSurfaceSize(int w, int h) override;
  int surfaceWidth() const override;
  int surfaceHeight() const override;
  bool fullscreen() const override;
  void setFullscreen(bool on) override;

  void openUrl(const std::string& url) override;
  void setPowerSaving(bool on) override;

 private:
  void outputSize(int& w, int& h) const;
  SDL_Rect presentRect() const;
  // Window coordinates (as events give them) to logical surface coordinates.
  void toSurface(double wx, double wy, double& sx, double& sy) const;
  void handleMouse(const SDL_Event& e, rt::Input& input);
  void handleFinger(const SDL_Event& e, rt::Input& input);

  std::unique_ptr<rt::Audio> audio_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<art::FontSet> fonts_;
  std::unique_ptr<ScaledFrame> frames_;
  bool softwareRenderer_ = false;  // it draws into the window's surface
  bool videoStarted_ = false;
  int displayW_ = 1000, displayH_ = 600;
  int surfaceW_ = 0, surfaceH_ = 0;  // 0: the output size
  // The logical size of the last frame shown, to place pointer events on it.
  int logicalW_ = 640, logicalH_ = 384;
  bool mouseHeld_ = false;
  // When the last frame was shown, and whether the window needs it again whatever it shows.
  uint64_t shownAt_ = 0;
  bool mustShow_ = true;
  std::unordered_map<SDL_FingerID, int> fingers_;
};

}  // namespace platform
