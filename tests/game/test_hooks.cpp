// The hooks through which a lower feature sets off a higher one.
#include <gtest/gtest.h>

#include "game/hooks.h"
#include "harness/runtime_env.h"

namespace {

TEST(Hooks, AnUnsetHookLogsAndDoesNothing) {
  harness::RuntimeEnv env;
  game::Hook<int(rt::Runtime&, int)> gancho{"ganchoDePrueba"};
  EXPECT_FALSE(gancho.isSet());
  rt::Runtime& r = env.start();
  // An unset hook still returns a value, the zero of its int result, so callers need no check of
  // their own.
  EXPECT_EQ(gancho(r, 7), 0);
  const auto& lineas = r.log().lines();
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0], "gancho sin asignar: ganchoDePrueba");
}

TEST(Hooks, TheFirstSettingHolds) {
  harness::RuntimeEnv env;
  game::Hook<int(rt::Runtime&, int)> gancho{"ganchoDePrueba"};
  // The refused null does not use up the one setting, so the next call still succeeds.
  EXPECT_FALSE(gancho.set(nullptr));
  EXPECT_TRUE(gancho.set([](rt::Runtime&, int v) { return v + 1; }));
  EXPECT_FALSE(gancho.set([](rt::Runtime&, int v) { return v + 2; }));
  rt::Runtime& r = env.start();
  // The first function still answers: 7 + 1 = 8, where the second would give 9.
  EXPECT_EQ(gancho(r, 7), 8);
  EXPECT_TRUE(r.log().lines().empty());
}

}  // namespace
