// The scripted driver: every command, its errors, and deterministic output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/json.h"
#include "driver/script.h"
#include "harness/json.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "runtime/field_access.h"

namespace {

// What a run leaves behind: its status, 0 when it ends well and 2 when a line is refused, the
// dumps in out and the error message in err.
struct Result {
  int status;
  std::string out, err;
};

// Feeds the script through string streams, so a test can run the driver as a whole without files
// or a console. Errors come back in the result.
Result runText(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = driver::runScript(in, out, err);
  return {status, out.str(), err.str()};
}

// A kind only these tests know, added to the running game.
class d_boton : public rt::Instance {
  // The number must not belong to another kind, since the registry refuses a kind whose number is
  // taken.
  RT_KIND(d_boton, rt::Instance, 990)
 public:
  // Counts presses, so a test can tell one press from two.
  double pulsado = 0;
  std::string etiqueta = "Jugar";
  std::array<double, 3> fila{1, 2, 3};
  std::array<std::array<double, 2>, 2> tabla{};
  void onTouchPressed() override { pulsado += 1; }
  // The names given here are the ones a script uses in set and the keys a dump writes. A member
  // left out would be out of reach for both.
  void fields(rt::Fields& f) override {
    f("pulsado", pulsado)("etiqueta", etiqueta)("fila", fila)("tabla", tabla);
  }
};

// Stands for the controls of the game: it is registered as a singleton, which is why a dump shows
// its fields under objects.
class d_control : public rt::Instance {
  RT_KIND(d_control, rt::Instance, 991)
 public:
  double nivel = 4;
  void fields(rt::Fields& f) override { f("nivel", nivel); }
};

// Gives each test a scenario with one button and one control in it. The tests act through script
// commands and then look at the result either in a dump or straight in the button.
class DriverTest : public ::testing::Test {
 protected:
  harness::Scenario s;
  d_boton* boton = nullptr;
  void SetUp() override {
    // The kinds have to be registered before the create calls below can make instances of them.
    auto& kinds = s.rt().kinds();
    kinds.add<d_boton>();
    kinds.add<d_control>({.singleton = true});
    int spr = s.rt().sprites().number("spr_test_block");
    s.run("goto 3");  // a screen whose only control sits in a corner
    boton = s.rt().create<d_boton>(300, 180);
    // The sprite gives the button the box whose centre tap presses.
    boton->sprite_index = spr;
    boton->persistent = true;
    s.rt().create<d_control>(0, 0)->persistent = true;
  }
};

// The two kinds show both ways of appearing in a full dump: the button, not a singleton, is only
// counted, while the control is written out with its fields.
TEST_F(DriverTest, DumpHasEveryKeyAndCountsByOwnKind) {
  harness::Json d = s.dump();
  for (const char* k : {"frame", "room", "roomName", "surface", "view", "counts", "texts", "sounds",
                        "music", "objects"})
    EXPECT_TRUE(d.has(k)) << k;
  EXPECT_EQ(d["room"].n, 3);
  EXPECT_EQ(d["roomName"].s, "rm_crearPJ");
  EXPECT_EQ(d["counts"]["d_boton"].n, 1);
  EXPECT_EQ(d["view"].size(), 4u);
  // Singletons appear under objects with x, y and their named fields.
  EXPECT_EQ(d["objects"]["d_control"]["nivel"].n, 4);
  EXPECT_TRUE(d["objects"]["d_control"].has("alarm"));
  EXPECT_FALSE(d["objects"].has("d_boton"));
}

TEST_F(DriverTest, FramesCountAndZeroRunsNone) {
  // Frames are compared with this starting point, because the set-up may already have run some.
  long long f0 = s.rt().frame();
  s.run("frames 0");
  EXPECT_EQ(s.rt().frame(), f0);
  s.run("frames 3");
  EXPECT_EQ(s.dump()["frame"].n, f0 + 3);
}

TEST_F(DriverTest, TapPressesTheCentreOfTheBoxForOneFrame) {
  // No frames command follows, yet the press has already reached the button: tap runs a frame by
  // itself.
  s.run("tap d_boton");
  EXPECT_EQ(boton->pulsado, 1);
  EXPECT_TRUE(s.rt().input().touch(0).down);  // the release is seen by the next frame
  s.run("frames 1");
  EXPECT_FALSE(s.rt().input().touch(0).down);
  EXPECT_TRUE(s.rt().input().touch(0).released);
}

TEST_F(DriverTest, SetReachesScalarsTextsAndArrayEntries) {
  // Covers each form of target: a number, a text that takes the rest of the line with its spaces,
  // an entry of a list, an entry of a table with a space after the comma, and x, which the
  // button's own fields don't name.
  s.run(
      "set d_boton pulsado 12.5\nset d_boton etiqueta Salir del juego\n"
      "set d_boton fila[2] -1\nset d_boton tabla[1, 0] 7\nset d_boton x 48");
  EXPECT_EQ(boton->pulsado, 12.5);
  EXPECT_EQ(boton->etiqueta, "Salir del juego");
  EXPECT_EQ(boton->fila[2], -1);
  EXPECT_EQ(boton->tabla[1][0], 7);
  EXPECT_EQ(boton->x, 48);
  harness::Json k = s.dump("d_boton");
  ASSERT_EQ(k["instances"].size(), 1u);
  const harness::Json& i = k["instances"][0];
  EXPECT_EQ(i["kind"].s, "d_boton");
  EXPECT_EQ(i["tabla"][1][0].n, 7);
  EXPECT_EQ(i["alarm"].size(), 12u);
  // The parsed object keeps the order in which its keys were written, so these lines pin the start
  // of each instance's record.
  EXPECT_EQ(i.order[0], "id");
  EXPECT_EQ(i.order[1], "kind");
  EXPECT_EQ(i.order[2], "x");
}

TEST_F(DriverTest, TouchGoesThroughTheViewThatShowsThePoint) {
  // The point is given in room coordinates. It passes through a view on its way in and is turned
  // back into room coordinates, hence the small tolerance. The touch is read after a frame has
  // run.
  s.run("touch down 1 300 180\nframes 1");
  EXPECT_TRUE(s.rt().input().touch(1).pressed);
  EXPECT_NEAR(s.rt().input().touch(1).roomX, 300, 1e-9);
  // The release comes a frame after the move, and the touch still reports the place it was moved
  // to.
  s.run("touch move 1 10 20\nframes 1\ntouch up 1\nframes 1");
  EXPECT_NEAR(s.rt().input().touch(1).roomY, 20, 1e-9);
  EXPECT_TRUE(s.rt().input().touch(1).released);
}

TEST_F(DriverTest, KeyPressIsDownForOneFrame) {
  // The key is still down when the command returns and is let go by the next frame. With key down
  // it stays until key up, as the lines below show.
  s.run("key press 65");
  EXPECT_TRUE(s.rt().input().isDown(65));
  s.run("frames 1");
  EXPECT_FALSE(s.rt().input().isDown(65));
  s.run("key down 37\nframes 1");
  EXPECT_TRUE(s.rt().input().isDown(37));
  s.run("key up 37\nframes 1");
  EXPECT_FALSE(s.rt().input().isDown(37));
}

// The clock moves only when told: "clock +S" before the game starts shifts its start, and
// during play moves it at once; frames leave it where it is.
TEST_F(DriverTest, ClockPlusMovesTheClockForwardAnywhere) {
  // Times are checked as distances from this value, so the test doesn't depend on the date the
  // scenario starts with.
  const long long inicio = s.rt().clock().now();
  s.run("frames 5");
  EXPECT_EQ(s.rt().clock().now(), inicio);
  s.run("clock +43200\nframes 1");
  EXPECT_EQ(s.rt().clock().now(), inicio + 43200);
  s.run("clock +0");
  EXPECT_EQ(s.rt().clock().now(), inicio + 43200);
}

TEST(DriverScript, ErrorsStopTheRunWithTheLineNumberAndStatus2) {
  struct Case {
    std::string script;
    int line;
  };
  std::vector<Case> cases = {
      {"frames 1\nvolar 3\n", 2},
      {"frames x\n", 1},
      {"frames -2\n", 1},
      {"key down\n", 1},
      {"key hold 37\n", 1},
      {"touch down 5 10 10\n", 1},
      {"touch down 0 5000 5000\n", 1},  // no view shows it
      {"tap nadie\n", 1},
      {"goto 999\n", 1},
      {"# comment\n\nframes 1\nseed 4\n", 4},  // set-up after the game started
      {"clock 2026-13-01T00:00:00\n", 1},
      {"display 0 600\n", 1},
      {"dump nadie\n", 1},
      {"create d_nadie 0 0\n", 1},
      {"frames 1\ncreate npc_prueba 10\n", 2},
      {"create npc_prueba 10 10 salud\n", 1},
      {"create npc_prueba 10 10 volar=3\n", 1},
      {"newgame 999\n", 1},
      {"newgame\nnewgame\n", 2},
      {"frames 1\nclock 2026-02-01T00:00:00\n", 2},  // a date stays a set-up command
      {"clock +\n", 1},
      {"clock +-5\n", 1},
      {"clock +1e3\n", 1},
      {"event\n", 1},
      {"event status\n", 1},
      {"event =1\n", 1},
  };
  for (const auto& c : cases) {
    Result r = runText(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the line number.
    EXPECT_EQ(r.err.rfind("línea " + std::to_string(c.line) + ":", 0), 0u) << c.script << r.err;
  }
}

// A number past what its command takes, or not finite, is refused like any malformed line: it
// never wraps around nor reaches the game.
TEST(DriverScript, NumbersOutOfRangeOrNotFiniteAreRefused) {
  // Several of these would look valid if cut to 32 bits: 4294967296 is 2^32 and would become 0,
  // 4294967379 would become room 83, 4294968296 a width of 1000 and 4294967333 key 37.
  const char* cases[] = {
      "frames 4294967296\n",
      "frames 99999999999999999999\n",
      "goto 4294967379\n",
      "tap menu_crearPJ 4294967296\n",
      "newgame 4294967379\n",
      "seed -1\n",
      "display 4294968296 600\n",
      "key down 4294967333\n",
      "newgame\ncreate npc_lobo 1200 nan\n",
      "newgame\ncreate npc_lobo inf 300\n",
      "newgame\ncreate npc_lobo 1e300 300\n",
      "newgame\nset pj salud inf\n",
      "newgame\nset pj salud -infinity\n",
      "newgame\nset pj salud NaN\n",
      "newgame\nset pj oro 1e20\n",
      "newgame\ntouch down 0 nan 10\n",
      "clock +99999999999999999999\n",
      "frames 1\nclock +4000000000\n",
  };
  for (const char* script : cases) {
    Result r = runText(script);
    // The bad command is the last line of each script, so the number of line ends is also the
    // number of the line to be named.
    const int line = static_cast<int>(std::count(script, script + std::strlen(script), '\n'));
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_EQ(r.err.rfind("línea " + std::to_string(line) + ":", 0), 0u) << script << r.err;
  }
  // The largest numbers in range still work.
  Result ok = runText("newgame\nset pj oro 2147483647\ndump pj\n");
  // 2147483647 is the largest signed 32-bit number, and it must come back from the dump digit for
  // digit.
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("\"oro\": 2147483647"), std::string::npos);
}

// Every text of a dump is valid UTF-8 JSON, whatever bytes a name holds: each stray byte is
// written as \ufffd, and well-formed text passes untouched.
TEST(DriverJson, StringsAreValidUtf8WhateverTheBytes) {
  // Each stray byte gets its own replacement, so a broken sequence of three bytes gives three. A
  // valid character after a broken start is kept: E2 82 followed by x gives two replacements and
  // then x. The literal with FF is split because the b after it would otherwise be read as another
  // hex digit.
  const struct {
    std::string in, out;
  } cases[] = {
      {"Vacío ñandú €", "\"Vacío ñandú €\""},
      {"\xF0\x9F\x90\xBA", "\"\xF0\x9F\x90\xBA\""},  // a four-byte character
      {"a\xFF"
       "b",
       "\"a\\ufffdb\""},
      {"\xC3", "\"\\ufffd\""},                                   // cut short
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                        // overlong '/'
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
      {"\xE2\x82x", "\"\\ufffd\\ufffdx\""},
      {"q\"\\\n\x01", "\"q\\\"\\\\\\n\\u0001\""},
  };
  for (const auto& c : cases) EXPECT_EQ(driver::jsonString(c.in), c.out) << c.in;

  // The same rule through the whole driver: the bytes enter by set, are held in the name, and are
  // replaced when the dump is written.
  Result r = runText("newgame\nset pj nombre Ana\xFF\xC3\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"nombre\": \"Ana\\ufffd\\ufffd\""), std::string::npos);
}

TEST(DriverScript, NewGameAndCreatePutAGameAndItsCharactersInPlace) {
  Result r = runText(
      "newgame 84\ncreate npc_prueba 1296 1840 saludMax=50 ataque=12 nombre=Espantapájaros\n"
      "dump npc_prueba\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  // Each dump is one line, so the first line read is the dump of the kind and the second the full
  // state.
  std::string kindLine, stateLine;
  std::getline(lines, kindLine);
  std::getline(lines, stateLine);
  auto kind = harness::parseJson(kindLine);
  auto state = harness::parseJson(stateLine);
  // Both parses must have succeeded before the results are dereferenced below.
  ASSERT_TRUE(kind && state);
  harness::Json k = *kind;
  ASSERT_EQ(k["instances"].size(), 1u);
  const harness::Json& m = k["instances"][0];
  EXPECT_EQ(m["x"].n, 1296);
  EXPECT_EQ(m["saludMax"].n, 50);
  EXPECT_EQ(m["ataque"].n, 12);
  EXPECT_EQ(m["nombre"].s, "Espantapájaros");
  harness::Json st = *state;
  EXPECT_EQ(st["room"].n, 84);
  // The script has no frames command; these two frames come from the other commands.
  EXPECT_EQ(st["frame"].n, 2);
  harness::Json pj = st["objects"]["pj"];
  EXPECT_EQ(pj["nivel"].n, 1);
}

TEST(DriverScript, QuitEndsTheRunAndNothingAfterItRuns) {
  // The unknown command after quit would give status 2 if it were read, and the dump would leave
  // output. Status 0 with nothing written shows that neither ran.
  Result r = runText("frames 2\nquit\nvolar\ndump\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.empty());
}

TEST(DriverScript, RunsAreDeterministic) {
  std::string script =
      "seed 7\nclock 2026-03-01T08:30:00\nframes 5\ndump\ngoto 8\nframes 2\ndump\n";
  // Seed and clock are fixed in the script, and the outputs are compared as whole texts, so a
  // difference in a single digit fails.
  Result a = runText(script), b = runText(script);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  std::istringstream lines(a.out);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    EXPECT_TRUE(harness::parseJson(line).has_value()) << line;
  }
  // One line for each of the two dumps; a dump broken over several lines would raise the count.
  EXPECT_EQ(n, 2);
}

TEST(DriverScript, SetUpCommandsShapeTheRun) {
  harness::TempDir dir;
  // The set-up commands stand before the dump because they are refused once the game has started.
  Result r = runText("seed 99\nclock 2026-06-15T10:00:00\nstorage " + dir.path() +
                     "\ndisplay 1280 720\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = harness::parseJson(r.out.substr(0, r.out.find('\n')));
  ASSERT_TRUE(j.has_value());
  EXPECT_TRUE(std::filesystem::exists(dir.path()));
}

TEST(DriverScript, ScreenshotWritesAPng) {
  harness::TempDir dir;
  std::string file = dir.path() + "/frame.png";
  Result r = runText("frames 2\nscreenshot " + file + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(file, std::ios::binary);
  // Filled with zeros, so a missing or short file fails the comparison below instead of comparing
  // leftover bytes.
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with one byte that is not a letter, followed by the letters PNG, so the
  // comparison starts at the second byte.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace
