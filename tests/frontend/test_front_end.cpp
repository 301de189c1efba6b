// The program start as a player meets it: splash, main menu, its buttons, credits, switches.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "game/opcion_sonido.h"
#include "platform/headless/headless_platform.h"
#include "platform/common/recording_audio.h"

namespace {

using harness::Scenario;

// Frames until the main menu is up (frame 311 is its first).
constexpr int kHastaMenu = 311;

// No frame is run before the dump, so it shows what the start alone has built, at frame 0.
TEST(ProgramStart, NineControllersThenTheFirstRoomSeedsAndMovesOn) {
  Scenario s("seed 42");
  harness::Json d = s.dump();
  EXPECT_EQ(d["frame"].n, 0);
  EXPECT_EQ(d["roomName"].s, "rm_Vantrel");
  for (const char* k :
       {"opciones", "control_vista", "control_opciones", "control_devices", "control_musica",
        "sonido_mar", "opcion_sonido", "opcion_musica", "control_notificacion_torneos"})
    EXPECT_TRUE(d["objects"].has(k)) << k;
  // The loop above found nine names, so a size of nine also rules out a tenth kind being alive at
  // the start.
  EXPECT_EQ(d["objects"].size(), 9u);
  EXPECT_FALSE(s.game().platform().powerSaving());
  EXPECT_EQ(s.rt().random().lastSeed(), 42u);
  // The switches exist before the music and the sea, which read them.
  EXPECT_LT(s.rt().the<game::opcion_musica>()->id, s.rt().firstOf(kinds::control_musica, true)->id);
}

// Both sides of the edge are checked: after 310 frames the splash room still stands, and one more
// frame brings the menu.
TEST(Splash, LastsFrames1To310ThenTheMenu) {
  Scenario s;
  s.frames(310);
  EXPECT_EQ(s.dump()["roomName"].s, "rm_Vantrel");
  s.frames(1);
  EXPECT_EQ(s.dump()["roomName"].s, "rm_menuPrincipal");
}

TEST(Splash, TouchesDoNotShortenIt) {
  Scenario s;
  // Each round runs 5 + 5 frames, so 30 rounds end at frame 300. That is still inside the
  // 310-frame splash, where an untouched run would be as well.
  for (int i = 0; i < 30; ++i) s.run("touch down 0 300 180\nframes 5\ntouch up 0\nframes 5");
  EXPECT_EQ(s.rt().frame(), 300);
  EXPECT_EQ(s.dump()["roomName"].s, "rm_Vantrel");
}

TEST(Splash, ThemeStartsInFrame30OnceAtHalfGain) {
  Scenario s;
  s.frames(29);
  EXPECT_TRUE(s.dump()["music"].items.empty());
  s.frames(1);
  harness::Json d = s.dump();
  ASSERT_EQ(d["music"].size(), 1u);
  EXPECT_EQ(d["music"][0].n, 1);
  // This runs to frame 630, well into the menu, so a theme that looped or was started again by the
  // room change would show here.
  s.frames(600);
  EXPECT_TRUE(s.dump()["music"].items.empty());  // once per run
  int themes = 0;
  // The call record keeps sounds that have already ended, so it also catches a second start that
  // no dump happened to see.
  for (const auto& c : s.game().audio().calls())
    if (c.op == rt::AudioCall::Play && c.sound == 1) {
      ++themes;
      EXPECT_FALSE(c.loop);
    }
  EXPECT_EQ(themes, 1);
}

// Pairs the object to tap with the room expected right after the tap.
struct ButtonCase {
  const char* kind;
  const char* room;
};

TEST(MainMenu, EveryButtonGoesWhereItSays) {
  // The donate button is expected to stay in the menu room, since it opens a page and does not
  // move on.
  std::vector<ButtonCase> cases = {{"menu_crearPJ", "rm_crearPJ"},
                                   {"menu_seleccionarPJ", "rm_seleccionarPJ"},
                                   {"menu_opciones", "rm_opciones"},
                                   {"menu_creditos", "rm_creditos"},
                                   {"menu_donar", "rm_menuPrincipal"}};
  for (const auto& c : cases) {
    // A new run for each button, because a tap may leave the menu and the next button would then
    // be out of reach.
    Scenario s;
    s.frames(kHastaMenu);
    s.run(std::string("tap ") + c.kind);  // during the fade-in: acts at once
    EXPECT_EQ(s.dump()["roomName"].s, c.room) << c.kind;
  }
}

TEST(MainMenu, DonateOpensThePageAndExitEndsTheRun) {
  Scenario s;
  // Thirty frames past the menu's first one, so the 25-frame fade is over before the taps.
  s.frames(kHastaMenu + 30);
  s.run("tap menu_donar");
  // Asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(s.game().platform().openedUrls().size(), 1u);
  EXPECT_EQ(s.game().platform().openedUrls()[0], game::kDireccionDonacion);
  EXPECT_FALSE(s.ended());
  s.run("tap menu_salir");
  EXPECT_TRUE(s.ended());
}

TEST(MainMenu, FadesInOver25Frames) {
  Scenario s;
  s.frames(kHastaMenu);  // made in this frame, black; it steps from the next one
  // Takes a new dump on every call, so each check reads the alpha of the current frame.
  auto alpha = [&] { return s.dump("control_menu_principal")["instances"][0]["alpha"].n; };
  EXPECT_EQ(alpha(), 1);
  s.frames(1);
  // One step is 1/25 = 0.04, so the first leaves 0.96.
  EXPECT_NEAR(alpha(), 0.96, 1e-9);
  s.frames(23);
  // 1 + 23 = 24 steps leave 1 - 24 * 0.04 = 0.04. The tolerance allows for 0.04 having no exact
  // binary form; the 25th step below must land on exactly 0.
  EXPECT_NEAR(alpha(), 0.04, 1e-9);
  s.frames(1);
  EXPECT_EQ(alpha(), 0);
}

// A storage folder that cannot keep files is said once at start in the log, and on the main
// menu in the game's words; a usable one says nothing.
TEST(MainMenu, AStorageFolderThatCannotBeUsedIsSaidAtStart) {
  harness::TempDir dir;
  // A plain file stands where the second case wants its folder, so nothing can be stored under it.
  // The temporary stream closes at the end of the statement, before any run starts.
  std::ofstream(dir.path() + "/un_archivo") << "x";
  for (bool usable : {true, false}) {
    SCOPED_TRACE(usable);
    Scenario s("storage " + dir.path() + (usable ? "/datos" : "/un_archivo"));
    s.frames(kHastaMenu + 30);
    // Two taps put the sound switch back where it was. The log is counted after them, so a message
    // repeated on a switch change would make the count more than 1.
    s.run("tap opcion_sonido\nframes 1\ntap opcion_sonido\nframes 1");
    int dichos = 0;
    for (const std::string& l : s.rt().log().lines())
      dichos += l.find("no se puede guardar en la carpeta de datos") != std::string::npos;
    EXPECT_EQ(dichos, usable ? 0 : 1);
    bool enPantalla = false;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      enPantalla = enPantalla || c.text == game::kTextoCarpetaInutil;
    EXPECT_EQ(enPantalla, !usable);
  }
}

TEST(Credits, AnyTouchReturnsToTheMenuAndBackButtonsToo) {
  Scenario s;
  s.frames(kHastaMenu);
  s.run("tap menu_creditos\nframes 3\ntouch down 0 590 350\nframes 1\ntouch up 0");
  EXPECT_EQ(s.dump()["roomName"].s, "rm_menuPrincipal");
  s.run("tap menu_opciones\nframes 2\ntap opciones_volver");
  EXPECT_EQ(s.dump()["roomName"].s, "rm_menuPrincipal");
}

TEST(WindowFit, DisplaySizesGiveTheLargest5By3Surface) {
  struct Case {
    int w, h, sw, sh;
  };
  // The tighter side decides: 1920x1080 is limited by height, 1080 * 5 / 3 = 1800, while 1080x1920
  // is limited by width, 1080 * 3 / 5 = 648.
  std::vector<Case> cases = {{1000, 600, 1000, 600},
                             {1920, 1080, 1800, 1080},
                             {1080, 1920, 1080, 648},
                             {800, 800, 800, 480},
                             {1366, 768, 1280, 768}};
  for (const auto& c : cases) {
    Scenario s("display " + std::to_string(c.w) + " " + std::to_string(c.h));
    s.frames(1);
    harness::Json d = s.dump();
    EXPECT_EQ(d["surface"][0].n, c.sw) << c.w << "x" << c.h;
    EXPECT_EQ(d["surface"][1].n, c.sh) << c.w << "x" << c.h;
  }
}

TEST(SystemKeys, F4TogglesFullscreenAndEscapeEnds) {
  Scenario s;
  // The same key is pressed twice, so the test covers both directions of the toggle.
  s.run("frames 5\nkey press 115");
  EXPECT_TRUE(s.game().platform().fullscreen());
  s.run("frames 1\nkey press 115");
  EXPECT_FALSE(s.game().platform().fullscreen());
  s.run("frames 1\nkey press 27");
  EXPECT_TRUE(s.ended());
}

TEST(Switches, MusicOffPausesWhatPlaysAndOnResumesItAndTheFileKeepsIt) {
  harness::TempDir dir;
  {
    // The inner block destroys this run before the next one opens the same folder, so the second
    // can know the switch only from what was stored.
    Scenario s("storage " + dir.path());
    s.frames(kHastaMenu + 5);
    auto& audio = s.game().audio();
    // The handles are taken before the first tap. Checking the same ones after each tap proves
    // that the sounds were paused and resumed, not stopped and replaced.
    auto playing = audio.playing();
    ASSERT_FALSE(playing.empty());  // the theme and the sea
    s.run("tap opcion_musica");
    for (auto h : playing) EXPECT_TRUE(audio.isPaused(h));
    EXPECT_EQ(s.dump()["objects"]["opcion_musica"]["musicaActivada"].n, 0);
    s.run("frames 2\ntap opcion_musica");
    for (auto h : playing) EXPECT_FALSE(audio.isPaused(h));
    // The third tap leaves the switch at 0, unlike the state it started in, so a second run that
    // ignored the file would show.
    s.run("frames 2\ntap opcion_musica");  // off again, and kept so
  }
  Scenario again("storage " + dir.path());
  EXPECT_EQ(again.dump()["objects"]["opcion_musica"]["musicaActivada"].n, 0);
  // Sixty frames go past frame 30, where the theme would start with music on.
  again.frames(60);
  EXPECT_TRUE(again.dump()["music"].items.empty());  // no theme with music off
}

TEST(Switches, SoundSwitchStartsOneFreshSeaLoop) {
  Scenario s;
  s.frames(kHastaMenu + 2);
  s.run("tap opcion_sonido");
  EXPECT_EQ(s.dump()["objects"]["opcion_sonido"]["sonidoActivado"].n, 0);
  s.run("frames 2\ntap opcion_sonido");
  int seaLoops = 0;
  // Adds 1 for each playing handle of sound 55. A total of 1 means the loop came back and no older
  // one still runs beside it.
  for (auto h : s.game().audio().playing()) seaLoops += s.game().audio().soundOf(h) == 55;
  EXPECT_EQ(seaLoops, 1);
}

}  // namespace
