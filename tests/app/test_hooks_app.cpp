// Every hook of the game is set at start-up.
#include <gtest/gtest.h>

#include "app/game.h"
#include "game/hooks.h"

namespace {

TEST(Hooks, TheGameSetsEveryHook) {
  game::installHooks();
  for (const game::HookBase* h : game::hooks().all()) EXPECT_TRUE(h->isSet()) << h->name();
}

}  // namespace
