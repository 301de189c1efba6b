// The runtime: instances and kinds, the frame, rooms, queries and the services the game uses.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/clock.h"
#include "runtime/ini.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/log.h"
#include "runtime/particles.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/sprites.h"
#include "runtime/storage.h"
#include "runtime/tiles.h"
#include "runtime/worker.h"

namespace rt {

struct AsyncEvent {
  std::map<std::string, std::string> fields;  // "status", "error", "type", "data"
};

// The frame's phases, in order (see runFrame).
enum class Phase {
  Idle,
  Input,
  BeginStep,
  Timers,
  Events,
  Step,
  Motion,
  Collisions,
  EndStep,
  Animation,
  View,
  Draw,
  Deferred
};

class Runtime {
 public:
  Runtime(Platform& platform, Storage& storage, KindRegistry& kinds, SpriteBank& sprites);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the game code runs on (the latest made and not yet destroyed).
  static Runtime& current();
  static bool hasCurrent();

  // --- instances -------------------------------------------------------------------------
  // Creates an instance; its create handler runs at once, inside the caller.
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(createKind(T::kKind, x, y));
  }
  Instance* createKind(int kind, double x, double y);
  // Runs the destroy handler at once; the instance then leaves handlers, queries and iteration.
  void destroy(Instance* inst);
  void destroy(InstanceId id) { destroy(get(id)); }
  template <class T>
  void destroyAll() {
    forEachKind(
        T::kKind, [&](Instance& i) { destroy(&i); }, true);
  }

  Instance* get(InstanceId id) const;
  template <class T>
  T* get(InstanceId id) const {
    Instance* i = get(id);
    return i && kinds_.isA(i->kindNumber(), T::kKind) ? static_cast<T*>(i) : nullptr;
  }
  // The first living member of T in creation order, active or not (singletons).
  template <class T>
  T* the() const {
    return static_cast<T*>(firstOf(T::kKind, true));
  }
  template <class T>
  T* first() const {
    return static_cast<T*>(firstOf(T::kKind, false));
  }
  template <class T>
  T* last() const {
    return static_cast<T*>(lastOf(T::kKind));
  }
  template <class T>
  int count() const {
    return countKind(T::kKind);
  }
  template <class T>
  bool exists() const {
    return firstOf(T::kKind, false) != nullptr;
  }
  // Visits the active members of T (children included) that exist now, in creation order;
  // creating and destroying inside the visit is safe. The visit runs as each instance.
  template <class T, class F>
  void forEach(F&& fn) {
    forEachKind(
        T::kKind, [&](Instance& i) { fn(static_cast<T&>(i)); }, false);
  }
  void forEachKind(int kind, const std::function<void(Instance&)>& fn,
                   bool includeInactive = false);
  Instance* firstOf(int kind, bool includeInactive) const {
    // Most asks are for a kind whose first member is the one: the player, a controller.
    if (kind >= 0 && kind < static_cast<int>(byKind_.size()) && !byKind_[kind].empty()) {
      Instance* i = byKind_[kind].front();
      if (i->alive_ && (i->active_ || includeInactive)) return i;
    }
    return firstOfLater(kind, includeInactive);
  }
  Instance* lastOf(int kind) const;
  int countKind(int kind) const;
  bool isA(const Instance& i, int kind) const { return kinds_.isA(i.kindNumber(), kind); }
  // Every living instance in creation order (active or not).
  std::vector<Instance*> instances() const;

  // --- run as another instance -------------------------------------------------------------
  Instance* self() const { return self_; }
  template <class F>
  void runAs(Instance* inst, F&& fn) {
    Instance* prev = self_;
    self_ = inst;
    pushRunning(inst);
    size_t made = madeByRunning_.size();
    fn();
    --runningCount_;
    self_ = prev;
    if ((inst && inst->movingIndex_) || madeByRunning_.size() > made) ranAs(inst, made);
  }

  // --- deactivation ----------------------------------------------------------------------
  // Deactivated instances run nothing, count no timers, do not draw and are skipped by queries;
  // get() and the<T>() still reach them.
  void deactivate(Instance* inst);
  void activate(Instance* inst);
  void deactivateAllExcept(const std::vector<InstanceId>& keep);
  void reactivateAll();

  // --- rooms -----------------------------------------------------------------------------
  void addRoom(RoomDef room);
  const RoomDef* roomDef(int index) const;
  int roomIndexByName(std::string_view name) const;
  int room() const { return room_; }
  const RoomDef& currentRoom() const;
  int roomWidth() const;
  int roomHeight() const;
  int roomCount() const { return static_cast<int>(rooms_.size()); }
  // Asks for a room change: carried out as soon as the running handler returns (at once when
  // no handler is running). A later request inside the same handler wins.
  void goToRoom(int index);
  void goToNextRoom();
  bool roomChangePending() const { return pendingRoom_ >= 0; }
  // Carries out a pending change now (the driver's goto, the program start).
  void settle();
  // Frees destroyed instances now; only safe where no iteration is under way (between frames).
  void collect() { collectGarbage(); }

  // --- frames ----------------------------------------------------------------------------
  void runFrame();
  long long frame() const { return frame_; }
  Phase phase() const { return phase_; }
  void postAsync(AsyncEvent ev) { async_.push_back(std::move(ev)); }
  // Observers for tests: called at the start of each phase.
  std::function<void(Phase)> phaseHook;

  // --- queries ---------------------------------------------------------------------------
  Box box(const Instance& i) const;                        // at its own position
  Box boxAt(const Instance& i, double x, double y) const;  // moved to (x, y)
  // Whether i's box moved to (x, y) meets an active member of kind (i itself excluded).
  bool placeMeeting(const Instance& i, double x, double y, int kind) const;
  Instance* instancePlace(const Instance& i, double x, double y, int kind) const;
  // The first active member of kind, in creation order, whose box holds the point.
  Instance* instancePosition(double x, double y, int kind) const;
  // Every active member of kind whose box overlaps area, in creation order.
  void instancesIn(const Box& area, int kind, std::vector<Instance*>& out) const;
  // The active member of kind nearest to the box (ties by creation order); i itself excluded.
  Instance* instanceNearest(const Instance& i, int kind) const;
  Instance* instanceNearestPoint(double x, double y, int kind) const;
  // The box gap to the nearest member of kind, or a large number when none exists.
  double distanceToObject(const Instance& i, int kind) const;
  double distanceToPoint(const Instance& i, double x, double y) const;
  // The gap between two instances' boxes, 0 when they touch or overlap.
  double distanceBetween(const Instance& a, const Instance& b) const;
  // Moves an instance and puts it in its new cells of the grid at once.
  void moveTo(Instance& i, double x, double y);

  // --- tiles and backgrounds -------------------------------------------------------------
  TileLayers& tiles() { return tiles_; }
  const TileLayers& tiles() const { return tiles_; }
  bool tileAt(double x, double y, double layerDepth) const { return tiles_.at(x, y, layerDepth); }
  std::vector<BackgroundDef>& backgrounds() { return backgrounds_; }
  const std::vector<BackgroundDef>& backgrounds() const { return backgrounds_; }

  // --- views -----------------------------------------------------------------------------
  View& view(int i) { return views_[i]; }
  const View& view(int i) const { return views_[i]; }
  // The drawing surface's logical size: the extent of the shown views' ports.
  int surfaceLogicalWidth() const;
  int surfaceLogicalHeight() const;
  // A surface point to room coordinates, through the second viewport when it is shown and
  // holds the point, else the main view. False when no shown view holds it.
  bool surfaceToRoom(double sx, double sy, double& rx, double& ry) const;
  // A room point to the surface, through the view that shows it (second viewport first).
  bool roomToSurface(double rx, double ry, double& sx, double& sy) const;
  void setViewFollow(InstanceId id) { viewFollow_ = id; }

  // --- services --------------------------------------------------------------------------
  Platform& platform() { return platform_; }
  Audio& audio() { return platform_.audio(); }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Storage& storage() { return storage_; }
  // The one INI file open at a time.
  IniSession& ini() { return ini_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  SpriteBank& sprites() { return sprites_; }
  const SpriteBank& sprites() const { return sprites_; }
  KindRegistry& kinds() { return kinds_; }
  const KindRegistry& kinds() const { return kinds_; }
  Log& log() { return log_; }
  SoundLog& soundLog() { return soundLog_; }
  Particles& particles() { return particles_; }
  Paths& paths() { return paths_; }
  void endProgram() { platform_.requestExit(); }
  // Work that must not hold up a frame (writing a save). What it hands back is taken up at the
  // start of a frame, and only there. By default a frame first waits for the work given before
  // it, so a headless game's frames come out the same however fast the disk is; the window's
  // game turns the wait off.
  Worker& worker() { return worker_; }
  void setFramesWaitForWorker(bool wait) { framesWaitForWorker_ = wait; }

 private:
  struct Grid;
  template <class F>
  void dispatch(Instance* inst, F&& handler);
  void afterHandler();
  void performRoomChange();
  void buildRoom(int index);
  // Puts a built room back as it was registered: a map's layout is rebuilt, the same, when the
  // room is entered again, instead of every room ever visited staying built.
  void freeLayout(int index);
  // The room one is in and the two left last stay built, so that going back, or leaving a game
  // to the menu and loading it again, builds nothing.
  static constexpr size_t kBuiltRoomsKept = 3;
  // Runs handler on the instances whose kind has handler h, in creation order.
  template <class F>
  void runPhase(Phase p, Handler h, F&& handler);
  template <class F>
  void runPhase(Phase p, const std::vector<Instance*>& list, F&& handler);
  std::vector<Instance*>& withHandler(Handler h) { return byHandler_[static_cast<size_t>(h)]; }
  Instance* firstOfLater(int kind, bool includeInactive) const;
  bool cutShort() const { return roomChangedThisFrame_ || platform_.exitRequested(); }
  void pushRunning(Instance* inst) {
    if (runningCount_ < running_.size())
      running_[runningCount_++] = inst;
    else
      growRunning(inst);
  }
  void growRunning(Instance* inst);
  // A test's observer may move anything.
  void callPhaseHook(Phase p) {
    phaseHook(p);
    movingStale_ = true;
  }
  void phaseTimers();
  // The room rectangles the shown views draw, widened by a margin, once per frame's draw.
  struct ShownArea {
    double left, top, right, bottom;
  };
  struct ShownAreas {
    ShownArea area[2];
    int count = 0;
    void push_back(const ShownArea& a) { area[count++] = a; }
    const ShownArea* begin() const { return area; }
    const ShownArea* end() const { return area + count; }
  };
  ShownAreas shownAreas() const;
  // Whether the instance's own sprite, drawn where it stands, lies wholly outside every view.
  bool outsideEveryView(const Instance& i, const ShownAreas& shown) const;
  // The size of the cell a sprite's frames are drawn in, worked out once per sprite.
  std::pair<int, int> cellOf(const Sprite& s) const;
  mutable std::vector<std::pair<int, int>> cells_;
  mutable uint64_t cellsVersion_ = 0;
  void phaseEvents();
  void phaseMotion();
  void phaseCollisions();
  void phaseAnimation();
  void phaseView();
  void phaseDraw();
  void collectGarbage();
  void discard(Instance& i);
  void ensureKindSlots(int kind);
  void snapshotTimers();
  friend class Alarms;
  void listTimers(Instance& i);
  void indexInstance(Instance& i);
  void unindexInstance(Instance& i);
  // Moves i to other cells when its box has left the ones it sits in.
  // Puts an indexed instance back in its cells when its box may have changed; most have not.
  void replace(Instance& i) {
    if (boxChanged(i)) replaceMoved(i);
  }
  bool boxChanged(const Instance& i) const {
    const GridEntry& e = (i.movingIndex_ ? movingIndexed_ : staticIndexed_)[i.indexSlot_];
    return i.x != e.x || i.y != e.y || i.image_xscale != e.xscale || i.image_yscale != e.yscale ||
           (i.mask_index >= 0 ? i.mask_index : i.sprite_index) != e.mask;
  }
  void replaceMoved(Instance& i);
  void refreshIndex();
  void flushPendingIndex() const;
  void gridKinds(const std::vector<int>& kinds);
  void freshenMoving();
  // After inst's handler or visit: it and the movers it made go to their cells.
  void ranAs(Instance* inst, size_t madeBefore);
  void updateTouchRoomPositions();
  template <class Visit>
  void candidates(int kind, const Box& area, Visit&& visit) const;

  Platform& platform_;
  Storage& storage_;
  KindRegistry& kinds_;
  SpriteBank& sprites_;
  Input input_;
  IniSession ini_{storage_, &log_};
  Random random_;
  Clock clock_;
  Canvas canvas_;
  Log log_;
  SoundLog soundLog_;
  Particles particles_;
  Paths paths_;
  TileLayers tiles_;
  std::vector<BackgroundDef> backgrounds_;
  View views_[2];
  InstanceId viewFollow_ = kNoone;

  std::vector<std::unique_ptr<Instance>> all_;     // creation order, freed in deferred work
  std::vector<std::vector<Instance*>> byKind_;     // members of each kind, children included
  std::vector<std::vector<Instance*>> byOwnKind_;  // instances of exactly that kind
  // Instances whose kind has each handler, in creation order.
  std::array<std::vector<Instance*>, static_cast<size_t>(Handler::Count)> byHandler_;
  // The steppers but those whose kind steps only on a press, in creation order.
  std::vector<Instance*> stepEveryFrame_;
  std::unordered_map<InstanceId, Instance*> byId_;
  std::unique_ptr<Grid> grid_;
  std::vector<InstanceId> pendingIndex_;  // static obstacles made since the last query
  // An instance in the grid: its cells, and what its box was found from then, so that a move is
  // noticed and the cells change only when the box leaves them.
  struct GridEntry {
    Instance* inst;
    double x, y, xscale, yscale;
    int mask;
    int left, top, right, bottom;
  };
  // Instances in the grid, static obstacles and members of the moving kinds apart.
  std::vector<GridEntry> staticIndexed_, movingIndexed_;
  GridEntry& entryOf(const Instance& i) {
    return (i.movingIndex_ ? movingIndexed_ : staticIndexed_)[i.indexSlot_];
  }
  // Moving kinds (by their own number) that a query met in numbers: their members sit in the
  // grid too, so a query among many movers costs a few cells. A mover is put in its cells again
  // after each of its own handlers and visits; the running ones, those made inside the handlers
  // still running (their creator may still place them) and, after code outside the handlers
  // ran, all of them are looked at before a query. A handler that moves another instance it did
  // not make uses moveTo.
  std::vector<char> griddedKind_;
  std::vector<Instance*> running_;        // the first runningCount_ are those whose handler (or
  size_t runningCount_ = 0;               // visit) is running
  std::vector<Instance*> madeByRunning_;  // movers made inside the running handlers
  bool movingStale_ = true;               // code outside the handlers may have moved any mover
  // Instances whose timers may be running (each written since it was last seen idle), and how
  // many of them the frame began with: those, in creation order, are the timer phase's.
  std::vector<Instance*> timed_;
  size_t timedThisFrame_ = 0;
  bool timedInOrder_ = true;
  InstanceId nextId_ = kFirstInstanceId;
  Instance* self_ = nullptr;
  int depth_ = 0;  // handlers running
  bool garbage_ = false;

  std::vector<RoomDef> rooms_;
  std::map<int, RoomDef> unbuilt_;  // the rooms built now, as they were before their build
  std::vector<int> builtLately_;    // the rooms built now, the one entered last at the back
  int room_ = -1;
  int pendingRoom_ = -1;
  bool changingRoom_ = false;
  bool roomEnding_ = false;  // the old room's instances are being discarded
  bool roomChangedThisFrame_ = false;
  long long frame_ = 0;
  Phase phase_ = Phase::Idle;
  std::vector<AsyncEvent> async_;
  struct DrawItem {
    double depth;
    int kind;  // 0 tile layer, 1 particle system, 2 instance
    long long order;
    Instance* inst;
  };
  // The draw's items, kept between frames for their storage and their order.
  std::vector<DrawItem> drawItems_, drawExtra_;
  size_t drawnLastFrame_ = 0;
  bool framesWaitForWorker_ = true;
  // Last, so it is the first to go: a job under way finishes while everything else still stands.
  Worker worker_;
};

// Shorthands for game code, on the current runtime.
template <class T>
T* the() {
  return Runtime::current().the<T>();
}

}  // namespace rt
