// Queries among many movers go through the grid: whatever moved a mover, and whenever, they give
// the answers of a scan of every instance.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/runtime_env.h"

namespace {

// A kind with members enough that queries on it use the grid.
class c_member : public rt::Instance {
  RT_KIND(c_member, rt::Instance, 930)
};
// Runs `paso` as its step.
class c_walker : public c_member {
  RT_KIND(c_walker, c_member, 931)
 public:
  std::function<void(c_walker&)> paso;
  void onStep() override {
    if (paso) paso(*this);
  }
};
// At its step, after the steps of those made before it: runs `antes`, then asks the queries and
// compares them; asks them again at its end step.
class c_checker : public rt::Instance {
  RT_KIND(c_checker, rt::Instance, 932)
 public:
  std::function<void(c_checker&)> antes;
  std::function<void()> comparar;
  void onStep() override {
    if (antes) antes(*this);
    if (comparar) comparar();
  }
  void onEndStep() override {
    if (comparar) comparar();
  }
};

constexpr double kRow = 112;  // the row every move below lands on

class CrowdQueriesTest : public ::testing::Test {
 public:
  harness::RuntimeEnv env;
  int spr = -1;
  int mismatches = 0, found = 0;
  void SetUp() override {
    env.kinds.add<c_member>();
    env.kinds.add<c_walker>();
    env.kinds.add<c_checker>();
    spr = env.cellSprite();
    env.start();
    env.addRoom(0, 2240, 2480, true);
    for (int i = 0; i < 24; ++i) make<c_member>(48 + 64 * i, 2000);  // the crowd, far below
  }
  rt::Runtime& r() { return env.r(); }
  template <class T>
  T* make(double x, double y) {
    return env.createWithSprite<T>(x, y, spr);
  }
  // Every point of the row against a scan: the first member holding it, and all that overlap.
  void compare() {
    for (double x = 16; x < 2240; x += 16) {
      rt::Instance* scan = nullptr;
      std::vector<rt::Instance*> all;
      rt::Box point{x, kRow, x + 1e-9, kRow + 1e-9};
      for (rt::Instance* i : r().instances())
        if (i->active() && r().isA(*i, c_member::kKind) && r().box(*i).overlaps(point)) {
          if (!scan) scan = i;
          all.push_back(i);
        }
      std::vector<rt::Instance*> in;
      r().instancesIn(point, c_member::kKind, in);
      bool same = r().instancePosition(x, kRow, c_member::kKind) == scan && in == all;
      mismatches += !same;
      found += scan != nullptr;
    }
  }
};

struct MoveCase {
  std::string name;
  // Sets the move up; it lands an instance of the crowd kind on the row by the checker's step.
  std::function<void(CrowdQueriesTest&, c_walker& w, c_checker& c)> setUp;
};

TEST_F(CrowdQueriesTest, EveryWayOfMovingIsSeenByTheNextQuery) {
  std::vector<MoveCase> cases = {
      {"its own step jumps across cells",
       [](CrowdQueriesTest&, c_walker& w, c_checker&) {
         w.paso = [](c_walker& s) { s.x += 320; };
       }},
      {"its own step stretches it",
       [](CrowdQueriesTest&, c_walker& w, c_checker&) {
         w.paso = [](c_walker& s) { s.image_xscale = 9; };
       }},
      {"its motion",
       [](CrowdQueriesTest&, c_walker& w, c_checker&) {
         w.speed = 96;
         w.direction = 0;
       }},
      {"its creator places it",
       [](CrowdQueriesTest& t, c_walker&, c_checker& c) {
         c.comparar = nullptr;  // a later checker asks
         c.antes = [&t](c_checker&) {
           c_member* m = t.make<c_member>(900, 1500);
           t.compare();  // the crowd is looked at while the new member stands elsewhere
           m->x = 900 + 64 * t.r().frame();
           m->y = kRow;
         };
         t.make<c_checker>(0, 0)->comparar = [&t] { t.compare(); };
       }},
      {"another handler moves it with moveTo",
       [](CrowdQueriesTest&, c_walker& w, c_checker& c) {
         c.antes = [&w](c_checker& s) { s.rt().moveTo(w, w.x + 256, kRow); };
       }},
      {"a handler moves it while visiting it",
       [](CrowdQueriesTest&, c_walker&, c_checker& c) {
         c.antes = [](c_checker& s) { s.rt().forEach<c_walker>([](c_walker& v) { v.x += 200; }); };
       }},
      {"an observer of the frame moves it",
       [](CrowdQueriesTest& t, c_walker& w, c_checker&) {
         t.r().phaseHook = [&w](rt::Phase p) {
           if (p == rt::Phase::EndStep) w.x += 448;
         };
       }},
  };
  for (const auto& mc : cases) {
    // The frame's first queries come before any move, so each later one relies on the grid.
    make<c_checker>(0, 0)->comparar = [this] { compare(); };
    auto* w = make<c_walker>(48, kRow);
    auto* c = make<c_checker>(0, 0);
    c->comparar = [this] { compare(); };
    mc.setUp(*this, *w, *c);
    mismatches = found = 0;
    for (int f = 0; f < 4; ++f) r().runFrame();
    EXPECT_EQ(mismatches, 0) << mc.name;
    EXPECT_GT(found, 0) << mc.name;
    // Code outside every handler moves it too.
    w->x = 1900;
    w->image_xscale = 1;
    w->speed = 0;
    mismatches = 0;
    compare();
    r().runFrame();
    EXPECT_EQ(mismatches, 0) << mc.name << ", then from outside";
    r().phaseHook = nullptr;
    r().destroyAll<c_walker>();
    r().destroyAll<c_checker>();
    r().forEach<c_member>([&](c_member& m) {
      if (m.y == kRow) r().destroy(&m);
    });
    r().runFrame();
  }
}

TEST_F(CrowdQueriesTest, DestroyedDeactivatedAndPersistentMembersAcrossARoomChange) {
  env.addRoom(1, 2240, 2480, true);
  auto* a = make<c_member>(48, kRow);
  auto* b = make<c_member>(48, kRow);
  auto* kept = make<c_member>(304, kRow);
  kept->persistent = true;
  EXPECT_EQ(r().instancePosition(48, kRow, c_member::kKind), a);
  r().deactivate(a);
  EXPECT_EQ(r().instancePosition(48, kRow, c_member::kKind), b);
  r().destroy(b);
  EXPECT_EQ(r().instancePosition(48, kRow, c_member::kKind), nullptr);
  r().goToRoom(1);
  for (int i = 0; i < 20; ++i) make<c_member>(48 + 64 * i, 2000);
  EXPECT_EQ(r().instancePosition(304, kRow, c_member::kKind), kept);
  kept->x = 1000;
  r().runFrame();
  EXPECT_EQ(r().instancePosition(304, kRow, c_member::kKind), nullptr);
  EXPECT_EQ(r().instancePosition(1000, kRow, c_member::kKind), kept);
  compare();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
