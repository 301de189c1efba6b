// The name screen: the keyboard's press areas, the length limit, "Borrar", the trimming,
// the refusal of a name a save already bears, and the return to the creation screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/frontend_creation.h"
#include "data/room_table.h"
#include "frontend/cabeza_pj.h"
#include "frontend/creacion_botones.h"
#include "frontend/creacion_dados.h"
#include "frontend/creacion_selectores.h"
#include "frontend/creacion_skills.h"
#include "game/ini_access.h"
#include "frontend/nombre_pj.h"
#include "harness/scenario.h"
#include "harness/temp_dir.h"
#include "runtime/base64.h"

namespace {

using harness::Scenario;
namespace layCreacion = art::creation;

// The player on the name screen, come from the creation screen's name field.
class NombrePJ : public ::testing::Test {
 protected:
  NombrePJ() {
    if (!s.rt().sprites().has("spr_foto_clase")) art::paintCreationSprites(s.rt().sprites());
    s.run("goto 2\nframes 1\ngoto 3\nframes 1\ntap nombrePJ\nframes 1");
  }
  game::room_nombre& pantalla() {
    auto* p = s.rt().the<game::room_nombre>();
    EXPECT_NE(p, nullptr);
    return *p;
  }
  void toque(double x, double y) {
    s.run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) +
          "\nframes 1\ntouch up 0\nframes 1");
  }
  // The centre of key number t (13 * row + column).
  void tecla(int t) { toque(92 + 32 * (t % 13) + 16, 92 + 32 * (t / 13) + 16); }
  void escribir(const std::string& texto) {
    for (char c : texto) {
      if (c == ' ')
        tecla(52);
      else if (c >= 'A' && c <= 'Z')
        tecla(c - 'A');
      else
        tecla(26 + c - 'a');
    }
  }
  void listo() { tecla(63); }
  void borrar() { tecla(58); }
  // A save slot whose stored character bears this name, encoded as the saves are.
  void guardarPartida(int n, const std::string& nombre) {
    std::string ini = "[obj_pj]\nnombre=\"" + nombre + "\"\nnivel=\"3\"\n";
    ASSERT_TRUE(game::enc(s.rt(), "partida" + std::to_string(n) + ".ini", ini));
  }
  std::string archivo(const std::string& nombre) {
    return s.rt().storage().readAll(nombre).value_or("<falta>");
  }
  bool textoRechazoDibujado() {
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.type == rt::DrawCmd::Text && c.text == game::kTextoNombreRechazado) return true;
    return false;
  }
  Scenario s{"seed 3"};
};

TEST_F(NombrePJ, OpensEmptyWithItsKeyTable) {
  EXPECT_EQ(s.rt().room(), data::kRmNombrePJ);
  auto& p = pantalla();
  EXPECT_EQ(p.nombre, "");
  EXPECT_EQ(p.dibuja, 0);
  EXPECT_EQ(p.letras[0], "A");
  EXPECT_EQ(p.letras[25], "Z");
  EXPECT_EQ(p.letras[26], "a");
  EXPECT_EQ(p.letras[51], "z");
  for (int t = 52; t <= 56; ++t) EXPECT_EQ(p.letras[t], "Espacio");
  for (int t = 57; t <= 61; ++t) EXPECT_EQ(p.letras[t], "Borrar");
  for (int t = 62; t <= 64; ++t) EXPECT_EQ(p.letras[t], "Listo");
}

TEST(NombrePJTeclas, PressAreas) {
  struct Caso {
    double x, y;
    int tecla;
  };
  const Caso casos[] = {
      {92, 92, 0},     {123.9, 92, 0}, {124, 92, 1},    {507, 92, 12},   {92, 124, 0},
      {92, 124.5, 13}, {92, 156, 13},  {92, 157, 26},   {260, 200, 44},  {92, 252, 52},
      {507, 251, 64},  {507, 252, 64}, {251, 240, 56},  {252, 240, 57},  {412, 240, 62},
      {508, 100, -1},  {520, 100, -1}, {91.5, 100, -1}, {100, 91.9, -1}, {100, 252.5, -1},
      {300, 40, -1},   {300, 300, -1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(game::teclaEn(c.x, c.y, 600), c.tecla) << c.x << ", " << c.y;
}

TEST_F(NombrePJ, TapsTypeTheKeysUnderThem) {
  toque(92, 92);    // "A"
  toque(260, 200);  // row 3, column 5: "s"
  toque(508, 100);  // right of the keyboard
  toque(300, 80);   // above it
  toque(300, 330);  // below it
  toque(100, 252);  // "Espacio", on the bottom edge
  EXPECT_EQ(pantalla().nombre, "As ");
  toque(507, 251);  // "Listo"
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "As");
}

TEST_F(NombrePJ, FifteenCharactersAtMost) {
  escribir("Abcdefghijklmno");
  ASSERT_EQ(pantalla().nombre, "Abcdefghijklmno");
  escribir("p");
  tecla(52);
  EXPECT_EQ(pantalla().nombre, "Abcdefghijklmno");
  borrar();
  EXPECT_EQ(pantalla().nombre, "Abcdefghijklmn");
  escribir("Z");
  EXPECT_EQ(pantalla().nombre, "AbcdefghijklmnZ");
}

TEST_F(NombrePJ, BorrarOnAnEmptyNameDoesNothing) {
  borrar();
  EXPECT_EQ(pantalla().nombre, "");
  escribir("Lu");
  borrar();
  borrar();
  borrar();
  EXPECT_EQ(pantalla().nombre, "");
  EXPECT_EQ(s.rt().room(), data::kRmNombrePJ);
}

TEST_F(NombrePJ, ListoTrimsTheEndsAndKeepsInnerBlanks) {
  escribir(" Ana  Luz  ");
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "Ana  Luz");
}

TEST(NombrePJRecorte, OnlyTheEnds) {
  const std::pair<const char*, const char*> casos[] = {
      {"", ""}, {"   ", ""}, {" a", "a"}, {"a  ", "a"}, {" a b ", "a b"}, {"ab", "ab"}};
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(game::recortarNombre(entrada), salida);
}

TEST_F(NombrePJ, EmptyNameReturnsEmpty) {
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "");
}

// A saved character's name is refused for 80 frames, the save left as it was; the same name
// in another letter case is not that character's.
TEST_F(NombrePJ, SavedNameRefusedFor80Frames) {
  guardarPartida(2, "Otro");
  guardarPartida(7, "Durgan");
  const std::string antes2 = archivo("partida2.ini"), antes7 = archivo("partida7.ini");
  escribir("Durgan");
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmNombrePJ);
  EXPECT_EQ(pantalla().dibuja, 1);
  EXPECT_EQ(pantalla().nombre, "Durgan");
  EXPECT_TRUE(textoRechazoDibujado());
  // Within the bay at the bottom edge of the screen's frame, not across the frame.
  auto cajas = harness::drawnTextBoxes(s.rt(), game::kTextoNombreRechazado);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_TRUE(cajas[0].inside(layCreacion::kRefusalX0, layCreacion::kRefusalY0,
                              layCreacion::kRefusalX1, layCreacion::kRefusalY1))
      << cajas[0];
  // The press was one frame ago, so 78 more frames keep the text; the 80th ends it.
  s.frames(78);
  EXPECT_EQ(pantalla().dibuja, 1);
  EXPECT_TRUE(textoRechazoDibujado());
  s.frames(1);
  EXPECT_EQ(pantalla().dibuja, 0);
  EXPECT_FALSE(textoRechazoDibujado());
  EXPECT_EQ(archivo("partida2.ini"), antes2);
  EXPECT_EQ(archivo("partida7.ini"), antes7);
  EXPECT_EQ(s.rt().storage().readAll("partida7.ini")->find("Durgan"), std::string::npos);

  borrar();
  escribir("N");  // "DurgaN"
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "DurgaN");
}

TEST_F(NombrePJ, ANewRefusalRestartsThe80Frames) {
  guardarPartida(1, "Ivo");
  escribir("Ivo");
  listo();
  s.frames(50);
  listo();       // the press and one frame more
  s.frames(78);  // the first refusal's 80 frames are long over
  EXPECT_EQ(pantalla().dibuja, 1);
  s.frames(1);
  EXPECT_EQ(pantalla().dibuja, 0);
}

TEST_F(NombrePJ, ReservedNameRefused) {
  // No key types "_": the mark reaches the field only through the driver.
  s.run("set room_nombre nombre RESTAURAR_PERSONAJE");
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmNombrePJ);
  EXPECT_EQ(pantalla().dibuja, 1);
}

TEST_F(NombrePJ, DamagedSavesAreReadWithoutHarm) {
  ASSERT_TRUE(s.rt().storage().writeAtomic("partida4.ini", "@@@ not base64 @@@\n\x01\x02\n"));
  ASSERT_TRUE(s.rt().storage().writeAtomic("partida5.ini", ""));
  const std::string antes = archivo("partida4.ini");
  escribir("Sol");
  listo();
  EXPECT_EQ(s.rt().room(), data::kRmCrearPJ);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "Sol");
  EXPECT_EQ(archivo("partida4.ini"), antes);
  EXPECT_EQ(archivo("partida5.ini"), "");
}

// The choices made before the visit are all there after it, the name filled in.
TEST_F(NombrePJ, CreationStateKeptAcrossTheVisit) {
  escribir("X");
  listo();
  s.run(
      "tap flecha_clase_der\nframes 1\ntap flecha_raza_der\nframes 1\ntap flecha_sexo_der\nframes "
      "1\n"
      "tap flecha_cabeza_arriba\nframes 1\ntap flecha_skills_der 3\nframes 1\ntap dados\nframes 1");
  auto* dados = s.rt().the<game::dados>();
  const auto tirada = dados->dados;
  const int cabeza = s.rt().the<game::cabezaPJ>()->cabezaElegida();
  const std::array<int, 18> skills = s.rt().the<game::skills>()->skills;
  const rt::InstanceId idDados = dados->id;

  s.run("tap nombrePJ\nframes 1");
  ASSERT_EQ(s.rt().room(), data::kRmNombrePJ);
  EXPECT_EQ(pantalla().nombre, "");  // it starts empty, not from the name set before
  escribir("Mara");
  listo();
  ASSERT_EQ(s.rt().room(), data::kRmCrearPJ);
  s.frames(1);
  EXPECT_EQ(s.rt().the<game::dados>()->id, idDados);
  EXPECT_EQ(s.rt().the<game::dados>()->dados, tirada);
  EXPECT_EQ(s.rt().the<game::flecha_clase_izq>()->seleccionado, 1);
  EXPECT_EQ(s.rt().the<game::flecha_raza_izq>()->seleccionado, 1);
  EXPECT_EQ(s.rt().the<game::flecha_sexo_izq>()->seleccionado, 1);
  EXPECT_EQ(s.rt().the<game::cabezaPJ>()->cabezaElegida(), cabeza);
  EXPECT_EQ(cabeza, 402 + 38);
  EXPECT_EQ(s.rt().the<game::skills>()->skills, skills);
  EXPECT_EQ(s.rt().the<game::skills>()->skillsLibres, 9);
  EXPECT_EQ(s.rt().the<game::nombrePJ>()->nombre, "Mara");
  EXPECT_EQ(s.rt().count<game::flecha_skills_der>(), 18);
  EXPECT_EQ(s.rt().count<game::dados>(), 1);
}

// The creation controls neither draw nor take presses on the name screen.
TEST_F(NombrePJ, CreationControlsAreQuietHere) {
  auto* clase = s.rt().the<game::flecha_clase_izq>();
  ASSERT_NE(clase, nullptr);
  for (const rt::DrawCmd& c : s.rt().canvas().commands())
    EXPECT_NE(c.owner, clase->id) << "drawn on the name screen";
  // A press where the class arrow stands on the creation screen types nothing and steps nothing.
  toque(clase->x, clase->y);
  EXPECT_EQ(clase->seleccionado, 0);
  EXPECT_EQ(pantalla().nombre, "");
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using NombrePJReview = NombrePJ;

// The screen as a person reviews it (into REINOS_CAPTURAS when it names a folder): a typed
// name, then the refusal.
TEST_F(NombrePJReview, Capturas) {
  harness::TempDir tmp;
  const char* dir = std::getenv("REINOS_CAPTURAS");
  const std::string carpeta = dir ? dir : tmp.path();
  escribir("Talvenor");
  s.run("frames 8\nscreenshot " + carpeta + "/nombre_escrito.png");
  guardarPartida(1, "Talvenor");
  listo();
  s.run("screenshot " + carpeta + "/nombre_rechazado.png");
  EXPECT_TRUE(s.rt().storage().exists("partida1.ini"));
}

}  // namespace
