// How a simulated player is drawn: its name's colour and faction tag by alignment and rank,
// where they stand, the body picture by clothes, boat and death, and no magic words when dead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dibujos_personaje.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "simulated_players/creacion_persona.h"

namespace {

// The tests set a simulated player's fields, have it drawn, and inspect the result. Names and tags
// come from the scenario's text dump or from the boxes of a given string, and sprites from the
// canvas commands that the simulated player owns. The body picture test instead calls dibujarIA
// directly and reads sprCuerpo. Positions in these lists follow drawing order, on which the index
// checks depend: shadow before text, then body, head and helmet.
struct Texto {
  std::string texto;
  std::vector<double> color;
};

// The filter goes by object name and not by instance, so texts of a second simulated player would
// be mixed in. The caller relies on there being one.
std::vector<Texto> textosDe(harness::Scenario& s) {
  std::vector<Texto> out;
  const harness::Json d = s.dump();
  for (const harness::Json& t : d["texts"].items) {
    if (t["over"].s != "persona") continue;
    Texto x{t["text"].s, {}};
    for (const harness::Json& c : t["color"].items) x.color.push_back(c.n);
    out.push_back(x);
  }
  return out;
}

TEST(DibujoPersona, TheNameColourAndTagFollowAlignmentAndRank) {
  struct Caso {
    bool pk;
    double rango;
    std::vector<double> color;
    const char* etiqueta;
  };
  const Caso casos[] = {{false, 0, {65, 134, 175}, ""},
                        {false, 2, {42, 187, 192}, "<Armada Imperial>"},
                        {true, 0, {199, 16, 26}, ""},
                        {true, 1, {202, 87, 97}, "<Legión Oscura>"}};
  for (const Caso& c : casos) {
    harness::Scenario s;
    game::pj* p = s.newGame();
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    ia->pk = c.pk;
    ia->rangoFaccion = c.rango;
    s.frames(1);
    const std::vector<Texto> t = textosDe(s);
    const std::string tag = c.etiqueta;
    // Each text is drawn twice, shadow and then text. A name alone gives 2 entries, and a tag adds
    // its shadow at index 2 and its text at index 3. The assertion stops the case before an index
    // could pass the end.
    ASSERT_EQ(t.size(), tag.empty() ? 2u : 4u) << ia->nombre;
    EXPECT_EQ(t[0].texto, ia->nombre);
    EXPECT_EQ(t[0].color, (std::vector<double>{0, 0, 0}));  // the shadow first
    EXPECT_EQ(t[1].color, c.color);
    if (!tag.empty()) {
      EXPECT_EQ(t[3].texto, tag);
      EXPECT_EQ(t[3].color, c.color);
      // The tag stands 11 pixels under the name, each shadow one pixel right and up of its text.
      const auto nombre = harness::drawnTextBoxes(s.rt(), ia->nombre);
      const auto etiqueta = harness::drawnTextBoxes(s.rt(), tag);
      ASSERT_EQ(nombre.size(), 2u);
      ASSERT_EQ(etiqueta.size(), 2u);
      // Box 0 is the shadow and box 1 the text. Since y grows downwards, a positive difference
      // here means the shadow is higher, and the next check that it lies further right.
      EXPECT_EQ(nombre[1].y0 - nombre[0].y0, 1);
      EXPECT_EQ(nombre[0].x0 - nombre[1].x0, 1);
      EXPECT_EQ(etiqueta[1].y0 - nombre[1].y0, 11);
    }
  }
}

TEST(DibujoPersona, TheBodyPictureByClothesBoatAndDeath) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  const rt::SpriteBank& b = s.rt().sprites();
  struct Caso {
    int ropa;
    bool barca, muerto;
    const char* cuerpo;
  };
  // Garment 33 appears in four rows to show the precedence: the boat replaces the clothes, death
  // replaces them too, and both together have a picture of their own.
  const Caso casos[] = {
      {33, false, false, "spr_tunica_1"},    {44, false, false, "spr_tunica_12"},
      {83, false, false, "spr_armadura_12"}, {70, false, false, "spr_ropa_26"},
      {165, false, false, "spr_armada_13"},  {200, false, false, "spr_armada_10"},
      {211, false, false, "spr_legion_24"},  {33, true, false, "spr_barca"},
      {33, false, true, "spr_muerto"},       {33, true, true, "spr_barca_muerto"}};
  // One simulated player serves all cases, so each pass assigns all three fields and nothing
  // carries over from the row before.
  for (const Caso& c : casos) {
    ia->eqRopa = c.ropa;
    ia->enBarca = c.barca;
    ia->muerto = c.muerto;
    game::dibujarIA(*ia);
    // A misspelt sprite name fails here by name, before its number is compared.
    ASSERT_TRUE(b.has(c.cuerpo)) << c.cuerpo;
    EXPECT_EQ(ia->sprCuerpo, b.number(c.cuerpo)) << c.ropa << " " << c.cuerpo;
  }
  // An item that is no garment leaves the picture as it was.
  ia->muerto = false;
  ia->enBarca = false;
  // Draws a known garment first, so that the picture kept afterwards is that of 33 and not of the
  // last table row, the boat of the dead.
  ia->eqRopa = 33;
  game::dibujarIA(*ia);
  const double antes = ia->sprCuerpo;
  ia->eqRopa = 141;
  game::dibujarIA(*ia);
  EXPECT_EQ(ia->sprCuerpo, antes);
}

TEST(DibujoPersona, TheDeadSayNoMagicWords) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  ia->dicePalabrasMagicas = true;
  ia->palabrasMagicas = "Palabras De Prueba";
  s.frames(1);
  // Two boxes, the shadow and the words themselves.
  EXPECT_EQ(harness::drawnTextBoxes(s.rt(), "Palabras De Prueba").size(), 2u);
  // The test changes nothing else between the two frames, leaving the words and their flag as they
  // were set.
  ia->muerto = true;
  s.frames(1);
  EXPECT_TRUE(harness::drawnTextBoxes(s.rt(), "Palabras De Prueba").empty());
}

// The sprites the simulated player's draw handler drew in the last frame.
std::vector<rt::DrawCmd> spritesDe(harness::Scenario& s, const game::persona& ia) {
  std::vector<rt::DrawCmd> out;
  // Keeps the drawing order and drops whatever other instances drew.
  for (const rt::DrawCmd& c : s.rt().canvas().commands())
    if (c.owner == ia.id && c.type == rt::DrawCmd::Sprite) out.push_back(c);
  return out;
}

TEST(DibujoPersona, TheHeadAndHelmetStandByRaceAndTurnWithTheFacing) {
  struct Caso {
    int raza;
    bool muerto;
    int casco;
    double cuadro;
    double dy;  // the head's offset, 0 when none
    int frameCabeza;
    const char* encima;  // "" when no helmet or hat is drawn over the head
  };
  // The expected head frame is the whole part of image_index divided by 5: 12 gives 2, 17 gives 3
  // and 7 gives 1. Race 4 has its head 8 pixels lower than races 0 and 1, at -28 against -36, and
  // one more pixel lower when dead.
  const Caso casos[] = {
      {0, false, -1, 0, -36, 0, ""},
      {4, false, 93, 12, -28, 2, "casco"},
      {1, false, 96, 17, -36, 3, "gorro"},
      {4, true, -1, 7, -27, 1, ""},
  };
  for (const Caso& c : casos) {
    harness::Scenario s;
    game::pj* p = s.newGame();
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    ia->nroRaza = c.raza;
    ia->muerto = c.muerto;
    // Half transparent, to tell apart a living head, drawn at full alpha, from a dead one, which
    // fades with the body.
    ia->image_alpha = 0.5;
    ia->eqCascoGorro = c.casco;
    ia->image_index = c.cuadro;
    s.frames(1);
    const std::vector<rt::DrawCmd> d = spritesDe(s, *ia);
    // Index 0 is the body and index 1 the head, so fewer than two sprites would make the next
    // access invalid.
    ASSERT_GE(d.size(), 2u) << c.raza;
    const rt::DrawCmd& cabeza = d[1];
    EXPECT_EQ(cabeza.y - ia->y, c.dy) << c.raza;
    EXPECT_EQ(cabeza.frame, c.frameCabeza) << c.raza;
    // The dead share one head picture, whatever sprCabeza holds.
    EXPECT_EQ(cabeza.sprite, c.muerto ? s.rt().sprites().number("spr_cabeza_muerto")
                                      : static_cast<int>(ia->sprCabeza));
    EXPECT_EQ(cabeza.alpha, c.muerto ? ia->image_alpha : 1) << c.raza;  // fading
    const std::string encima = c.encima;
    if (encima.empty()) {
      EXPECT_EQ(d.size(), 2u) << c.raza;
    } else {
      ASSERT_EQ(d.size(), 3u) << c.raza;
      // The helmet or hat must share the head's height and frame, or it would slip off when the
      // facing changes.
      EXPECT_EQ(d[2].y, cabeza.y);
      EXPECT_EQ(d[2].frame, cabeza.frame);
      // The player's own helmet or hat picture.
      EXPECT_EQ(d[2].sprite, s.rt().sprites().number(data::dibujoDeCasco(c.casco)));
      // Rules out the head simply being drawn twice.
      EXPECT_NE(d[2].sprite, cabeza.sprite);
    }
  }
}

TEST(DibujoPersona, InABoatNoHeadIsDrawn) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  ia->enBarca = true;
  // A helmet is worn on purpose: exactly one sprite must remain, so the boat hides the helmet as
  // well as the head.
  ia->eqCascoGorro = 93;
  s.frames(1);
  const std::vector<rt::DrawCmd> d = spritesDe(s, *ia);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].sprite, s.rt().sprites().number("spr_barca"));
}

}  // namespace
