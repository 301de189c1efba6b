// The priest: his greeting by the player's home, the raising and healing double tap, the hold
// that chooses the home, and the strike that wears off a criminal record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "data/kind_numbers.h"
#include "harness/scenario.h"
#include "map/mapas_mundo.h"
#include "towns/cura.h"

namespace {

class Cura : public ::testing::Test {
 protected:
  // A new game in `room`, or a fresh entry into it for the game under way.
  void entrar(int room) {
    if (!p)
      p = s.newGame(room);
    else
      s.run("goto " + std::to_string(room));
    cura = s.rt().the<game::npc_cura>();
    ASSERT_TRUE(p && cura);
    // Beside him, so he stands in the view.
    p->x = cura->x + 64;
    p->y = cura->y;
    s.frames(2);
  }
  void SetUp() override { entrar(83); }
  void tocar() { s.run("tap npc_cura"); }
  // The texts of the bubbles over him, oldest first.
  std::vector<std::string> burbujas() {
    std::vector<std::string> t;
    s.rt().forEach<game::msg>([&](game::msg& m) { t.push_back(m.desc); });
    return t;
  }
  std::string ultimaBurbuja() {
    auto t = burbujas();
    return t.empty() ? "" : t.back();
  }
  // Holds touch point 0 on him for `frames` frames, then lifts it.
  void mantener(int frames) {
    s.run("touch down 0 " + std::to_string(cura->x) + " " + std::to_string(cura->y - 16));
    s.frames(frames);
    s.run("touch up 0");
    s.frames(1);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::npc_cura* cura = nullptr;
};

TEST_F(Cura, GreetsAtHomeInTheHomeRoomOnly) {
  struct Caso {
    int room;
    double roomRuna;
    bool hogar;
  };
  for (Caso c : {Caso{83, 83, true}, Caso{83, 28, false}, Caso{83, -1, false}, Caso{28, 28, true},
                 Caso{28, 83, false}}) {
    SCOPED_TRACE(testing::Message() << c.room << " " << c.roomRuna);
    entrar(c.room);
    p->roomRuna = c.roomRuna;
    tocar();
    EXPECT_EQ(ultimaBurbuja(), c.hogar ? cura->desc4 : cura->desc1);
  }
}

TEST_F(Cura, ANewCharacterIsAtHomeInRingville) {
  tocar();
  EXPECT_EQ(p->roomRuna, 83);
  EXPECT_EQ(ultimaBurbuja(), cura->desc4);
}

TEST_F(Cura, ADeadPlayerComesBackUnclothedAtFullHealthAndCured) {
  s.run("create persona " + std::to_string(cura->x) + " " + std::to_string(cura->y + 128));
  auto* ia = s.rt().the<game::persona>();
  ASSERT_TRUE(ia);
  ia->gano = ia->yaHabloEnojado2 = true;
  ia->tiempoEnView = 900;
  p->muerto = true;
  p->desnudo = false;
  p->salud = 0;
  p->envenenado = true;
  p->veneno = 4;
  tocar();
  s.frames(2);
  EXPECT_TRUE(p->muerto) << "a single tap only greets";
  tocar();
  EXPECT_FALSE(p->muerto);
  EXPECT_TRUE(p->desnudo);
  EXPECT_EQ(p->salud, p->saludMax);
  EXPECT_FALSE(p->envenenado);
  EXPECT_EQ(p->veneno, 0);
  EXPECT_FALSE(ia->gano);
  EXPECT_FALSE(ia->yaHabloEnojado2);
  EXPECT_EQ(ia->tiempoEnView, 0);
  EXPECT_EQ(ultimaBurbuja(), cura->desc2);
}

TEST_F(Cura, ALivingCriminalIsHealedToo) {
  p->pk = true;
  p->puntosPK = 5;
  p->salud = 1;
  p->envenenado = true;
  tocar();
  s.frames(2);
  tocar();
  EXPECT_EQ(p->salud, p->saludMax);
  EXPECT_FALSE(p->envenenado);
  EXPECT_TRUE(p->pk);
}

TEST_F(Cura, AHoldLiftedEarlyChoosesNothingAndALongOneChoosesOnce) {
  p->roomRuna = 28;
  p->xRuna = p->yRuna = 100;
  mantener(55);
  EXPECT_EQ(p->roomRuna, 28);
  s.frames(20);
  mantener(300);
  EXPECT_EQ(p->roomRuna, 83);
  EXPECT_EQ(p->xRuna, p->x) << "the player's own position, not the priest's";
  EXPECT_EQ(p->yRuna, p->y);
  int elecciones = 0;
  for (const std::string& t : burbujas()) elecciones += t == cura->desc3;
  EXPECT_EQ(elecciones, 1);
  EXPECT_FALSE(cura->elegirHogar);
  EXPECT_FALSE(cura->yaEligio) << "the release ends the hold";
}

TEST_F(Cura, TheChoiceWaitsWhileThePlayerMayNotMove) {
  p->roomRuna = 28;
  // Two direction keys at once hold the player where it stands.
  s.run("key down 37\nkey down 39");
  s.run("touch down 0 " + std::to_string(cura->x) + " " + std::to_string(cura->y - 16));
  s.frames(100);
  EXPECT_FALSE(p->puedeMoverse);
  EXPECT_EQ(p->roomRuna, 28);
  s.run("key up 37\nkey up 39");
  s.frames(2);
  EXPECT_EQ(p->roomRuna, 83);
  EXPECT_EQ(ultimaBurbuja(), cura->desc3);
  s.run("touch up 0");
}

TEST_F(Cura, SlidingOffAndBackDoesNotRestartTheCount) {
  p->roomRuna = 28;
  const std::string sobre = std::to_string(cura->x) + " " + std::to_string(cura->y - 16);
  s.run("touch down 0 " + sobre);
  s.frames(30);
  s.run("touch move 0 " + std::to_string(cura->x + 200) + " " + std::to_string(cura->y - 16));
  s.frames(10);
  s.run("touch move 0 " + sobre);
  s.frames(15);
  EXPECT_EQ(p->roomRuna, 28);
  s.frames(10);  // 60 frames after the press
  EXPECT_EQ(p->roomRuna, 83);
  s.run("touch up 0");
}

TEST_F(Cura, ChoosingTheHomeAgainSaysSoAndStillMovesIt) {
  p->xRuna = p->yRuna = 100;
  mantener(70);
  EXPECT_EQ(ultimaBurbuja(), cura->desc5);
  EXPECT_EQ(p->xRuna, p->x);
  EXPECT_EQ(p->yRuna, p->y);
}

class GolpeDelCura : public Cura {
 protected:
  void SetUp() override {
    Cura::SetUp();
    p->pk = true;
    p->saludMax = p->salud = 100000;
  }
  // The frames (counted from the priest's creation) at which the player's health dropped.
  std::vector<int> golpes(int frames) {
    std::vector<int> en;
    for (int f = 0; f < frames; ++f) {
      double antes = p->salud;
      s.frames(1);
      if (p->salud < antes) en.push_back(f + 3);  // two frames ran in SetUp, one in newgame
    }
    return en;
  }
};

TEST_F(GolpeDelCura, SixStrikesThreeHundredFramesApartMakeACitizenOfPuntosPKSix) {
  p->puntosPK = 6;
  std::vector<int> en = golpes(2200);
  ASSERT_EQ(en.size(), 6u);
  EXPECT_GE(en[0], 120);
  EXPECT_LE(en[0], 180);
  for (size_t k = 1; k < en.size(); ++k) EXPECT_EQ(en[k] - en[k - 1], 300);
  EXPECT_FALSE(p->pk);
  EXPECT_EQ(p->puntosPK, 0);
}

TEST_F(GolpeDelCura, TheFirstStrikeComesOneHundredTwentyToOneHundredSeventyNineFramesIn) {
  std::vector<bool> visto(180, false);
  for (int k = 0; k < 200; ++k) {
    s.run("goto 83");
    const double t = s.rt().the<game::npc_cura>()->alarm[game::npc_cura::kAlarmaGolpe];
    ASSERT_GE(t, 120);
    ASSERT_LE(t, 179);
    ASSERT_EQ(t, static_cast<int>(t));
    visto[static_cast<int>(t)] = true;
  }
  EXPECT_TRUE(visto[120] || visto[121]) << "the low end is drawn";
  EXPECT_TRUE(visto[179] || visto[178]) << "the high end is drawn";
}

TEST_F(GolpeDelCura, AKillerOfCitizensIsStruckForEver) {
  p->puntosPK = -1;
  EXPECT_EQ(golpes(1250).size(), 4u);
  EXPECT_TRUE(p->pk);
  EXPECT_EQ(p->puntosPK, -1);
}

TEST_F(GolpeDelCura, SparesTheInvisibleTheDeadAndAnyoneWhileHeIsOutOfView) {
  struct Caso {
    const char* que;
    bool invisible, muerto, lejos;
  };
  for (Caso c : {Caso{"invisible", true, false, false}, Caso{"dead", false, true, false},
                 Caso{"far", false, false, true}}) {
    SCOPED_TRACE(c.que);
    entrar(83);
    p->pk = true;
    p->puntosPK = 6;
    p->saludMax = p->salud = 100000;
    p->invisible = c.invisible;
    p->muerto = c.muerto;
    if (c.lejos) {
      p->x = cura->x + 800;
      s.frames(2);
    }
    EXPECT_TRUE(golpes(400).empty());
    EXPECT_EQ(p->puntosPK, 6);
  }
}

TEST_F(GolpeDelCura, OnlyTheFirstSimulatedPlayerIsExamined) {
  p->pk = false;
  const std::string at = std::to_string(cura->x) + " " + std::to_string(cura->y + 64);
  const std::string at2 = std::to_string(cura->x + 32) + " " + std::to_string(cura->y + 64);
  s.run("create persona " + at + " pk=0\ncreate persona " + at2 + " pk=1");
  std::vector<game::persona*> ias;
  s.rt().forEach<game::persona>([&](game::persona& ia) {
    harness::blanco(ia);  // they stay beside him, and a blow shows in their health
    ias.push_back(&ia);
  });
  ASSERT_EQ(ias.size(), 2u);
  s.frames(200);
  EXPECT_EQ(ias[0]->salud, ias[0]->saludMax);
  EXPECT_EQ(ias[1]->salud, ias[1]->saludMax) << "another that would qualify is not looked at";
  ias[0]->pk = true;
  s.frames(300);
  EXPECT_LT(ias[0]->salud, ias[0]->saludMax);
  EXPECT_EQ(p->salud, p->saludMax) << "a citizen player is never struck";
}

TEST_F(GolpeDelCura, CalmsTheAgitatedWhenTheRecordIsWornOff) {
  s.run("create persona " + std::to_string(cura->x) + " " + std::to_string(cura->y + 128));
  auto* ia = s.rt().the<game::persona>();
  // Without the town's peace, a citizen near the criminal player is his foe and agitated.
  s.rt().the<game::mapas_mundo>()->mapas[83] = false;
  ia->pk = false;
  ia->yaHablo = ia->yaHabloEnojado1 = true;
  p->puntosPK = 1;
  s.frames(1);
  ASSERT_TRUE(ia->agitando);
  golpes(200);
  EXPECT_FALSE(p->pk);
  EXPECT_FALSE(ia->agitando);
  EXPECT_FALSE(ia->enemigo);
  bool hablo = false;  // cleared, it speaks anew at once, being in view
  s.rt().forEach<game::INFO>([&](game::INFO& i) { hablo = hablo || i.padre.id == ia->id; });
  EXPECT_TRUE(hablo);
  EXPECT_FALSE(ia->yaHabloEnojado1);
  EXPECT_EQ(ia->tiempoLejosPJ, 0);
}

}  // namespace

namespace {

// Each town has its priest, Duhmundorth its king and the legion's temple its lord, each
// standing in the open where a player can walk up to him: not inside a house.
TEST(LugaresDelCura, EachStandsInItsRoomOutOfDoors) {
  struct Caso {
    int room, kind;
  };
  harness::Scenario s;
  s.newGame();
  for (Caso c : {Caso{28, kinds::npc_cura}, Caso{49, kinds::npc_cura}, Caso{83, kinds::npc_cura},
                 Caso{85, kinds::npc_cura}, Caso{85, kinds::rey}, Caso{163, kinds::Lord_Thek}}) {
    SCOPED_TRACE(testing::Message() << c.room << " " << c.kind);
    s.run("goto " + std::to_string(c.room));
    int n = 0;
    s.rt().forEachKind(c.kind, [&](rt::Instance& i) {
      ++n;
      EXPECT_FALSE(s.rt().instancePosition(i.x, i.y, kinds::techo_basic)) << "under a roof";
    });
    EXPECT_EQ(n, 1);
  }
}

}  // namespace
