// How characters are drawn: the picture of every garment and weapon, and the player's layers,
// colours and alphas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dibujos_personaje.h"
#include "harness/scenario.h"
#include "player/arma_escudo.h"
#include "game/npc_basic.h"
#include "game/pj.h"
#include "runtime/field_access.h"

namespace {

// Checks how characters get their pictures, first in the lookups from item numbers to sprite names
// and then in what a running game draws. The lookups answer with an empty name when an item has no
// picture. The player tests set fields on the character, step the scenario, and read back the draw
// commands it owns, along with the state of the weapon and shield, which are instances of their
// own. The last test does the same for the overlays that follow another character through padre.
TEST(DibujoPJ, EveryGarmentHasItsBody) {
  // The rows sit at the ends of the item runs and just outside them. Tunics are item minus 32 (44
  // gives 12), clothes item minus 44 (71 gives 27) and the first armours item minus 71 (92 gives
  // 21). Later armours break the pattern: 214 and 215 give 25 and 24, crosswise.
  const std::pair<int, const char*> cases[] = {
      {33, "spr_tunica_1"},
      {44, "spr_tunica_12"},
      {45, "spr_ropa_1"},
      {71, "spr_ropa_27"},
      {72, "spr_armadura_1"},
      {92, "spr_armadura_21"},
      {212, "spr_armadura_22"},
      {213, "spr_armadura_23"},
      {214, "spr_armadura_25"},
      {215, "spr_armadura_24"},
      {216, "spr_armadura_26"},
      {222, "spr_armadura_27"},
      {226, "spr_armadura_31"},
      {164, "spr_armada_1"},
      {165, "spr_armada_13"},
      {166, "spr_armada_2"},
      {170, "spr_legion_1"},
      {176, "spr_armada_4"},
      {211, "spr_legion_24"},
      {32, ""},
      {93, ""},
      {217, ""},
      {-1, ""},
  };
  for (auto [item, dibujo] : cases) EXPECT_EQ(data::cuerpoDeRopa(item), dibujo) << item;
}

TEST(DibujoPJ, WeaponsShieldsAndHelmetsByItem) {
  // Item and picture numbers drift apart because some neighbours share a picture: 0 with 1, 3 with
  // 4, and 7 with 8.
  const std::pair<int, const char*> armas[] = {
      {0, "spr_arma_1"}, {1, "spr_arma_1"}, {2, "spr_arma_2"},   {3, "spr_arma_3"},
      {4, "spr_arma_3"}, {5, "spr_arma_4"}, {6, "spr_arma_5"},   {7, "spr_arma_6"},
      {8, "spr_arma_6"}, {9, "spr_arma_7"}, {27, "spr_arma_25"}, {227, "spr_arma_26"},
      {28, ""},          {-1, ""}};
  for (auto [item, dibujo] : armas) EXPECT_EQ(data::dibujoDeArma(item), dibujo) << item;
  // A simulated player's weapon is one of fifteen; any other keeps the old picture.
  EXPECT_EQ(data::dibujoDeArmaPersona(8), "spr_arma_6");
  EXPECT_EQ(data::dibujoDeArmaPersona(26), "spr_arma_24");
  // Item 7 has a picture in the player's table but none here, so the two lookups are not
  // interchangeable.
  for (int otra : {0, 7, 15, 20, 27}) EXPECT_EQ(data::dibujoDeArmaPersona(otra), "") << otra;
  EXPECT_EQ(data::dibujoDeEscudo(98), "spr_escudo_1");
  EXPECT_EQ(data::dibujoDeEscudo(100), "spr_escudo_3");
  EXPECT_EQ(data::dibujoDeEscudo(101), "");
  EXPECT_EQ(data::dibujoDeEscudoPersona(98), "spr_escudo_1");
  EXPECT_EQ(data::dibujoDeEscudoPersona(99), "spr_escudo_2");
  EXPECT_EQ(data::dibujoDeCasco(93), "spr_casco_1");
  EXPECT_EQ(data::dibujoDeCasco(97), "spr_casco_5");
  // Races 0 and 1 share the tall body and 3 and 4 the short one, while 2 has its own; the second
  // number picks the h or m ending.
  const std::tuple<int, int, const char*> desnudos[] = {
      {0, 0, "spr_cuerpo_alto_h"},  {1, 1, "spr_cuerpo_alto_m"}, {2, 0, "spr_cuerpo_negro_h"},
      {2, 1, "spr_cuerpo_negro_m"}, {3, 0, "spr_cuerpo_bajo_h"}, {4, 1, "spr_cuerpo_bajo_m"}};
  for (auto [raza, genero, dibujo] : desnudos)
    EXPECT_EQ(data::cuerpoDesnudo(raza, genero), dibujo) << raza << "," << genero;
}

// A new game in Ringville, with the player's draw list of the last frame at hand.
class DibujoDelJugador : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    ASSERT_NE(p, nullptr);
  }
  // Keeps the commands in drawing order, which the tests rely on when they take a text by its
  // position. The copies stay valid after later frames.
  std::vector<rt::DrawCmd> delJugador() {
    std::vector<rt::DrawCmd> out;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.owner == p->id) out.push_back(c);
    return out;
  }
  // The last time the player drew the sprite of that name in the last frame.
  const rt::DrawCmd* sprite(const std::string& nombre) {
    // The pointer returned leads into the canvas's own list, so it should be used before the next
    // frame is stepped and looked up again afterwards. It is null when the sprite was not drawn.
    int n = s.rt().sprites().number(nombre);
    const rt::DrawCmd* found = nullptr;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.owner == p->id && c.type == rt::DrawCmd::Sprite && c.sprite == n) found = &c;
    return found;
  }
  std::vector<rt::DrawCmd> textos() {
    std::vector<rt::DrawCmd> out;
    for (const rt::DrawCmd& c : delJugador())
      if (c.type == rt::DrawCmd::Text) out.push_back(c);
    return out;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST_F(DibujoDelJugador, AShortRaceWearsItsHeadEightPixelsLowerAndItsWeaponFourLower) {
  p->nroRaza = 4;
  p->armaActual = 9;
  p->escudoActual = 98;
  s.frames(2);
  const rt::DrawCmd* cabeza = sprite("spr_cabeza_1");
  ASSERT_NE(cabeza, nullptr);
  // Screen y grows downwards, so 28 above the feet is eight pixels lower than the 36 checked below
  // for race 0. The shield, unlike the weapon, is not shifted.
  EXPECT_EQ(cabeza->y, p->y - 28);
  auto* a = s.rt().the<game::arma>();
  auto* e = s.rt().the<game::escudo>();
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->y, p->y + 4);
  EXPECT_EQ(e->y, p->y);
  EXPECT_EQ(s.rt().sprites().name(a->sprite_index), "spr_arma_7");
  EXPECT_EQ(s.rt().sprites().name(e->sprite_index), "spr_escudo_1");
  p->nroRaza = 0;
  s.frames(1);
  EXPECT_EQ(sprite("spr_cabeza_1")->y, p->y - 36);
  EXPECT_EQ(a->y, p->y);
}

TEST_F(DibujoDelJugador, AnInvisiblePlayerIsHalfSeenWithAYellowName) {
  p->invisible = true;
  p->armaActual = 9;
  s.frames(2);
  std::vector<rt::DrawCmd> t = textos();
  ASSERT_EQ(t.size(), 2u);  // the shadow, then the name
  EXPECT_EQ(t[1].text, "Talvenor");
  EXPECT_EQ(t[1].color, (rt::Color{255, 255, 0}));
  EXPECT_EQ(t[1].alpha, 0.5);
  EXPECT_EQ(t[0].color, (rt::Color{0, 0, 0}));
  EXPECT_EQ(t[0].x, t[1].x + 1);
  EXPECT_EQ(t[0].y, t[1].y - 1);
  // The player's own sprites carry the alpha in their draw commands. The weapon is a separate
  // instance, so its alpha is checked on its own below.
  for (const rt::DrawCmd& c : delJugador()) {
    if (c.type == rt::DrawCmd::Sprite) {
      EXPECT_EQ(c.alpha, 0.5);
    }
  }
  EXPECT_EQ(s.rt().the<game::arma>()->image_alpha, 0.5);
}

TEST_F(DibujoDelJugador, NameAndTagColoursByAlignmentAndFaction) {
  struct Case {
    double pk, armada, legion;
    rt::Color color;
    const char* tag;
  };
  const Case cases[] = {
      {0, 0, 0, {65, 134, 175}, nullptr},
      {0, 1, 0, {42, 187, 192}, "<Armada Imperial>"},
      {1, 0, 1, {202, 87, 97}, "<Legión Oscura>"},
      {1, 0, 0, {199, 16, 26}, nullptr},
  };
  for (const Case& c : cases) {
    // All three fields are set for each case, so nothing carries over from the case before.
    p->pk = c.pk;
    p->esArmada = c.armada;
    p->esLegion = c.legion;
    s.frames(1);
    std::vector<rt::DrawCmd> t = textos();
    // The name takes two texts, shadow first, and a faction tag adds two more. That puts the name
    // at 1 and the tag at 3, and the assertion guards those indexes.
    ASSERT_EQ(t.size(), c.tag ? 4u : 2u);
    EXPECT_EQ(t[1].color, c.color);
    if (c.tag) {
      EXPECT_EQ(t[3].text, c.tag);
      EXPECT_EQ(t[3].color, c.color);
    }
  }
}

TEST_F(DibujoDelJugador, TheDeadWalkAsGhostsAndSailInAGhostBoat) {
  p->muerto = true;
  s.frames(2);
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_muerto");
  const rt::DrawCmd* cabeza = sprite("spr_cabeza_muerto");
  ASSERT_NE(cabeza, nullptr);
  EXPECT_EQ(cabeza->y, p->y - 27);
  std::vector<rt::DrawCmd> t = textos();
  ASSERT_FALSE(t.empty());
  // The last text is read because the alpha is wanted whether or not a tag follows the name. It is
  // solid on foot and drops to 0.85 in the boat.
  EXPECT_EQ(t.back().alpha, 1);
  p->navega = true;
  s.frames(2);
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_barca_muerto");
  EXPECT_EQ(textos().back().alpha, 0.85);
  EXPECT_FALSE(s.rt().the<game::arma>()->visible);
}

TEST_F(DibujoDelJugador, TheBodyFollowsTheClothesFromTheNextFrame) {
  // The starting kit's clothes (45, "Ropa Común") are worn.
  EXPECT_EQ(p->desnudo, 0);
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_ropa_1");
  EXPECT_TRUE(p->ropaIndexada);
  // Race 2 with gender 1 gives the same body as the naked lookup. Sailing then takes precedence:
  // the character is still naked, but the boat of its faction replaces the body.
  p->desnudo = true;
  p->genero = 1;
  p->nroRaza = 2;
  s.frames(1);
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_cuerpo_negro_m");
  EXPECT_FALSE(p->ropaIndexada);
  p->navega = true;
  p->esArmada = true;
  s.frames(1);
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_barca_Ciuda");
}

TEST_F(DibujoDelJugador, ASwingShowsTheFourImagesOfTheFacing) {
  p->armaActual = 9;
  p->direccion = 2;
  p->alarm[game::kAlarmaAnimacion] = -1;  // the walk's animation would show its own images
  auto* a = s.rt().the<game::arma>();
  // Setting the alarm to 1 starts the swing on the next step, without going through an attack.
  a->alarm[0] = 1;
  std::vector<double> imagenes;
  for (int f = 0; f < 12; ++f) {
    s.frames(1);
    imagenes.push_back(a->image_index);
  }
  EXPECT_EQ(p->puedeAtacar, 0);
  // Each facing has four images in a row, starting at four times its number: facing 2 uses 8 to
  // 11. The swing has reached 8 by the second frame and rests on 11 once it is over, with its
  // counter back at 0 and its alarm off.
  EXPECT_EQ(imagenes[1], 8);
  EXPECT_EQ(imagenes.back(), 11);
  EXPECT_EQ(a->frame, 0);
  EXPECT_EQ(a->alarm[0], -1);
}

}  // namespace

namespace {

// Any character stands in for a simulated player here: it shows as one alive and on foot.
TEST(DibujoPersona, OverlaysFollowTheirOwnerAndGoTheFrameAfterIt) {
  harness::Scenario s;
  s.run("goto 83\nframes 1");
  rt::Instance* dueno = s.rt().createKind(kinds::npc_banquero, 400, 400);
  dueno->depth = 10;
  auto* a = s.rt().create<game::arma_persona>(0, 0);
  auto* e = s.rt().create<game::escudo_persona>(0, 0);
  // An unset padre must not be taken for an owner that has gone, or the overlay would remove
  // itself in the frame before its maker links it.
  EXPECT_EQ(a->padre, -1);
  s.frames(1);
  EXPECT_EQ(s.rt().count<game::arma_persona>(), 1) << "waits for its maker to set padre";
  a->padre = e->padre = dueno->id;
  // direccion belongs to npc_basic, not to the plain instance createKind returns. The cast is
  // unchecked, so the kind created above has to derive from it.
  static_cast<game::npc_basic*>(dueno)->direccion = 3;
  a->alarm[0] = 1;
  s.frames(1);
  EXPECT_EQ(a->x, 400);
  EXPECT_EQ(a->y, 400);
  // The overlay takes its owner's depth of 10 minus one, and its position moves from 0, 0 to the
  // owner's.
  EXPECT_EQ(a->depth, 9);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->image_index, 12);  // the first image of facing right
  EXPECT_FALSE(e->visible) << "no shield carried";
  s.rt().destroy(dueno);
  // One step is enough for both overlays to notice that padre no longer leads to an instance and
  // to go too. dueno must not be used after the destroy.
  s.frames(1);
  EXPECT_EQ(s.rt().count<game::arma_persona>(), 0);
  EXPECT_EQ(s.rt().count<game::escudo_persona>(), 0);
}

}  // namespace
