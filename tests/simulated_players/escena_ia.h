// The fixture the simulated players' behaviour tests share: a new game in Ringville with every
// character of the room removed, so that only what a test places acts.
#pragma once

#include <gtest/gtest.h>

#include "game/npc_basic.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "map/mapas_mundo.h"

namespace harness {

class EscenaIA : public ::testing::Test {
 protected:
  Scenario s;
  game::pj* p = nullptr;
  game::persona* ia = nullptr;

  void SetUp() override {
    p = s.newGame();
    s.rt().forEach<game::npc_basic>([&](game::npc_basic& c) { s.rt().destroy(&c); });
  }
  // Ringville's safe-zone flag, for a test that needs the room outside a town.
  void zonaSegura(bool segura) { s.rt().the<game::mapas_mundo>()->mapas[83] = segura; }
};

}  // namespace harness
