// The headless game's kind table: every kind of the game registers, and a clash reaches the log.
#include <gtest/gtest.h>

#include "data/kind_numbers.h"
#include "driver/headless_game.h"
#include "runtime/runtime.h"

namespace {

class d_otro_pj : public rt::Instance {
  RT_KIND(d_otro_pj, rt::Instance, kinds::pj)
};

TEST(HeadlessGame, EveryKindOfTheGameRegistersAndALaterClashIsLogged) {
  driver::HeadlessGame g;
  rt::KindRegistry& k = g.runtime().kinds();
  EXPECT_TRUE(k.refused().empty()) << k.refused().front();
  EXPECT_TRUE(g.runtime().log().lines().empty());

  EXPECT_FALSE(k.add<d_otro_pj>());
  EXPECT_EQ(k.name(kinds::pj), "pj");
  ASSERT_EQ(g.runtime().log().lines().size(), 1u);
  EXPECT_EQ(g.runtime().log().lines()[0],
            "tipo de objeto rechazado: 30 d_otro_pj, el número ya es de pj");
}

}  // namespace
