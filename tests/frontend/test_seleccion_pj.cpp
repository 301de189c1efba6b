// The character selection screen: choosing, the two-touch delete and how it moves the later
// slots down, the tournament mode's refusals and its two-touch way back, and play.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "towns/herrero_experto.h"
#include "frontend/seleccion_pj.h"
#include "harness/scenario.h"
#include "game/pj.h"
#include "frontend/notificacion_torneos.h"

namespace {

using game::control_seleccionarPJ;

struct Seleccion : ::testing::Test {
  explicit Seleccion(const char* setup = "seed 3") : s(setup) {}

  // A saved character, encoded as the saves are; `mas` adds "obj_pj" lines.
  void guardar(int n, const std::string& nombre, const std::string& mas = "") {
    std::string ini = "[room]\nroom=\"83\"\n[obj_pj]\nnombre=\"" + nombre + "\"\n" + mas;
    ASSERT_TRUE(game::enc(s.rt(), game::archivoPartida(n), ini));
  }
  void archivo(const std::string& nombre, const std::string& bytes) {
    ASSERT_TRUE(s.rt().storage().writeAtomic(nombre, bytes));
  }
  std::string bytes(const std::string& nombre) {
    return s.rt().storage().readAll(nombre).value_or("<falta>");
  }
  bool existe(const std::string& nombre) { return s.rt().storage().exists(nombre); }
  std::string nombreEn(int n) { return game::nombreEnPartida(n, "<vacía>"); }

  void abrir() { s.run("goto 5\nframes 1"); }
  // A press and its release, so the next press is a new one.
  void tocar(const std::string& kind) { s.run("tap " + kind + "\nframes 1"); }
  void ranura(int n) { tocar("seleccionarPJ_" + std::to_string(n)); }
  control_seleccionarPJ& control() {
    auto* c = s.rt().the<control_seleccionarPJ>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  game::seleccionarPJ_borrar& borrar() { return *s.rt().the<game::seleccionarPJ_borrar>(); }
  game::control_notificacion_torneos& torneos() {
    return *s.rt().the<game::control_notificacion_torneos>();
  }
  bool restaurarVisible() { return s.rt().exists<game::restaurar_PJ>(); }
  std::vector<std::string> textos() {
    std::vector<std::string> t;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.type == rt::DrawCmd::Text) t.push_back(c.text);
    return t;
  }
  bool dibujado(const std::string& texto) {
    for (const std::string& t : textos())
      if (t == texto) return true;
    return false;
  }
  // A wrapped message is drawn line by line: its first word starts one of them.
  bool mensajeDibujado(const std::string& texto) {
    const std::string primera = texto.substr(0, texto.find(' '));
    for (const std::string& t : textos())
      if (t.rfind(primera, 0) == 0) return true;
    return false;
  }
  // An invitation pending when the screen opens, with these slots eligible.
  void invitacion(std::initializer_list<int> aptos) {
    torneos().recibioNotificacion = true;
    torneos().PJsAptosParaTorneo.fill(0);
    for (int n : aptos) torneos().PJsAptosParaTorneo[n - 1] = 1;
  }

  harness::Scenario s;
};

TEST_F(Seleccion, OpensWithNothingChosenAndTakesAPendingInvitation) {
  guardar(1, "Ana", "nivel=\"40\"\n");
  invitacion({1, 3});
  abrir();
  EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  EXPECT_EQ(control().modoTorneo, 1);
  EXPECT_EQ(control().elegido, -1);
  EXPECT_FALSE(torneos().recibioNotificacion);
  const double elegibles[] = {1, 0, 1, 0, 0, 0, 0, 0, 0};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(game::botonRanura(n)->elegible, elegibles[n - 1]) << n;
  EXPECT_EQ(control().datosPJ[1].nombre, "Ana");

  // An invitation arriving now changes neither the mode nor the buttons.
  torneos().recibioNotificacion = true;
  torneos().PJsAptosParaTorneo.fill(1);
  s.frames(2);
  EXPECT_EQ(control().modoTorneo, 1);
  EXPECT_EQ(game::botonRanura(2)->elegible, 0);
}

// Invitations arrive as events: slots are judged on arrival, from what they store, and left as
// they were; a failed event and a registration change nothing.
TEST_F(Seleccion, AnInvitationMarksEmptySlotsAndThoseOfLevelThirtyOrMore) {
  guardar(1, "Ana", "nivel=\"29\"\n");
  guardar(2, "Bruno", "nivel=\"30\"\n");
  guardar(3, "Ciro");  // no level stored: counts as level 1
  const std::string antes = bytes(game::archivoPartida(1));
  const std::array<double, 9> ninguno{};
  s.run("event status=0 error=x data=invitacionTorneo\nframes 1");
  s.run("event status=1 type=register data=invitacionTorneo\nframes 1");
  EXPECT_FALSE(torneos().recibioNotificacion);
  EXPECT_EQ(torneos().PJsAptosParaTorneo, ninguno);
  s.run("event status=1 type=notificacion data=otraCosa\nframes 1");
  EXPECT_FALSE(torneos().recibioNotificacion);

  s.run("event status=1 type=notificacion data=invitacionTorneo\nframes 1");
  EXPECT_TRUE(torneos().recibioNotificacion);
  const std::array<double, 9> aptos{0, 1, 0, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(torneos().PJsAptosParaTorneo, aptos);
  EXPECT_EQ(bytes(game::archivoPartida(1)), antes) << "judging a slot leaves its file as it was";

  // A second one while the first is pending is ignored, even after the slots changed.
  guardar(1, "Ana", "nivel=\"45\"\n");
  s.run("event status=1 type=notificacion data=invitacionTorneo\nframes 1");
  EXPECT_EQ(torneos().PJsAptosParaTorneo, aptos);
  abrir();
  EXPECT_EQ(control().modoTorneo, 1);
  EXPECT_FALSE(torneos().recibioNotificacion);
}

TEST_F(Seleccion, DeletingSlotThreeOfFiveMovesTheLaterSlotsAndTheirBackupsDown) {
  const char* nombres[] = {"Ana", "Bruno", "Ciro", "Dora", "Eva"};
  for (int n = 1; n <= 5; ++n) {
    guardar(n, nombres[n - 1]);
    archivo(game::archivoBackUp(n), std::string("copia de ") + nombres[n - 1]);
  }
  archivo(game::archivoHerrero("Ciro"), "orden de Ciro");
  archivo(game::archivoHerrero("Dora"), "orden de Dora");
  const std::string cuatro = bytes("partida4.ini"), cinco = bytes("partida5.ini");
  abrir();
  ranura(3);
  tocar("seleccionarPJ_borrar");
  EXPECT_EQ(borrar().confirmado, 1);
  tocar("seleccionarPJ_borrar");  // the second touch lands on the confirming area

  EXPECT_EQ(bytes("partida3.ini"), cuatro);
  EXPECT_EQ(bytes("partida4.ini"), cinco);
  EXPECT_FALSE(existe("partida5.ini"));
  EXPECT_EQ(bytes("partida3_BackUp.ini"), "copia de Dora");
  EXPECT_EQ(bytes("partida4_BackUp.ini"), "copia de Eva");
  EXPECT_FALSE(existe("partida5_BackUp.ini"));
  EXPECT_EQ(nombreEn(1), "Ana");
  EXPECT_EQ(nombreEn(2), "Bruno");
  EXPECT_FALSE(existe(game::archivoHerrero("Ciro")));
  EXPECT_TRUE(existe(game::archivoHerrero("Dora")));

  EXPECT_EQ(control().elegido, 3);
  EXPECT_EQ(control().datosPJ[3].nombre, "Dora");
  EXPECT_EQ(control().datosPJ[4].nombre, "Eva");
  EXPECT_EQ(borrar().confirmado, 0);
  EXPECT_FALSE(s.rt().exists<game::seleccionarPJ_confirmar_borrar>());
  s.frames(1);
  EXPECT_TRUE(dibujado("Dora"));
  EXPECT_FALSE(dibujado("Ciro"));
  EXPECT_EQ(textos().size(), 2u * 4);  // four figures' names, each with its black copy
}

// Later slots move down one number each, gaps and lone backups included.
TEST_F(Seleccion, ADeleteMovesAGapAndALoneBackupDownWithTheRest) {
  guardar(1, "Ana");
  guardar(2, "Bruno");
  guardar(4, "Dora");
  archivo(game::archivoBackUp(3), "copia sola");
  const std::string dos = bytes("partida2.ini"), cuatro = bytes("partida4.ini");
  abrir();
  ranura(1);
  tocar("seleccionarPJ_borrar");
  tocar("seleccionarPJ_borrar");
  EXPECT_EQ(bytes("partida1.ini"), dos);
  EXPECT_FALSE(existe("partida2.ini"));
  EXPECT_EQ(bytes("partida3.ini"), cuatro);
  EXPECT_FALSE(existe("partida4.ini"));
  EXPECT_EQ(bytes("partida2_BackUp.ini"), "copia sola");
  EXPECT_FALSE(existe("partida3_BackUp.ini"));
}

TEST_F(Seleccion, DeletesAtTheEndRenameNothingAndLeaveAnEmptyChoice) {
  struct Caso {
    int guardadas, borrada;
  } casos[] = {{9, 9}, {1, 1}, {4, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.borrada);
    for (int n = 1; n <= 9; ++n) s.rt().storage().remove(game::archivoPartida(n));
    for (int n = 1; n <= c.guardadas; ++n) guardar(n, "PJ" + std::to_string(n));
    abrir();
    ranura(c.borrada);
    tocar("seleccionarPJ_borrar");
    tocar("seleccionarPJ_borrar");
    for (int n = 1; n < c.borrada; ++n) EXPECT_EQ(nombreEn(n), "PJ" + std::to_string(n));
    for (int n = c.borrada; n <= 9; ++n) EXPECT_FALSE(existe(game::archivoPartida(n))) << n;
    // Still chosen, but empty: neither delete nor play does anything there.
    EXPECT_EQ(control().elegido, c.borrada);
    tocar("seleccionarPJ_borrar");
    EXPECT_EQ(borrar().confirmado, 0);
    tocar("seleccionarPJ_elegir");
    EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  }
}

TEST_F(Seleccion, AnArmedDeleteLapsesAfter120FramesAndASlotTouchCancelsIt) {
  guardar(1, "Ana");
  guardar(2, "Bruno");
  abrir();
  ranura(1);
  tocar("seleccionarPJ_borrar");  // pressed in the first of these two frames: 120 shown
  s.frames(118);
  EXPECT_EQ(borrar().confirmado, 1);
  EXPECT_TRUE(mensajeDibujado(game::kTextoConfirmarBorrado));
  s.frames(1);
  EXPECT_EQ(borrar().confirmado, 0);
  EXPECT_FALSE(mensajeDibujado(game::kTextoConfirmarBorrado));

  tocar("seleccionarPJ_borrar");  // arms again, deletes nothing
  EXPECT_EQ(borrar().confirmado, 1);
  ranura(2);
  EXPECT_EQ(borrar().confirmado, 0);
  tocar("seleccionarPJ_borrar");  // arms for Bruno rather than confirming
  EXPECT_EQ(borrar().confirmado, 1);
  EXPECT_EQ(nombreEn(1), "Ana");
  EXPECT_EQ(nombreEn(2), "Bruno");
}

TEST_F(Seleccion, ARowNeverReadNamesNoSmithFileAndOffersNoRestore) {
  abrir();  // slot 1 has no save yet, so its row stays unread
  guardar(1, "Ana");
  archivo(game::archivoHerrero(""), "x");
  archivo(game::archivoHerrero(game::kNombreReservado), "x");
  ranura(1);
  EXPECT_FALSE(s.rt().exists<game::restaurar_PJ>());
  tocar("seleccionarPJ_borrar");
  tocar("seleccionarPJ_borrar");
  EXPECT_FALSE(existe("partida1.ini"));
  EXPECT_TRUE(existe(game::archivoHerrero("")));
  EXPECT_TRUE(existe(game::archivoHerrero(game::kNombreReservado)));
}

TEST_F(Seleccion, TournamentModeRefusesSlotsBelowLevel30) {
  guardar(1, "Ana", "nivel=\"30\"\n");
  guardar(2, "Bruno", "nivel=\"12\"\n");
  invitacion({1, 3, 4, 5, 6, 7, 8, 9});
  abrir();
  ranura(1);
  EXPECT_EQ(control().elegido, 1);
  ranura(2);
  EXPECT_EQ(control().elegido, 1);
  EXPECT_EQ(game::botonRanura(2)->dibujarErrorElegible, 1);
  EXPECT_TRUE(mensajeDibujado(game::kTextoNivelMenor));
  s.frames(118);
  EXPECT_TRUE(mensajeDibujado(game::kTextoNivelMenor));
  s.frames(1);
  EXPECT_FALSE(mensajeDibujado(game::kTextoNivelMenor));

  ranura(3);  // empty, so eligible: chosen without a word, and nothing to play or delete
  EXPECT_EQ(control().elegido, 3);
  EXPECT_EQ(game::botonRanura(3)->dibujarErrorElegible, 0);
  tocar("seleccionarPJ_borrar");
  EXPECT_EQ(borrar().confirmado, 0);
  tocar("seleccionarPJ_elegir");
  EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  EXPECT_EQ(control().modoTorneo, 1);
}

TEST_F(Seleccion, ADeleteInTournamentModeJudgesTheMovedCharactersAgain) {
  guardar(1, "Ana", "nivel=\"35\"\n");
  guardar(2, "Bruno", "nivel=\"8\"\n");
  guardar(3, "Ciro", "nivel=\"30\"\n");
  invitacion({1, 3, 4, 5, 6, 7, 8, 9});
  abrir();
  ranura(1);
  tocar("seleccionarPJ_borrar");
  tocar("seleccionarPJ_borrar");  // Bruno moves to 1, Ciro to 2
  const double aptos[] = {0, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(torneos().PJsAptosParaTorneo[n - 1], aptos[n - 1]) << n;
    EXPECT_EQ(game::botonRanura(n)->elegible, aptos[n - 1]) << n;
  }
  ranura(2);
  EXPECT_EQ(control().elegido, 2);
}

TEST_F(Seleccion, BackTakesTwoTouchesInTournamentModeAndOneOtherwise) {
  guardar(1, "Ana", "nivel=\"31\"\n");
  invitacion({1});
  abrir();
  ranura(1);
  tocar("seleccionarPJ_borrar");
  tocar("seleccionarPJ_volver");
  auto& volver = *s.rt().the<game::seleccionarPJ_volver>();
  EXPECT_EQ(volver.dibujaWarningModoTorneo, 1);
  EXPECT_EQ(borrar().confirmado, 0);  // the two prompts share one place
  EXPECT_TRUE(mensajeDibujado(game::kTextoRechazarTorneo));
  s.frames(120);
  EXPECT_EQ(volver.dibujaWarningModoTorneo, 0);
  tocar("seleccionarPJ_volver");  // the prompt had gone: it shows again
  EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  EXPECT_EQ(volver.dibujaWarningModoTorneo, 1);
  tocar("seleccionarPJ_borrar");  // arming the delete hides it
  EXPECT_EQ(volver.dibujaWarningModoTorneo, 0);
  tocar("seleccionarPJ_volver");
  tocar("seleccionarPJ_volver");
  EXPECT_EQ(s.rt().room(), data::kRmMenuPrincipal);
  for (double f : torneos().PJsAptosParaTorneo) EXPECT_EQ(f, 0);

  abrir();  // no invitation now
  EXPECT_EQ(control().modoTorneo, 0);
  tocar("seleccionarPJ_volver");
  EXPECT_EQ(s.rt().room(), data::kRmMenuPrincipal);
}

TEST_F(Seleccion, PlayLoadsTheChosenSlot) {
  guardar(1, "Ana");
  ASSERT_TRUE(game::enc(s.rt(), "partida2.ini",
                        "[room]\nroom=\"85\"\n[obj_pj]\nnombre=\"Bruno\"\nx=\"400\"\ny=\"600\"\n"));
  abrir();
  tocar("seleccionarPJ_elegir");  // nothing chosen
  EXPECT_EQ(s.rt().room(), data::kRmSeleccionarPJ);
  ranura(2);
  tocar("seleccionarPJ_elegir");
  EXPECT_EQ(s.rt().room(), 85);
  auto* p = s.rt().the<game::pj>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nombre, "Bruno");
  EXPECT_EQ(nombreEn(1), "Ana");
}

TEST_F(Seleccion, TournamentPlayRewritesOnlyTheRoomAndPosition) {
  guardar(1, "Ana", "x=\"400\"\ny=\"600\"\nnivel=\"33\"\nsalud=\"77\"\n");
  ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
  game::write(s.rt(), "room", "room", 120);
  game::write(s.rt(), "obj_inventario", "indiceInv[0]", 101);
  ASSERT_TRUE(game::cerrarPartida(s.rt()));
  const std::string antes = game::dec(s.rt(), "partida1.ini").value();
  invitacion({1});
  abrir();
  ranura(1);
  tocar("seleccionarPJ_elegir");

  std::string esperado = antes;
  auto cambiar = [&](const std::string& de, const std::string& a) {
    size_t k = esperado.find(de);
    ASSERT_NE(k, std::string::npos) << de;
    esperado.replace(k, de.size(), a);
  };
  cambiar("room=\"120\"", "room=\"83\"");
  cambiar("x=\"400\"", "x=\"1296\"");
  cambiar("y=\"600\"", "y=\"1808\"");
  EXPECT_EQ(game::dec(s.rt(), "partida1.ini").value(), esperado);

  EXPECT_EQ(s.rt().room(), data::kRmRingville);
  auto* p = s.rt().the<game::pj>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 1296);
  EXPECT_EQ(p->y, 1808);
  for (double f : torneos().PJsAptosParaTorneo) EXPECT_EQ(f, 0);
}

// --- the picture ----------------------------------------------------------------------------

// Three saves (one dead, one criminal) on a large window, then a damaged fourth chosen with
// the delete armed; each screen written to `dir` when it names one.
struct SeleccionCaptura : Seleccion {
  SeleccionCaptura() : Seleccion("display 1800 1080") {}
  void tresYUnaDanada(const std::string& dir = "") {
    guardar(1, "Ivo",
            "nroRaza=\"0\"\ngenero=\"0\"\nsprCabeza=\"spr_cabeza_3\"\nropaActual=\"75\"\n"
            "armaActual=\"8\"\nescudoActual=\"99\"\ncascoActual=\"94\"\nnivel=\"31\"\n");
    guardar(2, "Morgana",
            "nroRaza=\"2\"\ngenero=\"1\"\nsprCabeza=\"spr_cabeza_47\"\npk=\"1\"\n"
            "ropaActual=\"45\"\narmaActual=\"12\"\n");
    guardar(3, "Brom",
            "nroRaza=\"3\"\ngenero=\"0\"\nsprCabeza=\"spr_cabeza_63\"\nmuerto=\"1\"\n"
            "armaActual=\"5\"\n");
    abrir();
    ranura(2);
    s.frames(1);
    if (!dir.empty()) s.run("screenshot " + dir + "seleccion_tres.png");
    archivo("partida4.ini", "@@@@\n");
    abrir();
    ranura(4);
    tocar("seleccionarPJ_borrar");
    if (!dir.empty()) s.run("screenshot " + dir + "seleccion_borrar.png");
  }
};

TEST_F(SeleccionCaptura, ThreeCharactersOneDeadOneCriminal) {
  tresYUnaDanada();
  // The damaged save chosen: its restore button, and the delete armed.
  EXPECT_TRUE(s.rt().exists<game::restaurar_PJ>());
  EXPECT_TRUE(dibujado(game::kNombreReservado));
  EXPECT_TRUE(dibujado("Ivo"));
  EXPECT_TRUE(dibujado("Morgana"));
  EXPECT_TRUE(dibujado("Brom"));
  EXPECT_TRUE(mensajeDibujado(game::kTextoConfirmarBorrado));
}

// The same two screens, for a person to look at (the `review` label).
using SeleccionCapturaReview = SeleccionCaptura;

TEST_F(SeleccionCapturaReview, ThreeCharactersOneDeadOneCriminal) {
  tresYUnaDanada(::testing::TempDir());
}

}  // namespace
