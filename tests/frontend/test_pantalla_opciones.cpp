// The options screen: the four choices take effect at once, the ticks show them, and the back
// button writes the two keys into the options file without touching the others.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/hud_opciones.h"
#include "data/room_table.h"
#include "frontend/pantalla_opciones.h"
#include "game/control_opciones.h"
#include "harness/folder_test.h"
#include "harness/scenario.h"

namespace {

class PantallaOpciones : public harness::FolderTest {
 protected:
  // Held by pointer so that a test can write the options file before the game starts, and can
  // later end the game and start another on the same folder.
  std::unique_ptr<harness::Scenario> s;
  void abrir() {
    // The scenario stores its files in the test's own folder. The one frame after the room change
    // gives ticks() a drawn screen to read.
    s = std::make_unique<harness::Scenario>("storage " + dir_.string());
    s->run("goto " + std::to_string(data::kRmOpciones) + "\nframes 1");
  }
  // Where the two ticks were drawn in the last frame.
  std::vector<std::pair<double, double>> ticks() {
    // The ticks are kept in drawing order, and the expected lists depend on it: difficulty first
    // (y 186), then hours (y 309).
    std::vector<std::pair<double, double>> at;
    for (const rt::DrawCmd& c : s->rt().canvas().commands())
      if (c.type == rt::DrawCmd::Sprite && c.sprite == art::kSprTick) {
        EXPECT_EQ(c.xscale, 2);
        EXPECT_EQ(c.yscale, 2);
        at.emplace_back(c.x, c.y);
      }
    return at;
  }
  std::string archivo() const {
    // Reads the file straight from disk, not through the game's storage. A missing file gives an
    // empty string.
    std::ifstream in(dir_ / "opciones.ini");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

using Ticks = std::vector<std::pair<double, double>>;

TEST_F(PantallaOpciones, AFirstStartShowsMediumAndHoursOff) {
  abrir();
  EXPECT_EQ(ticks(), (Ticks{{234, 186}, {493, 309}}));
}

TEST_F(PantallaOpciones, EachChoiceTakesEffectAtOnceAndTheLastTouchedHolds) {
  abrir();
  auto* o = s->rt().the<game::control_opciones>();
  struct Case {
    const char* boton;
    bool dificultad, horarios;
    Ticks ticks;
  };
  // The rows build on each other: each tap changes one setting and the other must stay. After the
  // second row the difficulty is still high from the first, so its tick remains at x 474 while the
  // hours tick moves from 493 to 234.
  const Case cases[] = {
      {"opciones_dif_alta", true, false, {{474, 186}, {493, 309}}},
      {"opciones_sim_horarios", true, true, {{474, 186}, {234, 309}}},
      {"opciones_dif_media", false, true, {{234, 186}, {234, 309}}},
      {"opciones_no_sim_horarios", false, false, {{234, 186}, {493, 309}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boton);
    s->run(std::string("tap ") + c.boton + "\nframes 1");
    EXPECT_EQ(o->dificultad, c.dificultad);
    EXPECT_EQ(o->simularHorarios, c.horarios);
    EXPECT_EQ(ticks(), c.ticks);
  }
  EXPECT_FALSE(s->rt().storage().exists("opciones.ini")) << "only the back button writes";
}

TEST_F(PantallaOpciones, BackWritesBothKeysKeepsTheOthersAndReturnsToTheMenu) {
  {
    // The inner block closes the stream, so the text is on disk before the game opens the file.
    // Neither of the screen's two keys is in it yet.
    std::ofstream f(dir_ / "opciones.ini");
    f << "[opcionesFX]\nopcionTechos=\"0\"\nopcionNubes=\"1\"\n"
         "[opciones]\nsonidoActivado=\"0\"\nmusicaActivada=\"1\"\n";
  }
  abrir();
  s->run("tap opciones_dif_alta\nframes 1\ntap opciones_volver\nframes 2");
  EXPECT_EQ(s->rt().room(), data::kRmMenuPrincipal);
  // The hours were never touched, yet their key must be written too, as 0.
  const std::string t = archivo();
  for (const char* linea : {"dificultad=\"1\"", "simularHorarios=\"0\"", "opcionTechos=\"0\"",
                            "opcionNubes=\"1\"", "sonidoActivado=\"0\"", "musicaActivada=\"1\""})
    EXPECT_NE(t.find(linea), std::string::npos) << linea << " in\n" << t;
  // The next start reads them back.
  s.reset();
  // The old game is ended first because abrir() builds the new scenario before the assignment
  // would release the old one.
  abrir();
  EXPECT_EQ(ticks(), (Ticks{{474, 186}, {493, 309}}));
}

}  // namespace
