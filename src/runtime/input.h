// Keys and the five touch points. Backends queue raw events; poll() turns them into this
// frame's state, so every handler of a frame sees the same picture.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "runtime/types.h"

namespace rt {

// Virtual key codes shared by physical keys and the on-screen keys.
namespace key {
constexpr int kCtrl = 17;
constexpr int kEscape = 27;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kA = 65, kL = 76, kU = 85;
constexpr int kF1 = 112, kF2 = 113, kF4 = 115, kF6 = 117;
constexpr int kCount = 256;
}  // namespace key

struct TouchPoint {
  bool down = false;
  bool pressed = false;   // went down since the last poll
  bool released = false;  // came up since the last poll
  // Position on the drawing surface in logical pixels; kept after the point is lifted.
  double surfaceX = 0, surfaceY = 0;
  // Position in room pixels, through the view that holds it (set by the runtime at poll).
  double roomX = 0, roomY = 0;
};

class Input {
 public:
  // --- backend side: raw events, applied at the next poll -----------------------------------
  void queueKeyDown(int code);
  void queueKeyUp(int code);
  // A new touch takes the lowest point that is not down; returns it, or -1 (a sixth touch).
  int queueTouchDown(double surfaceX, double surfaceY);
  void queueTouchDownAt(int point, double surfaceX, double surfaceY);  // a fixed point (mouse = 0)
  void queueTouchMove(int point, double surfaceX, double surfaceY);
  void queueTouchUp(int point);
  void queueSecondButtonUp();

  // --- runtime side ----------------------------------------------------------------------
  // Applies the queued events: this frame's pressed / released flags and key presses.
  void poll();
  // Key presses to deliver in this frame's key phase, in order.
  const std::vector<int>& pressesThisFrame() const { return framePresses_; }
  bool anyReleaseThisFrame() const;

  // --- game side -------------------------------------------------------------------------
  bool isDown(int code) const { return code >= 0 && code < key::kCount && keys_[code]; }
  // Sets the key down and queues one press event for the next key phase.
  void press(int code);
  void release(int code);
  int heldArrows() const;
  const TouchPoint& touch(int p) const { return points_[p]; }
  // Whether some touch point went down in this frame's poll.
  bool anyPressed() const {
    for (const TouchPoint& t : points_)
      if (t.pressed) return true;
    return false;
  }
  TouchPoint& touchMutable(int p) { return points_[p]; }
  // Lowest point that is down or queued down (what a new touch would not take).
  bool pointBusy(int p) const;

  void clear();

 private:
  struct Raw {
    enum Type { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, SecondUp } type;
    int code;
    double x, y;
  };
  std::deque<Raw> queue_;
  std::array<bool, key::kCount> keys_{};
  std::vector<int> pendingPresses_;  // queued for the next key phase
  std::vector<int> framePresses_;
  std::array<TouchPoint, kTouchPoints> points_{};
  std::array<bool, kTouchPoints> queuedDown_{};   // down as the queue stands
  std::array<bool, kTouchPoints> releaseNext_{};  // down and up in one poll: release next poll
  bool secondUp_ = false;
};

}  // namespace rt
