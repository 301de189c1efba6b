// The in-game options panel: opened by the options button, a tap on a row switches its option,
// applies it and writes the options file; off and on again leaves the world as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/scenario.h"
#include "game/botones_hud.h"
#include "game/controllers.h"
#include "game/mensajes.h"
#include "game/panel_opciones.h"
#include "runtime/ini.h"

namespace {

struct Panel : ::testing::Test {
  std::string carpeta;
  harness::Scenario* s = nullptr;
  void SetUp() override {
    carpeta = ::testing::TempDir() + "panel_opciones_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    s = new harness::Scenario("storage " + carpeta);
    s->newGame(83);
    s->rt().the<game::configuracion>()->mostrado = 1;
    s->frames(1);
  }
  void TearDown() override {
    delete s;
    std::filesystem::remove_all(carpeta);
  }
  // A tap on row k of the panel (9: just below the last row).
  void tocarFila(int k) {
    const rt::View& v = s->rt().view(0);
    double x = v.x + v.w - 60, y = k < 9 ? v.y + 12 + 16 * k : v.y + 150;
    s->run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) +
           "\nframes 1\ntouch up 0\nframes 1");
  }
  std::string archivo() const {
    std::ifstream in(carpeta + "/opciones.ini");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool hayTexto(const std::string& t) {
    bool hay = false;
    s->rt().forEach<game::INFO>([&](game::INFO& i) { hay = hay || i.texto == t; });
    return hay;
  }
};

TEST_F(Panel, EachRowSwitchesItsOptionAndWritesTheFile) {
  auto* o = s->rt().the<game::opciones>();
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    double antes = *o->opcion(k);
    tocarFila(k);
    EXPECT_EQ(*o->opcion(k), 1 - antes);
    std::string clave =
        std::string(game::kClavesOpcionesFX[k]) + "=\"" + (antes > 0.5 ? "0" : "1") + "\"";
    EXPECT_NE(archivo().find(clave), std::string::npos) << archivo();
    for (int j = 0; j < 9; ++j) {
      if (j == k) continue;
      EXPECT_EQ(*o->opcion(j), j < k ? (j == 7 ? 1 : 0) : (j == 7 ? 0 : 1)) << "row " << j;
    }
  }
}

TEST_F(Panel, BelowTheRowsATapChangesNothingButWritesTheFile) {
  auto* o = s->rt().the<game::opciones>();
  tocarFila(9);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(*o->opcion(k), k == 7 ? 0 : 1);
  EXPECT_NE(archivo().find("opcionTechos=\"1\""), std::string::npos);
}

TEST_F(Panel, LowDetailTownsAskToComeBackInATown) {
  tocarFila(7);
  EXPECT_TRUE(hayTexto("Volvé a entrar al mapa para ver los cambios"));
}

TEST_F(Panel, AClosedPanelTakesNoTap) {
  s->rt().the<game::configuracion>()->mostrado = 0;
  auto* o = s->rt().the<game::opciones>();
  tocarFila(0);
  EXPECT_EQ(o->opcionTechos, 1);
  EXPECT_FALSE(std::filesystem::exists(carpeta + "/opciones.ini"));
}

// Every option off and then on again: the ambience counts come back as they were.
TEST_F(Panel, OffAndOnAgainLeavesTheWorldAsBefore) {
  s->run("goto 84\nframes 3");
  s->rt().the<game::configuracion>()->mostrado = 1;
  s->frames(1);
  auto cuentas = [&] {
    harness::Json d = s->dump();
    harness::Json c = d["counts"];
    return std::vector<double>{c["particula"].n, c["nubes"].n, c["pez"].n};
  };
  auto antes = cuentas();
  for (int k : {4, 5, 6, 4, 5, 6}) tocarFila(k);
  EXPECT_EQ(cuentas(), antes);
}

// An options file that is there but cannot be read is never written over: the game runs on
// with its options in memory and writes them all once the file reads again.
TEST_F(Panel, AnUnreadableOptionsFileIsKeptAndWrittenOnceItReadsAgain) {
  const std::string guardado = "[opciones]\nsonidoActivado=\"0\"\ndificultad=\"1\"\n";
  std::ofstream(carpeta + "/opciones.ini", std::ios::binary) << guardado;
  auto* o = s->rt().the<game::opciones>();
  s->rt().storage().makeUnreadable("opciones.ini");
  tocarFila(0);
  tocarFila(1);
  EXPECT_EQ(o->opcionTechos, 0);
  EXPECT_EQ(o->opcionArboles, 0);
  EXPECT_EQ(archivo(), guardado);
  bool dicho = false;
  for (const std::string& l : s->rt().log().lines())
    dicho = dicho || l.find("opciones.ini no se puede leer") != std::string::npos;
  EXPECT_TRUE(dicho);

  s->rt().storage().makeReadable("opciones.ini");
  tocarFila(6);
  rt::Ini ini;
  ini.parse(archivo());
  struct ClaveGuardada {
    const char *seccion, *clave;
    double valor;
  };
  for (const ClaveGuardada& c :
       {ClaveGuardada{"opciones", "sonidoActivado", 0}, ClaveGuardada{"opciones", "dificultad", 1},
        ClaveGuardada{"opcionesFX", "opcionTechos", 0},
        ClaveGuardada{"opcionesFX", "opcionArboles", 0},
        ClaveGuardada{"opcionesFX", "opcionPeces", 0}})
    EXPECT_EQ(ini.readNumber(c.seccion, c.clave, -1), c.valor) << c.clave;
}

// The open panel over the map, for a person to look at (the `review` label).
using PanelReview = Panel;

TEST_F(PanelReview, OpenOutsideTheTown) {
  s->run("goto 84\nframes 3");
  s->rt().the<game::configuracion>()->mostrado = 1;
  s->frames(1);
  s->run("screenshot " + ::testing::TempDir() + "panel_opciones.png");
}

}  // namespace
