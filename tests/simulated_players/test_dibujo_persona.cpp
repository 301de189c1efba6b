// How a simulated player is drawn: its name's colour and faction tag by alignment and rank,
// where they stand, the body picture by clothes, boat and death, and no magic words when dead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "simulated_players/creacion_persona.h"

namespace {

struct Texto {
  std::string texto;
  std::vector<double> color;
};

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
  const Caso casos[] = {
      {33, false, false, "spr_tunica_1"},    {44, false, false, "spr_tunica_12"},
      {83, false, false, "spr_armadura_12"}, {70, false, false, "spr_ropa_26"},
      {165, false, false, "spr_armada_13"},  {200, false, false, "spr_armada_10"},
      {211, false, false, "spr_legion_24"},  {33, true, false, "spr_barca"},
      {33, false, true, "spr_muerto"},       {33, true, true, "spr_barca_muerto"}};
  for (const Caso& c : casos) {
    ia->eqRopa = c.ropa;
    ia->enBarca = c.barca;
    ia->muerto = c.muerto;
    game::dibujarIA(*ia);
    ASSERT_TRUE(b.has(c.cuerpo)) << c.cuerpo;
    EXPECT_EQ(ia->sprCuerpo, b.number(c.cuerpo)) << c.ropa << " " << c.cuerpo;
  }
  // An item that is no garment leaves the picture as it was.
  ia->muerto = false;
  ia->enBarca = false;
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
  EXPECT_EQ(harness::drawnTextBoxes(s.rt(), "Palabras De Prueba").size(), 2u);
  ia->muerto = true;
  s.frames(1);
  EXPECT_TRUE(harness::drawnTextBoxes(s.rt(), "Palabras De Prueba").empty());
}

}  // namespace
