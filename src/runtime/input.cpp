/*
 * Collects raw key and touch events in a queue and turns them into per-frame state when poll()
 * drains it in arrival order. queuedDown_ follows touches as they are queued, while points_ shows
 * them as of the last poll. press() and release() skip the queue and change the held keys at once.
 */
#include "runtime/input.h"

#include <algorithm>

namespace rt {

void Input::queueKeyDown(int code) { queue_.push_back({Raw::KeyDown, code, 0, 0}); }
void Input::queueKeyUp(int code) { queue_.push_back({Raw::KeyUp, code, 0, 0}); }

int Input::queueTouchDown(double sx, double sy) {
  for (int p = 0; p < kTouchPoints; ++p) {
    // Takes the lowest free point by queued state, so two touches queued before one poll get
    // points 0 and 1.
    if (!queuedDown_[p]) {
      queueTouchDownAt(p, sx, sy);
      return p;
    }
  }
  return -1;  // a sixth touch is ignored
}

void Input::queueTouchDownAt(int p, double sx, double sy) {
  if (p < 0 || p >= kTouchPoints || queuedDown_[p]) return;
  queuedDown_[p] = true;
  queue_.push_back({Raw::TouchDown, p, sx, sy});
}

void Input::queueTouchMove(int p, double sx, double sy) {
  if (p < 0 || p >= kTouchPoints) return;
  queue_.push_back({Raw::TouchMove, p, sx, sy});
}

void Input::queueTouchUp(int p) {
  if (p < 0 || p >= kTouchPoints || !queuedDown_[p]) return;
  queuedDown_[p] = false;
  queue_.push_back({Raw::TouchUp, p, 0, 0});
}

void Input::queueSecondButtonUp() { queue_.push_back({Raw::SecondUp, 0, 0, 0}); }

// Busy from the moment a touch is queued until poll() has delivered its release, which may be a
// poll after the up event.
bool Input::pointBusy(int p) const { return queuedDown_[p] || points_[p].down; }

void Input::poll() {
  framePresses_ = std::move(pendingPresses_);
  pendingPresses_.clear();
  secondUp_ = false;
  std::array<bool, kTouchPoints> wentDown{};
  for (auto& tp : points_) tp.pressed = tp.released = false;
  // A point that went down and up in the last poll is released now.
  for (int p = 0; p < kTouchPoints; ++p) {
    if (releaseNext_[p]) {
      releaseNext_[p] = false;
      points_[p].down = false;
      points_[p].released = true;
    }
  }
  while (!queue_.empty()) {
    Raw e = queue_.front();
    queue_.pop_front();
    switch (e.type) {
      case Raw::KeyDown:
        if (e.code >= 0 && e.code < key::kCount) {
          // A key down repeated while the key is held adds no new press.
          if (!keys_[e.code]) framePresses_.push_back(e.code);
          keys_[e.code] = true;
        }
        break;
      case Raw::KeyUp:
        if (e.code >= 0 && e.code < key::kCount) keys_[e.code] = false;
        break;
      case Raw::TouchDown: {
        TouchPoint& tp = points_[e.code];
        tp.down = true;
        tp.pressed = true;
        tp.surfaceX = e.x;
        tp.surfaceY = e.y;
        wentDown[e.code] = true;
        break;
      }
      case Raw::TouchMove:
        points_[e.code].surfaceX = e.x;
        points_[e.code].surfaceY = e.y;
        break;
      case Raw::TouchUp: {
        TouchPoint& tp = points_[e.code];
        // A tap that fits between two polls would otherwise never be seen as held: this poll shows
        // pressed and down, the next one released.
        if (wentDown[e.code]) {
          releaseNext_[e.code] = true;  // pressed now, released next frame
        } else if (tp.down) {
          tp.down = false;
          tp.released = true;
        }
        break;
      }
      case Raw::SecondUp: secondUp_ = true; break;
    }
  }
}

bool Input::anyReleaseThisFrame() const {
  if (secondUp_) return true;
  return std::any_of(points_.begin(), points_.end(),
                     [](const TouchPoint& t) { return t.released; });
}

void Input::press(int code) {
  if (code < 0 || code >= key::kCount) return;
  keys_[code] = true;
  // Reported as a frame press only after the next poll(), and once per call even if the key is
  // already held.
  pendingPresses_.push_back(code);
}

void Input::release(int code) {
  if (code < 0 || code >= key::kCount) return;
  keys_[code] = false;
}

int Input::heldArrows() const {
  return int(keys_[key::kLeft]) + int(keys_[key::kUp]) + int(keys_[key::kRight]) +
         int(keys_[key::kDown]);
}

void Input::clear() {
  queue_.clear();
  keys_.fill(false);
  pendingPresses_.clear();
  framePresses_.clear();
  points_.fill(TouchPoint{});
  // Frees every point for new touches; an up event arriving later for a touch held before the
  // clear is ignored.
  queuedDown_.fill(false);
  releaseNext_.fill(false);
  secondUp_ = false;
}

}  // namespace rt
