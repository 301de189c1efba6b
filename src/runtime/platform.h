// What a backend gives the runtime: events, presenting a frame, audio, the display and the
// device. The SDL window and the headless test backend both implement it.
#pragma once

#include <string>

#include "runtime/types.h"

namespace rt {

class Audio;
class Input;
class Runtime;

class Platform {
 public:
  virtual ~Platform() = default;
  // Moves the window's or the script's events into the input queue.
  virtual void pollEvents(Input& input) = 0;
  // Draws the frame the runtime recorded (every shown view) and shows it.
  virtual void present(const Runtime& rt) = 0;
  virtual Audio& audio() = 0;

  // Display size in display pixels, and the size the drawing surface is fitted to.
  virtual int displayWidth() const = 0;
  virtual int displayHeight() const = 0;
  virtual void setSurfaceSize(int w, int h) = 0;
  virtual int surfaceWidth() const = 0;
  virtual int surfaceHeight() const = 0;
  virtual bool fullscreen() const = 0;
  virtual void setFullscreen(bool on) = 0;

  virtual void openUrl(const std::string& url) = 0;
  virtual void setPowerSaving(bool on) = 0;
  // Ends the program after the current handler (the runtime stops running frames). A plain
  // flag: the runtime reads it after every handler.
  void requestExit() { exit_ = true; }
  bool exitRequested() const { return exit_; }

 private:
  bool exit_ = false;
};

}  // namespace rt
