// Floating texts, skill notes, damage numbers and speech bubbles: the player's two places,
// lifetimes, following, removal, colours, texts, the bubble's wrap and the one-pixel shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art/hud_mensajes.h"
#include "game/colores.h"
#include "harness/scenario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "towns/personajes_pueblo.h"

namespace {

using game::INFO;
using game::kNegro;

// A new game in Ringville with the banker standing two cells right of the player.
class Mensajes : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    ASSERT_NE(p, nullptr);
    banquero = s.rt().create<game::npc_banquero>(p->x + 64, p->y);
    ASSERT_NE(banquero, nullptr);
    // The bubble's plate is painted here just when the sprite bank lacks it, so the bubble tests
    // find a sprite to draw without painting one twice.
    if (!s.rt().sprites().has(art::kBubbleSpriteName)) art::paintMessageSprites(s.rt().sprites());
  }
  // Asks by id, not by pointer, because the runtime destroys texts during these tests and a kept
  // pointer to one of them could no longer be read.
  bool vivo(rt::InstanceId id) { return s.rt().get(id) != nullptr; }
  // The texts the instance drew in the last frame, in drawing order.
  std::vector<rt::DrawCmd> textos(rt::InstanceId id) {
    // Canvas commands hold the last frame's drawing, so a frame must run between creating a text
    // and reading it here. The sprite plate of a bubble is left out by the type test.
    std::vector<rt::DrawCmd> out;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.owner == id && c.type == rt::DrawCmd::Text) out.push_back(c);
    return out;
  }
  // Measures with the canvas's own font metrics, so expected centres follow the font in use. The
  // earlier font is put back because the canvas is shared with the game's drawing.
  double ancho(rt::Font f, const std::string& t) {
    rt::Canvas& c = s.rt().canvas();
    rt::Font antes = c.font();
    c.setFont(f);
    double w = c.textWidth(t);
    c.setFont(antes);
    return w;
  }
  // The scenario holds the runtime in which the player and the banker live, so both pointers below
  // are good just as long as it exists and the instance has not been destroyed.
  harness::Scenario s;
  game::pj* p = nullptr;
  rt::Instance* banquero = nullptr;
};

// Each letter makes one text: I a message for the player, S a skill-rise note, F a
// missing-skill note, C a message for the banker; X removes the first text made.
TEST_F(Mensajes, ThePlayerCarriesTwoTextsAndOtherEntitiesOne) {
  struct Case {
    const char* pasos;
    const char* vivos;            // per text made: 1 still there
    std::vector<double> limites;  // of the survivors, in creation order
  };
  // The player's places have rise limits 12 and 3, and a third text removes the oldest and takes
  // its limit. In "III" the first gets 12, the second 3, and the third ends the first and gets 12,
  // leaving {3, 12}. Skill notes share these places. The banker has one place with limit 12, so in
  // "ICIC" the second C ends the first while both player texts stay.
  const Case cases[] = {
      {"I", "1", {12}},
      {"II", "11", {12, 3}},
      {"III", "011", {3, 12}},
      {"IIII", "0011", {12, 3}},
      {"ISI", "011", {3, 12}},
      {"SFI", "011", {3, 12}},
      {"FSF", "011", {3, 12}},
      {"IIXI", "011", {3, 12}},
      {"IIC", "111", {12, 3, 12}},
      {"IICC", "1101", {12, 3, 12}},
      {"ICIC", "1011", {12, 3, 12}},
      {"CIIIC", "00111", {3, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasos);
    // Without this, texts left by the previous case would hold places and shift the limits of the
    // next one.
    s.rt().destroyAll<game::msj_basic>();
    std::vector<rt::InstanceId> hechos;
    for (const char* k = c.pasos; *k; ++k) {
      rt::Instance* t = nullptr;
      switch (*k) {
        case 'I': t = game::mostrarInfo(s.rt(), "¡Falla!", game::colorRGB(255, 0, 0)); break;
        case 'S': t = game::mostrarSubirSkill(s.rt(), 6); break;
        case 'F': t = game::mostrarFaltaSkill(s.rt(), 7, 30); break;
        case 'C': t = game::mostrarInfo(s.rt(), "Lobo [30/30]", 0xFFA040, -1, banquero); break;
        case 'X': s.rt().destroy(hechos.front()); break;
      }
      // X makes nothing and leaves `t` null, so it adds no entry: "IIXI" yields three ids for its
      // three digits in `vivos`.
      if (t) hechos.push_back(t->id);
    }
    s.frames(1);
    // The loop below indexes `vivos` by text number, so a table row whose digits do not match its
    // letters must stop here.
    ASSERT_EQ(hechos.size(), std::string(c.vivos).size());
    std::vector<double> limites;
    for (size_t i = 0; i < hechos.size(); ++i) {
      EXPECT_EQ(vivo(hechos[i]), c.vivos[i] == '1') << "text " << i;
      // The typed lookup gives null for a removed text, which keeps `limites` to the survivors in
      // creation order.
      if (auto* m = s.rt().get<game::msj_basic>(hechos[i])) limites.push_back(m->limite);
    }
    EXPECT_EQ(limites, c.limites);
  }
}

// A creator that makes the message itself and sets `padre` afterwards still gets a place.
TEST_F(Mensajes, AMessageMadeByHandTakesItsPlaceAtItsFirstUpdate) {
  const rt::InstanceId a = game::mostrarInfo(s.rt(), "uno")->id;
  const rt::InstanceId b = game::mostrarInfo(s.rt(), "dos")->id;
  // Created at (0, 0) and given no entity, the message still ends at the player's position. It
  // counts as the third text there, so it removes "uno" and inherits the limit 12.
  auto* c = s.rt().create<INFO>(0, 0);
  c->texto = "tres";
  s.frames(1);
  EXPECT_FALSE(vivo(a));
  EXPECT_TRUE(vivo(b));
  EXPECT_EQ(c->limite, 12);
  EXPECT_EQ(c->x, p->x);
  EXPECT_EQ(c->y, p->y);
}

TEST_F(Mensajes, EachTextLivesItsOwnTime) {
  // A case states the last frame count at which the text still exists, and the test then runs one
  // more frame to see it go. Fading texts end when opacity runs out: 66 steps of 0.015 leave 0.01
  // and the next would pass zero, while damage loses 0.035 a frame and has 0.02 left after 28.
  // Texts with a fixed time stay fully opaque.
  struct Case {
    const char* que;
    std::function<rt::Instance*()> crear;
    int frames;         // frames it is still there after
    double alphaFinal;  // its opacity on its last frame
  };
  // A local copy lets the lambdas below capture the banker's pointer by value, without capturing
  // the fixture.
  rt::Instance* b = banquero;
  const Case cases[] = {
      {"fading message", [this] { return game::mostrarInfo(s.rt(), "¡Falla!"); }, 66,
       1 - 66 * 0.015},
      {"message for 180", [this] { return game::mostrarInfo(s.rt(), "¡Removido!", 0xD35AD3, 180); },
       179, 1},
      {"message for 1", [this] { return game::mostrarInfo(s.rt(), "x", 0xFFFFFF, 1); }, 0, 1},
      {"skill rise", [this] { return game::mostrarSubirSkill(s.rt(), 0); }, 66, 1 - 66 * 0.015},
      {"missing skill", [this] { return game::mostrarFaltaSkill(s.rt(), 0, 10); }, 66,
       1 - 66 * 0.015},
      {"damage", [b] { return game::mostrarDano(7, *b); }, 28, 1 - 28 * 0.035},
      {"bubble", [b] { return game::mostrarMsg(*b, "Hola"); }, 301, 1},
      {"priest's bubble",
       [b] {
         // The time is changed after creation and still counts, as the bubble is there after 151
         // frames and gone after 152.
         auto* m = game::mostrarMsg(*b, "Hola");
         m->tiempo = 150;
         return m;
       },
       151, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.que);
    s.rt().destroyAll<game::msj_basic>();
    rt::Instance* t = c.crear();
    rt::InstanceId id = t->id;
    // A message made for 1 frame has a count of 0: it is checked straight after creation and must
    // be gone after its first frame.
    if (c.frames > 0) s.frames(c.frames);
    ASSERT_TRUE(vivo(id));
    // The tolerance absorbs the rounding of repeated small subtractions, compared here with a
    // single multiplication.
    EXPECT_NEAR(t->image_alpha, c.alphaFinal, 1e-9);
    s.frames(1);
    EXPECT_FALSE(vivo(id));
  }
}

TEST_F(Mensajes, TextsRiseToTheirLimitAndFollowTheirEntity) {
  INFO* alto = game::mostrarInfo(s.rt(), "alto");
  INFO* bajo = game::mostrarInfo(s.rt(), "bajo");
  INFO* suyo = game::mostrarInfo(s.rt(), "suyo", 0xFFFFFF, -1, banquero);
  // The frame counts are increments, so the checks fall after 1, 3, 8, 12 and 22 frames. The rise
  // is one pixel a frame until the limit: `bajo`, second over the player, stops at 3, while the
  // other two go on to 12.
  const std::pair<int, std::vector<double>> pasos[] = {
      {1, {1, 1, 1}}, {2, {3, 3, 3}}, {5, {8, 3, 8}}, {4, {12, 3, 12}}, {10, {12, 3, 12}}};
  for (const auto& [frames, modY] : pasos) {
    s.frames(frames);
    EXPECT_EQ((std::vector<double>{alto->modY, bajo->modY, suyo->modY}), modY);
  }
  banquero->x += 32;
  banquero->y -= 32;
  s.frames(1);
  EXPECT_EQ(suyo->x, banquero->x);
  EXPECT_EQ(suyo->y, banquero->y);
  EXPECT_EQ(alto->x, p->x);
  // Gone with its entity in the same frame, unseen.
  rt::InstanceId id = suyo->id;
  // The number gets one frame with the banker alive, so that its later removal comes from losing
  // him and not from never having had an entity.
  auto* d = game::mostrarDano(9, *banquero);
  s.frames(1);
  rt::InstanceId idDano = d->id;
  s.rt().destroy(banquero);
  s.frames(1);
  EXPECT_FALSE(vivo(id));
  EXPECT_FALSE(vivo(idDano));
  // The command list is that of the frame in which the banker was already gone, so an empty result
  // shows the message was not drawn once more before leaving.
  EXPECT_TRUE(textos(id).empty());
  EXPECT_TRUE(vivo(alto->id));
}

TEST_F(Mensajes, SpellWordsSilenceMessagesAndMissingSkillNotesOnly) {
  rt::InstanceId info = game::mostrarInfo(s.rt(), "¡Falla!")->id;
  rt::InstanceId falta = game::mostrarFaltaSkill(s.rt(), 4, 20)->id;
  s.frames(1);
  // Replacement happens inside the creating call, with no frame run between it and the check. The
  // chain of calls makes each kind of text push out another, and it ends with the missing-skill
  // note and the skill rise holding the player's two places.
  rt::InstanceId subir = game::mostrarSubirSkill(s.rt(), 3)->id;  // replaces the message
  EXPECT_FALSE(vivo(info));
  info = game::mostrarInfo(s.rt(), "otra")->id;  // replaces the missing-skill note
  EXPECT_FALSE(vivo(falta));
  falta = game::mostrarFaltaSkill(s.rt(), 4, 20)->id;  // replaces the skill rise
  EXPECT_FALSE(vivo(subir));
  subir = game::mostrarSubirSkill(s.rt(), 3)->id;
  rt::InstanceId dano = game::mostrarDano(5, *p)->id;
  // A message over the banker is the control: the spell words belong to the player, so they must
  // not touch it.
  rt::InstanceId otro = game::mostrarInfo(s.rt(), "¡Falla!", 0xFF0000, -1, banquero)->id;
  s.frames(1);
  ASSERT_TRUE(vivo(falta) && vivo(subir) && vivo(dano) && vivo(otro));
  p->dicePalabrasMagicas = true;
  p->palabrasMagicas = "Rahma Nañarak O'al";
  s.frames(1);
  EXPECT_FALSE(vivo(falta));
  EXPECT_TRUE(vivo(subir));
  EXPECT_TRUE(vivo(dano));
  EXPECT_TRUE(vivo(otro));
  // Spell words with nothing to say are no spell.
  p->palabrasMagicas.clear();
  // The speaking flag is still true at this point and just the words are empty, so this shows that
  // both are needed to silence a message.
  rt::InstanceId nuevo = game::mostrarInfo(s.rt(), "¡Falla!")->id;
  s.frames(1);
  EXPECT_TRUE(vivo(nuevo));
}

TEST_F(Mensajes, DamageNumbersKeepTwoPlacesOverThePlayerOnly) {
  std::vector<rt::InstanceId> sobreElBanquero, sobreElJugador;
  // Over the banker the numbers have no places to compete for: the three get limit 12 and, being
  // made together, rise at the same height.
  for (int i = 0; i < 3; ++i) sobreElBanquero.push_back(game::mostrarDano(10 + i, *banquero)->id);
  game::mostrarInfo(s.rt(), "¡Falla!");
  game::mostrarInfo(s.rt(), "¡Fallás!");
  for (int i = 0; i < 2; ++i) sobreElJugador.push_back(game::mostrarDano(20 + i, *p)->id);
  s.frames(1);
  // The first two numbers have been through a frame when the third arrives. It removes the older
  // one and takes over its limit 12, while the second keeps 3.
  sobreElJugador.push_back(game::mostrarDano(22, *p)->id);
  s.frames(1);
  for (rt::InstanceId id : sobreElBanquero) {
    EXPECT_TRUE(vivo(id));
    EXPECT_EQ(s.rt().get<game::efecto_dano>(id)->limite, 12);
    // Two commands make one number, the black copy at index 0 and the coloured one at index 1.
    ASSERT_EQ(textos(id).size(), 2u);  // all drawn, over one another
    EXPECT_EQ(textos(id)[1].y, textos(sobreElBanquero[0])[1].y);
  }
  EXPECT_FALSE(vivo(sobreElJugador[0]));
  EXPECT_EQ(s.rt().get<game::efecto_dano>(sobreElJugador[1])->limite, 3);
  EXPECT_EQ(s.rt().get<game::efecto_dano>(sobreElJugador[2])->limite, 12);
  EXPECT_EQ(s.rt().count<game::msj_basic>(), 2);  // the messages keep their own places
}

TEST_F(Mensajes, ADamageNumberShowsFromTheFrameAfterItsCreation) {
  rt::InstanceId id = rt::kNoone;
  // The hook creates the number in the middle of a frame, during the Step phase. The test on `id`
  // keeps it to one creation even if the hook is called again.
  s.rt().phaseHook = [&](rt::Phase ph) {
    if (ph == rt::Phase::Step && id == rt::kNoone) id = game::mostrarDano(4, *banquero)->id;
  };
  s.frames(1);
  // The hook refers to the local `id` and the scenario outlives this function, so it must be taken
  // off before the test returns.
  s.rt().phaseHook = nullptr;
  ASSERT_NE(id, rt::kNoone);
  EXPECT_TRUE(textos(id).empty());
  // The number exists but has not settled, which is why it drew nothing in its own creation frame.
  EXPECT_FALSE(s.rt().get<game::efecto_dano>(id)->asentado());
  s.frames(1);
  EXPECT_EQ(textos(id).size(), 2u);
  // A number whose entity was never set goes when it settles.
  rt::InstanceId huerfano = s.rt().create<game::efecto_dano>(0, 0)->id;
  s.frames(1);
  EXPECT_FALSE(vivo(huerfano));
}

TEST_F(Mensajes, DamageNumbersAreRedGoldOrWhite) {
  struct Case {
    bool apunala, cura;
    rt::Color color;
  };
  // Healing wins over stabbing: with both flags set the number is white, not gold.
  const Case cases[] = {{false, false, {255, 0, 0}},
                        {true, false, {230, 211, 128}},
                        {false, true, {255, 255, 255}},
                        {true, true, {255, 255, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.apunala << c.cura);
    auto* d = game::mostrarDano(37, *banquero, c.apunala, c.cura);
    s.frames(3);
    std::vector<rt::DrawCmd> t = textos(d->id);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].color, kNegro);
    EXPECT_EQ(t[1].color, c.color);
    EXPECT_EQ(t[1].text, "37");
    EXPECT_EQ(t[1].font, rt::Font::Bold8);
    // After three frames the number has risen 3 pixels above its base height of 15 over the
    // banker, so it is drawn at his y minus 18, with opacity 1 - 0.105 = 0.895.
    EXPECT_EQ(t[1].y, banquero->y - 15 - 3);
    // A text command's x is its left edge, so half the measured width is added to get the centre,
    // which lies one pixel left of the banker.
    EXPECT_DOUBLE_EQ(t[1].x + ancho(rt::Font::Bold8, "37") / 2, banquero->x - 1);
    EXPECT_NEAR(t[1].alpha, 1 - 3 * 0.035, 1e-9);
    s.rt().destroy(d);
  }
}

TEST_F(Mensajes, SkillNotesNameTheSkill) {
  // Valid skill numbers run from 0 to 17. Numbers just outside, -1 and 18, must give an empty text
  // instead of reading past the table of names.
  const std::pair<double, const char*> subir[] = {{0, "Magia +1"},
                                                  {1, "Tácticas de Combate +1"},
                                                  {6, "Defensa con Escudos +1"},
                                                  {17, "Resistencia Mágica +1"},
                                                  {18, ""},
                                                  {-1, ""}};
  for (auto [i, t] : subir) EXPECT_EQ(game::textoSubirSkill(i), t) << i;
  const std::tuple<double, double, const char*> falta[] = {
      {7, 30, "¡Pesca menor a 30!"},
      {0, 5, "¡Magia menor a 5!"},
      {17, 100, "¡Resistencia Mágica menor a 100!"},
      {18, 30, ""}};
  for (auto [n, req, t] : falta) EXPECT_EQ(game::textoFaltaSkill(n, req), t) << n;

  // The note's text follows `indice`, which its creator sets after creating it.
  auto* nota = s.rt().create<game::efecto_subir_skill>(p->x, p->y);
  // Set after creation but before the first frame, which is when the text has to be ready.
  nota->indice = 11;
  auto* otra = game::mostrarFaltaSkill(s.rt(), 12, 45);
  s.frames(1);
  EXPECT_EQ(nota->texto, "Domar Animales +1");
  std::vector<rt::DrawCmd> t = textos(nota->id), u = textos(otra->id);
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(t[1].color, (rt::Color{255, 150, 15}));
  EXPECT_EQ(u[1].text, "¡Arquería menor a 45!");
  EXPECT_EQ(u[1].color, (rt::Color{255, 255, 255}));
  EXPECT_EQ(t[1].font, rt::Font::Bold7);
}

// Every floating text and the bubble: the black copy first, one pixel right of and one above
// the coloured one, drawn over every character.
TEST_F(Mensajes, EveryTextHasItsShadowOnePixelRightAndAbove) {
  INFO* info = game::mostrarInfo(s.rt(), "¡Envenenado!", game::colorRGB(0, 255, 0));
  INFO* alterna = game::mostrarInfo(s.rt(), "-12", game::colorRGB(125, 220, 251), -1, banquero);
  // The font is changed on the finished message and must be picked up when it draws: this one
  // comes out in Bold8 while the plain message stays in Bold7.
  alterna->fuente = game::kFuenteInfoAlterna;
  rt::Instance* nota = game::mostrarSubirSkill(s.rt(), 2);
  rt::Instance* dano = game::mostrarDano(3, *p);
  rt::Instance* burbuja = game::mostrarMsg(*banquero, "Bienvenido");
  // Two frames keep every rise at 2, below both limits, so the player's message and note can be
  // checked without regard to which place each got.
  s.frames(2);
  for (rt::Instance* t : {static_cast<rt::Instance*>(info), static_cast<rt::Instance*>(alterna),
                          nota, dano, burbuja}) {
    std::vector<rt::DrawCmd> d = textos(t->id);
    ASSERT_EQ(d.size(), 2u) << t->kindNumber();
    EXPECT_EQ(d[0].color, kNegro);
    EXPECT_EQ(d[0].x, d[1].x + 1);
    EXPECT_EQ(d[0].y, d[1].y - 1);
    EXPECT_EQ(d[0].text, d[1].text);
    // Lower depth is drawn in front, so the texts must lie well below the depth of both
    // characters.
    EXPECT_LT(t->depth, banquero->depth - 2400);
    EXPECT_LT(t->depth, p->depth - 2400);
  }
  // Messages stand 56 pixels over their entity plus their rise, centred one pixel left of it.
  std::vector<rt::DrawCmd> d = textos(info->id);
  EXPECT_EQ(d[1].color, (rt::Color{0, 255, 0}));
  EXPECT_EQ(d[1].y, p->y - 56 - 2);
  EXPECT_DOUBLE_EQ(d[1].x + ancho(d[1].font, "¡Envenenado!") / 2, p->x - 1);
  EXPECT_EQ(d[1].font, rt::Font::Bold7);
  EXPECT_EQ(textos(alterna->id)[1].font, rt::Font::Bold8);
  EXPECT_EQ(textos(alterna->id)[1].color, (rt::Color{125, 220, 251}));
}

TEST_F(Mensajes, ABubbleWrapsItsWordsAboveTheSpeaker) {
  const std::string largo =
      "¡Bienvenido a mi banco! Aquí podés guardar tu oro y tus objetos, que nadie los va a tocar.";
  auto* m = game::mostrarMsg(*banquero, largo);
  s.frames(1);
  std::vector<rt::DrawCmd> t = textos(m->id);
  // Six commands mean at least three wrapped lines, each drawn twice. A shorter result would not
  // exercise the wrap.
  ASSERT_GE(t.size(), 6u);
  ASSERT_EQ(t.size() % 2, 0u);
  size_t n = t.size() / 2;
  std::string junto;
  double masAncho = 0;
  for (size_t i = 0; i < n; ++i) {
    // The shadows of the whole text come first and the white lines after them, so line i has its
    // shadow at i and its white copy at n + i. Drawing line by line would let a shadow cover the
    // line before it.
    const rt::DrawCmd &sombra = t[i], &blanco = t[n + i];
    EXPECT_EQ(sombra.color, kNegro);
    EXPECT_EQ(blanco.color, (rt::Color{255, 255, 255}));
    EXPECT_EQ(blanco.font, rt::Font::Bold7);
    double w = ancho(rt::Font::Bold7, blanco.text);
    EXPECT_LE(w, 128);
    masAncho = std::max(masAncho, w);
    EXPECT_DOUBLE_EQ(blanco.x + w / 2, banquero->x);
    // The block grows upwards from a fixed bottom. With three lines the first is at 86 pixels
    // above the speaker, the second at 76 and the last at 66.
    EXPECT_EQ(blanco.y, banquero->y - 56 - 10.0 * (n - i));  // bottom-aligned, 10 apart
    EXPECT_EQ(sombra.x, blanco.x + 1);
    EXPECT_EQ(sombra.y, blanco.y - 1);
    // Joining the lines with single spaces must give back the original sentence, which proves that
    // wrapping loses, repeats or splits no word.
    junto += (i ? " " : "") + blanco.text;
  }
  EXPECT_EQ(junto, largo);
  // The plate comes first, under the words, sized to them.
  const rt::DrawCmd* plato = nullptr;
  // The first command owned by the bubble is taken whatever its type, so a plate drawn after the
  // words would fail the checks below.
  for (const rt::DrawCmd& c : s.rt().canvas().commands())
    if (c.owner == m->id && !plato) plato = &c;
  ASSERT_NE(plato, nullptr);
  EXPECT_EQ(plato->type, rt::DrawCmd::Sprite);
  EXPECT_EQ(plato->sprite, art::kSprMsg);
  // The plate is chosen by the widest line and the number of lines, not by the length of the
  // unwrapped text.
  EXPECT_EQ(plato->frame, art::bubbleFrame(masAncho, static_cast<int>(n)));
  EXPECT_EQ(plato->x, banquero->x);
  EXPECT_EQ(plato->y, banquero->y);
}

TEST_F(Mensajes, ANewBubbleOnTheSameSpotReplacesTheOld) {
  auto* primero = game::mostrarMsg(*banquero, "Hola");
  // This bubble stands one pixel to the side, so it must survive the arrival of the second:
  // replacement needs exactly the same spot.
  const rt::InstanceId lejos = s.rt().create<game::msg>(banquero->x + 1, banquero->y)->id;
  s.frames(10);
  rt::InstanceId id = primero->id;
  auto* segundo = game::mostrarMsg(*banquero, "¿Qué necesitás?");
  const rt::InstanceId idSegundo = segundo->id;
  EXPECT_FALSE(vivo(id));
  EXPECT_TRUE(vivo(lejos));
  // A bubble does not move with its speaker.
  banquero->x += 32;
  s.frames(1);
  EXPECT_EQ(segundo->x, banquero->x - 32);
  // Together with the frame above, the second bubble has now had 301 frames, its last count alive.
  // The distant one has had 311 and is already gone.
  s.frames(300);
  EXPECT_TRUE(vivo(idSegundo));
  EXPECT_FALSE(vivo(lejos));
  s.frames(1);
  EXPECT_FALSE(vivo(idSegundo));
}

TEST(MensajesArte, TheBubblePlateHugsItsText) {
  // Frames are ordered by width and then by line count, eight per width: 49 pixels with 3 lines is
  // width step 2, so 2 * 8 + 3 - 1 = 18. A width of 28 still fits the first step and 29 moves to
  // the next. Values out of range are clamped, so 12 lines count as 8, no lines as 1, and 500
  // pixels as the widest plate.
  const std::tuple<double, int, int> cases[] = {
      {10, 1, 0},   {28, 2, 1},   {29, 1, 8},    {48, 1, 8}, {49, 3, 18},
      {128, 1, 32}, {128, 8, 39}, {128, 12, 39}, {0, 0, 0},  {500, 1, 32}};
  for (auto [w, n, frame] : cases) EXPECT_EQ(art::bubbleFrame(w, n), frame) << w << "," << n;

  rt::SpriteBank bank;
  art::paintMessageSprites(bank);
  const rt::Sprite* s = bank.get(art::kSprMsg);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(bank.number(art::kBubbleSpriteName), art::kSprMsg);
  ASSERT_EQ(s->frameCount(), art::kBubbleWidthCount * art::kBubbleMaxLines);
  // Alpha is the top byte of a pixel, and more than half counts as opaque. Points outside the
  // image count as transparent, so the checks may probe beyond its edges.
  auto opaco = [](const rt::Image& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.w && y < img.h && (img.at(x, y) >> 24) > 0x80;
  };
  for (int wi = 0; wi < art::kBubbleWidthCount; ++wi) {
    for (int n = 1; n <= art::kBubbleMaxLines; ++n) {
      SCOPED_TRACE(testing::Message() << wi << "," << n);
      const rt::Image& img = s->frames[wi * art::kBubbleMaxLines + n - 1];
      // The sprite's origin falls on the speaker's position, so offsets from it match the text
      // offsets used when the bubble draws.
      int half = art::kBubbleWidths[wi] / 2, ox = s->xorigin, oy = s->yorigin;
      // Behind every line, from the top line's shadow to the bottom line, edge to edge.
      for (int y = oy - 56 - 10 * n - 1; y < oy - 56; ++y) {
        EXPECT_TRUE(opaco(img, ox - half + 2, y) && opaco(img, ox + half - 3, y)) << y;
      }
      EXPECT_FALSE(opaco(img, ox - half - 1, oy - 60));
      EXPECT_FALSE(opaco(img, ox + half, oy - 60));
      EXPECT_FALSE(opaco(img, ox, oy - 56 - 10 * n - 6));
      // The tail ends just over the speaker's head.
      EXPECT_TRUE(opaco(img, ox, oy - 49));
      // Six pixels to the side there must be nothing, so the tail stays narrow and the plate does
      // not reach down over the head.
      EXPECT_FALSE(opaco(img, ox + 6, oy - 50));
    }
  }
}

// Not a check: a picture to look at (the `review` label) of the player with two messages, a
// damage number over the banker and the banker's bubble.
using MensajesReview = Mensajes;

TEST_F(MensajesReview, TextsOverCharacters) {
  // Moving the banker up keeps his bubble and damage number apart from the player's messages in
  // the picture.
  banquero->y -= 64;
  game::mostrarInfo(s.rt(), "¡Falla!", game::colorRGB(255, 0, 0));
  // The pause gives the two messages different ages. When the picture is taken they have had 16
  // and 12 frames, enough to rest at their limits of 12 and 3 with different opacity.
  s.frames(4);
  game::mostrarInfo(s.rt(), "¡Envenenado!", game::colorRGB(0, 255, 0));
  game::mostrarDano(23, *banquero);
  game::mostrarMsg(*banquero, "¡Hola! Soy el banquero. ¿Querés depositar tu oro?");
  s.frames(12);
  std::string png = ::testing::TempDir() + "mensajes.png";
  s.run("screenshot " + png);
  std::printf("%s\n", png.c_str());
}

}  // namespace
