// The names table and its file, and the choice of a simulated player's name: the row fixes its
// class, head and alignment, no two stored players share a name, and a file that cannot give a
// name still ends the search.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "data/nombres_ia_tabla.h"
#include "game/ini_access.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "runtime/ini.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/nombres_ia.h"
#include "simulated_players/personas_mundo.h"

namespace {

using data::kNombresIA;

// Accepts one word of 4 to 10 characters: an ASCII capital, then only a to z. An accented letter,
// digit, hyphen or second capital fails it. The cast matters because std::isupper is undefined for
// a negative char.
bool palabraValida(const std::string& w) {
  if (w.size() < 4 || w.size() > 10 || !std::isupper(static_cast<unsigned char>(w[0])))
    return false;
  for (size_t i = 1; i < w.size(); ++i)
    if (w[i] < 'a' || w[i] > 'z') return false;
  return true;
}

// Each set's insert reports false for a value it already holds, so one pass over the table finds
// repeats. First and second words have separate sets: a word may stand once in each without
// failing.
TEST(NombresIA, TheTableHoldsNinetyNamesOfTwoDistinctWordsOneRowPerClassAndHead) {
  std::set<std::string> primeras, segundas;
  std::set<std::pair<int, int>> claseYCabeza;
  for (const auto& f : kNombresIA) {
    const std::string n = f.nombre;
    ASSERT_GE(n.size(), 9u) << n;
    ASSERT_LE(n.size(), 19u) << n;
    // The split is at the first blank. A further blank would stay in the second word, which
    // palabraValida then rejects.
    const auto blanco = n.find(' ');
    ASSERT_NE(blanco, std::string::npos) << n;
    const std::string a = n.substr(0, blanco), b = n.substr(blanco + 1);
    EXPECT_TRUE(palabraValida(a) && palabraValida(b)) << n;
    EXPECT_TRUE(primeras.insert(a).second) << n;
    EXPECT_TRUE(segundas.insert(b).second) << n;
    EXPECT_TRUE(claseYCabeza.insert({f.clase, f.cabeza}).second) << n;
    // The head belongs to a race the class may have.
    const int raza = game::razaDeCabezaIA(f.cabeza);
    // Indexed by class, with the two races each may have; class 2 has only race 1, written twice
    // so that the comparison below is the same for all three. A class outside 0 to 2 would read
    // past the array.
    const int razasDeClase[3][2] = {{0, 2}, {0, 4}, {1, 1}};
    EXPECT_TRUE(raza == razasDeClase[f.clase][0] || raza == razasDeClase[f.clase][1]) << n;
  }
  // Rows by run: (first row, class, first head, alignment) of a few runs' edges.
  struct Borde {
    int fila, clase, cabeza, pk;
  };
  // Within a run the head rises with the row: class 1 starts at row 29 with head 1, so row 41 has
  // head 1 + 12 = 13. Inserting or moving a row shifts these edges.
  for (const Borde& b : {Borde{0, 0, 1, 0}, Borde{12, 0, 13, 1}, Borde{29, 1, 1, 1},
                         Borde{41, 1, 13, 0}, Borde{58, 2, 30, 0}, Borde{61, 2, 33, 1},
                         Borde{70, 0, 42, 0}, Borde{79, 1, 51, 0}, Borde{89, 1, 61, 1}}) {
    const auto& f = kNombresIA[static_cast<size_t>(b.fila)];
    EXPECT_EQ(f.clase, b.clase) << b.fila;
    EXPECT_EQ(f.cabeza, b.cabeza) << b.fila;
    EXPECT_EQ(f.pk, b.pk) << b.fila;
  }
}

TEST(NombresIA, TheFileIsWrittenOnceWithItsThreeHundredSixtyKeysAndNeverRewritten) {
  harness::Scenario s;
  rt::Runtime& r = s.rt();
  ASSERT_TRUE(r.storage().exists(game::kArchivoNombresIA));  // the first room wrote it
  rt::Ini ini;
  ini.parse(r.storage().readAll(game::kArchivoNombresIA).value_or(""));
  // 90 rows of four keys each. The second index picks the column: 0 the name, 1 the head's sprite
  // name, 2 the class, 3 the alignment.
  EXPECT_EQ(ini.keys("nombresIA").size(), 360u);
  EXPECT_EQ(ini.readText("nombresIA", "nombresIA[12, 0]", ""), kNombresIA[12].nombre);
  EXPECT_EQ(ini.readText("nombresIA", "nombresIA[12, 1]", ""), "spr_cabeza_13");
  EXPECT_EQ(ini.readNumber("nombresIA", "nombresIA[61, 2]", -1), 2);
  EXPECT_EQ(ini.readNumber("nombresIA", "nombresIA[61, 3]", -1), 1);

  // One key out of 360 is enough to show that the file's existence, not its completeness, stops
  // the writing. Only after the removal does the same call write the full table again.
  const std::string editado = "[nombresIA]\nnombresIA[0, 0]=\"Otro Nombre\"\n";
  ASSERT_TRUE(r.storage().writeAtomic(game::kArchivoNombresIA, editado));
  game::crearArchivoNombresIA();
  EXPECT_EQ(r.storage().readAll(game::kArchivoNombresIA).value_or(""), editado);
  ASSERT_TRUE(r.storage().remove(game::kArchivoNombresIA));
  game::crearArchivoNombresIA();
  ini.parse(r.storage().readAll(game::kArchivoNombresIA).value_or(""));
  EXPECT_EQ(ini.keys("nombresIA").size(), 360u);
}

// Matches the whole name exactly and returns a pointer into the table itself, or null when no row
// bears it, so callers check for null before reading the row.
const data::FilaNombreIA* filaDe(const std::string& nombre) {
  for (const auto& f : kNombresIA)
    if (nombre == f.nombre) return &f;
  return nullptr;
}

// Many simulated players made one after the other at the player's level, each removed again.
template <class Fn>
void crearMuchas(harness::Scenario& s, int nivel, int cuantas, Fn&& revisar) {
  // The level is set before the first create because the name is chosen during creation. A failed
  // ASSERT inside revisar leaves only that call, and the loop goes on.
  game::pj* p = s.newGame();
  p->nivel = nivel;
  for (int i = 0; i < cuantas; ++i) {
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    ASSERT_NE(ia, nullptr);
    revisar(*ia);
    s.rt().destroy(ia);
  }
}

TEST(NombresIA, EveryNameComesFromItsOwnRowAndUpToLevelTwelveOnlyCitizens) {
  // 12 and 13 stand on either side of the citizen-only limit; 1 and 40 are well inside each range.
  for (int nivel : {1, 12, 13, 40}) {
    harness::Scenario s;
    int criminales = 0;
    crearMuchas(s, nivel, 150, [&](game::persona& ia) {
      const data::FilaNombreIA* f = filaDe(ia.nombre);
      ASSERT_NE(f, nullptr) << ia.nombre;
      EXPECT_EQ(ia.clase, f->clase) << ia.nombre;
      // Head sprites are numbered from 402 plus the head, so head 13 must give 415.
      EXPECT_EQ(ia.sprCabeza, 402 + f->cabeza) << ia.nombre;
      EXPECT_EQ(ia.pk, f->pk == 1) << ia.nombre;
      EXPECT_EQ(ia.nroRaza, game::razaDeCabezaIA(f->cabeza)) << ia.nombre;
      EXPECT_EQ(ia.genero, game::generoDeCabezaIA(f->cabeza)) << ia.nombre;
      if (nivel <= 12) {
        EXPECT_FALSE(ia.pk) << ia.nombre;
        if (ia.clase == 2) {
          // The heads of the class 2 rows open to low levels; row 58, for one, is a citizen with
          // head 30.
          EXPECT_TRUE(std::set<int>({30, 31, 32, 37, 38}).count(f->cabeza));
        }
      }
      criminales += ia.pk;
    });
    if (nivel > 12) {
      // An even draw would give about 150 * 52 / 90 = 87 criminals, so the bound of 30 leaves wide
      // room for chance.
      EXPECT_GT(criminales, 30) << nivel;
    }  // 52 of the 90 rows are criminal
  }
}

TEST(NombresIA, NoNameNorClassAndHeadOfTheFourStoredIsChosenAgain) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  p->nivel = 20;
  auto* m = s.rt().the<game::personas_mundo>();
  ASSERT_NE(m, nullptr);
  // Four stored, among them the only archers with a citizen row at low levels.
  std::set<std::string> guardados;
  std::set<std::pair<double, double>> aspectos;
  for (int fila : {58, 59, 60, 65}) {
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    const auto& f = kNombresIA[static_cast<size_t>(fila)];
    // Creation has already drawn some row, so name, class and head are overwritten before the
    // record is stored. The record has to keep them taken after the object is destroyed.
    ia->nombre = f.nombre;
    ia->clase = f.clase;
    ia->sprCabeza = 402 + f.cabeza;
    game::guardarDatosIAEnGlobalIA(*ia);
    guardados.insert(ia->nombre);
    aspectos.insert({ia->clase, ia->sprCabeza});
    s.rt().destroy(ia);
  }
  // These are never passed to guardarDatosIAEnGlobalIA, so each draw is checked against the same
  // four stored rows.
  for (int i = 0; i < 150; ++i) {
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    EXPECT_EQ(guardados.count(ia->nombre), 0u) << ia->nombre;
    EXPECT_EQ(aspectos.count({ia->clase, ia->sprCabeza}), 0u) << ia->nombre;
    s.rt().destroy(ia);
  }
}

TEST(NombresIA, ADamagedFileEndsTheSearchWithTheBuiltInRowAndIsLeftAsItIs) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  // Every row is there, but each name is the default one that is never accepted.
  std::string texto = "[nombresIA]\n";
  for (int i = 0; i < 90; ++i) texto += "nombresIA[" + std::to_string(i) + ", 0]=\"Bot\"\n";
  // Written after newGame, so it replaces the file the first room made and is what the next
  // creations find.
  ASSERT_TRUE(s.rt().storage().writeAtomic(game::kArchivoNombresIA, texto));
  for (int nivel : {1, 30}) {
    p->nivel = nivel;
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    // Finding a row also proves that the name is not "Bot", which is too short for the table's own
    // word rule.
    const data::FilaNombreIA* f = filaDe(ia->nombre);
    ASSERT_NE(f, nullptr) << ia->nombre;
    EXPECT_EQ(ia->clase, f->clase);
    EXPECT_EQ(ia->sprCabeza, 402 + f->cabeza);
    // The citizen-only rule must hold for the built-in row too, not just for names read from the
    // file.
    if (nivel <= 12) {
      EXPECT_FALSE(ia->pk);
    }
    s.rt().destroy(ia);
  }
  EXPECT_EQ(s.rt().storage().readAll(game::kArchivoNombresIA).value_or(""), texto);
}

}  // namespace
