// Instances, kinds, creation and destruction, iteration, deactivation and "run as".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/runtime_env.h"
#include "runtime/field_access.h"

namespace {

// Shared by all the handlers below, which append a line as they run. SetUp clears it, and tests
// clear it again to leave out the lines of their own preparations.
std::vector<std::string> gLog;

class t_base : public rt::Instance {
  RT_KIND(t_base, rt::Instance, 900)
 public:
  double valor = 0;
  // Sets 7 over the initial 0, so a test can tell from valor whether this handler ran.
  void onCreate() override {
    valor = 7;
    gLog.push_back("create base " + std::to_string(id));
  }
  void onDestroy() override { gLog.push_back("destroy base valor=" + std::to_string(int(valor))); }
  void onStep() override { gLog.push_back("step " + std::to_string(id)); }
  // Makes valor reachable by name through findField, setFieldNumber and FieldTable.
  void fields(rt::Fields& f) override { f("valor", valor); }
};

// A child without handlers of its own runs its parent's.
class t_child : public t_base {
  RT_KIND(t_child, t_base, 901)
};

// A child with its own create handler runs only that one.
class t_own : public t_base {
  RT_KIND(t_own, t_base, 902)
 public:
  // Does not call t_base::onCreate, so valor keeps its initial 0.
  void onCreate() override { gLog.push_back("create own"); }
};

// Creates a t_base inside its own create handler.
class t_maker : public rt::Instance {
  RT_KIND(t_maker, rt::Instance, 903)
 public:
  // Filled in by onCreate with the id of the nested instance; tests need it to build the log line
  // they expect.
  rt::InstanceId made = rt::kNoone;
  bool sawMade = false;
  void onCreate() override {
    gLog.push_back("create maker");
    made = rt().create<t_base>(1, 2)->id;
    sawMade = rt().exists<t_base>();
    gLog.push_back("maker after nested create");
  }
  // Creates while its own instance is being destroyed, for the test that destroy handlers may do
  // so.
  void onDestroy() override { rt().create<t_base>(0, 0); }
};

class InstancesTest : public ::testing::Test {
 protected:
  harness::RuntimeEnv env;
  void SetUp() override {
    gLog.clear();
    env.kinds.add<t_base>();
    env.kinds.add<t_child>();
    env.kinds.add<t_own>();
    env.kinds.add<t_maker>();
    env.start();
    env.addRoom(0, 640, 480, true);
  }
  rt::Runtime& r() { return env.r(); }
};

TEST_F(InstancesTest, CreateRunsHandlerInsideTheCallerAndTheCallerOverrides) {
  auto* b = r().create<t_base>(10, 20);
  ASSERT_EQ(gLog.size(), 1u);
  EXPECT_EQ(b->valor, 7);  // set by the create handler, before create returned
  b->valor = 3;            // the caller's later write wins
  EXPECT_EQ(r().get<t_base>(b->id)->valor, 3);
  EXPECT_EQ(b->x, 10);
  // The position given to create is also kept as the starting position.
  EXPECT_EQ(b->xstart, 10);
}

TEST_F(InstancesTest, NestedCreationFinishesBeforeTheCreatorGoesOn) {
  auto* m = r().create<t_maker>(0, 0);
  EXPECT_TRUE(m->sawMade);
  std::vector<std::string> want = {"create maker", "create base " + std::to_string(m->made),
                                   "maker after nested create"};
  EXPECT_EQ(gLog, want);
  // The maker takes its id before its create handler runs, so the instance made inside gets a
  // higher one.
  EXPECT_GT(m->made, m->id);  // ids follow creation order
}

TEST_F(InstancesTest, IdsStartAbove100000AndAreNeverReused) {
  std::vector<rt::InstanceId> ids;
  for (int i = 0; i < 5; ++i) {
    auto* b = r().create<t_base>(0, 0);
    // The id is copied now, because b may no longer be valid after destroy and collect.
    ids.push_back(b->id);
    r().destroy(b);
    r().collect();
  }
  EXPECT_EQ(ids.front(), 100001);
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i - 1] + 1);
}

TEST_F(InstancesTest, InheritanceRunsTheParentHandlerUnlessTheChildHasItsOwn) {
  r().create<t_child>(0, 0);
  r().create<t_own>(0, 0);
  ASSERT_EQ(gLog.size(), 2u);
  // Compares only the start of the line, so the id at its end does not matter.
  EXPECT_EQ(gLog[0].rfind("create base", 0), 0u);
  EXPECT_EQ(gLog[1], "create own");
  // No plain t_base was created: the two counted are the t_child and the t_own.
  EXPECT_EQ(r().count<t_base>(), 2);  // members of children count
  EXPECT_EQ(r().count<t_child>(), 1);
  EXPECT_TRUE(r().kinds().isA(t_child::kKind, t_base::kKind));
  EXPECT_FALSE(r().kinds().isA(t_base::kKind, t_child::kKind));
}

TEST_F(InstancesTest, DestroyRunsAtOnceThenTheInstanceIsGone) {
  auto* b = r().create<t_base>(0, 0);
  rt::InstanceId id = b->id;
  b->valor = 42;
  gLog.clear();
  r().destroy(b);
  ASSERT_EQ(gLog.size(), 1u);
  EXPECT_EQ(gLog[0], "destroy base valor=42");  // fields still readable in the handler
  EXPECT_EQ(r().get(id), nullptr);
  EXPECT_FALSE(r().exists<t_base>());
  EXPECT_EQ(r().count<t_base>(), 0);
  // No collect has run since the first destroy, so b is passed again as it was; the handler must
  // not log a second line.
  r().destroy(b);  // a second destroy is a no-op
  EXPECT_EQ(gLog.size(), 1u);
  int visited = 0;
  r().forEach<t_base>([&](t_base&) { ++visited; });
  EXPECT_EQ(visited, 0);
}

TEST_F(InstancesTest, DestroyHandlerMayCreate) {
  auto* m = r().create<t_maker>(0, 0);
  // Already 1 here, from the maker's create handler; its destroy handler brings it to 2.
  int before = r().count<t_base>();
  r().destroy(m);
  EXPECT_EQ(r().count<t_base>(), before + 1);
}

TEST_F(InstancesTest, IterationVisitsThoseThatExistAtItsStartWhileItCreatesAndDestroys) {
  std::vector<t_base*> bs;
  for (int i = 0; i < 4; ++i) bs.push_back(r().create<t_base>(i, 0));
  std::vector<double> seen;
  r().forEach<t_base>([&](t_base& b) {
    seen.push_back(b.x);
    if (b.x == 0) r().destroy(bs[2]);         // one not visited yet
    if (b.x == 1) r().create<t_base>(99, 0);  // a newcomer is not visited
    if (b.x == 3) r().destroy(&b);            // the visited one itself
  });
  // The instance at x=2 was destroyed during the visit of x=0 and is skipped. The newcomer at 99
  // is left out too, while x=3 was being visited when it destroyed itself. The final count is 4 -
  // 2 + 1 = 3.
  EXPECT_EQ(seen, (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(r().count<t_base>(), 3);  // 0, 1 and the newcomer
}

TEST_F(InstancesTest, RunAsMakesTheTargetCurrentAndNests) {
  auto* a = r().create<t_base>(0, 0);
  auto* b = r().create<t_base>(0, 0);
  std::vector<rt::InstanceId> seen;
  r().runAs(a, [&] {
    seen.push_back(r().self()->id);
    r().runAs(b, [&] { seen.push_back(r().self()->id); });
    seen.push_back(r().self()->id);
  });
  // The third entry is a again: when the inner runAs ends, the previous current instance comes
  // back, and after the outer one there is none.
  EXPECT_EQ(seen, (std::vector<rt::InstanceId>{a->id, b->id, a->id}));
  EXPECT_EQ(r().self(), nullptr);
  r().forEach<t_base>([&](t_base& t) { EXPECT_EQ(r().self(), &t); });
}

TEST_F(InstancesTest, DeactivatedInstancesNeitherStepNorCountTimersButStayReachable) {
  auto* a = r().create<t_base>(0, 0);
  auto* b = r().create<t_base>(0, 0);
  // Two steps are fewer than the five frames run below, so an alarm still counting would not be at
  // 2 afterwards.
  b->alarm[0] = 2;
  r().deactivateAllExcept({a->id});
  gLog.clear();
  for (int i = 0; i < 5; ++i) r().runFrame();
  for (const auto& line : gLog) EXPECT_EQ(line, "step " + std::to_string(a->id));
  EXPECT_EQ(b->alarm[0], 2);  // not counted while deactivated
  // Counting by kind leaves out the deactivated instance, although a look-up by id still finds it.
  EXPECT_EQ(r().count<t_base>(), 1);
  EXPECT_EQ(r().get<t_base>(b->id), b);  // still reachable by id
  r().reactivateAll();
  EXPECT_EQ(r().count<t_base>(), 2);
}

TEST_F(InstancesTest, NamedFieldsIncludeBuiltinsAndArrays) {
  auto* a = r().create<t_base>(5, 6);
  auto ref = rt::findField(*a, "valor");
  ASSERT_TRUE(ref.has_value());
  EXPECT_EQ(ref->number(), 7);
  EXPECT_TRUE(rt::setFieldNumber(*a, "alarm[3]", 9));
  EXPECT_EQ(a->alarm[3], 9);
  // A bad index or an unknown name is answered with false, not with a write somewhere else.
  EXPECT_FALSE(rt::setFieldNumber(*a, "alarm[12]", 9));  // out of range
  EXPECT_FALSE(rt::setFieldNumber(*a, "nada", 1));
  // t_base::fields does not list x; the built-in fields can be reached by name all the same.
  EXPECT_TRUE(rt::setFieldNumber(*a, "x", 64));
  EXPECT_EQ(a->x, 64);
}

// The table that a save and a load build once per instance answers every name as the visit does.
TEST_F(InstancesTest, AFieldTableAnswersAsFindField) {
  auto* a = r().create<t_base>(5, 6);
  const rt::FieldTable table(*a);
  for (const char* name : {"valor", "x", "y", "alarm[0]", "alarm[11]", "alarm[12]", "alarm[1, 2]",
                           "nada", "", "valor[0]", "alarm[", "sprite_index"}) {
    SCOPED_TRACE(name);
    auto viaVisit = rt::findField(*a, name);
    auto viaTable = table.find(name);
    // Both ways must also agree on what is missing, such as an index on the plain field valor or
    // an unclosed bracket.
    ASSERT_EQ(viaTable.has_value(), viaVisit.has_value());
    if (!viaVisit) continue;
    EXPECT_EQ(viaTable->type(), viaVisit->type());
    // Writes through the table and reads through the visit, which agree only if both refer to the
    // same storage.
    viaTable->setNumber(41);
    EXPECT_EQ(viaVisit->number(), 41);  // the same field, not a copy
  }
}

TEST(FieldNames, ParsesTheKeyForms) {
  struct Case {
    const char* text;
    bool ok;
    const char* base;
    std::vector<size_t> idx;
  };
  // A name needs a base before the bracket, numeric indices and a closing bracket. The blank after
  // the comma is optional here: both "[0, 1]" and "[2,3]" give two indices.
  std::vector<Case> cases = {
      {"salud", true, "salud", {}},
      {"indiceInv[0]", true, "indiceInv", {0}},
      {"criaturasHijas[0, 1]", true, "criaturasHijas", {0, 1}},
      {"criaturasHijas[2,3]", true, "criaturasHijas", {2, 3}},
      {"a[]", false, "", {}},
      {"a[x]", false, "", {}},
      {"[1]", false, "", {}},
      {"a[1", false, "", {}},
      {"", false, "", {}},
  };
  for (const auto& c : cases) {
    auto n = rt::parseFieldName(c.text);
    EXPECT_EQ(n.has_value(), c.ok) << c.text;
    // The parts are looked at only when a name was both returned and expected, so a mismatch is
    // reported above without reading an empty result.
    if (n && c.ok) {
      EXPECT_EQ(n->base, c.base) << c.text;
      EXPECT_EQ(n->indices, c.idx) << c.text;
    }
  }
}

}  // namespace
