// The backend for tests, benchmarks and the scripted driver: no window and no video driver.
// Scripts push input straight into the runtime; frames are drawn only when asked for, with the
// same renderer the window uses, on a software renderer kept for the whole run.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "platform/common/frame_renderer.h"
#include "runtime/audio.h"
#include "runtime/platform.h"
#include "runtime/sprites.h"

namespace platform {

class HeadlessPlatform : public rt::Platform {
 public:
  explicit HeadlessPlatform(std::unique_ptr<rt::Audio> audio);
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  art::FontSet& fonts() { return *fonts_; }

  // The current frame at the logical surface size (an empty image when nothing is shown).
  rt::Image render(const rt::Runtime& rt);
  // Writes the current frame as PNG; false when it could not be written.
  bool screenshot(const rt::Runtime& rt, const std::string& path);

  void setDisplaySize(int w, int h);
  // Off: frames drawn the plain way, to compare with the shortcuts (the pixels must agree).
  void setDrawShortcuts(bool on);
  const std::vector<std::string>& openedUrls() const { return urls_; }
  bool powerSaving() const { return powerSaving_; }

  void pollEvents(rt::Input&) override {}
  void present(const rt::Runtime&) override {}
  rt::Audio& audio() override { return *audio_; }

  int displayWidth() const override { return displayW_; }
  int displayHeight() const override { return displayH_; }
  void setSurfaceSize(int w, int h) override;
  int surfaceWidth() const override { return surfaceW_ > 0 ? surfaceW_ : displayW_; }
  int surfaceHeight() const override { return surfaceH_ > 0 ? surfaceH_ : displayH_; }
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool on) override { fullscreen_ = on; }

  void openUrl(const std::string& url) override { urls_.push_back(url); }
  void setPowerSaving(bool on) override { powerSaving_ = on; }

 private:
  // Draws the frame into surface_, sized w x h; false when it could not.
  bool draw(const rt::Runtime& rt, int w, int h);
  void releaseSurface();

  std::unique_ptr<rt::Audio> audio_;
  std::unique_ptr<art::FontSet> fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frames_;
  int displayW_ = 1000, displayH_ = 600;
  int surfaceW_ = 0, surfaceH_ = 0;  // 0: the display size
  bool fullscreen_ = false;
  bool powerSaving_ = true;
  bool shortcuts_ = true;
  std::vector<std::string> urls_;
};

}  // namespace platform
