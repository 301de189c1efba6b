// The base of every object kind. A kind is a class deriving from Instance or from its parent
// kind; handlers are virtual methods with empty defaults, so a child without a handler runs
// its parent's, and a child with its own runs only that one unless it calls the parent's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/fields.h"
#include "runtime/types.h"

namespace rt {

class Runtime;
class Instance;
struct AsyncEvent;

// An instance's twelve timer counts, indexed like an array. Any access that may write (the
// non-const index) puts the instance on its runtime's list of timers that may be running, so the
// timer phase visits only those instances instead of every instance's twelve counts.
class Alarms {
 public:
  double& operator[](size_t t) {
    if (!listed_) list();
    return counts_[t];
  }
  double operator[](size_t t) const { return counts_[t]; }
  static constexpr size_t size() { return kTimerCount; }
  // All twelve, for the field visitors (which may write them).
  std::array<double, kTimerCount>& all() {
    if (!listed_) list();
    return counts_;
  }

 private:
  friend class Runtime;
  void list();
  std::array<double, kTimerCount> counts_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  Instance* owner_ = nullptr;  // set when a runtime makes the instance
  bool listed_ = false;
};

// Declares a kind inside its class: its stable number, its name, its parent kind. The name is
// read only where the kind is registered, so a test's stand-in that is never registered leaves
// it unused.
#define RT_KIND(Self, ParentKind, Number)                      \
 public:                                                       \
  using Parent = ParentKind;                                   \
  static constexpr int kKind = (Number);                       \
  [[maybe_unused]] static constexpr const char* kName = #Self; \
  int kindNumber() const override { return kKind; }            \
                                                               \
 private:

class Instance {
 public:
  using Parent = void;
  static constexpr int kKind = -1;
  static constexpr const char* kName = "Instance";

  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  virtual int kindNumber() const { return kKind; }

  // --- handlers ---------------------------------------------------------------------------
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onBeginStep() {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onDraw() { drawSelf(); }
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  virtual void onAnimationEnd() {}
  virtual void onAlarm(int /*timer*/) {}
  virtual void onKeyPress(int /*key*/) {}
  virtual void onAsync(const AsyncEvent& /*event*/) {}
  // Touch point 0 pressed or released on this instance's box this frame.
  virtual void onTouchPressed() {}
  virtual void onTouchReleased() {}
  // Any touch point (or the second mouse button) came up this frame, wherever it was.
  virtual void onGlobalRelease() {}
  // Collision with a member of one of the kinds that collisionKinds() names.
  virtual void onCollision(Instance& /*other*/) {}
  // Kinds this instance has a collision handler for (kind numbers; members of children count).
  virtual const std::vector<int>& collisionKinds() const;

  // The kind's own named fields; overrides call the parent's first, then add their own.
  virtual void fields(Fields& /*f*/) {}
  // Built-in fields every instance has (x, y, depth, alarm, ...), visited before fields().
  void builtinFields(Fields& f);

  // Draws the own sprite at the current frame with scale, angle, tint and alpha.
  void drawSelf();

  bool alive() const { return alive_; }
  bool active() const { return active_; }
  Runtime& rt() const { return *runtime; }

  // Order of creation (ids grow with it); used for every tie-break.
  InstanceId creationOrder() const { return id; }

  // The fields that the frame's passes over every instance read come first, so that a room of
  // a thousand trees costs one or two cache lines per tree and pass rather than six.
 private:
  friend class Runtime;
  bool alive_ = true;
  bool active_ = true;
  bool dying_ = false;  // inside its destroy handler
  bool indexed_ = false;
  bool movingIndex_ = false;        // among the moving kinds' cells rather than the obstacles'
  bool drawsInsideSprite_ = false;  // its kind's option (KindInfo)

 public:
  bool visible = true;
  bool persistent = false;

 private:
  unsigned handlers_ = ~0u;  // its kind's handlers (see Handler)
  unsigned drawSlot_ = ~0u;  // its place in the last frame's draw order

 public:
  // --- identity (set by the runtime) -------------------------------------------------------
  InstanceId id = kNoone;

  // --- built-in state ---------------------------------------------------------------------
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double depth = 0;

  // Motion: speed in px per frame along direction (degrees, 0 east, 90 up, counterclockwise).
  double speed = 0;
  double image_speed = 1;
  double path_speed = 0;  // px per frame, along path_index (see Runtime::startPath)
  int path_index = -1;
  int sprite_index = -1;  // sprite number, -1 none
  int mask_index = -1;    // sprite whose mask gives the box; -1 uses sprite_index

 private:
  unsigned indexSlot_ = 0;  // its place in the runtime's list of the grid's instances

 public:
  double image_xscale = 1, image_yscale = 1;
  double image_index = 0;
  double image_angle = 0;
  double image_alpha = 1;
  Color image_blend = kWhite;
  double direction = 0;

  double xstart = 0, ystart = 0;
  Runtime* runtime = nullptr;

  // The rest of path following.
  double path_position = 0;  // 0..1
  double path_xoff = 0, path_yoff = 0;
  double path_angle = 0;   // rotation of the path about its start, degrees
  int path_endaction = 0;  // 0 stop, 1 restart, 2 continue from where it ended, 3 reverse

  // Timers: -1 off; a count above 0 loses 1 per frame and fires when it reaches 0 or less.
  Alarms alarm;

 private:
  // Timer counts as they stood when the frame began: a count written since (in this frame's
  // begin step, or by a creation in it) is not decremented until the next frame.
  std::array<double, kTimerCount> alarmSeen_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  mutable unsigned queryStamp_ = 0;
};

}  // namespace rt
