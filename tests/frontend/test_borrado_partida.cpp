// Deleting a slot, stopped at each of its steps: the next start finishes the delete, so every
// slot keeps its character, no character is lost or doubled, and every backup keeps the number
// of its own slot. Also the restore, which puts a backup only where it belongs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "frontend/backups.h"
#include "frontend/borrado_partida.h"
#include "frontend/partidas.h"
#include "towns/herrero_experto.h"
#include "game/ini_access.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "runtime/ini.h"
#include "runtime/storage.h"
#include "simulated_players/nombres_ia.h"

namespace {

namespace fs = std::filesystem;
using Carpeta = std::map<std::string, std::string>;  // file name -> the name it holds

std::string slotDe(const std::string& nombre) {
  return game::codificarLineas("[obj_pj]\nnombre=\"" + nombre + "\"\n");
}

// Every file in the folder, each with the character it holds ("" for one not a slot).
Carpeta leer(const std::string& carpeta) {
  Carpeta out;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    const std::string archivo = e.path().filename().string();
    if (archivo == game::kArchivoNombresIA) continue;  // written by every start, no save
    rt::Ini ini;
    rt::Storage st(carpeta);
    if (archivo.rfind("partida", 0) == 0)
      ini.parse(game::decodificarLineas(st.readAll(archivo).value_or("")));
    out[archivo] = ini.readText("obj_pj", "nombre", "");
  }
  return out;
}

// Slots 1, 2, 3, 5 and 6 (a gap at 4), backups of 1, 2, 3 and 5, and Bea's order at the smith.
void llenar(rt::Storage& st) {
  const std::map<int, std::string> slots = {
      {1, "Ana"}, {2, "Bea"}, {3, "Ceci"}, {5, "Eva"}, {6, "Fede"}};
  for (const auto& [n, nombre] : slots) {
    ASSERT_TRUE(st.writeAtomic(game::archivoPartida(n), slotDe(nombre)));
    if (n == 6) continue;
    ASSERT_TRUE(st.writeAtomic(game::archivoBackUp(n), slotDe(nombre)));
  }
  ASSERT_TRUE(st.writeAtomic(game::archivoHerrero("Bea"), "[pedido]\n"));
}

TEST(BorradoPartida, ADeleteStoppedAtAnyStepIsFinishedAtTheNextStart) {
  const Carpeta antes = {{"partida1.ini", "Ana"},  {"partida1_BackUp.ini", "Ana"},
                         {"partida2.ini", "Bea"},  {"partida2_BackUp.ini", "Bea"},
                         {"partida3.ini", "Ceci"}, {"partida3_BackUp.ini", "Ceci"},
                         {"partida5.ini", "Eva"},  {"partida5_BackUp.ini", "Eva"},
                         {"partida6.ini", "Fede"}, {"herrero-Bea.ini", ""}};
  const Carpeta despues = {{"partida1.ini", "Ana"},  {"partida1_BackUp.ini", "Ana"},
                           {"partida2.ini", "Ceci"}, {"partida2_BackUp.ini", "Ceci"},
                           {"partida4.ini", "Eva"},  {"partida4_BackUp.ini", "Eva"},
                           {"partida5.ini", "Fede"}};
  bool completo = false;
  for (int pasos = 0; !completo; ++pasos) {
    SCOPED_TRACE("stopped after " + std::to_string(pasos) + " changes");
    ASSERT_LT(pasos, 100);
    harness::TempDir dir;
    {
      rt::Storage st(dir.path());
      llenar(st);
      ASSERT_EQ(leer(dir.path()), antes);
      st.stopAfterChanges(pasos);
      completo = game::borrarPartida(st, 2, game::archivoHerrero("Bea"));
      // The first start after it is stopped again, one change in.
      st.stopAfterChanges(1);
      game::terminarBorradoInterrumpido(st);
      // A write cut short leaves its temporary file.
      std::ofstream(dir.path() + "/partida1.ini.tmp-a1b2c3") << "half";
    }
    harness::Scenario arranque("storage " + dir.path());
    const Carpeta ahora = leer(dir.path());
    if (pasos == 0)
      EXPECT_EQ(ahora, antes);  // stopped before the journal was down: nothing changed
    else
      EXPECT_EQ(ahora, despues);
  }
}

// A journal that cannot be understood moves nothing and goes.
TEST(BorradoPartida, AGarbledJournalMovesNothing) {
  harness::TempDir dir;
  {
    rt::Storage st(dir.path());
    llenar(st);
    ASSERT_TRUE(st.writeAtomic(game::kArchivoBorrado, "[borrado]\npartida=\"12\"\npaso=\"3\"\n"));
  }
  const Carpeta antes = [&] {
    Carpeta c = leer(dir.path());
    c.erase(game::kArchivoBorrado);
    return c;
  }();
  harness::Scenario arranque("storage " + dir.path());
  EXPECT_EQ(leer(dir.path()), antes);
}

// A backup goes back only into a slot it belongs to: one whose name it holds, or a damaged one
// while no other slot holds the backup's character.
TEST(BorradoPartida, ABackupIsRestoredOnlyWhereItBelongs) {
  harness::Scenario s;
  rt::Storage& st = s.rt().storage();
  const std::string danado = game::codificarLineas("[obj_pj]\nnivel=\"3\"\n") + "@@@@\n";
  struct Caso {
    const char* slot;   // "" damaged
    const char* copia;  // the backup's character
    const char* otro;   // the character of slot 2
    bool restaura;
  } casos[] = {
      {"", "Ana", "Bea", true},
      {"", "Bea", "Bea", false},  // Bea is already in slot 2
      {"Ana", "Ana", "Bea", true},
      {"Ana", "Bea", "Cid", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.slot) + "/" + c.copia);
    const std::string slot = *c.slot ? slotDe(c.slot) : danado;
    ASSERT_TRUE(st.writeAtomic("partida1.ini", slot));
    ASSERT_TRUE(st.writeAtomic("partida1_BackUp.ini", slotDe(c.copia)));
    ASSERT_TRUE(st.writeAtomic("partida2.ini", slotDe(c.otro)));
    EXPECT_EQ(game::restaurarPartida(1), c.restaura);
    EXPECT_EQ(st.readAll("partida1.ini"), c.restaura ? slotDe(c.copia) : slot);
  }
}

}  // namespace
