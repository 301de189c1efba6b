// The headless game's kind table: every kind of the game registers, and a clash reaches the log;
// and its record of the sounds played, which only it keeps.
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/kind_numbers.h"
#include "driver/headless_game.h"
#include "platform/common/recording_audio.h"
#include "platform/headless/bare_runtime.h"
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

// The window game keeps no record of what played, however long it runs; the headless game,
// which the driver reads, does.
TEST(HeadlessGame, OnlyItRecordsWhatPlays) {
  driver::HeadlessGame headless;
  headless.frames(400);
  platform::BareRuntime ventana;  // set up as the window game sets up its runtime
  game::registerKinds(ventana.kinds);
  rt::Runtime& r = ventana.start();
  game::registerRooms(r);
  game::programStart(r);
  for (int k = 0; k < 400; ++k) r.runFrame();
  auto& audio = static_cast<platform::RecordingAudio&>(ventana.platform.audio());
  EXPECT_FALSE(audio.playing().empty());  // the theme and the sea play
  EXPECT_TRUE(r.soundLog().music.empty());
  EXPECT_TRUE(r.soundLog().sounds.empty());
  EXPECT_FALSE(headless.runtime().soundLog().music.empty());
}

}  // namespace
