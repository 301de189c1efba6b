// A simulated player's choice of its next goal: the dead and held stay; the calm wander and
// seek the loot near them; the agitated roam the view, take the cell beside a held player or
// rival when they are fighters, or circle their rival.
#include <gtest/gtest.h>

#include "campo_ia.h"
#include "items/suelo.h"
#include "map/obstacles.h"
#include "simulated_players/objetivo_persona.h"

namespace {

using prueba::CampoIA;

double alarmaObjetivo(const game::persona& ia) { return ia.alarm[game::kAlarmaObjetivoPersona]; }

bool enLaVista(const rt::View& v, double x, double y, double margen) {
  return x >= v.x + margen && x < v.x + v.w - margen && y >= v.y + margen && y < v.y + v.h - margen;
}

TEST(ObjetivoPersona, TheDeadAndTheHeldStayWhereTheyStandWithNoNewChoice) {
  for (int caso = 0; caso < 2; ++caso) {
    CampoIA w;
    game::persona* ia = w.nueva(-96, 64);
    ia->xObjetivo = 0;
    ia->yObjetivo = 0;
    (caso == 0 ? ia->muerto : ia->inmovilizado) = true;
    game::elegirObjetivoPersona(*ia);
    EXPECT_EQ(ia->xObjetivo, ia->x) << caso;
    EXPECT_EQ(ia->yObjetivo, ia->y) << caso;
    EXPECT_EQ(alarmaObjetivo(*ia), -1) << caso;
  }
}

// Gold within 250 pixels is followed, the choice running every frame; beyond, a random point of
// the room and a wait of 240 to 329 frames. A wall or a creature ahead, or water for one that
// cannot sail, keeps it from looking.
TEST(ObjetivoPersona, ACalmPersonaGoesForLootWithinReachUnlessItFacesAnObstacle) {
  enum Delante { kLibre, kMuro, kCriatura, kAgua, kAguaNavegando };
  struct Caso {
    double dxOro;
    Delante delante;
    bool vaPorElOro;
  };
  const Caso casos[] = {{224, kLibre, true},     {320, kLibre, false}, {224, kMuro, false},
                        {224, kCriatura, false}, {224, kAgua, false},  {224, kAguaNavegando, true}};
  for (const Caso& c : casos) {
    CampoIA w;
    game::persona* ia = w.nueva(-160, 96);
    ia->direccion = 1;  // facing up
    auto* oro = w.s.rt().create<game::oro>(ia->x + c.dxOro, ia->y);
    oro->noSetearAlarm = 1;
    if (c.delante == kMuro) w.enCelda<game::bloqueo>(ia->x, ia->y - 32);
    if (c.delante == kCriatura) w.nueva(-160, 64);
    if (c.delante == kAgua || c.delante == kAguaNavegando)
      w.enCelda<game::bloqueo_agua>(ia->x, ia->y - 32);
    ia->navega = c.delante == kAguaNavegando;
    const bool enAlcance = w.s.rt().distanceBetween(*ia, *oro) <= 250;
    ASSERT_EQ(enAlcance, c.dxOro < 250);
    game::elegirObjetivoPersona(*ia);
    EXPECT_EQ(ia->yaEncontroItem, c.vaPorElOro) << c.dxOro << " " << c.delante;
    if (c.vaPorElOro) {
      EXPECT_EQ(ia->xObjetivo, oro->x);
      EXPECT_EQ(ia->yObjetivo, oro->y);
      EXPECT_EQ(alarmaObjetivo(*ia), 1);
    } else {
      EXPECT_GE(alarmaObjetivo(*ia), 240);
      EXPECT_LE(alarmaObjetivo(*ia), 329);
      EXPECT_GE(ia->xObjetivo, 0);
      EXPECT_LT(ia->xObjetivo, w.s.rt().roomWidth());
    }
    if (c.delante == kMuro || c.delante == kCriatura) {
      // The look was given up; only the player's distance or a coin toss set it again.
      EXPECT_FALSE(ia->yaEncontroItem);
    }
  }
}

TEST(ObjetivoPersona, AWoundedPersonaLooksForLootAtMostOnceMore) {
  CampoIA w;
  game::persona* ia = w.nueva(-160, 96);
  ia->salud = ia->saludMax - 1;
  auto* oro = w.s.rt().create<game::oro>(ia->x + 96, ia->y);
  oro->noSetearAlarm = 1;
  game::elegirObjetivoPersona(*ia);
  EXPECT_TRUE(ia->yaEncontroItem);
  EXPECT_FALSE(ia->lukea);
  game::elegirObjetivoPersona(*ia);
  EXPECT_FALSE(ia->yaEncontroItem) << "no second look";
}

TEST(ObjetivoPersona, FarFromThePlayerTheLookAlwaysComesBack) {
  CampoIA w;
  game::persona* ia = w.nueva(-640, 320);
  for (int i = 0; i < 20; ++i) {
    ia->lukea = false;
    game::elegirObjetivoPersona(*ia);
    EXPECT_TRUE(ia->lukea);
  }
}

// An agitated fighter against the held player: a random point of the view from outside it
// (180 to 240 frames); inside, the first free cell beside the player, right, left, above, below
// (300 to 360 frames); a blocked faced cell gives a point of the view (90 to 120 frames); beside
// him it stays, with no new choice.
TEST(ObjetivoPersona, AnAgitatedFighterRushesBesideTheHeldPlayer) {
  enum Donde { kFuera, kDentro, kDentroDerechaOcupada, kDelanteMuro, kAlLado };
  struct Caso {
    Donde donde;
    double espMin, espMax;
  };
  const Caso casos[] = {{kFuera, 180, 240},
                        {kDentro, 300, 360},
                        {kDentroDerechaOcupada, 300, 360},
                        {kDelanteMuro, 90, 120},
                        {kAlLado, -1, -1}};
  for (const Caso& c : casos) {
    CampoIA w;
    w.p->inmovilizado = true;
    w.p->pk = true;
    const rt::View& v = w.s.rt().view(0);
    game::persona* ia = c.donde == kFuera    ? w.nueva(-480, 0)
                        : c.donde == kAlLado ? w.nueva(0, 32)
                                             : w.nueva(-160, 64);
    ia->clase = 0;
    ia->agitando = true;
    ia->enemigo = true;
    ia->direccion = 1;
    if (c.donde == kDentroDerechaOcupada) w.nueva(32, 0);
    if (c.donde == kDelanteMuro) w.enCelda<game::bloqueo>(ia->x, ia->y - 32);
    const double x0 = ia->xObjetivo, y0 = ia->yObjetivo;
    game::elegirObjetivoPersona(*ia);
    const double t = alarmaObjetivo(*ia);
    if (c.donde == kAlLado) {
      EXPECT_EQ(t, -1);
      EXPECT_EQ(ia->xObjetivo, x0);
      EXPECT_EQ(ia->yObjetivo, y0);
      continue;
    }
    EXPECT_GE(t, c.espMin) << c.donde;
    EXPECT_LT(t, c.espMax) << c.donde;
    if (c.donde == kDentro) {
      EXPECT_EQ(ia->xObjetivo, w.p->x + 32);
      EXPECT_EQ(ia->yObjetivo, w.p->y);
    } else if (c.donde == kDentroDerechaOcupada) {
      EXPECT_EQ(ia->xObjetivo, w.p->x - 32) << "the left, the right being taken";
    } else {
      EXPECT_TRUE(enLaVista(v, ia->xObjetivo, ia->yObjetivo, 64)) << c.donde;
    }
  }
}

// Any other agitated persona facing the player roams the view, 64 pixels in, and waits for its
// step to ask again; a hidden player on the move sends it anywhere in the room.
TEST(ObjetivoPersona, AnAgitatedCasterRoamsTheViewOrTheRoomWhenThePlayerHides) {
  for (bool oculto : {false, true}) {
    CampoIA w;
    w.p->pk = true;
    w.p->invisible = oculto;
    w.p->xMeditando = w.p->yMeditando = 0;
    game::persona* ia = w.nueva(-160, 64);
    ia->clase = 1;
    ia->agitando = ia->enemigo = true;
    const rt::View& v = w.s.rt().view(0);
    int fueraDeVista = 0;
    for (int i = 0; i < 40; ++i) {
      game::elegirObjetivoPersona(*ia);
      EXPECT_EQ(alarmaObjetivo(*ia), -1);
      EXPECT_GE(ia->xObjetivo, 0);
      EXPECT_LT(ia->xObjetivo, w.s.rt().roomWidth());
      EXPECT_GE(ia->yObjetivo, 0);
      EXPECT_LT(ia->yObjetivo, w.s.rt().roomHeight());
      fueraDeVista += !enLaVista(v, ia->xObjetivo, ia->yObjetivo, 64);
    }
    if (oculto)
      EXPECT_GT(fueraDeVista, 20);
    else
      EXPECT_EQ(fueraDeVista, 0);
  }
}

// A citizen fighter and a held criminal rival, the player a citizen: it takes the first free
// cell beside the rival (right, left, above, below) for 300 to 360 frames; beside it, it stays;
// a wall ahead sends it to a point within 128 pixels of itself for 90 to 120 frames. A rival on
// the move is circled instead, within 150 and 70 pixels, for 90 to 119 frames.
TEST(ObjetivoPersona, AFighterClosesInOnAHeldRivalAndCirclesOneOnTheMove) {
  enum Caso { kJunto, kDerechaOcupada, kAlLado, kMuroDelante, kRivalAndando };
  for (Caso c : {kJunto, kDerechaOcupada, kAlLado, kMuroDelante, kRivalAndando}) {
    CampoIA w;
    game::persona* ia = w.nueva(-224, 96);
    ia->clase = 0;
    ia->agitando = true;
    ia->direccion = 1;
    game::persona* rival = w.nueva(-224 + (c == kAlLado ? 32 : 128), 96);
    rival->pk = true;
    rival->inmovilizado = c != kRivalAndando;
    if (c == kDerechaOcupada) w.enCelda<game::bloqueo>(rival->x + 32, rival->y);
    if (c == kMuroDelante) w.enCelda<game::bloqueo>(ia->x, ia->y - 32);
    const double x0 = ia->xObjetivo;
    game::elegirObjetivoPersona(*ia);
    const double t = alarmaObjetivo(*ia);
    switch (c) {
      case kRivalAndando:
        EXPECT_GE(t, 90);
        EXPECT_LE(t, 119);
        EXPECT_GE(ia->xObjetivo, rival->x - 150);
        EXPECT_LT(ia->xObjetivo, rival->x + 150);
        EXPECT_GE(ia->yObjetivo, rival->y - 70);
        EXPECT_LT(ia->yObjetivo, rival->y + 70);
        break;
      case kAlLado:
        EXPECT_EQ(t, -1) << "beside it already";
        EXPECT_EQ(ia->xObjetivo, x0);
        break;
      case kMuroDelante:
        EXPECT_GE(t, 90);
        EXPECT_LT(t, 120);
        EXPECT_GE(ia->xObjetivo, ia->x - 128);
        EXPECT_LT(ia->xObjetivo, ia->x + 128);
        EXPECT_GE(ia->yObjetivo, ia->y - 128);
        EXPECT_LT(ia->yObjetivo, ia->y + 128);
        break;
      default:
        EXPECT_GE(t, 300);
        EXPECT_LT(t, 360);
        EXPECT_EQ(ia->xObjetivo, rival->x + (c == kDerechaOcupada ? -32 : 32));
        EXPECT_EQ(ia->yObjetivo, rival->y);
    }
  }
}

TEST(ObjetivoPersona, CirclingARivalByTheRoomsLeftEdgeNeverGoesPastIt) {
  CampoIA w;
  w.despejar(0, w.p->y - 200, 400, w.p->y + 200);
  auto* ia = w.s.rt().create<game::persona>(144, w.p->y);
  harness::sinObjetivo(*ia);
  ia->pk = false;
  ia->clase = 1;
  ia->agitando = true;
  auto* rival = w.s.rt().create<game::persona>(112, w.p->y + 64);
  harness::sinObjetivo(*rival);
  rival->pk = true;
  for (int i = 0; i < 200; ++i) {
    game::elegirObjetivoPersona(*ia);
    ASSERT_GT(ia->xObjetivo, 0);
  }
}

TEST(ObjetivoPersona, AnAgitatedPersonaWithNobodyToFightRoamsTheView) {
  CampoIA w;
  w.p->muerto = true;
  game::persona* ia = w.nueva(-160, 64);
  ia->agitando = true;
  game::elegirObjetivoPersona(*ia);
  EXPECT_GE(alarmaObjetivo(*ia), 90);
  EXPECT_LE(alarmaObjetivo(*ia), 119);
  EXPECT_TRUE(enLaVista(w.s.rt().view(0), ia->xObjetivo, ia->yObjetivo, 64));
}

TEST(ObjetivoPersona, ANewPersonaChoosesItsFirstGoalOnItsFirstFrame) {
  CampoIA w;
  auto* ia = w.s.rt().create<game::persona>(w.p->x - 160, w.p->y + 64);
  EXPECT_EQ(alarmaObjetivo(*ia), 1);
  w.s.frames(1);
  EXPECT_GT(alarmaObjetivo(*ia), 1);
}

}  // namespace
