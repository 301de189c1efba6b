// The slot previews: which pictures a saved character shows, where they are drawn, the colour
// of its name, and that reading a slot for its preview never rewrites it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "frontend/vista_previa.h"
#include "art/frontend_seleccion.h"
#include "harness/scenario.h"

namespace {

// Each test writes an encoded slot file into the scenario's storage, has cargarPJs read it into a
// row of datos, and then checks the row's fields or the commands that dibujarPJ leaves on the
// canvas. The row must be loaded before it is drawn, because drawing takes only datos and the slot
// number. Storage, canvas and datos are shared by the helpers but are new for each test, since the
// fixture is built again each time. Loops inside a test reuse one slot, so every case there meets
// what the previous one left.
struct VistaPrevia : ::testing::Test {
  harness::Scenario s{"seed 3"};
  game::DatosPJ datos;

  // An empty name stands for no picture and gives -1, the number a row holds for a piece that is
  // not shown, so the tables can write "" for it.
  int dibujo(const char* nombre) { return nombre[0] ? s.rt().sprites().number(nombre) : -1; }
  // The section header is added here, so callers pass bare key lines, each ending in a newline. A
  // failed ASSERT returns from this helper only; the calling test records the failure and goes on.
  void guardar(int n, const std::string& obj_pj) {
    ASSERT_TRUE(game::enc(s.rt(), game::archivoPartida(n), "[obj_pj]\n" + obj_pj));
  }
  // What dibujarPJ drew for slot n, and nothing else.
  std::vector<rt::DrawCmd> dibujar(int n) {
    // Commands from an earlier case would otherwise be returned too, and tests that count texts or
    // expect an empty list would fail.
    s.rt().canvas().clear();
    s.rt().canvas().resetState();
    game::dibujarPJ(datos, n);
    return s.rt().canvas().commands();
  }
  // The result points into cmds, so the caller must keep the vector in a variable while using it.
  // It is the first match, or null when that sprite was not drawn.
  const rt::DrawCmd* sprite(const std::vector<rt::DrawCmd>& cmds, int numero) {
    for (const rt::DrawCmd& c : cmds)
      if (c.type == rt::DrawCmd::Sprite && c.sprite == numero) return &c;
    return nullptr;
  }
};

TEST_F(VistaPrevia, PicturesFollowTheEquipmentLikeInPlay) {
  struct Caso {
    const char* que;
    std::string claves;
    // Sprite names that dibujo turns into numbers; "" expects -1.
    const char *ropa, *cabeza, *arma, *escudo, *casco;
  } casos[] = {
      {"dead: ghost only, whatever it wears",
       "muerto=\"1\"\nropaActual=\"45\"\narmaActual=\"8\"\nescudoActual=\"98\"\ncascoActual="
       "\"93\"\n",
       "spr_muerto", "spr_cabeza_muerto", "", "", ""},
      {"naked with clothes on: the naked body of its race and gender",
       "desnudo=\"1\"\nropaActual=\"45\"\nnroRaza=\"3\"\ngenero=\"1\"\nsprCabeza=\"spr_cabeza_"
       "55\"\n",
       "spr_cuerpo_bajo_m", "spr_cabeza_55", "", "", ""},
      {"clothed and armed",
       "ropaActual=\"45\"\narmaActual=\"227\"\nescudoActual=\"100\"\n"
       "cascoActual=\"97\"\n",
       "spr_ropa_1", "spr_cabeza_1", "spr_arma_26", "spr_escudo_3", "spr_casco_5"},
      {"wearing nothing: the naked body", "nroRaza=\"2\"\n", "spr_cuerpo_negro_h", "spr_cabeza_1",
       "", "", ""},
      {"items in the wrong places show nothing",
       "ropaActual=\"101\"\narmaActual=\"28\"\nescudoActual=\"93\"\ncascoActual=\"98\"\n", "",
       "spr_cabeza_1", "", "", ""},
      {"a head no sprite bears", "sprCabeza=\"spr_cabeza_999\"\n", "spr_cuerpo_alto_h", "", "", "",
       ""},
      {"a race out of range counts as the nearest race, as the load reads it", "nroRaza=\"7\"\n",
       "spr_cuerpo_bajo_h", "spr_cabeza_1", "", "", ""},
      {"a fractional race is the race the load plays", "nroRaza=\"3.5\"\n", "spr_cuerpo_bajo_h",
       "spr_cabeza_1", "", "", ""},
      {"numbers no int can hold show nothing strange",
       "nroRaza=\"-1e300\"\narmaActual=\"1e300\"\ncascoActual=\"-1e300\"\n", "spr_cuerpo_alto_h",
       "spr_cabeza_1", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Every case overwrites slot 1 and loads into the same row, so a weapon left over from the
    // clothed case would fail the one that wears nothing.
    guardar(1, "nombre=\"Ana\"\n" + c.claves);
    game::cargarPJs(datos, 1);
    const game::filaPJ& f = datos[1];
    EXPECT_TRUE(f.llena);
    // A wrong item in ropaActual, 101 in the table, expects -1 here: the naked body appears when
    // the key is absent, not when its item is no clothing.
    EXPECT_EQ(f.imgRopa, dibujo(c.ropa));
    EXPECT_EQ(f.sprCabeza, dibujo(c.cabeza));
    EXPECT_EQ(f.imgArma, dibujo(c.arma));
    EXPECT_EQ(f.imgEscudo, dibujo(c.escudo));
    EXPECT_EQ(f.imgCasco, dibujo(c.casco));
  }
}

TEST_F(VistaPrevia, AnUnreadableSaveShowsTheReservedNameOnANakedMan) {
  // Written straight to storage, since guardar would encode it; the spaces and exclamation marks
  // are outside the Base64 alphabet.
  ASSERT_TRUE(s.rt().storage().writeAtomic("partida4.ini", "no es base64 !!\n"));
  game::cargarPJs(datos, 4);
  const game::filaPJ& f = datos[4];
  // A file that cannot be decoded still occupies its slot, so the row counts as filled.
  EXPECT_TRUE(f.llena);
  EXPECT_EQ(f.nombre, game::kNombreReservado);
  EXPECT_EQ(f.imgRopa, dibujo("spr_cuerpo_alto_h"));
  EXPECT_EQ(f.sprCabeza, dibujo("spr_cabeza_1"));
  EXPECT_EQ(f.pk, 0);
  EXPECT_EQ(f.imgArma, -1);
}

TEST_F(VistaPrevia, AMissingSlotLeavesItsRowAndANeverFilledRowNamesNoOne) {
  EXPECT_FALSE(datos[2].llena);
  EXPECT_NE(datos[2].nombre, game::kNombreReservado);
  game::cargarPJs(datos, 2);  // no file
  EXPECT_FALSE(datos[2].llena);

  guardar(2, "nombre=\"Ana\"\n");
  game::cargarPJs(datos, 2);
  // The file goes after its row was filled, so the next load finds old data there rather than a
  // blank row.
  s.rt().storage().remove("partida2.ini");
  game::cargarPJs(datos, 2);
  EXPECT_EQ(datos[2].nombre, "Ana");  // kept, but no longer drawn
  EXPECT_TRUE(dibujar(2).empty());
}

TEST_F(VistaPrevia, ReadingASlotNeverRewritesIt) {
  guardar(3, "nombre=\"Ana\"\nnivel=\"12\"\n");
  // The text is compared still encoded, so a load that wrote back defaults for absent keys, such
  // as nroRaza, would show.
  const std::string antes = s.rt().storage().readAll("partida3.ini").value();
  game::cargarPJs(datos, 3);
  EXPECT_EQ(s.rt().storage().readAll("partida3.ini").value(), antes);
}

TEST_F(VistaPrevia, ShortRacesWearTheirHeadLowerAndTheirWeaponLower) {
  struct Caso {
    int raza;
    // Offsets from the body's y, negative upwards: at 267, race 0 has its head at 231 and its
    // weapon at 267, while race 3 has them at 239 and 271.
    double dyCabeza, dyArma;
  } casos[] = {{0, -36, 0}, {2, -36, 0}, {3, -28, 4}, {4, -28, 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.raza);
    guardar(6, "nombre=\"Ana\"\narmaActual=\"8\"\ncascoActual=\"93\"\nnroRaza=\"" +
                   std::to_string(c.raza) + "\"\n");
    game::cargarPJs(datos, 6);
    auto cmds = dibujar(6);
    // Looked up by the numbers in the row, so this test judges only positions; which picture is
    // chosen is checked elsewhere.
    const auto *cabeza = sprite(cmds, datos[6].sprCabeza), *arma = sprite(cmds, datos[6].imgArma),
               *casco = sprite(cmds, datos[6].imgCasco), *cuerpo = sprite(cmds, datos[6].imgRopa);
    ASSERT_TRUE(cabeza && arma && casco && cuerpo);
    // Slot 6 stands at (134, 267).
    EXPECT_EQ(cuerpo->x, 134);
    EXPECT_EQ(cuerpo->y, 267);
    EXPECT_EQ(cabeza->y, 267 + c.dyCabeza);
    // The helmet takes the head's offset, or it would float above the short races.
    EXPECT_EQ(casco->y, 267 + c.dyCabeza);
    EXPECT_EQ(arma->y, 267 + c.dyArma);
    EXPECT_EQ(cabeza->alpha, 1);
  }
}

TEST_F(VistaPrevia, AGhostIsHalfSeenWithItsHeadAtTheGhostsNeck) {
  guardar(1, "nombre=\"Ana\"\nmuerto=\"1\"\nnroRaza=\"3\"\n");
  game::cargarPJs(datos, 1);
  auto cmds = dibujar(1);
  const auto *cuerpo = sprite(cmds, dibujo("spr_muerto")),
             *cabeza = sprite(cmds, dibujo("spr_cabeza_muerto"));
  ASSERT_TRUE(cuerpo && cabeza);
  EXPECT_EQ(cuerpo->alpha, 0.5);
  EXPECT_EQ(cabeza->alpha, 0.5);
  EXPECT_EQ(cabeza->x, 79);
  // The ghost has its own neck height, giving 117; the offset of a living race 3, 28, would give
  // 116.
  EXPECT_EQ(cabeza->y, 144 - 27);
}

TEST_F(VistaPrevia, TheNameIsRedForACriminalAndBlueForACitizenOverABlackCopy) {
  struct Caso {
    // Only pk changes the colour in these cases: esLegion and esArmada leave it as it was, and
    // without pk the name is a citizen's.
    const char* claves;
    rt::Color color;
  } casos[] = {
      {"pk=\"1\"\n", game::kColorCriminal},
      {"pk=\"1\"\nesLegion=\"1\"\n", game::kColorCriminal},
      {"pk=\"0\"\nesArmada=\"1\"\n", game::kColorCiudadano},
      {"", game::kColorCiudadano},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.claves);
    guardar(9, std::string("nombre=\"Ana\"\n") + c.claves);
    game::cargarPJs(datos, 9);
    std::vector<const rt::DrawCmd*> textos;
    auto cmds = dibujar(9);
    for (const rt::DrawCmd& d : cmds)
      if (d.type == rt::DrawCmd::Text) textos.push_back(&d);
    ASSERT_EQ(textos.size(), 2u);
    // Commands are kept in drawing order, so the black copy comes first and the coloured name
    // covers it.
    EXPECT_EQ(textos[0]->text, "Ana");
    EXPECT_EQ(textos[0]->color, rt::kBlack);
    EXPECT_EQ(textos[1]->color, c.color);
    EXPECT_EQ(textos[0]->x - textos[1]->x, 1);  // the copy one pixel right and up a pixel
    EXPECT_EQ(textos[1]->y - textos[0]->y, 1);
    EXPECT_EQ(textos[1]->font, rt::Font::Bold8);
  }
}

// The name, shadow and all, stays inside its band of the slot's frame: at 8 points when it
// fits, smaller when it is long (the damaged slot's marker name), narrowed only when even the
// smallest size is too wide. The text itself is never changed.
TEST_F(VistaPrevia, TheNameStaysInsideItsBandOfTheSlot) {
  namespace lay = art::seleccion;
  struct Caso {
    int slot;
    const char* nombre;
    bool ocho;  // drawn at 8 points
  } casos[] = {
      {1, "Ana", true},
      {4, "Talvenor", true},
      {6, "RESTAURAR_PERSONAJE", false},
      {9, "WWWWWWWWWWWWWWW", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    guardar(c.slot, std::string("nombre=\"") + c.nombre + "\"\n");
    game::cargarPJs(datos, c.slot);
    auto cmds = dibujar(c.slot);
    // Reads the canvas as dibujar left it, so it must follow that call. It searches for the whole
    // name, so a shortened one would not give the two boxes, copy and name.
    auto cajas = harness::drawnTextBoxes(s.rt(), c.nombre);
    ASSERT_EQ(cajas.size(), 2u);
    const int x0 = lay::slotX(c.slot) + lay::kNameBandInset;
    // The bounds are inclusive, hence the -1 for the last column, and likewise for the last row in
    // y1.
    const int x1 = lay::slotX(c.slot) + lay::kSlotW - 1 - lay::kNameBandInset;
    const int y0 = lay::kFigureY[c.slot] + lay::kNameBandDy - 1;  // the shadow, a row higher
    const int y1 = lay::kFigureY[c.slot] + lay::kNameBandDy + lay::kNameBandH - 1;
    for (const harness::TextBox& b : cajas) EXPECT_TRUE(b.inside(x0, y0, x1, y1)) << b;
    for (const rt::DrawCmd& d : cmds) {
      if (d.type == rt::DrawCmd::Text) {
        // Compares two truths, so a short name drawn smaller fails just as a long one left at 8
        // points does, for the copy as well as the name.
        EXPECT_EQ(d.font == rt::Font::Bold8, c.ocho);
      }
    }
  }
}

}  // namespace
