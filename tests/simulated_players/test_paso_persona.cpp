// A simulated player's step: the grid snap, the cell walk of 13 frames, the stop short of a
// goal, blocked moves, water and boats, agitation, the fighter's facing, the log-out beyond a
// corner of the view, the death mark and the fade, and the walk animation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "campo_ia.h"
#include "map/mapas_mundo.h"
#include "game/teclas.h"
#include "map/obstacles.h"
#include "player/arma_escudo.h"

namespace {

using prueba::CampoIA;

TEST(PasoPersona, AStillPersonaOffTheGridMovesUpAndLeftOntoACellCentre) {
  struct Caso {
    double x, y, xEsperado, yEsperado;
  };
  const Caso casos[] = {{80, 114, 80, 112},
                        {80, 40, 80, 16},
                        {80, 64, 80, 48},
                        {97, 48, 80, 48},
                        {112.5, 80, 80, 80}};
  for (const Caso& c : casos) {
    CampoIA w;
    w.despejar(0, 0, 400, 400);
    auto* ia = w.s.rt().create<game::persona>(c.x, c.y);
    harness::sinObjetivo(*ia);
    ia->xObjetivo = c.xEsperado;  // standing on its goal once it is back on the grid
    ia->yObjetivo = c.yEsperado;
    w.s.frames(1);
    EXPECT_EQ(ia->x, c.xEsperado) << c.x << "," << c.y;
    EXPECT_EQ(ia->y, c.yEsperado) << c.x << "," << c.y;
    EXPECT_EQ(ia->pasos, 0);
  }
}

TEST(PasoPersona, ACellTakesThirteenFramesAndEndsExactlyOnTheNextCentre) {
  struct Caso {
    double yObjetivo, despuesDeUno, final;
    int direccion;
  };
  const Caso casos[] = {{48 + 96, 52.7, 80, 0}, {16 - 64, 43.3, 16, 1}};
  for (const Caso& c : casos) {
    CampoIA w;
    w.despejar(0, 0, 400, 400);
    auto* ia = w.s.rt().create<game::persona>(80, 48);
    harness::sinObjetivo(*ia);
    ia->agitando = false;
    ia->yObjetivo = c.yObjetivo;
    w.s.frames(1);
    EXPECT_NEAR(ia->y, c.despuesDeUno, 1e-9) << c.direccion;
    EXPECT_EQ(ia->direccion, c.direccion);
    EXPECT_TRUE(ia->moviendose);
    EXPECT_EQ(ia->pasos, 2);
    w.s.frames(11);
    EXPECT_NE(ia->y, c.final) << "still under way after twelve frames";
    w.s.frames(1);
    EXPECT_EQ(ia->y, c.final) << c.direccion;
    EXPECT_EQ(ia->x, 80);
    EXPECT_EQ(ia->pasos, 0);
    EXPECT_FALSE(ia->moviendose);
    EXPECT_FALSE(ia->puedeMoverse) << "until its next step";
  }
}

// Five cells to the right: the goal is snapped onto the persona once it lies within a cell, so
// it stops one cell short, after four cells at the latest (a calm one may stop earlier).
TEST(PasoPersona, ACalmPersonaSentFiveCellsRightStopsAfterFourAtTheLatest) {
  for (unsigned semilla = 1; semilla <= 6; ++semilla) {
    CampoIA w;
    w.s.rt().random().seed(semilla);
    game::persona* ia = w.nueva(-160, 64);
    const double x0 = ia->x;
    ia->xObjetivo = x0 + 160;
    double masLejos = x0;
    for (int f = 0; f < 90; ++f) {
      w.s.frames(1);
      masLejos = std::max(masLejos, ia->x);
    }
    EXPECT_LE(masLejos, x0 + 128) << semilla;
    EXPECT_EQ(std::fmod(ia->x - x0, 32), 0) << semilla;
    EXPECT_EQ(ia->xObjetivo, ia->x) << "snapped, or stopped at random";
    EXPECT_FALSE(ia->moviendose);
  }
}

TEST(PasoPersona, APersonaBesideItsGoalWithinACellOnlySnapsItWhenCalm) {
  CampoIA w;
  game::persona* ia = w.nueva(-160, 64);
  ia->xObjetivo = ia->x + 20;
  ia->yObjetivo = ia->y + 200;
  w.s.frames(13);
  EXPECT_EQ(ia->xObjetivo, ia->x) << "snapped after the first cell";
  EXPECT_EQ(ia->direccion, 0) << "then straight down";
}

// An agitated persona asks for a new goal once its goal lies within a cell; while the player is
// held it neither asks nor snaps, so with the goal between two centres it walks back and forth.
TEST(PasoPersona, WhileThePlayerIsHeldAnAgitatedPersonaKeepsAGoalWithinACell) {
  for (bool retenido : {false, true}) {
    CampoIA w;
    w.p->inmovilizado = retenido;
    game::persona* ia = w.nueva(-160, 64);
    ia->pk = true;  // the player's foe, near him: agitated
    const double x0 = ia->x;
    ia->xObjetivo = x0 + 48;
    w.s.frames(13);
    ASSERT_TRUE(ia->agitando);
    ASSERT_EQ(ia->x, x0 + 32);
    EXPECT_EQ(ia->xObjetivo, x0 + 48) << "never snapped";
    EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], retenido ? -1 : 1);
    if (!retenido) continue;
    w.s.frames(13);
    EXPECT_EQ(ia->x, x0 + 64);
    w.s.frames(13);
    EXPECT_EQ(ia->x, x0 + 32) << "and back";
  }
}

// The player on the next cell: an agitated persona keeps its goal and tries every frame; a calm
// one asks for a new goal on the same frame.
TEST(PasoPersona, BlockedByThePlayerTheAgitatedWaitAndTheCalmChooseAgain) {
  for (bool criminal : {false, true}) {
    CampoIA w;
    game::persona* ia = w.nueva(0, -32);
    ia->pk = criminal;  // the player's foe, within 500 pixels: agitated
    const double yObjetivo = ia->y + 96;
    ia->yObjetivo = yObjetivo;
    w.s.frames(1);
    EXPECT_EQ(ia->agitando, criminal);
    if (criminal) {
      w.s.frames(4);
      EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], -1);
      EXPECT_EQ(ia->yObjetivo, yObjetivo);
    } else {
      EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
    }
    EXPECT_EQ(ia->y, w.p->y - 32) << criminal;
    EXPECT_EQ(ia->pasos, 0);
  }
}

TEST(PasoPersona, ACharacterOnAnAdjacentCellOrAnObstacleAheadAsksForANewGoal) {
  enum Que { kNada, kCriatura, kMuroDelante, kAguaDelante, kAguaNavegando };
  for (Que q : {kNada, kCriatura, kMuroDelante, kAguaDelante, kAguaNavegando}) {
    CampoIA w;
    game::persona* ia = w.nueva(-160, 64);
    ia->direccion = 2;  // facing left; the goal is above
    ia->yObjetivo = ia->y - 64;
    if (q == kCriatura) w.nueva(-160, 96);
    if (q == kMuroDelante) w.enCelda<game::bloqueo>(ia->x - 32, ia->y);
    if (q == kAguaDelante || q == kAguaNavegando) w.enCelda<game::bloqueo_agua>(ia->x - 32, ia->y);
    ia->navega = q == kAguaNavegando;
    w.s.frames(1);
    const bool pide = q == kCriatura || q == kMuroDelante || q == kAguaDelante;
    EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona] == 1, pide) << q;
    EXPECT_EQ(ia->direccion, 1) << "it walks up all the same";
  }
}

TEST(PasoPersona, OnlyASailorStepsOntoWaterIntoABoatAndOntoTheShoreOutOfIt) {
  struct Caso {
    bool navega, enBarca;
    int celda;  // 0 water, 1 shore, 2 water held by a creature
    bool mueve, enBarcaDespues;
  };
  const Caso casos[] = {
      {false, false, 0, false, false},
      {true, false, 0, true, true},
      {true, true, 1, true, false},
      {true, false, 2, false, true},
  };
  for (const Caso& c : casos) {
    CampoIA w;
    game::persona* ia = w.nueva(-160, 64);
    ia->agitando = false;
    ia->navega = c.navega;
    ia->enBarca = c.enBarca;
    ia->direccion = 3;
    ia->xObjetivo = ia->x + 64;
    if (c.celda == 1)
      w.enCelda<game::bloqueo_tierra>(ia->x + 32, ia->y);
    else
      w.enCelda<game::bloqueo_agua>(ia->x + 32, ia->y);
    if (c.celda == 2) w.nueva(-128, 64);
    const double x0 = ia->x;
    w.s.frames(1);
    EXPECT_EQ(ia->x > x0, c.mueve) << c.navega << c.enBarca << c.celda;
    EXPECT_EQ(ia->enBarca, c.enBarcaDespues) << c.navega << c.enBarca << c.celda;
  }
}

TEST(PasoPersona, AFoeIsAgitatedWithinFiveHundredPixelsOfThePlayerOutsideASafeZone) {
  struct Caso {
    double hueco;
    bool iaCriminal, pjCriminal, zonaSegura, agitada;
  };
  const Caso casos[] = {
      {500, true, false, false, true}, {501, true, false, false, false},
      {500, true, false, true, false}, {200, false, false, false, false},
      {400, false, true, false, true},
  };
  for (const Caso& c : casos) {
    CampoIA w;
    game::persona* ia = w.nueva(-96, 64);
    ia->pk = c.iaCriminal;
    w.p->pk = c.pjCriminal;
    // The gap between the boxes, edge to edge: the player stands off the grid for it.
    w.p->x = ia->x + 32 + c.hueco;
    w.p->y = ia->y;
    w.s.rt().the<game::mapas_mundo>()->mapas[static_cast<size_t>(w.s.rt().room())] = c.zonaSegura;
    w.s.frames(1);
    ASSERT_EQ(w.s.rt().distanceBetween(*ia, *w.p), c.hueco);
    EXPECT_EQ(ia->enemigo, c.iaCriminal || c.pjCriminal);
    EXPECT_EQ(ia->agitando, c.agitada) << c.hueco << c.iaCriminal << c.pjCriminal << c.zonaSegura;
  }
}

// A citizen near a criminal, both far from the player: the citizen's rival is agitated by it
// and asked to choose a goal, though by the player alone it would be calm.
TEST(PasoPersona, ARivalIsAgitatedByTheCitizenThatChoseIt) {
  CampoIA w;
  game::persona* criminal = w.nueva(-640, 256);
  criminal->pk = true;
  game::persona* ciudadano = w.nueva(-576, 256);
  w.s.frames(1);
  EXPECT_TRUE(ciudadano->agitando);
  EXPECT_EQ(ciudadano->alarm[game::kAlarmaObjetivoPersona], 1);
  EXPECT_TRUE(criminal->agitando);
  EXPECT_EQ(criminal->alarm[game::kAlarmaObjetivoPersona], 1);
}

// A held citizen fighter, agitated by a criminal player, on its goal: it faces the adjacent
// player (right, left, below, above), then the first adjacent simulated player, when that one is
// alive and a criminal; only the first one found is looked at.
TEST(PasoPersona, AHeldFighterOnItsGoalFacesTheAdjacentPlayerThenAnAdjacentFoe) {
  struct Vecina {
    double dx, dy;  // from the fighter
    bool criminal, muerta;
  };
  struct Caso {
    double dxPJ, dyPJ;  // the player's offset from the fighter
    std::vector<Vecina> vecinas;
    int direccion;
  };
  const Caso casos[] = {
      {32, 0, {}, 3},
      {-32, 0, {}, 2},
      {0, 32, {}, 0},
      {0, -32, {}, 1},
      {-32, 0, {{0, 32, true, false}}, 0},
      {-32, 0, {{0, 32, false, false}}, 2},
      {-32, 0, {{0, 32, true, true}}, 2},
      {-96, -96, {{32, 0, false, false}, {-32, 0, true, false}}, 1},
  };
  for (const Caso& c : casos) {
    CampoIA w;
    w.p->pk = true;
    game::persona* ia = w.nueva(-c.dxPJ, -c.dyPJ);
    ia->clase = 0;
    ia->inmovilizado = true;
    ia->direccion = 1;
    for (const Vecina& v : c.vecinas) {
      game::persona* otra = w.nueva(-c.dxPJ + v.dx, -c.dyPJ + v.dy);
      otra->pk = v.criminal;
      otra->muerto = v.muerta;
      if (v.muerta) otra->salud = 0;
    }
    w.s.frames(1);
    ASSERT_TRUE(ia->agitando);
    EXPECT_EQ(ia->direccion, c.direccion)
        << c.dxPJ << "," << c.dyPJ << " with " << c.vecinas.size();
  }
}

struct Lejos {
  const char* donde;
  bool criminal;
  double desde, umbral;  // the count it starts from, and where it leaves
};

TEST(PasoPersona, BeyondACornerOfTheViewItLeavesTheWorldAndTheSpawnerFiresNext) {
  const Lejos casos[] = {{"corner", false, 2690, 2700}, {"corner", true, 3590, 3600}};
  for (const Lejos& c : casos) {
    CampoIA w;
    const rt::View& v = w.s.rt().view(0);
    game::persona* ia = w.guardada(v.x - 80 - w.p->x, v.y - 48 - w.p->y);
    ia->pk = c.criminal;
    ia->tiempoLejosPJ = c.desde;
    const rt::InstanceId id = ia->id;
    auto* sp = w.s.rt().the<game::respawn_personas>();
    w.s.frames(static_cast<int>(c.umbral - c.desde) - 1);
    ASSERT_TRUE(w.existe(id));
    EXPECT_EQ(ia->tiempoLejosPJ, c.umbral - 1);
    EXPECT_FALSE(w.m->libre(0));
    w.s.frames(1);
    EXPECT_FALSE(w.existe(id)) << c.criminal;
    EXPECT_TRUE(w.m->libre(0));
    EXPECT_EQ(sp->alarm[game::kAlarmaOleada], 1);
    w.s.frames(1);
    EXPECT_GT(sp->alarm[game::kAlarmaOleada], 1) << "fired and waits again";
  }
}

TEST(PasoPersona, StraightBesideOrInsideTheViewTheCountStartsAgain) {
  const double dxs[] = {-400, 0, 400}, dys[] = {0, -200, 0};
  for (int i = 0; i < 3; ++i) {
    CampoIA w;
    const rt::View& v = w.s.rt().view(0);
    game::persona* ia = w.nueva(dxs[i], dys[i]);
    ia->tiempoLejosPJ = 5000;
    w.s.frames(1);
    EXPECT_EQ(ia->tiempoLejosPJ, 0) << i << " at " << ia->x - v.x << "," << ia->y - v.y;
    EXPECT_TRUE(w.existe(ia->id));
  }
}

TEST(PasoPersona, TheDeadAreMarkedFadeAndGoInTheir334thFrame) {
  CampoIA w;
  game::persona* ia = w.nueva(-96, 64);
  const rt::InstanceId id = ia->id;
  ia->salud = 0;
  w.s.frames(1);
  EXPECT_TRUE(ia->muerto);
  EXPECT_NEAR(ia->image_alpha, 0.5 - 0.0015, 1e-12);
  EXPECT_EQ(ia->alarm[game::kAlarmaMuertePersona], 1);
  w.s.frames(332);
  EXPECT_TRUE(w.existe(id)) << "333 frames";
  w.s.frames(1);
  EXPECT_FALSE(w.existe(id));
}

TEST(PasoPersona, TheWalkAnimatesBodyAndOverlaysEverySixAndAQuarterFrames) {
  CampoIA w;
  game::persona* ia = w.nueva(-160, 64);
  ia->xObjetivo = ia->x + 96;
  auto* arma = dynamic_cast<game::overlay_persona*>(w.s.rt().get(ia->graficoArma));
  ASSERT_NE(arma, nullptr);
  w.s.frames(1);  // the cell begins, and with it the animation's clock
  EXPECT_EQ(ia->alarm[game::kAlarmaAnimacionPersona], 1);
  w.s.frames(1);
  EXPECT_EQ(ia->image_index, 15) << "facing right, frame 0";
  EXPECT_EQ(ia->frame, 1);
  EXPECT_EQ(arma->image_index, 12);
  EXPECT_EQ(arma->frame, 1);
  w.s.frames(6);
  EXPECT_EQ(ia->frame, 1) << "6.25 frames between pictures";
  w.s.frames(1);
  EXPECT_EQ(ia->image_index, 16);
  EXPECT_EQ(ia->frame, 2);
}

TEST(PasoPersona, InTheBandAroundTheViewItSortsAgainstThePlayerByHeight) {
  CampoIA w;
  game::persona* arriba = w.nueva(-96, -64);
  game::persona* abajo = w.nueva(96, 64);
  w.s.frames(1);
  EXPECT_GT(arriba->depth, w.p->depth);
  EXPECT_LT(abajo->depth, w.p->depth);
  EXPECT_EQ(abajo->depth, w.p->depth - 64);
}

// A hidden player who starts to meditate sets every agitated simulated player choosing again;
// the calm keep their wait.
TEST(PasoPersona, TheHiddenPlayerStartingToMeditateWakesTheAgitated) {
  CampoIA w;
  game::persona* agitada = w.nueva(-96, 64);
  agitada->pk = true;
  game::persona* tranquila = w.nueva(-600, 300);
  w.p->invisible = true;
  w.s.frames(2);
  ASSERT_TRUE(agitada->agitando);
  ASSERT_FALSE(tranquila->agitando);
  agitada->alarm[game::kAlarmaObjetivoPersona] = -1;
  w.s.rt().the<game::tecla_f6>()->teclaApretada = true;
  w.s.frames(1);
  ASSERT_TRUE(w.p->meditando);
  EXPECT_EQ(agitada->alarm[game::kAlarmaObjetivoPersona], 1);
  EXPECT_EQ(tranquila->alarm[game::kAlarmaObjetivoPersona], -1);
}

}  // namespace
