// The character creation screen as a player meets it: the selectors, the dice, the skill
// sheet, the head picker, the create button, and the state kept across the name screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "art/frontend_creation.h"
#include "data/room_table.h"
#include "frontend/cabeza_pj.h"
#include "frontend/creacion_botones.h"
#include "frontend/creacion_dados.h"
#include "frontend/creacion_selectores.h"
#include "frontend/creacion_skills.h"
#include "frontend/nombre_pj.h"
#include "game/pj.h"
#include "harness/images.h"
#include "harness/runtime_env.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "platform/headless/headless_platform.h"
#include "runtime/field_access.h"

namespace {

using harness::Scenario;

// The game on the creation screen, entered as from the main menu, with the screen's art.
class CreacionPJ : public ::testing::Test {
 protected:
  // Paints the creation art only if the bank lacks it, with one sprite standing for the whole set.
  // Passing through room 2 for a frame before room 3 makes the entry the one a player gets from
  // the menu.
  explicit CreacionPJ(std::string_view setup = "seed 5") : s(setup) {
    if (!s.rt().sprites().has("spr_foto_clase")) art::paintCreationSprites(s.rt().sprites());
    s.run("goto 2\nframes 1\ngoto 3\nframes 1");
  }
  template <class T>
  T& control() {
    // This is the live instance, not a copy, so tests also use it to set fields directly and skip
    // the presses.
    T* c = s.rt().the<T>();
    EXPECT_NE(c, nullptr) << T::kName;
    return *c;
  }
  void tap(const std::string& kind, int n = 0) {
    // The number picks one of several instances of a kind, such as a row's skill arrow. The extra
    // frame lets the press take effect and redraws the texts that dibujado looks at.
    s.run("tap " + kind + " " + std::to_string(n) + "\nframes 1");
  }
  void taps(const std::string& kind, int times, int n = 0) {
    for (int i = 0; i < times; ++i) tap(kind, n);
  }
  // Every text drawn in the last frame, in drawing order.
  std::vector<std::string> textos() {
    std::vector<std::string> out;
    // The commands are those of the last frame, so a field changed by hand shows here only after
    // another frame has run.
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.type == rt::DrawCmd::Text) out.push_back(c.text);
    return out;
  }
  bool dibujado(const std::string& t) {
    // The whole text has to match: looking for "0" is not satisfied by a drawn "10".
    for (const std::string& x : textos())
      if (x == t) return true;
    return false;
  }
  // Writes the frame where REINOS_CAPTURAS names a folder (for a person to look at), else
  // into a folder of the test's own, so the rendering is exercised either way.
  void captura(const std::string& nombre) {
    const char* dir = std::getenv("REINOS_CAPTURAS");
    std::string path = (dir ? std::string(dir) : tmp.path()) + "/" + nombre + ".png";
    s.run("screenshot " + path);
  }
  harness::TempDir tmp;
  Scenario s;
  // Heights at which race names were drawn, with and without the recommended line; filled and
  // compared by RecommendedLineUnderTheRightRaces.
  std::vector<double> recomendadas, normales;
};

TEST_F(CreacionPJ, EntersWithTheDefaults) {
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  auto& clase = control<game::flecha_clase_izq>();
  EXPECT_EQ(clase.seleccionado, 0);
  EXPECT_EQ(clase.clase[0], "Arquero");
  EXPECT_EQ(clase.clase[4], "Clérigo");
  EXPECT_EQ(clase.clase[8], "Paladín");
  auto& raza = control<game::flecha_raza_izq>();
  EXPECT_EQ(raza.seleccionado, 0);
  EXPECT_EQ(raza.raza[2], "Elfo Oscuro");
  auto& sexo = control<game::flecha_sexo_izq>();
  EXPECT_EQ(sexo.seleccionado, 0);
  EXPECT_EQ(sexo.sexo[0], "Hombre");
  EXPECT_EQ(sexo.sexo[1], "Mujer");
  for (int d : control<game::dados>().dados) {
    EXPECT_GE(d, 16);
    EXPECT_LE(d, 18);
  }
  auto& sk = control<game::skills>();
  EXPECT_EQ(sk.skillsLibres, 10);
  for (int v : sk.skills) EXPECT_EQ(v, 0);
  EXPECT_EQ(control<game::nombrePJ>().nombre, "");
  auto& cab = control<game::cabezaPJ>();
  EXPECT_EQ(cab.maxCabezas, 24);
  EXPECT_EQ(cab.limiteCabezas, 24);
  EXPECT_EQ(cab.seleccionado, 0);
  // Head numbers start at 1 and their sprites at 403, so a sprite is 402 plus the head: head 1 is
  // 403 and head 24 is 426.
  EXPECT_EQ(cab.cabezas[0], 403);
  EXPECT_EQ(cab.cabezas[23], 426);
  // Eighteen rows, each with its own minus and plus arrow.
  for (int kind : {kinds::flecha_skills_izq, kinds::flecha_skills_der}) {
    std::vector<int> indices;
    s.rt().forEachKind(kind, [&](rt::Instance& i) {
      // The kind is known here only by its number, so the field is read by name rather than
      // through a C++ type.
      indices.push_back(static_cast<int>(rt::findField(i, "indice")->number()));
    });
    ASSERT_EQ(indices.size(), 18u);
    // The arrows have to be visited in row order, 0 to 17, the same numbering the skill tests pass
    // to tap.
    for (int k = 0; k < 18; ++k) EXPECT_EQ(indices[k], k);
  }
  EXPECT_TRUE(dibujado("Arquero"));
  EXPECT_TRUE(dibujado("Humano"));
  EXPECT_TRUE(dibujado("Hombre"));
  EXPECT_TRUE(dibujado("10"));
}

// Each case from the defaults: presses of one arrow, the choice it leaves and its name shown.
TEST_F(CreacionPJ, SelectorsWrapAtBothEnds) {
  struct Caso {
    const char* flecha;
    int veces;
    // The choice is read from the left arrow even when the right one was pressed, because
    // seleccionado is kept there for both.
    const char* selector;
    int esperado;
    const char* mostrado;
  };
  // With nine classes, one step left from 0 gives 8 and nine steps either way return to 0. Five
  // races and two sexes wrap in the same way.
  const Caso casos[] = {{"flecha_clase_izq", 1, "flecha_clase_izq", 8, "Paladín"},
                        {"flecha_clase_izq", 9, "flecha_clase_izq", 0, "Arquero"},
                        {"flecha_clase_der", 1, "flecha_clase_izq", 1, "Asesino"},
                        {"flecha_clase_der", 9, "flecha_clase_izq", 0, "Arquero"},
                        {"flecha_raza_izq", 1, "flecha_raza_izq", 4, "Gnomo"},
                        {"flecha_raza_der", 4, "flecha_raza_izq", 4, "Gnomo"},
                        {"flecha_raza_der", 5, "flecha_raza_izq", 0, "Humano"},
                        {"flecha_raza_der", 3, "flecha_raza_izq", 3, "Enano"},
                        {"flecha_sexo_izq", 1, "flecha_sexo_izq", 1, "Mujer"},
                        {"flecha_sexo_der", 1, "flecha_sexo_izq", 1, "Mujer"},
                        {"flecha_sexo_der", 2, "flecha_sexo_izq", 0, "Hombre"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.flecha << " x" << c.veces);
    // All three choices go back to 0 before each case, so no case depends on the one before it.
    for (auto* sel : {&control<game::flecha_clase_izq>().seleccionado,
                      &control<game::flecha_raza_izq>().seleccionado,
                      &control<game::flecha_sexo_izq>().seleccionado})
      *sel = 0;
    taps(c.flecha, c.veces);
    rt::Instance* sel = s.rt().firstOf(s.rt().kinds().find(c.selector)->number, true);
    EXPECT_EQ(rt::findField(*sel, "seleccionado")->number(), c.esperado);
    EXPECT_TRUE(dibujado(c.mostrado)) << c.mostrado;
  }
}

// Presses in a fixed pseudo-random order over every arrow; the sheet follows a simple model
// and never breaks its invariant.
TEST_F(CreacionPJ, SkillPointsKeepTheirSumAndRange) {
  std::array<int, 18> modelo{};
  int libres = 10;
  uint32_t semilla = 12345;
  for (int paso = 0; paso < 160; ++paso) {
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
    // platform. The first step gives 3554416254: its upper half, 54236, leaves 2 when divided by
    // 18, and bits 8 and 9 hold 2, so the first press is a plus on row 2.
    semilla = semilla * 1103515245u + 12345u;
    const int fila = (semilla >> 16) % 18;
    const bool mas = ((semilla >> 8) & 3) != 0;  // more plus than minus, so the limits are met
    tap(mas ? "flecha_skills_der" : "flecha_skills_izq", fila);
    // The model ignores a plus with no free points and a minus on an empty row, just as the sheet
    // must. A press changes one row and the free points by one in opposite directions.
    if (mas && libres > 0) --libres, ++modelo[fila];
    if (!mas && modelo[fila] > 0) ++libres, --modelo[fila];
    auto& sk = control<game::skills>();
    // Starting from the free points makes the total free plus spent, which stays 10 whatever the
    // presses.
    int suma = sk.skillsLibres;
    for (int v : sk.skills) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 10);
      suma += v;
    }
    ASSERT_EQ(suma, 10) << "paso " << paso;
    ASSERT_EQ(sk.skillsLibres, libres);
    ASSERT_EQ(sk.skills, modelo);
  }
}

TEST_F(CreacionPJ, AllTenPointsInOneSkillThenPlusDoesNothing) {
  taps("flecha_skills_der", 10, 7);
  auto& sk = control<game::skills>();
  EXPECT_EQ(sk.skills[7], 10);
  EXPECT_EQ(sk.skillsLibres, 0);
  // With no free points a plus is ignored both on the full row and on the empty first and last
  // rows.
  tap("flecha_skills_der", 7);
  tap("flecha_skills_der", 0);
  tap("flecha_skills_der", 17);
  EXPECT_EQ(sk.skills[7], 10);
  EXPECT_EQ(sk.skills[0], 0);
  EXPECT_EQ(sk.skills[17], 0);
  EXPECT_EQ(sk.skillsLibres, 0);
  tap("flecha_skills_izq", 3);  // minus at 0 points
  EXPECT_EQ(sk.skills[3], 0);
  EXPECT_EQ(sk.skillsLibres, 0);
  EXPECT_TRUE(dibujado("0"));
  EXPECT_TRUE(dibujado("10"));
}

TEST_F(CreacionPJ, CreateRefusedWithoutNameOrWithFreePoints) {
  struct Caso {
    const char* nombre;
    int puntosGastados;
  };
  // Creation needs a name and all ten points spent, and each case lacks at least one of them. The
  // pair "Ana" and 9 is one point away from being accepted.
  const Caso casos[] = {{"", 10}, {"Ana", 9}, {"Ana", 0}, {"", 0}};
  auto& sk = control<game::skills>();
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "'" << c.nombre << "' " << c.puntosGastados);
    // The sheet is reset by hand, but the points are then spent through the arrow, so the refusal
    // is tested on a state the screen itself produced.
    sk.skills.fill(0);
    sk.skillsLibres = 10;
    control<game::nombrePJ>().nombre = c.nombre;
    taps("flecha_skills_der", c.puntosGastados, 4);
    tap("crearPJ");
    s.frames(2);
    EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
    EXPECT_EQ(sk.skills[4], c.puntosGastados);
    EXPECT_FALSE(game::puedeCrearPJ());
  }
}

TEST_F(CreacionPJ, RecommendedRacesByClass) {
  // Class to recommended races, by index. Class 6, Guerrero, has only race 3, Enano, while class
  // 7, Mago, has every race but that one.
  const std::map<int, std::vector<int>> tabla = {{0, {1}},    {1, {1, 2}},       {2, {1, 2}},
                                                 {3, {0, 1}}, {4, {0, 2}},       {5, {1, 4}},
                                                 {6, {3}},    {7, {0, 1, 2, 4}}, {8, {0, 1, 2}}};
  for (const auto& [clase, razas] : tabla) {
    control<game::flecha_clase_izq>().seleccionado = clase;
    for (int raza = 0; raza < 5; ++raza) {
      bool esperado = std::find(razas.begin(), razas.end(), raza) != razas.end();
      EXPECT_EQ(game::razaRecomendadaParaClase(raza), esperado ? 1 : 0)
          << "clase " << clase << " raza " << raza;
    }
    // The values just outside the race range, 0 to 4, must answer 0 like a race that is not
    // recommended.
    EXPECT_EQ(game::razaRecomendadaParaClase(5), 0);
    EXPECT_EQ(game::razaRecomendadaParaClase(-1), 0);
  }
}

// What the screen shows under each race: the "Recomendado" line only under the races of the
// class, and the race name moved up to make room for it.
TEST_F(CreacionPJ, RecommendedLineUnderTheRightRaces) {
  struct Caso {
    int clase;
    const char* linea;
    std::array<bool, 5> mostrada;
  };
  const Caso casos[] = {{6, "Recomendado Guerrero", {false, false, false, true, false}},
                        {7, "Recomendado Mago", {true, true, true, false, true}}};
  for (const Caso& c : casos) {
    control<game::flecha_clase_izq>().seleccionado = c.clase;
    for (int raza = 0; raza < 5; ++raza) {
      // Written directly and followed by one frame, since the line and the name's height are
      // worked out when the screen is drawn.
      control<game::flecha_raza_izq>().seleccionado = raza;
      s.frames(1);
      EXPECT_EQ(dibujado(c.linea), c.mostrada[raza]) << c.linea << " raza " << raza;
      // Stays negative if the race name was not drawn at all, which the assertion below catches
      // before the value is stored.
      double yRaza = -1;
      for (const rt::DrawCmd& d : s.rt().canvas().commands())
        if (d.type == rt::DrawCmd::Text && d.text == game::kNombresRaza[raza]) yRaza = d.y;
      ASSERT_GE(yRaza, 0);
      (c.mostrada[raza] ? recomendadas : normales).push_back(yRaza);
    }
  }
  ASSERT_FALSE(recomendadas.empty());
  ASSERT_FALSE(normales.empty());
  // Drawn vertically centred on y 86 against y 89: the name stands three pixels higher.
  EXPECT_DOUBLE_EQ(normales.front() - recomendadas.front(), 3);
}

TEST_F(CreacionPJ, FirstRollIsEvenAndReRollsFavourEighteen) {
  std::map<int, int> primeras, nuevas;
  for (int i = 0; i < 6000; ++i) ++primeras[game::tiradaInicial()];
  for (int i = 0; i < 8000; ++i) ++nuevas[game::tiradaNueva()];
  // Three distinct results, together with the shares checked below for 16, 17 and 18, leave no
  // room for any other value.
  ASSERT_EQ(primeras.size(), 3u);
  ASSERT_EQ(nuevas.size(), 3u);
  // With 6000 rolls the standard deviation of a share of one third is about 0.006, so a margin of
  // 0.03 is nearly five of them and chance failures are very rare.
  for (int v : {16, 17, 18}) EXPECT_NEAR(primeras[v] / 6000.0, 1 / 3.0, 0.03) << v;
  // A new roll gives 18 half the time and splits the rest evenly between 16 and 17, unlike the
  // even first roll.
  EXPECT_NEAR(nuevas[18] / 8000.0, 0.5, 0.03);
  EXPECT_NEAR(nuevas[16] / 8000.0, 0.25, 0.03);
  EXPECT_NEAR(nuevas[17] / 8000.0, 0.25, 0.03);
}

// A press plays the dice once and rolls all five again; about half the rows show 18.
TEST_F(CreacionPJ, DicePressSoundsAndReRolls) {
  int dieciochos = 0, filas = 0;
  for (int i = 0; i < 120; ++i) {
    // Counted before the press, so exactly one new sound is required, not merely that the right
    // one was played at some time.
    const size_t antes = s.rt().soundLog().sounds.size();
    tap("dados");
    ASSERT_EQ(s.rt().soundLog().sounds.size(), antes + 1);
    EXPECT_EQ(s.rt().soundLog().sounds.back(), 37);
    for (int d : control<game::dados>().dados) {
      ASSERT_GE(d, 16);
      ASSERT_LE(d, 18);
      // The comparison adds 1 for an 18 and 0 otherwise.
      dieciochos += d == 18;
      ++filas;
    }
  }
  // 120 presses of five dice give 600 values. The standard deviation of the share is about 0.02,
  // so the margin is about three of them.
  EXPECT_NEAR(double(dieciochos) / filas, 0.5, 0.06);
}

TEST_F(CreacionPJ, RaceBonusShownBesideTheDice) {
  // Rows are races and columns attributes. A zero bonus has an empty text, and a negative one
  // starts with a space: race 3, attribute 2 is " -6", matching -6 in the table of amounts.
  const char* textos[5][5] = {{"+1", "+1", "", "", "+2"},
                              {"", "+4", "+1", "+2", ""},
                              {"+2", "+2", "+2", " -3", ""},
                              {"+3", " -1", " -6", " -2", "+3"},
                              {" -4", "+3", "+3", "+1", ""}};
  const int montos[5][5] = {
      {1, 1, 0, 0, 2}, {0, 4, 1, 2, 0}, {2, 2, 2, -3, 0}, {3, -1, -6, -2, 3}, {-4, 3, 3, 1, 0}};
  for (int raza = 0; raza < 5; ++raza) {
    control<game::flecha_raza_izq>().seleccionado = raza;
    s.frames(1);
    // The bonus texts in the attribute rows, top to bottom, as drawn at x 175.
    std::map<double, std::string> porFila;
    // The limits on x and y single out the bonus column among all the drawn texts. Keying the map
    // by y then sorts them from top to bottom, whatever the order they were drawn in.
    for (const rt::DrawCmd& d : s.rt().canvas().commands())
      if (d.type == rt::DrawCmd::Text && d.y > 240 && d.y < 345 && d.x >= 170 && d.x < 200)
        porFila[d.y] = d.text;
    std::vector<std::string> esperados;
    for (int a = 0; a < 5; ++a) {
      EXPECT_EQ(game::textoBonoRaza(raza, a), std::string(textos[raza][a]));
      EXPECT_EQ(game::bonoRaza(raza, a), montos[raza][a]);
      // An empty text is expected to leave no entry, so race 1, with bonuses only in columns 1 to
      // 3, must show three texts.
      if (*textos[raza][a]) esperados.push_back(textos[raza][a]);
    }
    std::vector<std::string> vistos;
    for (const auto& [y, t] : porFila) vistos.push_back(t);
    EXPECT_EQ(vistos, esperados) << "raza " << raza;
  }
}

// --- the head picker ---------------------------------------------------------------------------

TEST_F(CreacionPJ, HeadListsByRaceAndGender) {
  struct Lista {
    int raza, sexo, primera, cantidad;
  };
  // The third number is the first head of the list and the fourth how many follow from it. The
  // women of races 3 and 4 share heads 54 to 61.
  const Lista listas[] = {{0, 0, 1, 24}, {0, 1, 25, 5}, {1, 0, 30, 7}, {1, 1, 37, 5},
                          {2, 0, 42, 4}, {2, 1, 46, 5}, {3, 0, 62, 4}, {3, 1, 54, 8},
                          {4, 0, 51, 3}, {4, 1, 54, 8}};
  for (const Lista& l : listas) {
    // Reached through the arrows, as a player would.
    while (control<game::flecha_raza_izq>().seleccionado != l.raza) tap("flecha_raza_der");
    // There are only two values, so a single press of either arrow reaches the other one.
    if (control<game::flecha_sexo_izq>().seleccionado != l.sexo) tap("flecha_sexo_izq");
    auto& cab = control<game::cabezaPJ>();
    SCOPED_TRACE(testing::Message() << "raza " << l.raza << " sexo " << l.sexo);
    EXPECT_EQ(cab.limiteCabezas, l.cantidad);
    EXPECT_EQ(cab.seleccionado, 0);
    // Slots past the end of the list must be cleared to -1, or heads of a longer list seen earlier
    // would remain. For race 3, sex 0, slots 0 to 3 hold 464 to 467 and slots 4 to 23 hold -1.
    for (int i = 0; i < 24; ++i)
      EXPECT_EQ(cab.cabezas[i], i < l.cantidad ? 402 + l.primera + i : -1) << i;
  }
}

TEST_F(CreacionPJ, HeadArrowsWrap) {
  auto& cab = control<game::cabezaPJ>();
  tap("flecha_cabeza_abajo");
  // The down arrow steps back through the list, so from the first head it wraps to the last one;
  // the up arrow steps forward.
  EXPECT_EQ(cab.cabezaElegida(), 402 + 24);
  tap("flecha_cabeza_arriba");
  EXPECT_EQ(cab.cabezaElegida(), 403);
  tap("flecha_sexo_der");  // a human woman: heads 25 to 29
  EXPECT_EQ(cab.cabezaElegida(), 402 + 25);
  tap("flecha_cabeza_abajo");
  EXPECT_EQ(cab.cabezaElegida(), 402 + 29);
  tap("flecha_cabeza_arriba");
  EXPECT_EQ(cab.cabezaElegida(), 402 + 25);
  // The list has five heads, so five steps make one full turn.
  taps("flecha_cabeza_arriba", 5);
  EXPECT_EQ(cab.cabezaElegida(), 402 + 25);
}

// Race and gender put the picker back on the first head of the new list; class leaves it.
TEST_F(CreacionPJ, HeadRefreshRules) {
  auto& cab = control<game::cabezaPJ>();
  taps("flecha_cabeza_arriba", 9);
  // Nine steps from head 1 reach head 10, sprite 412, well away from the first head so that a
  // reset would be noticed.
  ASSERT_EQ(cab.cabezaElegida(), 402 + 10);
  taps("flecha_clase_der", 3);
  tap("flecha_clase_izq");
  EXPECT_EQ(cab.cabezaElegida(), 402 + 10);
  // Changes to a woman, whose list starts at head 25; the next press changes back, and the picker
  // lands on head 1, not on the earlier head 10.
  tap("flecha_sexo_izq");
  EXPECT_EQ(cab.cabezaElegida(), 402 + 25);
  tap("flecha_sexo_izq");
  EXPECT_EQ(cab.cabezaElegida(), 403);
  taps("flecha_cabeza_arriba", 2);
  tap("flecha_raza_der");
  EXPECT_EQ(cab.cabezaElegida(), 402 + 30);
  // The picker draws its head 8 pixels below itself.
  bool visto = false;
  // Filtering by owner leaves only what the picker itself drew, as other instances may put sprites
  // at the same height.
  for (const rt::DrawCmd& d : s.rt().canvas().commands())
    if (d.type == rt::DrawCmd::Sprite && d.owner == cab.id && d.y == cab.y + 8) visto = true;
  EXPECT_TRUE(visto);
}

// --- from the main menu to the start town ----------------------------------------------------

TEST_F(CreacionPJ, FromTheMenuThroughTheNameToTheStartTown) {
  s.run("goto 2\nframes 40\ntap menu_crearPJ\nframes 1");
  ASSERT_EQ(s.rt().room(), data::kRmCrearPJ);
  // The fixture has already been on this screen once, so a selector surviving the trip through the
  // menu would make the count two.
  EXPECT_EQ(s.rt().count<game::flecha_clase_izq>(), 1);
  taps("flecha_clase_der", 6);  // Guerrero
  taps("flecha_raza_der", 3);   // Enano
  taps("flecha_skills_der", 10, 2);
  tap("crearPJ");  // no name yet
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  tap("nombrePJ");
  ASSERT_EQ(s.rt().room(), data::kRmNombrePJ);
  // The name screen's keys form a grid of 13 columns, 32 pixels apart, starting at 92 both ways;
  // adding 16 touches the middle of a key. Index 46 is column 7 of row 3, touched at (332, 204),
  // and index 63 is column 11 of row 4, at (460, 236).
  for (int t : {3, 26 + 20, 26 + 17, 26 + 6, 26 + 0, 26 + 13, 63})  // "Durgan", "Listo"
    s.run("touch down 0 " + std::to_string(92 + 32 * (t % 13) + 16) + " " +
          std::to_string(92 + 32 * (t / 13) + 16) + "\nframes 1\ntouch up 0\nframes 1");
  ASSERT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(control<game::nombrePJ>().nombre, "Durgan");
  // The choices made before the visit to the name screen have to survive the change of room.
  EXPECT_EQ(control<game::flecha_clase_izq>().seleccionado, 6);
  EXPECT_TRUE(game::puedeCrearPJ());
  tap("crearPJ");
  harness::Json d = s.dump();
  // The room's number and the number inside its name differ, so both are checked.
  EXPECT_EQ(d["room"].n, 83);
  EXPECT_EQ(d["roomName"].s, "rm_79");
  // The creation state does not outlive the creation.
  EXPECT_FALSE(s.rt().exists<game::flecha_clase_izq>());
  EXPECT_FALSE(s.rt().exists<game::skills>());
  EXPECT_EQ(s.rt().countKind(kinds::flecha_skills_der), 0);
}

// Back to the menu and in again: the defaults, not the choices left behind.
TEST_F(CreacionPJ, BackToTheMenuDropsTheChoices) {
  taps("flecha_clase_der", 2);
  taps("flecha_skills_der", 3, 0);
  // Sets the name without visiting the name screen, so a class, spent points and a name are all
  // there to be dropped.
  s.run("set nombrePJ nombre Ana");
  tap("volverAMenu");
  ASSERT_EQ(s.rt().room(), data::kRmMenuPrincipal);
  EXPECT_FALSE(s.rt().exists<game::flecha_clase_izq>());
  s.run("frames 30\ntap menu_crearPJ\nframes 1");
  ASSERT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(control<game::flecha_clase_izq>().seleccionado, 0);
  EXPECT_EQ(control<game::skills>().skillsLibres, 10);
  EXPECT_EQ(control<game::nombrePJ>().nombre, "");
  // Entering again must create the controls once, with none left over from the first visit.
  EXPECT_EQ(s.rt().count<game::dados>(), 1);
}

// --- the art ----------------------------------------------------------------------------------

TEST(CreacionPJArte, SpritesHaveTheirNumbersSizesAndWholeMasks) {
  rt::SpriteBank bank;
  art::paintCreationSprites(bank);
  constexpr auto kEntera = harness::wholeMaskShape;
  // After the name and number come width, height, origin and frame count. An arrow of 16 by 18 has
  // its origin at 8, 9, its centre, while backgrounds and portraits have theirs at the top left
  // corner.
  const harness::SpriteShape tabla[] = {
      kEntera("spr_fondo_crearPJ", art::kSprFondoCrearPJ, 600, 360, 0, 0, 1),
      kEntera("spr_fondo_nombrePJ", art::kSprFondoNombrePJ, 600, 360, 0, 0, 1),
      kEntera("spr_flecha_crear_izq", art::kSprFlechaIzq, 16, 18, 8, 9, 2),
      kEntera("spr_flecha_crear_der", art::kSprFlechaDer, 16, 18, 8, 9, 2),
      kEntera("spr_flecha_skill_izq", art::kSprFlechaSkillIzq, 10, 12, 5, 6, 2),
      kEntera("spr_flecha_skill_der", art::kSprFlechaSkillDer, 10, 12, 5, 6, 2),
      kEntera("spr_dados", art::kSprDados, 44, 26, 22, 13, 2),
      kEntera("spr_campo_nombre", art::kSprCampoNombre, 200, 28, 100, 14, 2),
      kEntera("spr_boton_crear", art::kSprBotonCrear, 120, 30, 60, 15, 2),
      kEntera("spr_foto_clase", art::kSprFotoClase, 166, 180, 0, 0, 9),
  };
  // Equal counts mean the painter adds no sprite beyond those listed here.
  ASSERT_EQ(bank.numbers().size(), std::size(tabla));
  for (const harness::SpriteShape& e : tabla) {
    SCOPED_TRACE(e.name);
    const rt::Sprite* sp = harness::expectSpriteShape(bank, e);
    ASSERT_NE(sp, nullptr);
    // Stops before the frames are indexed, as the pair check further down reads frames 0 and 1 on
    // the strength of the table's count.
    ASSERT_EQ(sp->frameCount(), e.frames);
    EXPECT_GE(e.number, art::kFirstCreationSprite);
    EXPECT_LE(e.number, art::kLastCreationSprite);
    for (int f = 0; f < sp->frameCount(); ++f) {
      EXPECT_EQ(harness::paletteStrays(sp->frames[f], true), 0) << "frame " << f;
      int pintados = 0;
      // The top byte of a pixel is its alpha, so this counts those not fully transparent. More
      // than a quarter is required: over 72 of the 288 pixels of a 16 by 18 arrow.
      for (uint32_t p : sp->frames[f].px) pintados += (p >> 24) != 0;
      EXPECT_GT(pintados, sp->w * sp->h / 4) << "frame " << f;
    }
    // Lit frames differ from the frames at rest.
    if (e.frames == 2) {
      EXPECT_NE(sp->frames[0].px, sp->frames[1].px);
    }
  }
  // Nine different portraits.
  const rt::Sprite* fotos = bank.get(art::kSprFotoClase);
  // Starting b after a compares each pair once, 36 in all, and never a portrait with itself.
  for (int a = 0; a < 9; ++a)
    for (int b = a + 1; b < 9; ++b)
      EXPECT_NE(fotos->frames[a].px, fotos->frames[b].px) << a << " " << b;
  // The same pixels on every run.
  rt::SpriteBank otra;
  art::paintCreationSprites(otra);
  for (int n : bank.numbers())
    for (int f = 0; f < bank.get(n)->frameCount(); ++f)
      EXPECT_EQ(bank.get(n)->frames[f].px, otra.get(n)->frames[f].px) << bank.name(n);
}

// --- the random head ----------------------------------------------------------------------------

// Stand-ins for the player character (skipping its start-up) and for someone else with a name.
class pj_de_prueba : public game::pj {
  // Registered under the player's own kind number, so in this environment it takes the place of
  // the real player class.
  RT_KIND(pj_de_prueba, rt::Instance, kinds::pj)
 public:
  void onCreate() override {}
};
class otro_de_prueba : public rt::Instance {
  // Has a kind number of its own, so it shares a name with the player in the test below without
  // being the player.
  RT_KIND(otro_de_prueba, rt::Instance, 9991)
 public:
  std::string nombre;
  // Publishes the name as a field, so code that looks up "nombre" on an instance can find it here
  // too.
  void fields(rt::Fields& f) override { f("nombre", nombre); }
};

class CabezaPJ : public ::testing::Test {
 protected:
  void SetUp() override {
    env.kinds.add<pj_de_prueba>();
    env.kinds.add<otro_de_prueba>();
    env.start();
    env.addRoom(0, 640, 480, true);
  }
  std::map<int, int> sorteos(int raza, int genero, int n, rt::Instance* como = nullptr) {
    std::map<int, int> vistos;
    // The draw may depend on who asks for it, so como is made the acting instance for the whole
    // series; null draws on behalf of nobody.
    env.r().runAs(como, [&] {
      for (int i = 0; i < n; ++i) ++vistos[game::elegirCabezaRandom(raza, genero)];
    });
    return vistos;
  }
  harness::RuntimeEnv env;
};

TEST_F(CabezaPJ, EveryHeadOfTheListEquallyLikely) {
  struct Lista {
    int raza, genero, primera, ultima;
  };
  const Lista listas[] = {{0, 0, 1, 24},  {0, 1, 25, 29}, {1, 0, 30, 36}, {1, 1, 37, 41},
                          {2, 0, 42, 45}, {2, 1, 46, 50}, {3, 0, 62, 65}, {3, 1, 54, 61},
                          {4, 0, 51, 53}, {4, 1, 54, 61}};
  for (const Lista& l : listas) {
    // The number of draws grows with the list, so each head is expected 700 times whether the list
    // has 3 heads or 24. The margin of a quarter is then 175 draws, over six standard deviations.
    const int cantidad = l.ultima - l.primera + 1, n = 700 * cantidad;
    std::map<int, int> vistos = sorteos(l.raza, l.genero, n);
    SCOPED_TRACE(testing::Message() << "raza " << l.raza << " genero " << l.genero);
    // The right count of distinct heads, with the right lowest and highest, proves that every head
    // between them was drawn and none outside.
    ASSERT_EQ(int(vistos.size()), cantidad);
    EXPECT_EQ(vistos.begin()->first, 402 + l.primera);
    EXPECT_EQ(vistos.rbegin()->first, 402 + l.ultima);
    for (const auto& [sprite, veces] : vistos)
      EXPECT_NEAR(double(veces) / n, 1.0 / cantidad, 0.25 / cantidad) << sprite;
  }
}

TEST_F(CabezaPJ, RaceOutsideTheTablesGetsTheFirstHead) {
  // -1 and 5 lie just beyond the range and 99 far from it; all fifty draws must give head 1,
  // sprite 403.
  for (int raza : {-1, 5, 99}) EXPECT_EQ(sorteos(raza, 0, 50), (std::map<int, int>{{403, 50}}));
}

TEST_F(CabezaPJ, TalvenorRuleOnlyForTheHumanManPlayer) {
  auto* pj = env.r().create<pj_de_prueba>(0, 0);
  auto* otro = env.r().create<otro_de_prueba>(0, 0);
  // Both carry the same name, so only which instance is acting can tell the draws below apart.
  pj->nombre = otro->nombre = "Talvenor";
  // All 200 draws give the first head, which an even draw among 24 could not plausibly do.
  EXPECT_EQ(sorteos(0, 0, 200, pj), (std::map<int, int>{{403, 200}}));
  // An elf, a woman, someone else of that name, or the player of another name: random heads.
  const std::map<int, int> elfo = sorteos(1, 0, 400, pj);
  EXPECT_EQ(elfo.size(), 7u);
  EXPECT_EQ(elfo.begin()->first, 402 + 30);
  EXPECT_EQ(elfo.rbegin()->first, 402 + 36);
  EXPECT_EQ(sorteos(0, 1, 200, pj).size(), 5u);
  // In 500 draws among 24 heads the chance of missing even one is negligible, so the full count
  // shows that the draw is still random.
  EXPECT_EQ(sorteos(0, 0, 500, otro).size(), 24u);
  // The name is compared with its capital letter, so a lower-case spelling does not set off the
  // rule.
  pj->nombre = "talvenor";
  EXPECT_EQ(sorteos(0, 0, 500, pj).size(), 24u);
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using CreacionPJReview = CreacionPJ;

// The screens a person reviews: the default, a dwarf warrior with every point spent and a
// name, and a recommended race; the nine portraits on one sheet.
TEST_F(CreacionPJReview, Capturas) {
  captura("crear_inicial");
  // Two steps left from race 0 wrap through 4 to 3; the class arrow below goes from 0 through 8
  // and 7 to 6.
  tap("flecha_raza_izq");
  tap("flecha_raza_izq");       // Enano
  taps("flecha_clase_izq", 3);  // Guerrero
  // Six points here and four in row 13 spend all ten.
  taps("flecha_skills_der", 6, 2);
  taps("flecha_skills_der", 4, 13);
  // The name is set as a field, so a frame has to run before the picture for it to appear.
  s.run("set nombrePJ nombre Durgan\nframes 1");
  captura("crear_enano");
  tap("flecha_clase_der");  // Mago
  tap("flecha_raza_der");   // Gnomo
  tap("flecha_sexo_der");
  captura("crear_recomendado");

  const rt::Sprite* fotos = s.rt().sprites().get(art::kSprFotoClase);
  ASSERT_NE(fotos, nullptr);
  // Three by three cells, each four pixels larger than a portrait, on opaque black. At 166 by 180
  // the sheet is 510 by 552, and frame 5, in column 2 of row 1, goes to (340, 184).
  rt::Image sheet(3 * (fotos->w + 4), 3 * (fotos->h + 4), 0xFF000000u);
  for (int c = 0; c < fotos->frameCount(); ++c)
    harness::blit(sheet, fotos->frames[c], 0, 0, fotos->w, fotos->h, (c % 3) * (fotos->w + 4),
                  (c / 3) * (fotos->h + 4));
  const char* dir = std::getenv("REINOS_CAPTURAS");
  EXPECT_TRUE(
      harness::saveAndReload(sheet, (dir ? std::string(dir) : tmp.path()) + "/fotos_clase.png"));
}

}  // namespace
