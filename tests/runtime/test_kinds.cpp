// The kind registry keeps numbers and names unique: a clash keeps the first kind and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/kinds.h"
#include "runtime/log.h"

namespace {

rt::KindInfo kind(int number, std::string name, bool singleton = false) {
  rt::KindInfo k;
  k.number = number;
  k.name = std::move(name);
  k.singleton = singleton;
  return k;
}

TEST(KindRegistry, RefusesATakenNumberOrNameAndKeepsTheFirst) {
  struct Case {
    const char* what;
    int number;
    const char* name;
    bool added;
    const char* because;  // the end of the refusal line
  };
  const std::vector<Case> cases = {
      {"a free number and name", 6, "b", true, ""},
      {"a taken number", 5, "b", false, "5 b, el número ya es de a"},
      {"a taken name", 6, "a", false, "6 a, el nombre ya es del número 5"},
      {"the same kind twice", 5, "a", false, "5 a, el número ya es de a"},
      {"a negative number", -1, "c", false, "-1 c, número negativo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::KindRegistry k;
    ASSERT_TRUE(k.addInfo(kind(5, "a", true)));
    EXPECT_EQ(k.addInfo(kind(c.number, c.name)), c.added);

    const rt::KindInfo* first = k.find(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "a");
    EXPECT_TRUE(first->singleton) << "the first registration stays whole";
    EXPECT_EQ(k.find("a"), first);
    if (c.added) {
      EXPECT_TRUE(k.refused().empty());
      EXPECT_EQ(k.all(), (std::vector<int>{5, c.number}));
      continue;
    }
    EXPECT_EQ(k.all(), std::vector<int>{5}) << "a refused kind takes no place in the order";
    if (c.number != 5) {
      EXPECT_EQ(k.find(c.number), nullptr);
    }
    if (std::string(c.name) != "a") {
      EXPECT_EQ(k.find(c.name), nullptr);
    }
    ASSERT_EQ(k.refused().size(), 1u);
    EXPECT_EQ(k.refused()[0], std::string("tipo de objeto rechazado: ") + c.because);
  }
}

TEST(KindRegistry, RefusalsReachTheLogAlsoWhenItComesLater) {
  rt::KindRegistry k;
  k.addInfo(kind(5, "a"));
  k.addInfo(kind(5, "b"));  // before any log exists, as at start-up
  rt::Log log;
  k.setLog(&log);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "tipo de objeto rechazado: 5 b, el número ya es de a");
  k.setLog(&log);  // given again: nothing is repeated
  k.addInfo(kind(7, "a"));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "tipo de objeto rechazado: 7 a, el nombre ya es del número 5");
  EXPECT_EQ(k.refused().size(), 2u);
}

TEST(KindRegistry, AStandInTakesTheNumbersPlaceOnlyWhenAskedTo) {
  rt::KindRegistry k;
  k.addInfo(kind(5, "a", true));
  k.addInfo(kind(6, "b"));
  EXPECT_TRUE(k.replaceInfo(kind(5, "suplente")));
  EXPECT_EQ(k.name(5), "suplente");
  EXPECT_FALSE(k.find(5)->singleton) << "nothing of the old kind survives";
  EXPECT_EQ(k.find("a"), nullptr);
  EXPECT_EQ(k.all(), (std::vector<int>{5, 6})) << "the number keeps its place";

  EXPECT_TRUE(k.replaceInfo(kind(7, "c"))) << "a free number is simply added";
  EXPECT_FALSE(k.replaceInfo(kind(5, "b"))) << "the name belongs to 6";
  EXPECT_EQ(k.name(5), "suplente");
  EXPECT_EQ(k.all(), (std::vector<int>{5, 6, 7}));
  ASSERT_EQ(k.refused().size(), 1u);
  EXPECT_EQ(k.refused()[0], "tipo de objeto rechazado: 5 b, el nombre ya es del número 6");
}

// A kind of the game as the game registers it: add<T> takes its number and name from the class.
class k_uno : public rt::Instance {
  RT_KIND(k_uno, rt::Instance, 40)
};
class k_otro_con_el_numero : public rt::Instance {
  RT_KIND(k_otro_con_el_numero, rt::Instance, 40)
};

TEST(KindRegistry, AddTellsWhetherTheKindWasAddedAndReplaceMakesTheStandIn) {
  rt::KindRegistry k;
  EXPECT_TRUE(k.add<k_uno>());
  EXPECT_FALSE(k.add<k_otro_con_el_numero>());
  EXPECT_EQ(k.name(40), "k_uno");
  ASSERT_TRUE(k.find(40)->make);
  EXPECT_NE(dynamic_cast<k_uno*>(k.find(40)->make().get()), nullptr) << "the first factory is kept";

  EXPECT_TRUE(k.replace<k_otro_con_el_numero>());
  EXPECT_EQ(k.name(40), "k_otro_con_el_numero");
  EXPECT_NE(dynamic_cast<k_otro_con_el_numero*>(k.find(40)->make().get()), nullptr);
}

// Kinds for the handler table: a plain kind, one whose step comes from a base class that is not
// a registered kind (as props share one), a child of it, and kinds with a single handler each.
class h_plain : public rt::Instance {
  RT_KIND(h_plain, rt::Instance, 920)
};
class h_stepBase : public rt::Instance {
 public:
  void onStep() override {}
};
class h_stepper : public h_stepBase {
  RT_KIND(h_stepper, rt::Instance, 921)
};
class h_stepperChild : public h_stepper {
  RT_KIND(h_stepperChild, h_stepper, 922)
 public:
  void onEndStep() override {}
};
class h_released : public rt::Instance {
  RT_KIND(h_released, rt::Instance, 923)
 public:
  void onTouchReleased() override {}
};
class h_collider : public rt::Instance {
  RT_KIND(h_collider, rt::Instance, 924)
 public:
  const std::vector<int>& collisionKinds() const override {
    static const std::vector<int> k = {920};
    return k;
  }
};
class h_drawer : public rt::Instance {
  RT_KIND(h_drawer, rt::Instance, 925)
 public:
  void onDraw() override {}
  void onAlarm(int) override {}
};

TEST(KindRegistry, KnowsWhichHandlersAKindHasWhereverItsClassesDeclareThem) {
  using H = rt::Handler;
  rt::KindRegistry k;
  k.add<h_plain>();
  k.add<h_stepper>();
  k.add<h_stepperChild>();
  k.add<h_released>();
  k.add<h_collider>();
  k.add<h_drawer>();
  struct Case {
    int kind;
    unsigned handlers;
  };
  const std::vector<Case> cases = {
      {920, 0},
      {921, rt::handlerBit(H::Step)},
      {922, rt::handlerBit(H::Step) | rt::handlerBit(H::EndStep)},
      {923, rt::handlerBit(H::Touch)},
      {924, rt::handlerBit(H::Collision)},
      // Every instance draws; the bit says it does more than draw its sprite.
      {925, rt::handlerBit(H::Alarm) | rt::handlerBit(H::Draw)},
  };
  for (const Case& c : cases) EXPECT_EQ(k.find(c.kind)->handlers, c.handlers) << c.kind;
  // A kind given without its class is run in every phase.
  ASSERT_TRUE(k.addInfo(kind(930, "sin_clase")));
  EXPECT_EQ(k.find(930)->handlers, rt::kEveryHandler);
}

}  // namespace
