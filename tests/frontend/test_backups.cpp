// The slots' backups: refreshed from the main menu only for readable slots, byte for byte, and
// copied back over a damaged slot by the selection screen's restore button.
#include <gtest/gtest.h>

#include <string>

#include "data/room_table.h"
#include "frontend/backups.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "frontend/seleccion_pj.h"
#include "harness/scenario.h"

namespace {

// Exercises the copying of save slots to their backups and the way back, comparing the stored
// files byte for byte. guardar writes a slot with a name and danar one without; the copies are
// then made by entering the selection screen from the menu or by calling hacerBackUpPartidas, and
// put back by the restore button or by restaurarPartida. A copy has to be made before danar, since
// damaged slots are skipped. GoogleTest builds a new fixture, and so a new Scenario, for each
// test.
struct Backups : ::testing::Test {
  harness::Scenario s{"seed 3"};

  void guardar(int n, const std::string& nombre) {
    ASSERT_TRUE(game::enc(s.rt(), game::archivoPartida(n),
                          "[obj_pj]\nnombre=\"" + nombre + "\"\nnivel=\"4\"\n"));
  }
  // A slot whose name can no longer be read.
  void danar(int n) {
    // The section has a level but no nombre, and the tail is added after encoding, so it reaches
    // the file as it stands.
    escribir(game::archivoPartida(n), game::codificarLineas("[obj_pj]\nnivel=\"3\"\n") + "@@@@\n");
  }
  void escribir(const std::string& nombre, const std::string& bytes) {
    ASSERT_TRUE(s.rt().storage().writeAtomic(nombre, bytes));
  }
  std::string bytes(const std::string& nombre) {
    // A missing file reads as a marker, so it is not mistaken for an empty one.
    return s.rt().storage().readAll(nombre).value_or("<falta>");
  }
  // From the main menu to the selection screen, through its button.
  void entrarDesdeElMenu() { s.run("goto 2\nframes 1\ntap menu_seleccionarPJ\nframes 1"); }
  game::control_seleccionarPJ& control() { return *s.rt().the<game::control_seleccionarPJ>(); }
  void tocar(const std::string& kind) { s.run("tap " + kind + "\nframes 1"); }
};

TEST_F(Backups, OnlyReadableSlotsAreCopiedAndEachCopyIsExact) {
  guardar(1, "Ana");
  guardar(2, "Bruno");
  danar(3);
  // Slot 3's planted copy must survive because its slot is damaged, while slot 2's stale one must
  // be replaced. Slot 1 starts with no copy at all.
  escribir(game::archivoBackUp(3), "the last good state");
  escribir(game::archivoBackUp(2), "an older save");
  const std::string tres = bytes("partida3.ini");
  entrarDesdeElMenu();
  EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  EXPECT_EQ(bytes("partida1_BackUp.ini"), bytes("partida1.ini"));
  EXPECT_EQ(bytes("partida2_BackUp.ini"), bytes("partida2.ini"));
  EXPECT_EQ(bytes("partida3_BackUp.ini"), "the last good state");
  EXPECT_EQ(bytes("partida3.ini"), tres);  // read, never rewritten
  for (int n = 4; n <= 9; ++n) EXPECT_FALSE(s.rt().storage().exists(game::archivoBackUp(n))) << n;
}

TEST_F(Backups, RestoreBringsTheBackupBackOrDoesNothingWithoutOne) {
  struct Caso {
    bool conCopia;
    const char* nombreTrasTocar;
    bool botonQueda;
  } casos[] = {{true, "Ana", false}, {false, game::kNombreReservado, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conCopia);
    // Both cases share one storage, so the copy left by the first would otherwise serve the
    // second, which needs none.
    s.rt().storage().remove(game::archivoBackUp(2));
    guardar(2, "Ana");
    if (c.conCopia) game::hacerBackUpPartidas();
    danar(2);
    const std::string danada = bytes("partida2.ini");
    s.run("goto 5\nframes 1");
    tocar("seleccionarPJ_2");
    ASSERT_TRUE(s.rt().exists<game::restaurar_PJ>());
    tocar("restaurar_PJ");
    EXPECT_EQ(control().datosPJ[2].nombre, c.nombreTrasTocar);
    EXPECT_EQ(s.rt().exists<game::restaurar_PJ>(), c.botonQueda);
    if (c.conCopia) {
      // Level 4 in the good save against 3 in the damaged one also keeps the two files apart.
      EXPECT_EQ(bytes("partida2.ini"), bytes("partida2_BackUp.ini"));
    } else {
      EXPECT_EQ(bytes("partida2.ini"), danada);
    }
  }
}

// A slot whose file went since the screen opened is not brought back by its restore button.
TEST_F(Backups, RestoreDoesNothingOnceTheSlotFileIsGone) {
  guardar(2, "Ana");
  game::hacerBackUpPartidas();
  danar(2);
  s.run("goto 5\nframes 1");
  tocar("seleccionarPJ_2");
  ASSERT_TRUE(s.rt().exists<game::restaurar_PJ>());
  s.rt().storage().remove("partida2.ini");
  tocar("restaurar_PJ");
  EXPECT_FALSE(s.rt().storage().exists("partida2.ini"));
  EXPECT_TRUE(s.rt().exists<game::restaurar_PJ>());
}

TEST_F(Backups, ARestoreThatCannotBeWrittenLeavesTheSlotAsItWas) {
  guardar(5, "Ana");
  game::hacerBackUpPartidas();
  danar(5);
  const std::string danada = bytes("partida5.ini");
  // The failure is armed for one write only: the first restore returns false and leaves the
  // damaged bytes, and the second, with nothing changed in between, succeeds.
  s.rt().storage().failNextWrite(rt::Storage::FailStep::Rename);
  EXPECT_FALSE(game::restaurarPartida(5));
  EXPECT_EQ(bytes("partida5.ini"), danada);
  EXPECT_TRUE(game::restaurarPartida(5));
  EXPECT_EQ(bytes("partida5.ini"), bytes("partida5_BackUp.ini"));
}

TEST_F(Backups, ABackupOfADamagedSlotStillReadsDamagedAndTheButtonComesBack) {
  danar(1);
  escribir(game::archivoBackUp(1), "also damaged\n");
  s.run("goto 5\nframes 1");
  tocar("seleccionarPJ_1");
  tocar("restaurar_PJ");
  // The button goes because the copy was written, even though the slot still has no readable name.
  // Selecting the slot again is what brings it back.
  EXPECT_FALSE(s.rt().exists<game::restaurar_PJ>());
  EXPECT_EQ(control().datosPJ[1].nombre, game::kNombreReservado);
  tocar("seleccionarPJ_1");
  EXPECT_TRUE(s.rt().exists<game::restaurar_PJ>());
}

}  // namespace
