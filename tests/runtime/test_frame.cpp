// The frame: phase order, timers, room changes, persistence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/runtime_env.h"
#include "runtime/field_access.h"

namespace {

// One log shared by the recording kinds. Tests clear it after their setup, so that create events
// do not mix with those of the frame under test.
std::vector<std::string> gEvents;

// Records every handler it runs.
class t_rec : public rt::Instance {
  // The last argument is the kind's number: 910 here and 911 for t_wall, as used in collisionKinds
  // and in the room placements checked further down.
  RT_KIND(t_rec, rt::Instance, 910)
 public:
  // The create event is logged under this default, because create() runs it before the caller can
  // set a tag.
  std::string tag = "r";
  void onCreate() override { gEvents.push_back(tag + ":create"); }
  void onBeginStep() override { gEvents.push_back(tag + ":begin"); }
  void onAlarm(int t) override { gEvents.push_back(tag + ":alarm" + std::to_string(t)); }
  void onKeyPress(int k) override { gEvents.push_back(tag + ":key" + std::to_string(k)); }
  void onStep() override { gEvents.push_back(tag + ":step"); }
  void onCollision(rt::Instance&) override { gEvents.push_back(tag + ":collision"); }
  void onEndStep() override { gEvents.push_back(tag + ":end"); }
  void onAnimationEnd() override { gEvents.push_back(tag + ":animend"); }
  void onDraw() override { gEvents.push_back(tag + ":draw"); }
  void onRoomStart() override { gEvents.push_back(tag + ":roomstart"); }
  void onAsync(const rt::AsyncEvent& e) override {
    auto it = e.fields.find("data");
    gEvents.push_back(tag + ":async:" + (it == e.fields.end() ? "" : it->second));
  }
  void onDestroy() override { gEvents.push_back(tag + ":destroy"); }
  // Exposes tag by name, which is how a room placement's texts can set it.
  void fields(rt::Fields& f) override { f("tag", tag); }
  // Collisions are asked for with t_wall alone. The list is static because a reference to it is
  // returned.
  const std::vector<int>& collisionKinds() const override {
    static const std::vector<int> k = {911};
    return k;
  }
};

// Has no handlers, so it leaves nothing in gEvents: it is there to be hit, and to be drawn by the
// default sprite drawing.
class t_wall : public rt::Instance {
  RT_KIND(t_wall, rt::Instance, 911)
};

// Fires its timer 0 and records the frame.
class t_timer : public rt::Instance {
  RT_KIND(t_timer, rt::Instance, 912)
 public:
  std::vector<long long> fired;
  // Above 0, the count timer 0 is given again from its own handler.
  double rearm = -1;
  double setInBegin = -1;
  void onBeginStep() override {
    // The exchange resets the request to -1, so the count is written in one begin step and left
    // alone in those that follow.
    if (setInBegin > 0) alarm[0] = std::exchange(setInBegin, -1);
  }
  void onAlarm(int t) override {
    if (t != 0) return;
    fired.push_back(rt().frame());
    if (rearm > 0) alarm[0] = rearm;
  }
};

// Asks for a room change in its step, then keeps writing.
class t_changer : public rt::Instance {
  RT_KIND(t_changer, rt::Instance, 913)
 public:
  int target = -1;
  int thenTarget = -1;
  bool ranAfter = false;
  void onStep() override {
    // target is not cleared after use, so a changer that survives asks again at each later step.
    if (target < 0) return;
    rt().goToRoom(target);
    if (thenTarget >= 0) rt().goToRoom(thenTarget);
    ranAfter = true;  // the rest of the handler still runs
    gEvents.push_back("changer:asked");
  }
};

class FrameTest : public ::testing::Test {
 protected:
  harness::RuntimeEnv env;
  void SetUp() override {
    gEvents.clear();
    env.kinds.add<t_rec>();
    env.kinds.add<t_wall>();
    env.kinds.add<t_timer>();
    env.kinds.add<t_changer>();
    env.start();
    env.addRoom(0, 640, 480, true);
    env.addRoom(1, 640, 480);
  }
  rt::Runtime& r() { return env.r(); }
};

TEST_F(FrameTest, PhasesRunInTheFixedOrder) {
  int spr = env.cellSprite();
  rt::Sprite* s = const_cast<rt::Sprite*>(env.sprites.get(spr));
  auto* a = r().create<t_rec>(100, 100);
  a->sprite_index = spr;
  a->image_speed = 1;  // one frame: wraps every frame
  auto* w = r().create<t_wall>(110, 100);
  w->sprite_index = spr;
  a->alarm[0] = 1;
  r().input().press(65);
  // Drops the create event, leaving the frame's own events.
  gEvents.clear();
  r().runFrame();
  // The sprites are 32 wide about their centres, so at x 100 and 110 they overlap and the
  // collision handler runs. The count of 1 falls due in this same frame, after the begin step and
  // before the key.
  std::vector<std::string> want = {"r:begin",     "r:alarm0", "r:key65",   "r:step",
                                   "r:collision", "r:end",    "r:animend", "r:draw"};
  EXPECT_EQ(gEvents, want);
  (void)s;
}

// Changes room from its collision handler, like a player walking into a teleport.
class t_walker : public t_rec {
  // Inherits collisionKinds from t_rec, so it also collides with t_wall.
  RT_KIND(t_walker, t_rec, 915)
 public:
  int target = -1;
  void onCollision(rt::Instance&) override {
    // The override replaces the one in t_rec, so it has to log for itself.
    gEvents.push_back(tag + ":collision");
    if (target >= 0) rt().goToRoom(target);
  }
};

TEST_F(FrameTest, NoFurtherCollisionHandlerRunsOnceARoomChangeIsCarriedOut) {
  env.kinds.add<t_walker>();
  int spr = env.cellSprite();
  auto* w = r().create<t_wall>(100, 100);
  w->sprite_index = spr;
  auto* first = r().create<t_walker>(100, 100);
  first->sprite_index = spr;
  first->tag = "first";
  first->target = 1;
  first->persistent = true;
  auto* second = r().create<t_walker>(100, 100);
  second->sprite_index = spr;
  second->tag = "second";
  // Persistent, so it outlives the change: its silence cannot be put down to having been discarded
  // with the old room.
  second->persistent = true;
  gEvents.clear();
  r().runFrame();
  int collisions = 0;
  for (const auto& e : gEvents) collisions += e.find(":collision") != std::string::npos;
  EXPECT_EQ(collisions, 1);
  EXPECT_EQ(r().room(), 1);
  for (const auto& e : gEvents) EXPECT_NE(e, "second:collision");
}

TEST_F(FrameTest, AsyncEventsArriveBeforeTheBeginStepOfTheNextFrame) {
  r().create<t_rec>(0, 0);
  r().postAsync(rt::AsyncEvent{{{"type", "notificacion"}, {"data", "invitacionTorneo"}}});
  gEvents.clear();
  r().runFrame();
  // Stops the test here if events are missing, since the next lines index the first two.
  ASSERT_GE(gEvents.size(), 2u);
  EXPECT_EQ(gEvents[0], "r:async:invitacionTorneo");
  EXPECT_EQ(gEvents[1], "r:begin");
  gEvents.clear();
  r().runFrame();
  for (const auto& e : gEvents) EXPECT_EQ(e.find("async"), std::string::npos);  // delivered once
}

TEST_F(FrameTest, InstancesRunInCreationOrderAndNewcomersJoinTheNextPhase) {
  auto* a = r().create<t_rec>(0, 0);
  a->tag = "a";
  auto* b = r().create<t_rec>(0, 0);
  b->tag = "b";
  gEvents.clear();
  r().runFrame();
  // A phase goes through both instances before the next one starts: b's begin step comes ahead of
  // a's step.
  std::vector<std::string> want = {"a:begin", "b:begin", "a:step", "b:step",
                                   "a:end",   "b:end",   "a:draw", "b:draw"};
  EXPECT_EQ(gEvents, want);
}

struct TimerCase {
  double count;
  int firesAfter;  // frames after it was set; 0 never
};

TEST_F(FrameTest, TimerCountsFireAfterCeilFramesAndNonPositiveNever) {
  // A fraction costs a whole frame: 15.45 has 0.45 left after 15 frames and fires in the 16th.
  std::vector<TimerCase> cases = {{1, 1},   {2, 2},    {15.45, 16}, {42.5, 43},
                                  {0.5, 1}, {6.25, 7}, {-1, 0},     {0, 0}};
  for (const auto& c : cases) {
    auto* t = r().create<t_timer>(0, 0);
    // The frame number goes up as a frame starts, so a count of 1 fires at setAt + 1.
    long long setAt = r().frame();
    t->alarm[0] = c.count;
    // Well past the longest wait, 43 frames, so a second firing would also be caught.
    for (int i = 0; i < 60; ++i) r().runFrame();
    if (c.firesAfter == 0) {
      EXPECT_TRUE(t->fired.empty()) << c.count;
    } else {
      ASSERT_EQ(t->fired.size(), 1u) << c.count;
      EXPECT_EQ(t->fired[0], setAt + c.firesAfter) << c.count;
      EXPECT_EQ(t->alarm[0], -1) << c.count;
    }
    r().destroy(t);
  }
}

TEST_F(FrameTest, ACountWrittenInTheBeginStepStartsCountingNextFrame) {
  auto* t = r().create<t_timer>(0, 0);
  r().runFrame();
  // The number of the frame whose begin step writes the count. The timers phase follows in that
  // same frame but leaves the new count alone, so 1 runs out at f + 1.
  long long f = r().frame() + 1;
  t->setInBegin = 1;
  r().runFrame();
  EXPECT_TRUE(t->fired.empty());
  r().runFrame();
  ASSERT_EQ(t->fired.size(), 1u);
  EXPECT_EQ(t->fired[0], f + 1);
}

TEST_F(FrameTest, ATimerReArmedInItsHandlerRepeats) {
  auto* t = r().create<t_timer>(0, 0);
  t->alarm[0] = 3;
  t->rearm = 3;
  long long f0 = r().frame();
  for (int i = 0; i < 10; ++i) r().runFrame();
  // A count written in the timer's own handler is first counted in the next frame, which makes the
  // period exactly 3.
  EXPECT_EQ(t->fired, (std::vector<long long>{f0 + 3, f0 + 6, f0 + 9}));
  // Armed with 3 in the ninth frame and counted once in the tenth, which leaves 2.
  EXPECT_NEAR(t->alarm[0], 2, 1e-9);  // the remaining count stays readable
}

// Records each timer that fires as "tag index @ frames since the case began", then runs the
// case's action; another action may run in its begin step.
long long gFrame0 = 0;
class t_clock : public rt::Instance {
  RT_KIND(t_clock, rt::Instance, 916)
 public:
  std::string tag;
  std::function<void(t_clock&, int)> fire;
  // Runs at every begin step, so a case that wants a single write wraps its action in once.
  std::function<void(t_clock&)> begin;
  void onBeginStep() override {
    if (begin) begin(*this);
  }
  void onAlarm(int t) override {
    // With tag a, timer 0 firing in the first frame after setup gives "a0@1".
    gEvents.push_back(tag + std::to_string(t) + "@" + std::to_string(rt().frame() - gFrame0));
    if (fire) fire(*this, t);
  }
};

struct AlarmCase {
  const char* name;
  // a was made before b; both start with every count at -1.
  std::function<void(rt::Runtime&, t_clock& a, t_clock& b)> setup;
  // The order matters: within a frame, timers fire by creation order of their instances.
  std::vector<std::string> fired;  // over five frames
  double aLast0;                   // a's count 0 read after them
};

TEST_F(FrameTest, TimersWrittenFromAnywhereCountAsTheyDid) {
  env.kinds.add<t_clock>();
  // Wraps an action so that it runs on the first call and is skipped afterwards. Each wrapper has
  // its own done flag, hence mutable. The trailing pack takes the timer index when there is one,
  // so the same helper serves both fire and begin.
  auto once = [](auto fn) {
    return [fn, done = false](t_clock& c, auto... rest) mutable {
      if (!std::exchange(done, true)) fn(c, rest...);
    };
  };
  std::vector<AlarmCase> cases = {
      {"an earlier instance's event arms an idle later one: it starts next frame",
       [](rt::Runtime&, t_clock& a, t_clock& b) {
         // b's 2 is first counted in frame 2 and runs out in frame 3. Had b, which comes after a,
         // counted it in frame 1 as well, it would fire in frame 2.
         a.alarm[0] = 1;
         a.fire = [&b](t_clock&, int) { b.alarm[0] = 2; };
       },
       {"a0@1", "b0@3"},
       -1},
      {"an earlier instance's event writes a later running count's own value: it keeps counting",
       [](rt::Runtime&, t_clock& a, t_clock& b) {
         // Writing 3 over a 3 is no change, so b is still counted in frame 1 and fires in frame 3.
         // Treated as a new count it would fire in frame 4.
         a.alarm[0] = 1;
         b.alarm[0] = 3;
         a.fire = [&b](t_clock&, int) { b.alarm[0] = 3; };
       },
       {"a0@1", "b0@3"},
       -1},
      {"an earlier instance's event writes a later running count anew: it starts next frame",
       [](rt::Runtime&, t_clock& a, t_clock& b) {
         // Here the value differs from the running 5, so the 2 waits for frame 2 and fires in
         // frame 3.
         a.alarm[0] = 1;
         b.alarm[0] = 5;
         a.fire = [&b](t_clock&, int) { b.alarm[0] = 2; };
       },
       {"a0@1", "b0@3"},
       -1},
      {"a later instance's event rewrites an earlier count already counted this frame",
       [](rt::Runtime&, t_clock& a, t_clock& b) {
         // a has already gone from 3 to 2 when b's event writes 1, so that 1 is counted in frame 2
         // and fires there.
         a.alarm[0] = 3;
         b.alarm[0] = 1;
         b.fire = [&a](t_clock&, int) { a.alarm[0] = 1; };
       },
       {"b0@1", "a0@2"},
       -1},
      {"a timer's event arms a later timer of the same instance: it starts next frame",
       [&](rt::Runtime&, t_clock& a, t_clock&) {
         // Timer 1 comes later in the same instance but still waits a frame. Its own firing calls
         // fire again, and without once it would re-arm itself without end.
         a.alarm[0] = 1;
         a.fire = once([](t_clock& c, int) { c.alarm[1] = 1; });
       },
       {"a0@1", "a1@2"},
       -1},
      {"a timer's event arms an earlier timer of the same instance",
       [&](rt::Runtime&, t_clock& a, t_clock&) {
         a.alarm[1] = 1;
         a.fire = once([](t_clock& c, int) { c.alarm[0] = 1; });
       },
       {"a1@1", "a0@2"},
       -1},
      {"re-armed with 1 in its own event, it fires every frame",
       [](rt::Runtime&, t_clock& a, t_clock&) {
         // The last firing, in frame 5, writes a 1 that no frame has counted yet, so 1 is what is
         // read at the end.
         a.alarm[0] = 1;
         a.fire = [](t_clock& c, int) { c.alarm[0] = 1; };
       },
       {"a0@1", "a0@2", "a0@3", "a0@4", "a0@5"},
       1},
      {"set to 0 in its own event, it never fires again and reads 0",
       [](rt::Runtime&, t_clock& a, t_clock&) {
         // What the handler writes is what stays: the count reads 0, not the -1 a fired timer is
         // otherwise left with.
         a.alarm[0] = 1;
         a.fire = [](t_clock& c, int) { c.alarm[0] = 0; };
       },
       {"a0@1"},
       0},
      {"written with its own value in the begin step, it keeps counting; with another, it waits",
       [&](rt::Runtime&, t_clock& a, t_clock& b) {
         // a rewrites its own 3 and loses no frame. b's 2 skips frame 1 and is counted in frames 2
         // and 3, so both fire in frame 3, a first.
         a.alarm[0] = 3;
         b.alarm[0] = 3;
         a.begin = once([](t_clock& c) { c.alarm[0] = 3; });
         b.begin = once([](t_clock& c) { c.alarm[0] = 2; });
       },
       {"a0@3", "b0@3"},
       -1},
      {"set to -1 in the begin step of the frame it would fire in, it does not",
       [&](rt::Runtime&, t_clock& a, t_clock&) {
         // The begin step comes before the timers phase, so the count is cancelled before it can
         // fall due.
         a.alarm[0] = 1;
         a.begin = once([](t_clock& c) { c.alarm[0] = -1; });
       },
       {},
       -1},
      {"made in another's event with a count of 1, it fires in the next frame",
       [](rt::Runtime& r, t_clock& a, t_clock&) {
         // The new clock appears while timers are being run, yet its count of 1 waits for frame 2.
         a.alarm[0] = 1;
         a.fire = [&r](t_clock&, int) {
           auto* c = r.create<t_clock>(0, 0);
           c->tag = "c";
           c->alarm[0] = 1;
         };
       },
       {"a0@1", "c0@2"},
       -1},
      {"made in the begin step with a count set in its creation, it starts next frame",
       [&](rt::Runtime& r, t_clock& a, t_clock&) {
         // Made before the timers phase of frame 1, it is still not counted there: a count written
         // in the begin step waits, for new instances too.
         a.begin = once([&r](t_clock&) {
           auto* c = r.create<t_clock>(0, 0);
           c->tag = "c";
           c->alarm[0] = 1;
         });
       },
       {"c0@2"},
       -1},
      {"destroyed by an earlier instance's event, its due timer never fires",
       [](rt::Runtime& r, t_clock& a, t_clock& b) {
         // Both are due in frame 1, but a comes first and destroys b before its turn.
         a.alarm[0] = 1;
         b.alarm[0] = 1;
         a.fire = [&r, &b](t_clock&, int) { r.destroy(&b); };
       },
       {"a0@1"},
       -1},
      {"destroyed in its first timer's event, its next timer of that frame does not fire",
       [](rt::Runtime& r, t_clock& a, t_clock&) {
         // The timers of one instance run by index, so timer 0 destroys the clock before timer 1
         // is reached.
         a.alarm[0] = 1;
         a.alarm[1] = 1;
         a.fire = [&r](t_clock& c, int) { r.destroy(&c); };
       },
       {"a0@1"},
       -1},
      {"idle for frames, then armed again by another's event",
       [](rt::Runtime&, t_clock& a, t_clock& b) {
         // a sits idle through frame 2. b, made later, arms it during frame 3, after a's turn, so
         // it fires in frame 4.
         a.alarm[0] = 1;
         b.alarm[0] = 3;
         b.fire = [&a](t_clock&, int) { a.alarm[0] = 1; };
       },
       {"a0@1", "b0@3", "a0@4"},
       -1},
      {"set through its named field, as a loaded save sets it",
       [](rt::Runtime&, t_clock& a, t_clock&) { rt::setFieldNumber(a, "alarm[2]", 2); },
       {"a2@2"},
       -1},
  };
  for (const AlarmCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = r().create<t_clock>(0, 0);
    a->tag = "a";
    auto* b = r().create<t_clock>(0, 0);
    b->tag = "b";
    // Kept because a case may destroy a; the id can be looked up afterwards, where the pointer
    // could not be trusted.
    rt::InstanceId aId = a->id;
    r().runFrame();  // a frame with both idle
    c.setup(r(), *a, *b);
    gEvents.clear();
    // Taken after setup, so the next frame run counts as 1.
    gFrame0 = r().frame();
    for (int f = 0; f < 5; ++f) r().runFrame();
    EXPECT_EQ(gEvents, c.fired);
    // Skipped when the case destroyed a, which makes aLast0 of no account there.
    if (auto* still = r().get<t_clock>(aId)) {
      EXPECT_EQ(still->alarm[0], c.aLast0);
    }
    // A clock left over would go on firing and log into the next case's events.
    for (rt::Instance* i : r().instances()) r().destroy(i);
    r().collect();
  }
}

// Records the order instances draw in.
std::vector<rt::InstanceId> gDrawn;
class t_drawn : public rt::Instance {
  RT_KIND(t_drawn, rt::Instance, 917)
 public:
  void onDraw() override { gDrawn.push_back(id); }
};

TEST_F(FrameTest, DrawOrderFollowsDepthThenCreationWhateverMovedSinceTheLastFrame) {
  env.kinds.add<t_drawn>();
  // The fixed seed makes the picks the same in every run.
  rt::Random random(7);
  std::vector<t_drawn*> all;
  for (int k = 0; k < 300; ++k) all.push_back(r().create<t_drawn>(0, 0));
  struct Step {
    const char* what;
    int moved;    // instances given a new depth before the frame
    bool toggle;  // one instance hidden or shown
  };
  // The rows build on each other: depths and visibility carry over, so each frame starts from the
  // order the one before left.
  const Step steps[] = {{"all new", 300, false},   {"none moved", 0, false},
                        {"a few moved", 5, false}, {"most moved", 290, false},
                        {"one hidden", 0, true},   {"a few moved, one toggled", 5, true}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    // May pick the same instance twice, so moved is an upper limit on how many change depth.
    auto any = [&] { return all[static_cast<size_t>(random.integer(0, 299))]; };
    for (int k = 0; k < st.moved; ++k)
      any()->depth = std::floor(random.uniform(0, 20));  // many ties, broken by creation
    if (st.toggle) {
      t_drawn* d = any();
      d->visible = !d->visible;
    }
    std::vector<t_drawn*> want;
    for (t_drawn* d : all)
      if (d->visible) want.push_back(d);
    // Greater depth draws first. want was filled in creation order and the sort is stable, so
    // equal depths stay in that order.
    std::stable_sort(want.begin(), want.end(),
                     [](t_drawn* a, t_drawn* b) { return a->depth > b->depth; });
    std::vector<rt::InstanceId> wantIds;
    for (t_drawn* d : want) wantIds.push_back(d->id);
    gDrawn.clear();
    r().runFrame();
    EXPECT_EQ(gDrawn, wantIds);
  }
}

// Records its steps; its kind is registered to step only in frames with a touch pressed.
class t_sitio : public rt::Instance {
  RT_KIND(t_sitio, rt::Instance, 918)
 public:
  std::string tag = "s";
  void onStep() override { gEvents.push_back(tag + ":step"); }
};

TEST_F(FrameTest, AStepThatWaitsForAPressRunsOnlyInFramesWithOneAndInCreationOrder) {
  env.kinds.add<t_sitio>({.stepsOnPress = true});
  auto* a = r().create<t_rec>(0, 0);
  a->tag = "a";
  // Made between a and b, so that its place among the steps shows whether creation order is kept.
  r().create<t_sitio>(0, 0)->tag = "s";
  auto* b = r().create<t_rec>(0, 0);
  b->tag = "b";
  // Keeps the step events and drops the rest. The size test comes first because size() - 5 would
  // wrap round on a shorter string.
  auto pasos = [] {
    std::vector<std::string> s;
    for (const std::string& e : gEvents)
      if (e.size() > 5 && e.compare(e.size() - 5, 5, ":step") == 0) s.push_back(e);
    return s;
  };
  gEvents.clear();
  r().runFrame();
  EXPECT_EQ(pasos(), (std::vector<std::string>{"a:step", "b:step"}));
  gEvents.clear();
  // Queued here and taken in by the next frame, which therefore counts as one with a press.
  r().input().queueTouchDownAt(0, 10, 10);
  r().runFrame();
  EXPECT_EQ(pasos(), (std::vector<std::string>{"a:step", "s:step", "b:step"}));
  gEvents.clear();
  r().runFrame();  // still held, but pressed in the frame before
  EXPECT_EQ(pasos(), (std::vector<std::string>{"a:step", "b:step"}));
}

// Its kind's draw handler draws only inside its sprite's box.
class t_drawn_in_box : public rt::Instance {
  RT_KIND(t_drawn_in_box, rt::Instance, 919)
 public:
  void onDraw() override { gDrawn.push_back(id); }
};

// An instance that only draws its own sprite records it only where some view may show it, and
// so does a kind whose draw handler keeps inside its sprite; any other draw handler runs
// wherever its instance stands.
TEST_F(FrameTest, ASpriteNoViewShowsIsNotRecordedButEveryDrawHandlerRuns) {
  env.kinds.add<t_drawn>();
  env.kinds.add<t_drawn_in_box>({.drawsInsideSprite = true});
  const int spr = env.cellSprite();  // 32 x 32 about its centre
  rt::View& v = r().view(0);
  v.x = v.y = 0;
  v.w = v.h = 100;
  struct Case {
    const char* what;
    double x, y, xscale, angle;
    bool secondView;
    bool recorded;
  };
  // The sprite reaches 16 from its centre. At x 118 it starts at 102, just past the view's edge at
  // 100, and is still recorded; at 130 it starts at 114 and is not. With a scale of -3 it reaches
  // 48, so from 130 it spans 82 to 178 and comes back into view. The turned one is recorded
  // although it stands far outside.
  const Case cases[] = {
      {"inside", 50, 50, 1, 0, false, true},
      {"its edge a few pixels past the view's", 118, 50, 1, 0, false, true},
      {"wholly past the right edge", 130, 50, 1, 0, false, false},
      {"wholly above", 50, -30, 1, 0, false, false},
      {"mirrored back into the view", 130, 50, -3, 0, false, true},
      {"turned: left to the renderer", 300, 300, 1, 45, false, true},
      {"shown by the second view", 300, 300, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::View& second = r().view(1);
    // Written anew for each row, so the view one row switches on is off again for the next. It
    // covers 280 to 330 both ways, where the last row's sprite stands.
    second = rt::View{c.secondView, 280, 280, 50, 50, {0, 0, 50, 50}};
    auto* w = env.createWithSprite<t_wall>(c.x, c.y, spr);
    w->image_xscale = c.xscale;
    w->image_angle = c.angle;
    // Stands outside both views in each row, and its handler must run all the same.
    auto* d = env.createWithSprite<t_drawn>(400, 400, spr);
    auto* b = env.createWithSprite<t_drawn_in_box>(c.x, c.y, spr);
    b->image_xscale = c.xscale;
    b->image_angle = c.angle;
    gDrawn.clear();
    r().runFrame();
    const auto& cmds = r().canvas().commands();
    // The wall has no draw handler to log it, so its drawing is looked for among the canvas
    // commands by owner.
    bool recorded = std::any_of(cmds.begin(), cmds.end(), [&](const rt::DrawCmd& cmd) {
      return cmd.type == rt::DrawCmd::Sprite && cmd.owner == w->id;
    });
    EXPECT_EQ(recorded, c.recorded);
    const bool enCaja = std::find(gDrawn.begin(), gDrawn.end(), b->id) != gDrawn.end();
    EXPECT_EQ(enCaja, c.recorded);
    // Takes out b, which was checked just above, so that what remains must be d alone.
    std::erase(gDrawn, b->id);
    EXPECT_EQ(gDrawn, std::vector<rt::InstanceId>{d->id});
    r().destroy(w);
    r().destroy(d);
    r().destroy(b);
    r().collect();
  }
}

TEST_F(FrameTest, RoomChangeAskedInAHandlerHappensWhenItReturns) {
  auto* c = r().create<t_changer>(0, 0);
  // Persistent, so c can still be read after the room has changed.
  c->persistent = true;
  auto* later = r().create<t_rec>(0, 0);  // runs after the changer in creation order
  later->tag = "old";
  c->target = 1;
  gEvents.clear();
  long long f = r().frame() + 1;
  r().runFrame();
  EXPECT_TRUE(c->ranAfter);
  EXPECT_EQ(r().room(), 1);
  // The frame that was cut short still counts, and counts once.
  EXPECT_EQ(r().frame(), f);
  // The later instance ran its begin step but no handler after the change; its draw was
  // skipped too, and it was discarded without its destroy handler.
  std::vector<std::string> want = {"old:begin", "changer:asked"};
  EXPECT_EQ(gEvents, want);
  EXPECT_EQ(r().count<t_rec>(), 0);
  EXPECT_EQ(r().count<t_changer>(), 1);  // persistent
}

TEST_F(FrameTest, ALaterRequestInsideTheSameHandlerWins) {
  env.addRoom(2, 640, 480);
  auto* c = r().create<t_changer>(0, 0);
  c->persistent = true;
  c->target = 1;
  // Both requests are made before the step returns, so the 2 replaces the 1 by the time a change
  // is carried out.
  c->thenTarget = 2;
  r().runFrame();
  EXPECT_EQ(r().room(), 2);
}

TEST_F(FrameTest, AChangeOutsideAnyHandlerHappensAtOnce) {
  r().goToRoom(1);
  EXPECT_EQ(r().room(), 1);
  r().goToRoom(57);  // no such room: ignored, with a log line
  EXPECT_EQ(r().room(), 1);
  EXPECT_FALSE(r().log().lines().empty());
}

TEST_F(FrameTest, NewRoomPlacesInstancesAppliesValuesThenRunsRoomStart) {
  rt::RoomDef def;
  def.index = 3;
  def.name = "rm_placed";
  def.width = 320;
  def.height = 240;
  rt::Placement p;
  p.kind = t_rec::kKind;
  p.x = 48;
  p.y = 80;
  // Matched to the tag that t_rec names in fields().
  p.texts = {{"tag", "placed"}};
  def.instances.push_back(p);
  bool codeRan = false;
  def.creationCode = [&] {
    codeRan = true;
    gEvents.push_back("code");
  };
  r().addRoom(def);
  auto* keep = r().create<t_rec>(0, 0);
  keep->tag = "keep";
  keep->persistent = true;
  gEvents.clear();
  r().goToRoom(3);
  EXPECT_TRUE(codeRan);
  EXPECT_EQ(r().roomWidth(), 320);
  // The placed instance's create ran with the default tag; its value came right after.
  std::vector<std::string> want = {"r:create", "code", "keep:roomstart", "placed:roomstart"};
  EXPECT_EQ(gEvents, want);
  // The newest t_rec is the placed one, since keep was made before the room was entered.
  auto* placed = r().last<t_rec>();
  EXPECT_EQ(placed->x, 48);
  EXPECT_EQ(placed->tag, "placed");
}

// The room one is in and the two left last stay built; a room left before them is put back as
// registered, and built again, the same, on its next entry.
TEST_F(FrameTest, OnlyTheRoomsEnteredLastStayBuiltAndAFreedOneIsBuiltTheSameOnReturn) {
  // Counts how often each room's build has run, by room index.
  std::map<int, int> builds;
  for (int index : {4, 5, 6, 7}) {
    rt::RoomDef def;
    def.index = index;
    def.name = "rm_built_" + std::to_string(index);
    def.instances = {rt::placeAt(t_rec::kKind, 16, 16)};  // registered with the room
    // index is captured by value, because the function runs long after its loop turn has ended.
    def.build = [&builds, index](rt::RoomDef& d) {
      ++builds[index];
      d.width = 960;
      d.tileLayers = {rt::TileLayerDef{1000, {rt::Tile{}}}};
      // Added to the placement registered above, so a built room holds two; a second build on top
      // of the first would leave more.
      d.instances.push_back(rt::placeAt(t_wall::kKind, 64, 96));
    };
    r().addRoom(def);
  }
  auto placed = [&](int index) {
    std::vector<std::string> out;
    for (const rt::Placement& p : r().roomDef(index)->instances)
      out.push_back(std::to_string(p.kind) + "@" + std::to_string(int(p.x)));
    return out;
  };
  const std::vector<std::string> built = {"910@16", "911@64"};

  r().goToRoom(4);
  EXPECT_EQ(placed(4), built);
  EXPECT_EQ(r().count<t_wall>(), 1);
  // Entering the room one is already in does not build it again.
  r().goToRoom(4);
  r().goToRoom(1);  // a room without a build does not count
  r().goToRoom(5);
  r().goToRoom(4);
  EXPECT_EQ(builds[4], 1) << "a room left lately stays built";
  r().goToRoom(5);
  r().goToRoom(6);
  r().goToRoom(7);  // 5, 6 and 7 entered after 4
  const rt::RoomDef* left = r().roomDef(4);
  EXPECT_FALSE(left->built);
  EXPECT_TRUE(left->tileLayers.empty());
  // The registered definition left its width unset, so 640 is what it had before build wrote 960.
  EXPECT_EQ(left->width, 640);
  EXPECT_EQ(placed(4), std::vector<std::string>{"910@16"});
  EXPECT_TRUE(r().roomDef(5)->built);
  r().goToRoom(4);
  EXPECT_EQ(builds[4], 2);
  EXPECT_EQ(placed(4), built);
  EXPECT_EQ(r().roomWidth(), 960);
  EXPECT_EQ(r().count<t_wall>(), 1);
  // Still one after several visits: each entry starts without the instances of the visit before.
  EXPECT_EQ(r().count<t_rec>(), 1);
  EXPECT_FALSE(r().roomDef(5)->built) << "entered before 6, 7 and 4";
}

TEST_F(FrameTest, PersistentInstancesSurviveAndTheOthersEndWithoutDestroyHandlers) {
  auto* keep = r().create<t_rec>(0, 0);
  keep->persistent = true;
  keep->tag = "keep";
  auto* drop = r().create<t_rec>(0, 0);
  drop->tag = "drop";
  // Taken while drop is alive, since the room change discards it.
  rt::InstanceId dropId = drop->id;
  auto* sleeping = r().create<t_rec>(0, 0);
  sleeping->persistent = true;
  sleeping->tag = "sleep";
  r().deactivate(sleeping);  // deactivated instances end with their room too
  gEvents.clear();
  r().goToRoom(1);
  EXPECT_EQ(r().get(dropId), nullptr);
  EXPECT_EQ(r().get(keep->id), keep);
  EXPECT_EQ(r().get(sleeping->id), nullptr);
  for (const auto& e : gEvents) EXPECT_EQ(e.find("destroy"), std::string::npos) << e;
}

TEST_F(FrameTest, PhaseHookSeesEveryPhaseInOrder) {
  std::vector<rt::Phase> seen;
  r().phaseHook = [&](rt::Phase p) {
    // Calls for the same phase in a row count as one, so the list shows the order of phases and
    // not the number of calls.
    if (seen.empty() || seen.back() != p) seen.push_back(p);
  };
  r().runFrame();
  using P = rt::Phase;
  std::vector<P> want = {P::Input,     P::BeginStep, P::Timers,     P::Events,
                         P::Step,      P::Motion,    P::Collisions, P::EndStep,
                         P::Animation, P::View,      P::Draw,       P::Deferred};
  EXPECT_EQ(seen, want);
}

TEST_F(FrameTest, AnimationWrapsAfterFramesOverSpeed) {
  rt::Sprite& s = env.sprites.add("spr_four", 9980, 8, 8, 0, 0);
  s.frames.assign(4, rt::Image(8, 8, 0xffffffffu));
  auto* a = r().create<t_rec>(0, 0);
  a->sprite_index = 9980;
  // A quarter of a frame per step takes 16 steps through 4 frames, so 32 steps wrap twice.
  a->image_speed = 0.25;
  gEvents.clear();
  int ends = 0;
  long long firstEnd = -1;
  long long f0 = r().frame();
  for (int i = 0; i < 32; ++i) {
    r().runFrame();
    for (const auto& e : gEvents)
      if (e == "r:animend") {
        ++ends;
        if (firstEnd < 0) firstEnd = r().frame() - f0;
      }
    // Cleared each turn, or an animation end would be counted again in the following ones.
    gEvents.clear();
  }
  EXPECT_EQ(firstEnd, 16);  // 4 frames / 0.25
  EXPECT_EQ(ends, 2);
}

TEST_F(FrameTest, MotionMovesAlongTheDirection) {
  auto* a = r().create<t_rec>(100, 100);
  a->speed = 2;
  // y grows downwards, so moving up by 2 takes it from 100 to 98. The checks allow a tiny error
  // because the cosine of 90 degrees does not come out as exactly 0.
  a->direction = 90;  // up
  r().runFrame();
  EXPECT_NEAR(a->x, 100, 1e-9);
  EXPECT_NEAR(a->y, 98, 1e-9);
  a->direction = 0;  // east
  r().runFrame();
  EXPECT_NEAR(a->x, 102, 1e-9);
}

}  // namespace
