// Meditation through the on-screen key (its mana ticks, skill rises, glow and endings), the
// invisibility animation, and the release from an enemy's paralysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/meditacion.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "player/control_inmo_pj.h"
#include "player/meditacion.h"
#include "game/pj.h"

namespace {

using game::kSkillMeditar;
using game::kTeclaMeditar;

struct Meditar : ::testing::Test {
  void SetUp() override {
    p = s.newGame();
    f6 = s.rt().the<game::tecla_f6>();
    p->mana = 0;
    p->manaMax = 5000;
    p->skills[kSkillMeditar] = 40;
    tope(40);  // no rise unless a test allows it
  }
  // The cap of every skill at the player's current level.
  void tope(double t) { p->skillsNaturales[static_cast<int>(p->nivel)] = t; }
  game::meditacion* brillo() { return s.rt().the<game::meditacion>(); }
  void tocarTecla() { s.run("tap tecla_f6"); }

  harness::Scenario s;
  game::pj* p = nullptr;
  game::tecla_f6* f6 = nullptr;
};

TEST(ManaPorMeditar, RoundsToNearestAndHalvesToEven) {
  struct Caso {
    double meditar, mana;
  };
  // 10, 30 and 70 land exactly on a half: 11.5, 34.5 and 80.5.
  const Caso casos[] = {{0, 0},   {1, 1},   {3, 3},   {5, 6},    {10, 12},
                        {30, 34}, {40, 46}, {70, 80}, {99, 114}, {100, 115}};
  for (const Caso& c : casos) EXPECT_EQ(game::manaPorMeditar(c.meditar), c.mana) << c.meditar;
}

// The tap switches the key on, the player starts meditating in the next frame, the first tick
// follows one frame later and the next ones every 25 frames.
TEST_F(Meditar, FortyMeditarGivesFortySixPerTickOnTime) {
  tocarTecla();
  EXPECT_EQ(f6->teclaApretada, 1);
  EXPECT_TRUE(s.rt().input().isDown(kTeclaMeditar));
  EXPECT_EQ(brillo(), nullptr);
  s.frames(1);
  ASSERT_NE(brillo(), nullptr);
  EXPECT_EQ(p->meditando, 1);
  EXPECT_EQ(brillo()->manaIncrementada, 46);
  EXPECT_EQ(p->mana, 0);
  s.frames(1);
  EXPECT_EQ(p->mana, 46);
  s.frames(24);
  EXPECT_EQ(p->mana, 46);
  s.frames(1);
  EXPECT_EQ(p->mana, 92);
  s.frames(25);
  EXPECT_EQ(p->mana, 138);
  EXPECT_EQ(p->skills[kSkillMeditar], 40);  // at the cap it never rises
}

// The last tick stops at the maximum, the meditation ends in the same frame and switches the
// key off; with full mana a new tap does not switch it on again.
TEST_F(Meditar, FullManaEndsItAndTheKeyStaysOff) {
  p->manaMax = 60;
  p->mana = 20;
  tocarTecla();
  s.frames(2);
  EXPECT_EQ(p->mana, 60);
  EXPECT_EQ(brillo(), nullptr);
  EXPECT_EQ(p->meditando, 0);
  EXPECT_EQ(f6->teclaApretada, 0);
  EXPECT_FALSE(s.rt().input().isDown(kTeclaMeditar));
  s.frames(30);
  EXPECT_EQ(p->meditando, 0);

  tocarTecla();
  s.frames(3);
  EXPECT_EQ(f6->teclaApretada, 0);
  EXPECT_EQ(brillo(), nullptr);
  EXPECT_EQ(p->meditando, 0);
}

// The three ways out: the key tapped off (the key was already off), full mana and death (both
// switch the key off). Each removes the glow, clears `meditando` and lets key 117 go.
TEST_F(Meditar, EveryEndingRemovesTheGlowAndReleasesItsKey) {
  struct Caso {
    const char* nombre;
    void (*provocar)(Meditar&);
  };
  const Caso casos[] = {
      {"key tapped off", [](Meditar& t) { t.tocarTecla(); }},
      {"full mana", [](Meditar& t) { t.p->mana = t.p->manaMax; }},
      {"death", [](Meditar& t) { t.p->muerto = true; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    p->muerto = false;
    p->mana = 0;
    tocarTecla();
    s.frames(3);
    ASSERT_NE(brillo(), nullptr);
    ASSERT_TRUE(s.rt().input().isDown(kTeclaMeditar));
    c.provocar(*this);
    s.frames(1);
    EXPECT_EQ(brillo(), nullptr);
    EXPECT_EQ(p->meditando, 0);
    EXPECT_EQ(f6->teclaApretada, 0);
    EXPECT_FALSE(s.rt().input().isDown(kTeclaMeditar));
    s.frames(2);
    EXPECT_EQ(brillo(), nullptr) << "the meditation started again by itself";
  }
}

// Below the cap Meditar may rise at a tick: that tick still pays the old amount, every later
// tick pays by the new skill, and each rise closes the free-skill panel and shows its note.
// The glow ends with its room; in the next room the meditation goes on, and the player is
// never left meditating without it.
TEST_F(Meditar, ARoomChangeCarriesTheMeditationOn) {
  tocarTecla();
  s.frames(2);
  ASSERT_NE(brillo(), nullptr);
  s.run("goto 84\nframes 2");
  EXPECT_NE(brillo(), nullptr);
  EXPECT_EQ(p->meditando, 1);
  double mana = p->mana;
  s.frames(30);
  EXPECT_GT(p->mana, mana);
}

TEST_F(Meditar, ASkillRiseRaisesTheLaterTicks) {
  p->skills[kSkillMeditar] = 10;
  tope(100);
  auto* panel = s.rt().the<game::skills_libres>();
  ASSERT_NE(panel, nullptr);
  tocarTecla();
  s.frames(1);
  int subidas = 0;
  for (int tick = 0; tick < 20; ++tick) {
    SCOPED_TRACE(tick);
    panel->mostrado = true;
    double antes = p->mana, skill = p->skills[kSkillMeditar];
    s.frames(tick == 0 ? 1 : 25);
    EXPECT_EQ(p->mana - antes, game::manaPorMeditar(skill));
    if (p->skills[kSkillMeditar] == skill) continue;
    ++subidas;
    EXPECT_EQ(p->skills[kSkillMeditar], skill + 1);
    EXPECT_EQ(panel->mostrado, 0);
    bool nota = false;
    s.rt().forEach<game::efecto_subir_skill>(
        [&](game::efecto_subir_skill& e) { nota = nota || e.indice == kSkillMeditar; });
    EXPECT_TRUE(nota);
  }
  // 20 draws with a 35 % chance each: the fixed seed gives several rises.
  EXPECT_GE(subidas, 2);
  EXPECT_GT(p->skills[kSkillMeditar], 10);
}

// The glow lies over the player where the meditation began, animated and half transparent,
// and its picture follows the player's level from frame to frame.
TEST_F(Meditar, TheGlowFollowsTheLevel) {
  tocarTecla();
  s.frames(1);
  game::meditacion* m = brillo();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->depth, p->depth - 3);
  EXPECT_EQ(m->image_speed, 0.5);
  EXPECT_EQ(m->image_alpha, 0.5);
  EXPECT_EQ(m->x, p->x);
  EXPECT_EQ(m->y, p->y);
  struct Caso {
    double nivel;
    int sprite;
  };
  const Caso casos[] = {
      {1, art::kSprMeditacion1},  {14, art::kSprMeditacion1}, {15, art::kSprMeditacion2},
      {29, art::kSprMeditacion2}, {30, art::kSprMeditacion3}, {39, art::kSprMeditacion3},
      {40, art::kSprMeditacion4}, {46, art::kSprMeditacion4}, {47, art::kSprMeditacion5},
  };
  EXPECT_EQ(m->sprite_index, art::kSprMeditacion1);
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    s.frames(1);
    ASSERT_EQ(brillo(), m);
    EXPECT_EQ(m->sprite_index, c.sprite) << "level " << c.nivel;
  }
  // Any other level shows the last picture.
  EXPECT_EQ(game::spriteMeditacion(0), art::kSprMeditacion5);
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using MeditarReview = Meditar;

// A meditating player at the first and at the last level, for a look at the glows.
TEST_F(MeditarReview, TheLowestAndHighestGlow) {
  s.frames(40);  // the arrival's shimmer is over
  tocarTecla();
  s.frames(9);
  ASSERT_NE(brillo(), nullptr);
  std::string dir = ::testing::TempDir();
  s.run("screenshot " + dir + "meditacion_nivel_1.png");
  p->nivel = 47;
  s.frames(9);
  ASSERT_EQ(brillo()->sprite_index, art::kSprMeditacion5);
  s.run("screenshot " + dir + "meditacion_nivel_47.png");
  std::printf("%smeditacion_nivel_1.png %smeditacion_nivel_47.png\n", dir.c_str(), dir.c_str());
}

// Summed opacity of a frame, and how wide its light spreads.
double peso(const rt::Image& f) {
  double w = 0;
  for (uint32_t px : f.px) w += (px >> 24) / 255.0;
  return w;
}
int ancho(const rt::Image& f) {
  int lo = f.w, hi = -1;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x)
      if (f.at(x, y) >> 24) lo = std::min(lo, x), hi = std::max(hi, x);
  return hi - lo + 1;
}

// The glows in the palette, every frame moving, centred on the player's feet, and each rank
// brighter and wider than the one below.
TEST(MeditacionArte, GlowsGrowWithTheRankAndStayInThePalette) {
  rt::SpriteBank bank;
  art::paintMeditationSprites(bank);
  double pesoAnterior = 0;
  int anchoAnterior = 0;
  for (int n = art::kSprMeditacion1; n <= art::kSprInvisibilidad; ++n) {
    const rt::Sprite* spr = bank.get(n);
    ASSERT_NE(spr, nullptr) << n;
    SCOPED_TRACE(spr->name);
    EXPECT_LE(n, art::kLastMeditationSprite);
    EXPECT_EQ(spr->xorigin * 2, spr->w);
    double suma = 0;
    int mayor = 0;
    for (int f = 0; f < spr->frameCount(); ++f) {
      const rt::Image& img = spr->frames[f];
      EXPECT_EQ(harness::paletteStrays(img, true), 0) << "frame " << f;
      EXPECT_GT(peso(img), 0) << "frame " << f;
      if (f > 0) {
        EXPECT_NE(img.px, spr->frames[f - 1].px) << "frame " << f << " repeats";
      }
      suma += peso(img);
      mayor = std::max(mayor, ancho(img));
    }
    if (n == art::kSprInvisibilidad) {
      // A one-shot: it fades before it is removed, so the end does not pop.
      EXPECT_LT(peso(spr->frames.back()), 0.4 * suma / spr->frameCount());
      continue;
    }
    EXPECT_EQ(spr->name, "spr_meditacion_" + std::to_string(n - art::kSprMeditacion1 + 1));
    EXPECT_GT(suma / spr->frameCount(), pesoAnterior);
    EXPECT_GE(mayor, anchoAnterior);
    pesoAnterior = suma / spr->frameCount();
    anchoAnterior = mayor;
  }
  EXPECT_EQ(bank.number("spr_invisibilidad"), art::kSprInvisibilidad);
}

// The shimmer plays once over its character, following it 2 in front, and then goes.
TEST(Invisibilidad, PlaysOnceOverItsCharacterAndEnds) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* a = game::crearAnimacion(kinds::invisibilidad, *p);
  ASSERT_NE(a, nullptr);
  const rt::InstanceId id = a->id;
  EXPECT_EQ(a->sprite_index, art::kSprInvisibilidad);
  EXPECT_EQ(a->image_speed, 0.45);
  EXPECT_EQ(a->image_alpha, 0.5);
  p->x += 32;
  s.frames(1);
  EXPECT_EQ(a->x, p->x);
  EXPECT_EQ(a->y, p->y);
  EXPECT_EQ(a->depth, p->depth - 2);
  const rt::Sprite* spr = s.rt().sprites().get(art::kSprInvisibilidad);
  ASSERT_NE(spr, nullptr);
  // frames / speed game frames: 12 / 0.45 rounds up to 27.
  const int vida = static_cast<int>(std::ceil(spr->frameCount() / 0.45));
  s.frames(vida - 3);
  EXPECT_NE(s.rt().get(id), nullptr);
  s.frames(4);
  EXPECT_EQ(s.rt().get(id), nullptr);
}

struct Paralisis : ::testing::Test {
  void SetUp() override { p = s.newGame(); }
  // The floating "¡Removido!" texts now on screen.
  std::vector<game::INFO*> removidos() {
    std::vector<game::INFO*> v;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.texto == game::kTextoRemovido) v.push_back(&i);
    });
    return v;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

// A warrior class is held 600 frames, any other 1800; then it moves again and is told so in
// violet, the text standing for 180 frames.
TEST_F(Paralisis, WarriorsAreFreedSoonerThanTheRest) {
  struct Caso {
    const char* nombre;
    double clase;
    int frames;
  };
  const Caso casos[] = {{"Guerrero", 6, 600}, {"Arquero", 0, 600}, {"Mago", 7, 1800}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    p->clase = c.clase;
    game::inmovilizarPJ();
    EXPECT_EQ(p->inmovilizado, 1);
    s.frames(c.frames - 1);
    EXPECT_EQ(p->inmovilizado, 1);
    EXPECT_TRUE(removidos().empty());
    s.frames(1);
    EXPECT_EQ(p->inmovilizado, 0);
    auto textos = removidos();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0]->color, game::colorRGB(211, 90, 211));
    // Shown in the frame of the release and the 179 after it.
    s.frames(178);
    EXPECT_EQ(removidos().size(), 1u);
    s.frames(1);
    EXPECT_TRUE(removidos().empty());
  }
}

// Freed early by a remedy: the old count ends in silence. Paralysed again before it ran out:
// the new count holds, not the old one.
TEST_F(Paralisis, ANewParalysisReplacesTheRunningCount) {
  p->clase = 7;
  game::inmovilizarPJ();
  s.frames(1000);
  p->inmovilizado = false;  // the player's own cure
  s.frames(200);
  game::inmovilizarPJ();
  s.frames(600);  // the first count would have run out here
  EXPECT_EQ(p->inmovilizado, 1);
  EXPECT_TRUE(removidos().empty());
  s.frames(1199);
  EXPECT_EQ(p->inmovilizado, 1);
  s.frames(1);
  EXPECT_EQ(p->inmovilizado, 0);
  EXPECT_EQ(removidos().size(), 1u);

  // Cured before the end, and not paralysed again: nothing is said.
  game::inmovilizarPJ();
  s.frames(10);
  p->inmovilizado = false;
  s.rt().destroyAll<game::INFO>();
  s.frames(1800);
  EXPECT_EQ(p->inmovilizado, 0);
  EXPECT_TRUE(removidos().empty());
}

}  // namespace
