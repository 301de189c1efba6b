/*
 * Keeps the game's instances and rooms and runs the frame: runFrame goes through input, step,
 * motion, collision, animation, view and drawing phases, and dispatch calls the instances'
 * handlers one at a time. Handlers may create, destroy or ask for another room while lists are
 * being walked, so new instances join the list ends, dead ones stay in memory until collectGarbage
 * near the end of the frame, and a room change waits until no handler is running. Spatial queries
 * go through candidates, which reads either a grid of cells or the plain kind lists. The grid
 * holds copies of positions, so code that moves an indexed instance has to bring its entry up to
 * date before a query depends on it.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/field_access.h"

namespace rt {

namespace {
// The runtime made last. The destructor clears it when it still points at the one going away, so
// ending an older runtime leaves a newer one current.
Runtime* gCurrent = nullptr;
// The distance reported when there is nothing to measure to: finite, yet large enough that a test
// for being near fails.
constexpr double kNoDistance = 1e9;
}  // namespace

// Static obstacles, and the members of the moving kinds that queries meet in numbers, sit in a
// grid of 64 px cells, so a query looks at a few cells. Each kind has cells of its own (made at
// its first member in the room), so a query reads only the kinds it asks for.
struct Runtime::Grid {
  static constexpr int kCell = 64;
  int cols = 1, rows = 1;
  // Inner index is row * cols + column. An instance sits in each cell its box touches, so one
  // query can meet it several times.
  std::vector<std::vector<std::vector<Instance*>>> byKind;  // by own kind number
  std::vector<int> used;                                    // kinds with cells made
  // The cells filled since the last reset, unless there were too many to list (then all).
  std::vector<std::vector<Instance*>*> filled;
  bool clearAll = false;
  // Number of the latest query. candidates writes it on the instances it visits and so skips the
  // ones met again in another cell.
  unsigned stamp = 0;

  // The cells made so far are kept, emptied, for the next room: making them again at every
  // room change would cost more than emptying them, and emptying only the filled ones less.
  void reset(int w, int h) {
    // Cells are indexed with the current cols, so the same slot means another place in a room of
    // another width. Leftovers would turn up as obstacles in the wrong spot.
    if (clearAll) {
      for (int k : used)
        for (auto& cell : byKind[k]) cell.clear();
    } else {
      for (auto* cell : filled) cell->clear();
    }
    filled.clear();
    clearAll = false;
    // A 640 x 480 room gets 12 columns and 9 rows: the division rounds down, and the extra cells
    // take in the part cell and what lies just past the edge.
    cols = std::max(1, w / kCell + 2);
    rows = std::max(1, h / kCell + 2);
    // Cells grow but do not shrink. This has to come after filled is cleared, because growing may
    // move the cells that filled points to.
    for (int k : used)
      if (byKind[k].size() < size_t(cols) * rows) byKind[k].resize(size_t(cols) * rows);
  }
  void put(int kind, int c, int r, Instance* i) {
    std::vector<Instance*>& v = cell(kind, c, r);
    // A cell emptied by erasures and filled again is listed twice, which costs a second clear and
    // nothing else. Past 65536 entries the list stops growing and the next reset walks the cells
    // of the used kinds instead.
    if (v.empty() && !clearAll) {
      if (filled.size() < (size_t(1) << 16))
        filled.push_back(&v);
      else
        clearAll = true;
    }
    v.push_back(i);
  }
  // Null for a kind that has no cells yet, so a query does not create them.
  const std::vector<std::vector<Instance*>>* cellsOf(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(byKind.size()) || byKind[kind].empty()) return nullptr;
    return &byKind[kind];
  }
  std::vector<Instance*>& cell(int kind, int c, int r) {
    if (kind >= static_cast<int>(byKind.size())) byKind.resize(kind + 1);
    if (byKind[kind].empty()) {
      byKind[kind].resize(size_t(cols) * rows);
      used.push_back(kind);
    }
    return byKind[kind][size_t(r) * cols + c];
  }
  void range(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
    // Positions outside the room fall in the border cells, so an obstacle and a query that are
    // both outside still meet there.
    auto clampc = [&](double v) { return std::clamp(int(std::floor(v / kCell)), 0, cols - 1); };
    auto clampr = [&](double v) { return std::clamp(int(std::floor(v / kCell)), 0, rows - 1); };
    c0 = clampc(b.left);
    r0 = clampr(b.top);
    // The far edges do not count as covered: a box from 0 to 64 stays in column 0, since the
    // largest number below 64 is taken instead of 64.
    c1 = clampc(std::nextafter(b.right, -1e300));
    r1 = clampr(std::nextafter(b.bottom, -1e300));
  }
};

Runtime::Runtime(Platform& platform, Storage& storage, KindRegistry& kinds, SpriteBank& sprites)
    : platform_(platform),
      storage_(storage),
      kinds_(kinds),
      sprites_(sprites),
      grid_(std::make_unique<Grid>()) {
  gCurrent = this;
  sprites_.setLog(&log_);
  ensureKindSlots(kinds_.maxNumber());
}

Runtime::~Runtime() {
  if (gCurrent == this) gCurrent = nullptr;
}

// Needs a living runtime; hasCurrent tells whether there is one.
Runtime& Runtime::current() { return *gCurrent; }
bool Runtime::hasCurrent() { return gCurrent != nullptr; }

void Runtime::ensureKindSlots(int kind) {
  // Both lists are indexed by kind number. byKind_ also holds the members of descendant kinds,
  // byOwnKind_ just those made as exactly this kind.
  if (kind >= static_cast<int>(byKind_.size())) {
    byKind_.resize(kind + 1);
    byOwnKind_.resize(kind + 1);
  }
}

// --- handlers ------------------------------------------------------------------------------

template <class F>
void Runtime::dispatch(Instance* inst, F&& handler) {
  // Runs one handler with inst as self_. Calls nest, for instance when a handler creates an
  // instance, so the previous self_ is put back afterwards and depth_ tells whether an outer
  // handler is still at work.
  if (!inst || !inst->alive_) return;
  // Called from outside the runtime, after code that may have moved anything.
  if (depth_ == 0 && phase_ == Phase::Idle && !changingRoom_) movingStale_ = true;
  Instance* prev = self_;
  self_ = inst;
  ++depth_;
  pushRunning(inst);
  // Marks where the list of new movers stands, so that just those added by this handler are
  // handled when it ends.
  size_t made = madeByRunning_.size();
  handler(*inst);
  --runningCount_;
  --depth_;
  self_ = prev;
  // inst may have been destroyed by its own handler, but its memory remains until collectGarbage,
  // and discard has then cleared movingIndex_.
  if (inst->movingIndex_ || madeByRunning_.size() > made) ranAs(inst, made);
  // A room change asked for by a nested handler waits for the outermost one, so no handler has its
  // room replaced while it runs.
  if (depth_ == 0) afterHandler();
}

void Runtime::growRunning(Instance* inst) {
  running_.push_back(inst);
  ++runningCount_;
}

void Runtime::ranAs(Instance* inst, size_t madeBefore) {
  // The handler may have written the position or scale directly, so the grid entry is looked at
  // again here. Later queries can then trust it without looking at every mover.
  if (inst && inst->movingIndex_) replace(*inst);
  if (madeByRunning_.size() <= madeBefore) return;
  for (size_t k = madeBefore; k < madeByRunning_.size(); ++k)
    if (madeByRunning_[k]->movingIndex_) replace(*madeByRunning_[k]);
  // Cut back to the mark: entries noted before this handler belong to an outer one that may still
  // move them.
  madeByRunning_.resize(madeBefore);
}

void Runtime::afterHandler() {
  // While a change is in progress its own loop picks up the new request, so it is not started a
  // second time from inside.
  if (pendingRoom_ >= 0 && !changingRoom_) performRoomChange();
}

// --- instances -----------------------------------------------------------------------------

Instance* Runtime::createKind(int kind, double x, double y) {
  // Makes the instance, enters it in the lists and runs its create handler. The result is null for
  // an unknown kind, and it can already be dead when the create handler destroyed it.
  const KindInfo* info = kinds_.find(kind);
  if (!info || !info->make) {
    log_.line("tipo de objeto desconocido: " + std::to_string(kind));
    return nullptr;
  }
  std::unique_ptr<Instance> owned = info->make();
  Instance* inst = owned.get();
  // Ids grow with creation. Queries, timers and drawing use that to settle ties in favour of the
  // older instance or to put instances in order.
  inst->id = nextId_++;
  inst->runtime = this;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->alarm.owner_ = inst;
  // Counts its constructor set; the create handler's writes list it themselves.
  for (double c : inst->alarm.counts_)
    if (c > 0) {
      // Possible now that owner_ and runtime are set: list does nothing without them.
      inst->alarm.list();
      break;
    }
  // all_ owns the instance; the other lists and the id map hold plain pointers to it.
  all_.push_back(std::move(owned));
  byId_[inst->id] = inst;
  ensureKindSlots(kind);
  byOwnKind_[kind].push_back(inst);
  inst->handlers_ = info->handlers;
  inst->drawsInsideSprite_ = info->drawsInsideSprite;
  for (size_t h = 0; h < byHandler_.size(); ++h)
    if (info->handlers & (1u << h)) byHandler_[h].push_back(inst);
  // Kinds that step only on a press are left out here but stay in the Step handler list, which
  // runFrame uses in frames with a touch pressed.
  if ((info->handlers & handlerBit(Handler::Step)) && !info->stepsOnPress)
    stepEveryFrame_.push_back(inst);
  // Enters the instance under its kind and its ancestors: kind 7 with parent 3 joins lists 7 and
  // 3, so asking for 3 finds it too. The guard ends the walk after 64 steps should the parents
  // form a loop.
  for (int a = kind, guard = 0; a >= 0 && guard < 64; ++guard) {
    ensureKindSlots(a);
    byKind_[a].push_back(inst);
    const KindInfo* ai = kinds_.find(a);
    a = ai ? ai->parent : -1;
  }
  // Indexed at the next query, so the caller's own writes (a stretch, a move) are seen.
  if (info->staticIndexed) pendingIndex_.push_back(inst->id);
  // A mover of a gridded kind goes into the grid at once. When a handler is running it is also
  // noted, since that handler may still move it after this call returns.
  if (kind < static_cast<int>(griddedKind_.size()) && griddedKind_[kind]) {
    indexInstance(*inst);
    if (depth_ > 0) madeByRunning_.push_back(inst);
  }
  // Comes last so that the create handler already finds the instance in the lists and by its id.
  dispatch(inst, [](Instance& i) { i.onCreate(); });
  return inst;
}

void Runtime::destroy(Instance* inst) {
  // dying_ stops a destroy handler from starting the same destruction again. Until the handler
  // returns, the instance is still alive and can be found.
  if (!inst || !inst->alive_ || inst->dying_) return;
  inst->dying_ = true;
  dispatch(inst, [](Instance& i) { i.onDestroy(); });
  // At depth 0 the handler's end may have changed the room and discarded the instance already;
  // discard then returns at once.
  discard(*inst);
}

// Takes an instance out of play without its destroy handler.
void Runtime::discard(Instance& i) {
  // The pointers in the kind and handler lists stay until collectGarbage, so loops walking those
  // lists by index do not shift. They test alive_ to skip the dead.
  if (!i.alive_) return;
  unindexInstance(i);
  i.alive_ = false;
  byId_.erase(i.id);
  particles_.destroyOwnedBy(i.id);
  if (viewFollow_ == i.id) viewFollow_ = kNoone;
  garbage_ = true;
}

Instance* Runtime::get(InstanceId id) const {
  // The id is erased on discard, so a dead instance is not returned. A deactivated one is.
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void Runtime::forEachKind(int kind, const std::function<void(Instance&)>& fn,
                          bool includeInactive) {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return;
  size_t n = byKind_[kind].size();
  // Walked by index, with the list looked up again each time, because fn may create instances and
  // so move the lists. Those beyond the first n are left out.
  for (size_t i = 0; i < n && i < byKind_[kind].size(); ++i) {
    Instance* inst = byKind_[kind][i];
    if (!inst->alive_ || (!inst->active_ && !includeInactive)) continue;
    runAs(inst, [&] { fn(*inst); });
  }
}

Instance* Runtime::firstOfLater(int kind, bool includeInactive) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  // The list is in creation order, so this is the oldest match; lastOf walks it backwards for the
  // newest.
  for (Instance* i : byKind_[kind])
    if (i->alive_ && (i->active_ || includeInactive)) return i;
  return nullptr;
}

Instance* Runtime::lastOf(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  const auto& list = byKind_[kind];
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->alive_ && (*it)->active_) return *it;
  return nullptr;
}

int Runtime::countKind(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return 0;
  int n = 0;
  for (Instance* i : byKind_[kind]) n += i->alive_ && i->active_;
  return n;
}

std::vector<Instance*> Runtime::instances() const {
  std::vector<Instance*> out;
  out.reserve(all_.size());
  for (const auto& i : all_)
    if (i->alive_) out.push_back(i.get());
  return out;
}

void Runtime::collectGarbage() {
  if (!garbage_) return;
  auto dead = [](Instance* i) { return !i->alive_; };
  size_t timedKept = 0;
  // The first timedThisFrame_ entries belong to the current frame, so the survivors among them are
  // counted before the erase. With 5 entries, 3 of this frame and one of those dead, the mark
  // moves to 2.
  for (size_t k = 0; k < timedThisFrame_; ++k) timedKept += timed_[k]->alive_;
  std::erase_if(timed_, dead);
  timedThisFrame_ = timedKept;
  std::erase_if(madeByRunning_, dead);
  for (auto& list : byKind_) std::erase_if(list, dead);
  for (auto& list : byOwnKind_) std::erase_if(list, dead);
  for (auto& list : byHandler_) std::erase_if(list, dead);
  std::erase_if(stepEveryFrame_, dead);
  // Last, since this frees the instances and the sweeps above still read alive_ through their
  // pointers.
  std::erase_if(all_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
  garbage_ = false;
}

// --- deactivation --------------------------------------------------------------------------

void Runtime::deactivate(Instance* i) {
  // A deactivated instance stays in its lists and in the grid. The phases and queries skip it by
  // active_, so activating it again needs no new entry.
  if (i && i->alive_) i->active_ = false;
}
void Runtime::activate(Instance* i) {
  if (i && i->alive_) i->active_ = true;
}

void Runtime::deactivateAllExcept(const std::vector<InstanceId>& keep) {
  // Kept instances are left as they are: one that was already inactive is not activated.
  for (const auto& i : all_)
    if (i->alive_ && std::find(keep.begin(), keep.end(), i->id) == keep.end()) i->active_ = false;
}

void Runtime::reactivateAll() {
  for (const auto& i : all_)
    if (i->alive_) i->active_ = true;
}

// --- rooms ---------------------------------------------------------------------------------

void Runtime::addRoom(RoomDef room) {
  if (room.index < 0) return;
  // Indexes skipped over get a default RoomDef with index -1, which roomDef reports as no room.
  if (room.index >= static_cast<int>(rooms_.size())) rooms_.resize(room.index + 1);
  rooms_[room.index] = std::move(room);
}

const RoomDef* Runtime::roomDef(int index) const {
  if (index < 0 || index >= static_cast<int>(rooms_.size()) || rooms_[index].index < 0)
    return nullptr;
  return &rooms_[index];
}

int Runtime::roomIndexByName(std::string_view name) const {
  for (const auto& r : rooms_)
    if (r.index >= 0 && r.name == name) return r.index;
  return -1;
}

const RoomDef& Runtime::currentRoom() const {
  // Before the first room, callers get default values, such as a 640 x 480 size, instead of a
  // null.
  static const RoomDef none;
  const RoomDef* r = roomDef(room_);
  return r ? *r : none;
}

int Runtime::roomWidth() const { return currentRoom().width; }
int Runtime::roomHeight() const { return currentRoom().height; }

void Runtime::goToRoom(int index) {
  if (!roomDef(index)) {
    log_.line("room inexistente: " + std::to_string(index));
    return;
  }
  // Inside a handler the request is just recorded, so of several requests the last one counts. At
  // depth 0 the change happens before this returns.
  pendingRoom_ = index;
  if (depth_ == 0 && !changingRoom_) performRoomChange();
}

void Runtime::goToNextRoom() {
  // Steps over unused indexes, and does nothing after the last room.
  for (int i = room_ + 1; i < static_cast<int>(rooms_.size()); ++i) {
    if (roomDef(i)) {
      goToRoom(i);
      return;
    }
  }
}

void Runtime::settle() {
  if (depth_ == 0 && pendingRoom_ >= 0 && !changingRoom_) performRoomChange();
}

void Runtime::performRoomChange() {
  changingRoom_ = true;
  // Runs again when a handler or creation code of the new room asks for yet another room. The
  // request is cleared first so that a new one can be told apart.
  while (pendingRoom_ >= 0) {
    int target = pendingRoom_;
    pendingRoom_ = -1;
    // instances() gives a copy, because the handlers may create or destroy instances while it is
    // walked.
    for (Instance* i : instances())
      if (i->alive_ && i->active_) dispatch(i, [](Instance& x) { x.onRoomEnd(); });
    // A room-end handler can redirect the change. The new target replaces the old one and the end
    // handlers are not run again for it.
    if (pendingRoom_ >= 0) target = std::exchange(pendingRoom_, -1);
    // The old room's instances end without their destroy handlers (and leave the grid all at
    // once, when the new room empties it).
    roomEnding_ = true;
    // A persistent instance crosses over only while active; a deactivated one ends with the room.
    for (Instance* i : instances())
      if (!i->persistent || !i->active_) discard(*i);
    roomEnding_ = false;
    buildRoom(target);
  }
  changingRoom_ = false;
  if (phase_ != Phase::Idle) roomChangedThisFrame_ = true;
}

void Runtime::buildRoom(int index) {
  room_ = index;
  RoomDef& def = rooms_[index];
  if (!def.built && def.build) {
    // Keeps the definition as it was before building, with built still false, so that freeLayout
    // can put it back and a later visit builds it again.
    unbuilt_.insert_or_assign(index, def);
    def.build(def);
  }
  def.built = true;
  if (unbuilt_.count(index)) {
    // The list runs from the longest unvisited to the current room: with 3, 5, 8 in it, a visit to
    // 3 gives 5, 8, 3. Layouts are freed from the front.
    std::erase(builtLately_, index);
    builtLately_.push_back(index);
    while (builtLately_.size() > kBuiltRoomsKept) {
      freeLayout(builtLately_.front());
      builtLately_.erase(builtLately_.begin());
    }
  }

  tiles_.reset(def.width, def.height);
  for (const auto& layer : def.tileLayers) tiles_.add(layer.depth, layer.tiles);
  backgrounds_ = def.backgrounds;
  // Without views of its own, a room is shown whole, one room pixel to one surface pixel.
  views_[0] =
      View{true, 0, 0, double(def.width), double(def.height), {0, 0, def.width, def.height}};
  views_[1] = View{};
  for (size_t v = 0; v < def.views.size() && v < 2; ++v) views_[v] = def.views[v];
  viewFollow_ = kNoone;

  // Persistent obstacles and movers stay indexed across the new grid.
  grid_->reset(def.width, def.height);
  staticIndexed_.clear();
  movingIndexed_.clear();
  madeByRunning_.clear();
  for (Instance* i : instances()) {
    // The old grid entries are gone, so the flags have to be cleared first: indexInstance returns
    // at once for an instance marked as indexed.
    i->indexed_ = false;
    i->movingIndex_ = false;
    int kind = i->kindNumber();
    const KindInfo* k = kinds_.find(kind);
    if ((k && k->staticIndexed) ||
        (kind < static_cast<int>(griddedKind_.size()) && griddedKind_[kind]))
      indexInstance(*i);
  }

  for (const Placement& p : def.instances) {
    Instance* inst = createKind(p.kind, p.x, p.y);
    // The new instance's create handler asked for another room. The rest of this one is dropped,
    // and the loop in performRoomChange goes on to the next.
    if (pendingRoom_ >= 0) return;
    if (!inst || !inst->alive_) continue;
    // Set after the create handler, so the placement's scale wins over what the handler wrote, and
    // the handler does not see it.
    inst->image_xscale = p.xscale;
    inst->image_yscale = p.yscale;
    for (const auto& [name, v] : p.numbers) setFieldNumber(*inst, name, v);
    for (const auto& [name, v] : p.texts) setFieldText(*inst, name, v);
    if (p.setup) {
      // Counts the setup as running game code, so createKind notes the gridded movers made in it
      // and queries look at them again.
      ++depth_;
      runAs(inst, [&] { p.setup(*inst); });
      --depth_;
    }
    // The values written above may have changed its box. Static obstacles need nothing here, as
    // they wait in pendingIndex_ for the next query.
    if (inst->alive_ && inst->movingIndex_) replace(*inst);
    if (pendingRoom_ >= 0) return;
  }
  if (def.creationCode) {
    ++depth_;
    def.creationCode();
    --depth_;
    if (pendingRoom_ >= 0) return;
  }
  // Runs once the placements and the creation code are done, so a start handler finds the whole
  // room. Persistent arrivals get it too.
  for (Instance* i : instances()) {
    if (i->alive_ && i->active_) dispatch(i, [](Instance& x) { x.onRoomStart(); });
    if (pendingRoom_ >= 0) return;
  }
}

void Runtime::freeLayout(int index) {
  auto it = unbuilt_.find(index);
  if (it == unbuilt_.end()) return;
  // Drops the built tiles and placements by putting the saved, unbuilt definition in their place.
  rooms_[index] = std::move(it->second);
  unbuilt_.erase(it);
}

// --- the frame -----------------------------------------------------------------------------

template <class F>
void Runtime::runPhase(Phase p, Handler h, F&& handler) {
  runPhase(p, withHandler(h), handler);
}

template <class F>
void Runtime::runPhase(Phase p, const std::vector<Instance*>& list, F&& handler) {
  phase_ = p;
  if (phaseHook) callPhaseHook(p);
  // Instances made during the phase join the list's end and wait for the next frame.
  size_t n = list.size();
  // By index, because a handler that creates an instance may make the list reallocate.
  for (size_t k = 0; k < n; ++k) {
    Instance* inst = list[k];
    if (inst->alive_ && inst->active_) dispatch(inst, handler);
    if (cutShort()) return;
  }
}

void Runtime::runFrame() {
  ++frame_;
  roomChangedThisFrame_ = false;
  // Nothing runs between here and the visit that sets the previous positions unless an event
  // or an observer is due, so that visit puts the grid right too, in the same pass.
  bool refreshInVisit = async_.empty() && !phaseHook;
  if (refreshInVisit) {
    madeByRunning_.clear();
    movingStale_ = true;
  } else {
    refreshIndex();
  }
  snapshotTimers();
  // After the timers' snapshot, so a timer a result sets starts counting in the next frame, as
  // one set by a handler would.
  if (framesWaitForWorker_) worker_.waitIdle();
  worker_.deliver();

  phase_ = Phase::Input;
  if (phaseHook) callPhaseHook(Phase::Input);
  platform_.pollEvents(input_);
  input_.poll();
  updateTouchRoomPositions();
  // Taken out first, so an event queued by one of these handlers is delivered in the next frame.
  std::vector<AsyncEvent> events = std::move(async_);
  async_.clear();
  for (const AsyncEvent& ev : events) {
    for (Instance* i : instances()) {
      if (i->alive_ && i->active_) dispatch(i, [&](Instance& x) { x.onAsync(ev); });
      if (cutShort()) break;
    }
  }

  // In a lambda so that a phase cut short can leave with a return and the frame's closing steps
  // below still run.
  auto phases = [&] {
    if (cutShort()) {
      // The visit that would have put the grid right is skipped, so it is done here.
      if (refreshInVisit) refreshIndex();
      return;
    }
    // Before the visit, because that looks just at instances already indexed.
    if (refreshInVisit) flushPendingIndex();
    for (const auto& up : all_) {
      Instance* i = up.get();
      if (!i->alive_) continue;
      // Deactivated instances are checked too: they keep their cells and may have been moved while
      // inactive.
      if (refreshInVisit && i->indexed_ && boxChanged(*i)) replaceMoved(*i);
      if (i->active_) {
        i->xprevious = i->x;
        i->yprevious = i->y;
      }
    }
    if (refreshInVisit) movingStale_ = false;
    runPhase(Phase::BeginStep, Handler::BeginStep, [](Instance& i) { i.onBeginStep(); });
    if (cutShort()) return;
    phaseTimers();
    if (cutShort()) return;
    phaseEvents();
    if (cutShort()) return;
    // Without a touch pressed, the steps that only answer one have nothing to do.
    runPhase(Phase::Step, input_.anyPressed() ? withHandler(Handler::Step) : stepEveryFrame_,
             [](Instance& i) { i.onStep(); });
    if (cutShort()) return;
    phaseMotion();
    if (cutShort()) return;
    phaseCollisions();
    if (cutShort()) return;
    runPhase(Phase::EndStep, Handler::EndStep, [](Instance& i) { i.onEndStep(); });
    if (cutShort()) return;
    phaseAnimation();
    if (cutShort()) return;
    // After motion and collisions, so the view follows where its target ended up, and before
    // drawing, which leaves out what the views do not show.
    phaseView();
    phaseDraw();
  };
  phases();

  phase_ = Phase::Deferred;
  if (phaseHook) callPhaseHook(Phase::Deferred);
  collectGarbage();
  // Advances by one frame's nominal length, whatever time the frame really took.
  audio().advance(1000.0 / kFramesPerSecond);
  phase_ = Phase::Idle;
}

void Alarms::list() {
  if (!owner_ || !owner_->runtime) return;  // not made by a runtime yet: listed when it is
  listed_ = true;
  owner_->runtime->listTimers(*owner_);
}

void Runtime::listTimers(Instance& i) {
  // Instances are appended as their timers are written, often out of id order: 12 after 15 clears
  // the flag. Sorting waits for the next snapshot, as phaseTimers may be walking the front of the
  // list now.
  if (!timed_.empty() && timed_.back()->id > i.id) timedInOrder_ = false;
  timed_.push_back(&i);
}

// Only a count above 0 when the frame begins can run in it (a count written since must equal
// the one seen then), so instances with none leave the list until they are written again.
void Runtime::snapshotTimers() {
  std::erase_if(timed_, [](Instance* i) {
    if (!i->alive_) return true;
    for (double c : i->alarm.counts_)
      if (c > 0) return false;
    // Cleared on leaving, so that the next count written can list the instance again.
    i->alarm.listed_ = false;
    return true;
  });
  if (!timedInOrder_) {
    std::sort(timed_.begin(), timed_.end(), [](Instance* a, Instance* b) { return a->id < b->id; });
    timedInOrder_ = true;
  }
  for (Instance* i : timed_) i->alarmSeen_ = i->alarm.counts_;
  timedThisFrame_ = timed_.size();
}

void Runtime::phaseTimers() {
  phase_ = Phase::Timers;
  if (phaseHook) callPhaseHook(Phase::Timers);
  // Instances listed since the frame began had no count running then; they sit past the end.
  for (size_t k = 0; k < timedThisFrame_; ++k) {
    Instance* inst = timed_[k];
    for (int t = 0; t < kTimerCount; ++t) {
      // Checked before each timer, since the handler of an earlier one may have destroyed or
      // deactivated the instance.
      if (!inst->alive_ || !inst->active_) break;
      double& a = inst->alarm.counts_[t];
      // A count written since this frame began starts counting in the next frame.
      if (a <= 0 || a != inst->alarmSeen_[t]) continue;
      a -= 1;
      if (a <= 0) {
        // Set before the handler runs, so a new count written by the handler for the same timer is
        // kept. A count of 1 goes to 0, then -1, and the alarm runs once.
        a = -1;
        // Without an alarm handler the count still runs out, so code that reads it sees the same
        // values.
        if (!(inst->handlers_ & handlerBit(Handler::Alarm))) continue;
        dispatch(inst, [t](Instance& i) { i.onAlarm(t); });
        if (cutShort()) return;
      }
    }
  }
}

void Runtime::phaseEvents() {
  phase_ = Phase::Events;
  if (phaseHook) callPhaseHook(Phase::Events);
  // One full pass over the listening instances for each key, in the order the keys are given.
  for (int key : input_.pressesThisFrame()) {
    runPhase(Phase::Events, Handler::KeyPress, [key](Instance& i) { i.onKeyPress(key); });
    if (cutShort()) return;
  }
  const TouchPoint& p0 = input_.touch(0);
  auto onBox = [&](bool pressed) {
    const std::vector<Instance*>& list = withHandler(Handler::Touch);
    size_t n = list.size();
    for (size_t k = 0; k < n; ++k) {
      Instance* inst = list[k];
      if (!inst->alive_ || !inst->active_) continue;
      // The box is taken now, so an instance moved by an earlier handler of this phase is tested
      // where it stands.
      if (!box(*inst).contains(p0.roomX, p0.roomY)) continue;
      dispatch(inst, [pressed](Instance& i) {
        if (pressed)
          i.onTouchPressed();
        else
          i.onTouchReleased();
      });
      if (cutShort()) return;
    }
  };
  // A touch pressed and released within the same frame gives both calls, the press first.
  if (p0.pressed) onBox(true);
  if (cutShort()) return;
  if (p0.released) onBox(false);
  if (cutShort()) return;
  if (input_.anyReleaseThisFrame())
    runPhase(Phase::Events, Handler::GlobalRelease, [](Instance& i) { i.onGlobalRelease(); });
}

void Runtime::phaseMotion() {
  phase_ = Phase::Motion;
  if (phaseHook) callPhaseHook(Phase::Motion);
  for (const auto& up : all_) {
    Instance& i = *up;
    if (!i.alive_ || !i.active_) continue;
    if (i.path_index >= 0 && i.path_speed != 0) {
      double len = paths_.length(i.path_index);
      if (len > 0) {
        // Position is a fraction of the path and speed a length per frame: speed 4 on a path 200
        // long adds 0.02.
        double pos = i.path_position + i.path_speed / len;
        if (pos > 1 || pos < 0) {
          switch (i.path_endaction) {
            case 1:
            // Wraps round: 1.03 becomes 0.03, and -0.02 becomes 0.98.
            case 2: pos -= std::floor(pos); break;
            case 3:
              // Turns back at the end it reached; the default case below stops there instead.
              i.path_speed = -i.path_speed;
              pos = std::clamp(pos, 0.0, 1.0);
              break;
            default:
              pos = std::clamp(pos, 0.0, 1.0);
              i.path_speed = 0;
              break;
          }
          if (i.path_endaction == 2) {
            // Continue from where it ended: the path's start moves to its end point.
            auto [ex, ey] = paths_.pointAt(i.path_index, 1);
            auto [sx, sy] = paths_.pointAt(i.path_index, 0);
            double a = i.path_angle * std::numbers::pi / 180.0;
            double dx = ex - sx, dy = ey - sy;
            // Turns the start-to-end step by the path's angle, with y pointing down: at 90 degrees
            // a step of (10, 0) becomes (0, -10), upwards on the screen.
            i.path_xoff += dx * std::cos(a) + dy * std::sin(a);
            i.path_yoff += -dx * std::sin(a) + dy * std::cos(a);
          }
        }
        i.path_position = pos;
        auto [px, py] = paths_.pointAt(i.path_index, pos);
        auto [sx, sy] = paths_.pointAt(i.path_index, 0);
        double a = i.path_angle * std::numbers::pi / 180.0;
        double dx = px - sx, dy = py - sy;
        // Placed relative to the path's start, which falls on (path_xoff, path_yoff) whatever the
        // path's own coordinates are.
        i.x = i.path_xoff + dx * std::cos(a) + dy * std::sin(a);
        i.y = i.path_yoff - dx * std::sin(a) + dy * std::cos(a);
      }
    } else if (i.speed != 0) {
      // Read only when no path is being followed. Degrees run counter-clockwise with y down, so
      // direction 90 at speed 4 takes 4 from y.
      double a = i.direction * std::numbers::pi / 180.0;
      i.x += std::cos(a) * i.speed;
      i.y -= std::sin(a) * i.speed;
    } else {
      continue;
    }
    if (i.movingIndex_) replace(i);
  }
  for (int s : particles_.systems()) {
    Instance* owner = get(particles_.owner(s));
    // A system whose owner cannot be found goes on running.
    if (owner && !owner->active_) continue;  // frozen with its deactivated owner
    particles_.step(s);
  }
  for (auto& b : backgrounds_) {
    b.x += b.hspeed;
    b.y += b.vspeed;
  }
}

void Runtime::phaseCollisions() {
  phase_ = Phase::Collisions;
  if (phaseHook) callPhaseHook(Phase::Collisions);
  const std::vector<Instance*>& list = withHandler(Handler::Collision);
  size_t n = list.size();
  // Partners are gathered before a handler runs, because handlers can create, move or destroy
  // instances and so change the cells and lists that candidates walks.
  std::vector<Instance*> partners;
  for (size_t k = 0; k < n; ++k) {
    Instance* a = list[k];
    if (!a->alive_ || !a->active_ || a->collisionKinds().empty()) continue;
    Box ab = box(*a);
    if (ab.empty()) continue;
    partners.clear();
    for (int kind : a->collisionKinds())
      candidates(kind, ab, [&](Instance& b) {
        if (&b != a && b.active_ && box(b).overlaps(ab)) partners.push_back(&b);
      });
    // Sorted by id so the order does not depend on whether the grid or a scan found them. It also
    // brings together repeats, which come from collision kinds that share members.
    std::sort(partners.begin(), partners.end(),
              [](Instance* p, Instance* q) { return p->id < q->id; });
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (Instance* b : partners) {
      if (!a->alive_ || !a->active_) break;
      // An earlier handler may have moved either one apart, so both boxes are taken again.
      if (!b->alive_ || !b->active_ || !box(*a).overlaps(box(*b))) continue;
      dispatch(a, [b](Instance& i) { i.onCollision(*b); });
      if (cutShort()) return;
    }
  }
}

void Runtime::phaseAnimation() {
  phase_ = Phase::Animation;
  if (phaseHook) callPhaseHook(Phase::Animation);
  size_t n = all_.size();
  for (size_t k = 0; k < n; ++k) {
    // Read by index, as an animation handler may create instances and make all_ reallocate.
    Instance* i = all_[k].get();
    if (!i->alive_ || !i->active_ || i->image_speed == 0) continue;
    const Sprite* s = sprites_.get(i->sprite_index);
    if (!s || s->frameCount() == 0) continue;
    double count = s->frameCount();
    i->image_index += i->image_speed;
    bool ended = false;
    if (i->image_index >= count) {
      // Takes off whole rounds and keeps the fraction: with 4 frames, 4.5 becomes 0.5. Below zero,
      // -0.5 becomes 3.5.
      i->image_index -= count * std::floor(i->image_index / count);
      ended = true;
    } else if (i->image_index < 0) {
      i->image_index += count * std::ceil(-i->image_index / count);
      ended = true;
    }
    if (ended && (i->handlers_ & handlerBit(Handler::AnimationEnd))) {
      dispatch(i, [](Instance& x) { x.onAnimationEnd(); });
      if (cutShort()) return;
    }
  }
}

void Runtime::phaseView() {
  phase_ = Phase::View;
  if (phaseHook) callPhaseHook(Phase::View);
  Instance* target = get(viewFollow_);
  const RoomDef& def = currentRoom();
  // An explicitly followed instance comes first. Once it is gone, the room's follow kind takes
  // over.
  if (!target && def.followKind >= 0) target = firstOf(def.followKind, false);
  if (!target) return;
  View& v = views_[0];
  RectI area = def.followArea.w > 0 ? def.followArea : RectI{0, 0, def.width, def.height};
  double vx = std::floor(target->x - v.w / 2), vy = std::floor(target->y - v.h / 2);
  // In a room 1000 wide, a view 640 wide with its target at 900 wants 580 and is held at 360. When
  // the view is wider than the area the upper limit would fall below the lower one, which clamp
  // does not allow; max then keeps the view at the area's start.
  v.x = std::clamp(vx, double(area.x), std::max(double(area.x), area.x + area.w - v.w));
  v.y = std::clamp(vy, double(area.y), std::max(double(area.y), area.y + area.h - v.h));
}

void Runtime::phaseDraw() {
  phase_ = Phase::Draw;
  if (phaseHook) callPhaseHook(Phase::Draw);
  canvas_.clear();
  for (size_t b = 0; b < backgrounds_.size(); ++b)
    if (backgrounds_[b].visible && !backgrounds_[b].foreground)
      canvas_.layer(DrawCmd::Background, static_cast<int>(b));

  // Higher depth draws first; tile layers before instances of equal depth; ties by creation.
  // Kind and order tell every two items apart, so there is one right order whatever the sort.
  auto before = [](const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.order < b.order;
  };
  // Items start where the last frame's order put them, so the sort mostly finds them in place.
  std::vector<DrawItem>& items = drawItems_;
  std::vector<DrawItem>& extra = drawExtra_;
  // Kind -1 marks an empty slot. An instance takes the slot it had last frame if that is free;
  // newcomers and those whose slot is taken go to extra.
  items.assign(drawnLastFrame_, DrawItem{0, -1, 0, nullptr});
  extra.clear();
  const ShownAreas shown = shownAreas();
  for (const auto& up : all_) {
    Instance* i = up.get();
    if (!i->alive_ || !i->active_ || !i->visible) continue;
    // One that only draws its sprite, where no view shows it, would add a command that every
    // view then skips: most of a forest's trees, each frame. So would one whose own draw
    // handler keeps inside its sprite's box.
    const bool onlyItsBox = !(i->handlers_ & handlerBit(Handler::Draw)) || i->drawsInsideSprite_;
    if (onlyItsBox && outsideEveryView(*i, shown)) continue;
    DrawItem it{i->depth, 2, i->id, i};
    if (i->drawSlot_ < items.size() && items[i->drawSlot_].kind < 0)
      items[i->drawSlot_] = it;
    else
      extra.push_back(it);
  }
  std::erase_if(items, [](const DrawItem& it) { return it.kind < 0; });
  const auto& layers = tiles_.layers();
  for (size_t l = 0; l < layers.size(); ++l)
    items.push_back({layers[l].depth, 0, static_cast<long long>(l), nullptr});
  for (int s : particles_.systems()) {
    Instance* owner = get(particles_.owner(s));
    if (owner && !owner->active_) continue;
    items.push_back({particles_.depth(s), 1, s, nullptr});
  }
  items.insert(items.end(), extra.begin(), extra.end());
  // An insertion sort while few items are out of place; a full sort once too many are.
  size_t moves = 0, budget = 4 * items.size() + 64;
  // Giving up halfway leaves the same items in another order, so the full sort can start from
  // there. With 500 items the limit is 2064 swaps.
  for (size_t k = 1; k < items.size() && moves <= budget; ++k)
    for (size_t j = k; j > 0 && before(items[j], items[j - 1]) && moves <= budget; --j, ++moves)
      std::swap(items[j], items[j - 1]);
  if (moves > budget) std::stable_sort(items.begin(), items.end(), before);
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].inst) items[k].inst->drawSlot_ = static_cast<unsigned>(k);
  drawnLastFrame_ = items.size();
  for (const DrawItem& it : items) {
    if (it.kind == 0) {
      canvas_.layer(DrawCmd::TileLayer, static_cast<int>(it.order));
    } else if (it.kind == 1) {
      canvas_.resetState();
      canvas_.setOwner(kNoone);
      particles_.draw(static_cast<int>(it.order), canvas_);
    } else {
      // An earlier draw handler may have destroyed or deactivated it since the list was made.
      if (!it.inst->alive_ || !it.inst->active_) continue;
      canvas_.resetState();
      canvas_.setOwner(it.inst->id);
      // Most of a room (trees, rocks, props) keeps the default, which records one sprite and
      // runs no game code: it needs none of a handler's bookkeeping.
      if (!(it.inst->handlers_ & handlerBit(Handler::Draw))) {
        it.inst->drawSelf();
        continue;
      }
      dispatch(it.inst, [](Instance& i) { i.onDraw(); });
      if (cutShort()) return;
    }
  }
  canvas_.setOwner(kNoone);
  for (size_t b = 0; b < backgrounds_.size(); ++b)
    if (backgrounds_[b].visible && backgrounds_[b].foreground)
      canvas_.layer(DrawCmd::Background, static_cast<int>(b));
  platform_.present(*this);
}

// --- views ---------------------------------------------------------------------------------

std::pair<int, int> Runtime::cellOf(const Sprite& s) const {
  // Sizes are kept by sprite number and dropped together when the bank's version changes. A first
  // value of -1 means not measured yet.
  if (cellsVersion_ != sprites_.version()) {
    cells_.clear();
    cellsVersion_ = sprites_.version();
  }
  // A sprite without a number has no place in the cache, so its own size is used.
  if (s.number < 0) return {s.w, s.h};
  if (size_t(s.number) >= cells_.size()) cells_.resize(size_t(s.number) + 1, {-1, -1});
  auto& cell = cells_[size_t(s.number)];
  if (cell.first < 0) {
    cell = {s.w, s.h};  // a renderer places every frame in a cell of the largest's size
    for (const Image& f : s.frames) cell = {std::max(cell.first, f.w), std::max(cell.second, f.h)};
  }
  return cell;
}

bool Runtime::outsideEveryView(const Instance& i, const ShownAreas& shown) const {
  if (i.sprite_index < 0) return true;  // draws nothing
  const Sprite* s = sprites_.ifPainted(i.sprite_index);
  if (!s || i.image_angle != 0) return false;  // not known, or turned: left to the renderer
  auto [w, h] = cellOf(*s);
  // A negative scale swaps the edges: at x 100 with origin 16, width 32 and scale -1 they are 116
  // and 84. The min and max below put them in order.
  double ax = i.x - s->xorigin * i.image_xscale, bx = ax + w * i.image_xscale;
  double ay = i.y - s->yorigin * i.image_yscale, by = ay + h * i.image_yscale;
  double left = std::min(ax, bx), right = std::max(ax, bx);
  double top = std::min(ay, by), bottom = std::max(ay, by);
  for (const ShownArea& a : shown)
    if (right > a.left && left < a.right && bottom > a.top && top < a.bottom) return false;
  return true;
}

Runtime::ShownAreas Runtime::shownAreas() const {
  ShownAreas out;
  // A margin wider than any rounding of the renderer's, shakes included.
  constexpr double kMargin = 4;
  for (const View& v : views_) {
    if (!v.visible || v.port.w <= 0 || v.port.h <= 0) continue;
    double vx = v.x + v.shakeX, vy = v.y + v.shakeY;
    double vw = std::max(1.0, v.w + v.shakeW), vh = std::max(1.0, v.h + v.shakeH);
    out.push_back({vx - kMargin, vy - kMargin, vx + vw + kMargin, vy + vh + kMargin});
  }
  return out;
}

int Runtime::surfaceLogicalWidth() const {
  int w = 0;
  // The surface reaches as far as the furthest edge of a visible port. With none it takes the
  // room's size, and at least 1.
  for (const View& v : views_)
    if (v.visible) w = std::max(w, v.port.x + v.port.w);
  return w > 0 ? w : std::max(1, roomWidth());
}

int Runtime::surfaceLogicalHeight() const {
  int h = 0;
  for (const View& v : views_)
    if (v.visible) h = std::max(h, v.port.y + v.port.h);
  return h > 0 ? h : std::max(1, roomHeight());
}

bool Runtime::surfaceToRoom(double sx, double sy, double& rx, double& ry) const {
  // The second view is asked first, so it wins where the two ports overlap. On failure the outputs
  // are left untouched.
  for (int k : {1, 0}) {
    const View& v = views_[k];
    if (!v.visible || v.port.w <= 0 || v.port.h <= 0) continue;
    if (sx < v.port.x || sx >= v.port.x + v.port.w || sy < v.port.y || sy >= v.port.y + v.port.h)
      continue;
    // Scales from port to view: with a view 320 wide in a port 640 wide, 100 px into the port is
    // 50 px into the view.
    rx = v.x + (sx - v.port.x) * v.w / v.port.w;
    ry = v.y + (sy - v.port.y) * v.h / v.port.h;
    return true;
  }
  return false;
}

bool Runtime::roomToSurface(double rx, double ry, double& sx, double& sy) const {
  for (int k : {1, 0}) {
    const View& v = views_[k];
    if (!v.visible || v.w <= 0 || v.h <= 0 || !v.contains(rx, ry)) continue;
    sx = v.port.x + (rx - v.x) * v.port.w / v.w;
    sy = v.port.y + (ry - v.y) * v.port.h / v.h;
    return true;
  }
  return false;
}

void Runtime::updateTouchRoomPositions() {
  for (int p = 0; p < kTouchPoints; ++p) {
    TouchPoint& tp = input_.touchMutable(p);
    double rx, ry;
    if (surfaceToRoom(tp.surfaceX, tp.surfaceY, rx, ry)) {
      tp.roomX = rx;
      tp.roomY = ry;
    } else {
      const View& v = views_[0];
      // A touch outside the ports still gets a room position by extending the main view's scale,
      // so it can lie outside the view. A port without width gives the view's left edge.
      tp.roomX = v.x + (v.port.w > 0 ? (tp.surfaceX - v.port.x) * v.w / v.port.w : 0);
      tp.roomY = v.y + (v.port.h > 0 ? (tp.surfaceY - v.port.y) * v.h / v.port.h : 0);
    }
  }
}

// --- queries -------------------------------------------------------------------------------

Box Runtime::boxAt(const Instance& i, double x, double y) const {
  // The mask sprite counts before the drawn one. With neither, the box has no size and stands at
  // the given point.
  const Sprite* s = sprites_.get(i.mask_index >= 0 ? i.mask_index : i.sprite_index);
  if (!s) return Box{x, y, x, y};
  // For a mask from 4 to 28 with origin 16 and scale 2 at x 100, the box runs from 76 to 124.
  // image_angle is not used, so boxes do not turn.
  double l = x + (s->maskLeft - s->xorigin) * i.image_xscale;
  double r = x + (s->maskRight - s->xorigin) * i.image_xscale;
  double t = y + (s->maskTop - s->yorigin) * i.image_yscale;
  double b = y + (s->maskBottom - s->yorigin) * i.image_yscale;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return Box{l, t, r, b};
}

Box Runtime::box(const Instance& i) const { return boxAt(i, i.x, i.y); }

void Runtime::flushPendingIndex() const {
  if (pendingIndex_.empty()) return;
  auto* self = const_cast<Runtime*>(this);
  // Ids are kept rather than pointers, so an instance that died while waiting is simply not found.
  for (InstanceId id : std::exchange(self->pendingIndex_, {}))
    if (Instance* i = get(id)) {
      self->unindexInstance(*i);
      self->indexInstance(*i);
    }
}

namespace {
// Below this many members a query's moving kinds are scanned; from it on they use the grid.
constexpr size_t kScannedMovers = 16;
}  // namespace

void Runtime::gridKinds(const std::vector<int>& kinds) {
  for (int k : kinds) {
    const KindInfo* info = kinds_.find(k);
    if ((info && info->staticIndexed) || k < 0) continue;
    if (k >= static_cast<int>(griddedKind_.size())) griddedKind_.resize(k + 1, 0);
    if (griddedKind_[k]) continue;
    // From here on createKind and buildRoom index the kind's members directly, even if their
    // number later falls below kScannedMovers.
    griddedKind_[k] = 1;
    if (k < static_cast<int>(byOwnKind_.size()))
      for (Instance* i : byOwnKind_[k])
        if (i->alive_) indexInstance(*i);
  }
}

void Runtime::freshenMoving() {
  // After a break between frames or outside a handler, any mover may have been written to, so the
  // whole list is looked at.
  if (movingStale_ || depth_ == 0) {
    for (size_t k = 0; k < movingIndexed_.size(); ++k) replace(*movingIndexed_[k].inst);
    movingStale_ = false;
    return;
  }
  // Otherwise just the instances with a handler running, and those they made, can be out of date,
  // as dispatch puts the others right when their handlers end. A handler that moves another mover
  // should therefore use moveTo.
  for (size_t k = 0; k < runningCount_; ++k)
    if (running_[k] && running_[k]->movingIndex_) replace(*running_[k]);
  for (Instance* i : madeByRunning_)
    if (i->movingIndex_) replace(*i);
}

template <class Visit>
void Runtime::candidates(int kind, const Box& area, Visit&& visit) const {
  // Passes visit the live members of the kind and its descendants that may touch area. This is a
  // rough choice: the caller still tests active_, the exact box and whether it met itself. visit
  // must not start another query, which would take a new stamp and could change the cells being
  // read.
  flushPendingIndex();
  bool anyStatic = false;
  size_t movers = 0;
  const std::vector<int>& family = kinds_.withDescendants(kind);
  for (int k : family) {
    const KindInfo* info = kinds_.find(k);
    if (info && info->staticIndexed)
      anyStatic = true;
    else if (k < static_cast<int>(byOwnKind_.size()))
      movers += byOwnKind_[k].size();
  }
  bool movingInGrid = movers >= kScannedMovers;
  if (movingInGrid) {
    auto* self = const_cast<Runtime*>(this);
    // Both steps change just the index, which is why they may run from a const query.
    self->gridKinds(family);
    self->freshenMoving();
  } else if (movers > 0) {
    for (int k : family) {
      const KindInfo* info = kinds_.find(k);
      if ((info && info->staticIndexed) || k >= static_cast<int>(byOwnKind_.size())) continue;
      for (Instance* i : byOwnKind_[k])
        if (i->alive_) visit(*i);
    }
  }
  if (!anyStatic && !movingInGrid) return;
  unsigned stamp = ++grid_->stamp;
  int c0, r0, c1, r1;
  grid_->range(area, c0, r0, c1, r1);
  for (int k : family) {
    const std::vector<std::vector<Instance*>>* cells = grid_->cellsOf(k);
    if (!cells) continue;
    const KindInfo* info = kinds_.find(k);
    // A gridded kind keeps its cells when its members become few. It was scanned above in that
    // case, and reading the cells too would visit its members twice.
    if (!(info && info->staticIndexed) && !movingInGrid) continue;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        for (Instance* i : (*cells)[size_t(r) * grid_->cols + c]) {
          if (i->queryStamp_ == stamp || !i->alive_) continue;
          i->queryStamp_ = stamp;
          visit(*i);
        }
  }
}

Instance* Runtime::instancePlace(const Instance& i, double x, double y, int kind) const {
  Box b = boxAt(i, x, y);
  if (b.empty()) return nullptr;
  Instance* found = nullptr;
  candidates(kind, b, [&](Instance& o) {
    // The lowest id wins, so the oldest match is returned whatever order they are visited in. The
    // cheap id test spares a box computation.
    if (&o != &i && o.active_ && (!found || o.id < found->id) && box(o).overlaps(b)) found = &o;
  });
  return found;
}

bool Runtime::placeMeeting(const Instance& i, double x, double y, int kind) const {
  return instancePlace(i, x, y, kind) != nullptr;
}

Instance* Runtime::instancePosition(double x, double y, int kind) const {
  Instance* found = nullptr;
  // Needs some width: at x 128 a box without any would start in column 2 and end in column 1, so
  // no cell would be read.
  candidates(kind, Box{x, y, x + 1e-9, y + 1e-9}, [&](Instance& o) {
    if (o.active_ && (!found || o.id < found->id) && box(o).contains(x, y)) found = &o;
  });
  return found;
}

void Runtime::instancesIn(const Box& area, int kind, std::vector<Instance*>& out) const {
  out.clear();
  if (area.empty()) return;
  candidates(kind, area, [&](Instance& o) {
    if (o.active_ && box(o).overlaps(area)) out.push_back(&o);
  });
  // Visiting order depends on cells and on scan or grid; callers get creation order instead.
  std::sort(out.begin(), out.end(), [](Instance* p, Instance* q) { return p->id < q->id; });
}

namespace {
template <class F>
Instance* nearestBy(const std::vector<Instance*>& list, const Instance* skip, F&& gap) {
  Instance* best = nullptr;
  double bestGap = 0;
  for (Instance* o : list) {
    if (o == skip || !o->alive() || !o->active()) continue;
    double g = gap(*o);
    // Strictly less, so among equally near instances the first in the list stays.
    if (!best || g < bestGap) {
      best = o;
      bestGap = g;
    }
  }
  return best;
}
}  // namespace

Instance* Runtime::instanceNearest(const Instance& i, int kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  Box a = box(i);
  // Goes through the kind's whole list, without the grid, and measures from box to box. Inactive
  // instances do not count.
  return nearestBy(byKind_[kind], &i, [&](const Instance& o) { return boxGap(a, box(o)); });
}

Instance* Runtime::instanceNearestPoint(double x, double y, int kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  Box a{x, y, x, y};
  return nearestBy(byKind_[kind], nullptr, [&](const Instance& o) { return boxGap(a, box(o)); });
}

double Runtime::distanceToObject(const Instance& i, int kind) const {
  Instance* o = instanceNearest(i, kind);
  return o ? boxGap(box(i), box(*o)) : kNoDistance;
}

double Runtime::distanceBetween(const Instance& a, const Instance& b) const {
  return boxGap(box(a), box(b));
}

double Runtime::distanceToPoint(const Instance& i, double x, double y) const {
  return boxGap(box(i), Box{x, y, x, y});
}

void Runtime::moveTo(Instance& i, double x, double y) {
  // A static obstacle is taken out and put back around the move, a mover just re-placed. One still
  // waiting in pendingIndex_ needs neither.
  bool was = i.indexed_ && !i.movingIndex_;
  if (was) unindexInstance(i);
  i.x = x;
  i.y = y;
  if (was) indexInstance(i);
  if (i.movingIndex_) replace(i);
}

namespace {
int maskOf(const Instance& i) { return i.mask_index >= 0 ? i.mask_index : i.sprite_index; }
}  // namespace

void Runtime::indexInstance(Instance& i) {
  if (i.indexed_ || !i.alive_) return;
  const KindInfo* k = kinds_.find(i.kindNumber());
  i.movingIndex_ = !(k && k->staticIndexed);
  // Records the values the box was computed from, so a later plain write to the instance can be
  // noticed by comparison.
  GridEntry e{&i, i.x, i.y, i.image_xscale, i.image_yscale, maskOf(i), 0, 0, 0, 0};
  grid_->range(box(i), e.left, e.top, e.right, e.bottom);
  for (int r = e.top; r <= e.bottom; ++r)
    for (int c = e.left; c <= e.right; ++c) grid_->put(i.kindNumber(), c, r, &i);
  std::vector<GridEntry>& list = i.movingIndex_ ? movingIndexed_ : staticIndexed_;
  i.indexSlot_ = static_cast<unsigned>(list.size());
  list.push_back(e);
  i.indexed_ = true;
}

void Runtime::unindexInstance(Instance& i) {
  if (!i.indexed_) return;
  if (roomEnding_) {
    // Just the flags: buildRoom empties the grid and both entry lists next, so erasing from cells
    // one by one would be wasted.
    i.indexed_ = i.movingIndex_ = false;
    return;
  }
  std::vector<GridEntry>& list = i.movingIndex_ ? movingIndexed_ : staticIndexed_;
  GridEntry& e = list[i.indexSlot_];
  // Uses the recorded cells, not the present box: the instance may have moved since, and would
  // stay behind in its old cells.
  for (int r = e.top; r <= e.bottom; ++r)
    for (int c = e.left; c <= e.right; ++c) std::erase(grid_->cell(i.kindNumber(), c, r), &i);
  // The last entry fills the gap and learns its new slot: removing slot 1 of 5 moves entry 4
  // there. Slots are therefore not stable and are read through indexSlot_.
  e = list.back();
  e.inst->indexSlot_ = i.indexSlot_;
  list.pop_back();
  i.indexed_ = false;
  i.movingIndex_ = false;
}

void Runtime::replaceMoved(Instance& i) {
  GridEntry& e = entryOf(i);
  int m = maskOf(i);
  int c0, r0, c1, r1;
  grid_->range(box(i), c0, r0, c1, r1);
  // Touches just the cells that differ: going from columns 2-3 to 3-4 erases it from 2, adds it to
  // 4 and leaves 3 alone.
  if (c0 != e.left || r0 != e.top || c1 != e.right || r1 != e.bottom) {
    auto inside = [](int c, int r, int cl, int rt, int cr, int rb) {
      return c >= cl && c <= cr && r >= rt && r <= rb;
    };
    for (int r = e.top; r <= e.bottom; ++r)
      for (int c = e.left; c <= e.right; ++c)
        if (!inside(c, r, c0, r0, c1, r1)) std::erase(grid_->cell(i.kindNumber(), c, r), &i);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (!inside(c, r, e.left, e.top, e.right, e.bottom)) grid_->put(i.kindNumber(), c, r, &i);
    e.left = c0;
    e.top = r0;
    e.right = c1;
    e.bottom = r1;
  }
  // Stored even when the cells stayed the same, so the next comparison starts from the present
  // values.
  e.x = i.x;
  e.y = i.y;
  e.xscale = i.image_xscale;
  e.yscale = i.image_yscale;
  e.mask = m;
}

// Obstacles moved by plain writes are put back in their cells once per frame; movers are looked
// at before the frame's first query that needs them.
void Runtime::refreshIndex() {
  flushPendingIndex();
  for (size_t k = 0; k < staticIndexed_.size(); ++k) replace(*staticIndexed_[k].inst);
  madeByRunning_.clear();  // made between frames: the first query looks at every mover
  movingStale_ = true;
}

}  // namespace rt
