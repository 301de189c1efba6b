// The one sound operation's rules, and the music's track change at a room start.
#include <gtest/gtest.h>

#include <vector>

#include "game/ini_access.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/opcion_sonido.h"
#include "game/persona.h"
#include "platform/common/recording_audio.h"
#include "world/control_musica.h"
#include "game/sonido.h"

namespace {

using harness::Scenario;

// A caller standing anywhere: the distance rule judges it.
class s_fuente : public rt::Instance {
  RT_KIND(s_fuente, rt::Instance, 995)
};
class s_pausa : public rt::Instance {
  RT_KIND(s_pausa, rt::Instance, kinds::pausa)
};

// Stand-ins with the numbers and fields the footstep looks at: a simulated player facing right
// that skips its start-up (no overlays).
class s_persona : public game::persona {
  RT_KIND(s_persona, rt::Instance, 996)
 public:
  s_persona() { direccion = 3; }
  void onCreate() override {}
};
class s_bloque : public rt::Instance {
  RT_KIND(s_bloque, rt::Instance, kinds::bloque_basic)
};

class SoundTest : public ::testing::Test {
 protected:
  Scenario s;
  void SetUp() override {
    s.rt().kinds().add<s_fuente>();
    s.rt().kinds().replace<s_pausa>();
    s.rt().kinds().add<s_persona>();
    s.rt().kinds().replace<s_bloque>({.staticIndexed = true});
    s.run("goto 8");  // a map room: view 640 x 304 at (0, 0)
  }
  rt::SoundHandle playAs(double x, double y, int sonido, bool forzar = false) {
    auto* f = s.rt().create<s_fuente>(x, y);
    rt::SoundHandle h = rt::kNoSound;
    s.rt().runAs(f, [&] { h = game::reproducirSonido(s.rt(), sonido, false, forzar); });
    s.rt().destroy(f);
    return h;
  }
};

TEST_F(SoundTest, DistanceRuleUsesAQuarterOfTheViewBeyondEachEdge) {
  struct Case {
    double x, y;
    int sonido;
    bool plays;
  };
  std::vector<Case> cases = {
      {320, 150, 42, true},   {-160, 150, 42, true},   {-160.5, 150, 42, false},
      {800, 150, 42, true},   {800.5, 150, 42, false}, {320, -76, 42, true},
      {320, 380, 42, true},   {320, 380.5, 42, false}, {5000, 5000, 36, true},  // level-up
      {5000, 5000, 37, true}, {5000, 5000, 39, true},  {5000, 5000, 41, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(playAs(c.x, c.y, c.sonido) != rt::kNoSound, c.plays) << c.x << "," << c.y;
}

TEST_F(SoundTest, SwitchOffSilencesEffectsUnlessForcedAndFootstepsPlayAtHalf) {
  s.rt().the<game::opcion_sonido>()->sonidoActivado = 0;
  EXPECT_EQ(playAs(320, 150, 42), rt::kNoSound);
  EXPECT_NE(playAs(320, 150, 50, true), rt::kNoSound);
  s.rt().the<game::opcion_sonido>()->sonidoActivado = 1;
  rt::SoundHandle step = playAs(320, 150, 47);
  EXPECT_DOUBLE_EQ(s.game().audio().gain(step), 0.5);
  EXPECT_DOUBLE_EQ(s.game().audio().gain(playAs(320, 150, 42)), 1);
}

TEST_F(SoundTest, NothingStartsDuringAPause) {
  auto* p = s.rt().create<s_pausa>(0, 0);
  EXPECT_EQ(playAs(320, 150, 42, true), rt::kNoSound);
  s.rt().destroy(p);
  EXPECT_NE(playAs(320, 150, 42), rt::kNoSound);
}

TEST_F(SoundTest, FootstepsOfSimulatedPlayers) {
  int spr = s.rt().sprites().number("spr_test_block");
  auto* p = s.rt().create<s_persona>(208, 144);
  p->sprite_index = spr;
  auto paso = [&](bool barca) {
    s.rt().soundLog().clear();
    s.rt().runAs(p, [&] { game::reproducirPaso(s.rt(), barca); });
    return s.rt().soundLog().sounds;
  };
  EXPECT_EQ(paso(false), std::vector<int>{47});
  EXPECT_EQ(paso(true), std::vector<int>{48});
  p->inmovilizado = true;
  EXPECT_TRUE(paso(false).empty());
  p->inmovilizado = false;
  p->xObjetivo = p->x;  // standing on its walk target
  p->yObjetivo = p->y;
  EXPECT_TRUE(paso(false).empty());
  p->xObjetivo = 0;
  s.rt().create<s_bloque>(p->x + 32, p->y)->sprite_index = spr;  // a wall ahead
  EXPECT_TRUE(paso(false).empty());
  p->direccion = 2;  // facing away from it
  EXPECT_EQ(paso(false), std::vector<int>{47});
}

TEST(Music, AnotherRegionFadesTheOldTrackAndStartsTheNew180FramesLater) {
  Scenario s;
  s.run("goto 27");  // rm_23: track 4
  s.frames(180);
  auto* m = s.rt().the<game::control_musica>();
  EXPECT_EQ(m->indxMusicaAnterior, 4);
  auto& audio = s.game().audio();
  auto old = static_cast<rt::SoundHandle>(m->musicaAnterior);
  EXPECT_TRUE(audio.isPlaying(old));
  s.run("goto 26");  // rm_22: the same track plays on
  s.frames(200);
  EXPECT_EQ(static_cast<rt::SoundHandle>(m->musicaAnterior), old);
  audio.clearCalls();
  s.run("goto 83");  // rm_79, Ringville: track 20
  bool faded = false;
  for (const auto& c : audio.calls())
    faded |= c.op == rt::AudioCall::Gain && c.handle == old && c.gain == 0 && c.ms == 3000;
  EXPECT_TRUE(faded);
  s.frames(179);
  EXPECT_EQ(m->indxMusicaAnterior, 4);
  s.frames(1);
  EXPECT_EQ(m->indxMusicaAnterior, 20);
  auto now = static_cast<rt::SoundHandle>(m->musicaAnterior);
  EXPECT_EQ(audio.soundOf(now), 20);
  EXPECT_DOUBLE_EQ(audio.gain(now), 0.5);
  EXPECT_FALSE(audio.isPlaying(old));
}

TEST(TouchPoints, TheLowestPointUpAtTheLastEndStepIsTheFreeOne) {
  Scenario s;
  auto* d = s.rt().the<game::control_devices>();
  s.run("touch down 0 100 100\nframes 1");
  EXPECT_EQ(d->devicesL[0], 1);
  EXPECT_EQ(game::elegirDeviceLibre(), 1);
  s.run("touch down 1 200 100\ntouch down 2 300 100\nframes 1");
  EXPECT_EQ(game::elegirDeviceLibre(), 3);
  d->devicesL[3] = 1;  // a claim within a frame
  EXPECT_EQ(game::elegirDeviceLibre(), 4);
  s.run("touch down 3 10 10\ntouch down 4 20 20\nframes 1");
  EXPECT_EQ(game::elegirDeviceLibre(), -1);  // all five down
  s.run("touch up 1\nframes 1");
  EXPECT_EQ(game::elegirDeviceLibre(), 1);
}

TEST(IniAccess, SlotsDecodeInMemoryAndWriteAtomically) {
  Scenario s;
  rt::Storage& st = s.rt().storage();
  ASSERT_TRUE(
      game::enc(s.rt(), "partida1.ini", "[room]\nroom=\"83\"\n\n[obj_pj]\nnombre=\"Talvenor\""));
  std::string encoded = *st.readAll("partida1.ini");
  EXPECT_EQ(encoded, "W3Jvb21d\ncm9vbT0iODMi\n\nW29ial9wal0=\nbm9tYnJlPSJUYWx2ZW5vciI=\n");
  // A read leaves the file exactly as it was.
  ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
  EXPECT_EQ(game::read(s.rt(), "room", "room", 83 + 1), 83);
  EXPECT_EQ(game::readS(s.rt(), "obj_pj", "nombre", "RESTAURAR_PERSONAJE"), "Talvenor");
  EXPECT_EQ(game::readS(s.rt(), "obj_pj", "clase", " "), " ");
  EXPECT_TRUE(game::cerrarPartida(s.rt()));
  EXPECT_EQ(*st.readAll("partida1.ini"), encoded);
  EXPECT_FALSE(st.exists("partidaAux.dat"));
  // A damaged line loses only its own key.
  st.writeAtomic("partida1.ini",
                 "W3Jvb21d\n!!no es base64!!\n\nW29ial9wal0=\nbm9tYnJlPSJUYWx2ZW5vciI=\n");
  ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
  EXPECT_EQ(game::read(s.rt(), "room", "room", 83), 83);
  EXPECT_EQ(game::readS(s.rt(), "obj_pj", "nombre", "RESTAURAR_PERSONAJE"), "Talvenor");
  game::cerrarPartida(s.rt());
  EXPECT_FALSE(game::abrirPartida(s.rt(), "partida2.ini"));  // missing
  // A write interrupted at any step leaves the previous slot whole.
  st.writeAtomic("partida1.ini", encoded);
  for (auto step : {rt::Storage::FailStep::Open, rt::Storage::FailStep::Write,
                    rt::Storage::FailStep::Flush, rt::Storage::FailStep::Rename}) {
    ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
    game::write(s.rt(), "obj_pj", "nivel", 12);
    st.failNextWrite(step);
    EXPECT_FALSE(game::cerrarPartida(s.rt()));
    EXPECT_EQ(*st.readAll("partida1.ini"), encoded);
  }
  ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
  game::write(s.rt(), "obj_pj", "nivel", 12);
  EXPECT_TRUE(game::cerrarPartida(s.rt()));
  ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
  EXPECT_EQ(game::read(s.rt(), "obj_pj", "nivel", 0), 12);
  EXPECT_EQ(game::readS(s.rt(), "obj_pj", "nombre", ""), "Talvenor");  // kept
  game::cerrarPartida(s.rt());
}

// Each runtime keeps its own open slot: closing one writes its text back to its own file only,
// whatever the other has open meanwhile.
TEST(IniAccess, TwoRuntimesKeepTheirOwnOpenSlot) {
  Scenario a, b;
  ASSERT_TRUE(game::enc(a.rt(), "partida1.ini", "[obj_pj]\nnivel=\"1\"\n"));
  ASSERT_TRUE(game::enc(b.rt(), "partida2.ini", "[obj_pj]\nnivel=\"2\"\n"));
  ASSERT_TRUE(game::abrirPartida(a.rt(), "partida1.ini"));
  ASSERT_TRUE(game::abrirPartida(b.rt(), "partida2.ini"));
  game::write(a.rt(), "obj_pj", "nivel", 10);
  game::write(b.rt(), "obj_pj", "nivel", 20);
  EXPECT_TRUE(game::cerrarPartida(a.rt()));
  // An INI file opened on a meanwhile forgets a's slot, not b's.
  game::abrirIni(a.rt(), "opciones.ini");
  game::cerrarIni(a.rt());
  EXPECT_TRUE(game::cerrarPartida(b.rt()));
  struct Caso {
    Scenario& s;
    const char* archivo;
    double nivel;  // -1: the file must not exist there
  };
  const Caso casos[] = {{a, "partida1.ini", 10},
                        {a, "partida2.ini", -1},
                        {b, "partida2.ini", 20},
                        {b, "partida1.ini", -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    auto texto = game::dec(c.s.rt(), c.archivo);
    ASSERT_EQ(texto.has_value(), c.nivel >= 0);
    if (!texto) continue;
    rt::Ini ini;
    ini.parse(*texto);
    EXPECT_EQ(ini.readNumber("obj_pj", "nivel", 0), c.nivel);
  }
}

}  // namespace
