// What keeps a simulated player going: the potion check and its two waits by difficulty, health
// before mana, the may-remove timer, the end of an immobilisation below and from the player's
// level 16, and the end of the spoken words.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "escena_ia.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "simulated_players/pociones_persona.h"

namespace {

using game::persona;

class Sostener : public harness::EscenaIA {
 protected:
  void SetUp() override {
    EscenaIA::SetUp();
    ia = s.rt().create<persona>(p->x + 96, p->y);
    ia->pk = ia->enemigo = ia->agitando = false;
    ia->yaHablo = true;  // its greeting said, it stays quiet
    // No spell of its own comes between the timers these tests watch.
    ia->alarm[game::kAlarmaHechizoPersona] = -1;
  }
  bool sono(int n) {
    const auto& v = s.rt().soundLog().sounds;
    return std::find(v.begin(), v.end(), n) != v.end();
  }
  std::vector<game::INFO*> textos() {
    std::vector<game::INFO*> v;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.padre.id == ia->id) v.push_back(&i);
    });
    return v;
  }
};

TEST_F(Sostener, OnePotionCheck) {
  struct Caso {
    const char* que;
    double grado, salud, saludMax, mana, manaMax;
    bool muerto;
    double saludDespues, manaDespues, espera;
  };
  const Caso casos[] = {
      {"full, difficulty 0", 0.65, 50, 50, 40, 40, false, 50, 40, 153},
      {"full, difficulty 1", 0.75, 50, 50, 40, 40, false, 50, 40, 133},
      {"44 of 45 becomes 45", 0.65, 44, 45, 40, 40, false, 45, 40, 23},
      {"a tenth of the maximum", 0.75, 100, 300, 0, 40, false, 130, 0, 20},
      {"health before mana", 0.65, 10, 300, 0, 40, false, 40, 0, 23},
      {"then mana, 15 in 100", 0.65, 300, 300, 0, 200, false, 300, 30, 23},
      {"mana up to its maximum", 0.75, 300, 300, 195, 200, false, 300, 200, 20},
      {"below 0 after a removal", 0.65, 300, 300, -300, 300, false, 300, -255, 23},
      {"the dying drink nothing", 0.65, 0, 50, 0, 40, true, 0, 0, 153},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    s.rt().soundLog().clear();
    ia->gradoIA = c.grado;
    ia->salud = c.salud;
    ia->saludMax = c.saludMax;
    ia->mana = c.mana;
    ia->manaMax = c.manaMax;
    ia->muerto = c.muerto;
    ia->poteando = true;
    game::pocionPersona(*ia);
    EXPECT_EQ(ia->salud, c.saludDespues);
    EXPECT_EQ(ia->mana, c.manaDespues);
    EXPECT_EQ(ia->alarm[game::kAlarmaPocionPersona], c.espera);
    const bool bebio = c.espera < 100;
    EXPECT_EQ(ia->poteando, bebio);
    EXPECT_EQ(sono(32), bebio);
    EXPECT_TRUE(textos().empty()) << "nothing shows but the sound";
  }
}

// On its clock: the first check one frame after creation, then health tick after tick until
// full, and only then mana; its potion stacks are never touched.
TEST_F(Sostener, DrinksOnItsClockHealthFirst) {
  ia->gradoIA = 0.65;
  ia->saludMax = 100;
  ia->salud = 75;
  ia->manaMax = 100;
  ia->mana = 0;
  const auto bolsa = ia->cantItems;
  ia->alarm[game::kAlarmaPocionPersona] = 1;
  s.frames(1);
  EXPECT_EQ(ia->salud, 85);
  s.frames(23);
  EXPECT_EQ(ia->salud, 95);
  s.frames(23);
  EXPECT_EQ(ia->salud, 100);
  EXPECT_EQ(ia->mana, 0);
  s.frames(23);
  EXPECT_EQ(ia->mana, 15);
  EXPECT_EQ(ia->cantItems, bolsa);
}

// At 170 frames it may free itself, and its spell timer comes at half its wait whether it is
// still held or not: half of [420, 540) when calm, half of [120, 150) / gradoIA when agitated.
TEST_F(Sostener, MayRemoveBringsTheSpellTimerForward) {
  struct Caso {
    bool agitando, inmovilizado;
    double grado, desde, hasta;
  };
  const Caso casos[] = {{false, true, 0.65, 210, 270},
                        {false, false, 0.65, 210, 270},
                        {true, true, 0.65, 60 / 0.65, 75 / 0.65},
                        {true, true, 0.75, 80, 100}};
  for (const Caso& c : casos) {
    for (int i = 0; i < 20; ++i) {
      ia->agitando = c.agitando;
      ia->inmovilizado = c.inmovilizado;
      ia->gradoIA = c.grado;
      ia->puedeRemoverse = false;
      game::puedeRemoversePersona(*ia);
      EXPECT_TRUE(ia->puedeRemoverse);
      EXPECT_GE(ia->alarm[game::kAlarmaHechizoPersona], c.desde);
      EXPECT_LT(ia->alarm[game::kAlarmaHechizoPersona], c.hasta);
    }
  }
}

// Held below the player's level 16: free after 1800 frames with "¡Removido!" in violet, no mana
// paid, a new goal on the next frame and a full spell wait.
TEST_F(Sostener, BelowLevel16TheHoldEndsWithATextAfter1800Frames) {
  p->nivel = 15;
  ia->mana = ia->manaMax = 500;
  ia->moviendose = true;
  game::paralizarPersona(*ia);
  s.frames(170);
  EXPECT_TRUE(ia->puedeRemoverse);
  ia->alarm[game::kAlarmaHechizoPersona] = -1;  // the spell timer's own firing is not ours
  s.frames(1629);
  EXPECT_TRUE(ia->inmovilizado);
  EXPECT_TRUE(textos().empty());
  s.frames(1);
  EXPECT_FALSE(ia->inmovilizado);
  EXPECT_FALSE(ia->moviendose);
  auto t = textos();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->texto, "¡Removido!");
  EXPECT_EQ(t[0]->color, game::colorRGB(211, 90, 211));
  EXPECT_EQ(t[0]->tiempo, -1) << "it rises and fades";
  EXPECT_EQ(ia->mana, 500);
  EXPECT_FALSE(ia->dicePalabrasMagicas);
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
  EXPECT_GE(ia->alarm[game::kAlarmaHechizoPersona], 420);
  EXPECT_LT(ia->alarm[game::kAlarmaHechizoPersona], 540);
}

// From level 16 the end of the hold is its own removal, also when the 1800 frames simply run
// out: "AN HOAX VORP" for 180 frames and 300 mana paid whatever is left, so an archer at level
// 20, whose mana is exactly 300, ends at 0, and one with less goes below 0.
TEST_F(Sostener, FromLevel16ItSaysTheWordsAndPays300Mana) {
  p->nivel = 20;
  for (double mana : {300.0, 120.0}) {
    SCOPED_TRACE(mana);
    ia->clase = game::kArqueroIA;
    ia->mana = mana;
    ia->manaMax = 300;
    ia->salud = ia->saludMax;
    ia->alarm[game::kAlarmaPocionPersona] = -1;
    game::paralizarPersona(*ia);
    s.frames(1799);
    ia->alarm[game::kAlarmaHechizoPersona] = -1;
    EXPECT_TRUE(ia->inmovilizado);
    s.frames(1);
    EXPECT_FALSE(ia->inmovilizado);
    EXPECT_EQ(ia->mana, mana - 300);
    EXPECT_TRUE(ia->dicePalabrasMagicas);
    EXPECT_EQ(ia->palabrasMagicas, "AN HOAX VORP");
    EXPECT_EQ(ia->alarm[game::kAlarmaPalabrasPersona], 180);
    EXPECT_FALSE(ia->puedeRemoverse);
    EXPECT_TRUE(textos().empty()) << "no text";
    EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
    EXPECT_GE(ia->alarm[game::kAlarmaHechizoPersona], 420);
    s.frames(179);
    EXPECT_TRUE(ia->dicePalabrasMagicas);
    s.frames(1);
    EXPECT_FALSE(ia->dicePalabrasMagicas);
    EXPECT_EQ(ia->palabrasMagicas, "");
  }
}

// Asked for early by its spell timer, the removal is the same; a simulated player no longer
// held is left as it is; an agitated one waits for its next spell the shorter time.
TEST_F(Sostener, TheReleaseTimerOnItsOwn) {
  p->nivel = 30;
  ia->mana = 500;
  ia->inmovilizado = false;
  ia->alarm[game::kAlarmaObjetivoPersona] = -1;
  game::liberarPersona(*ia);
  EXPECT_EQ(ia->mana, 500);
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], -1);
  EXPECT_FALSE(ia->dicePalabrasMagicas);
  ia->inmovilizado = ia->agitando = true;
  ia->gradoIA = 0.75;
  game::liberarPersona(*ia);
  EXPECT_EQ(ia->mana, 200);
  EXPECT_GE(ia->alarm[game::kAlarmaHechizoPersona], 160);
  EXPECT_LT(ia->alarm[game::kAlarmaHechizoPersona], 200);
}

}  // namespace
