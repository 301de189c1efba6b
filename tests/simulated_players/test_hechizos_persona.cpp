// A simulated player's spell timer: when it acts at all, whom it picks (creatures that hunt it,
// the player's companions, rivals, the player), when it holds its victim instead of hurting it,
// which attack spell it affords, the hesitation, the damage and what a kill leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "data/hechizos_ia.h"
#include "data/kind_numbers.h"
#include "game/efectos.h"
#include "map/mapas_mundo.h"
#include "persona_pelea.h"
#include "player/control_inmo_pj.h"
#include "simulated_players/hechizos_persona.h"
#include "simulated_players/objetivos_ia.h"

namespace {

using game::persona;

// Counting this text over a persona tells a hesitation from a firing that found no victim, which
// shows nothing.
constexpr const char* kInvalido = "¡Target inválido!";

// The tests fire the spell timer by hand and read the outcome from mana, health, alarms, texts and
// spell animations. Since no frame passes between firings, an alarm keeps the value the firing
// gave it, and hundreds of firings can be sampled to measure a random share. What a firing changes
// has to be put back before the next one: mana by the test itself, the player by liberarJugador().
class HechizosIA : public ::testing::Test {
 protected:
  // Declared first because p and r are initialised from it, and members are built in the order of
  // declaration.
  prueba::PeleaIA f;
  game::pj* p = f.p;
  rt::Runtime& r = f.s.rt();

  // Runs the handler as the persona, the way its alarm would, but without advancing the game.
  void disparar(persona& a) {
    r.runAs(&a, [&] { game::alarmaHechizoIA(a); });
  }
  int animaciones(int kind) { return r.countKind(kind); }
  // The spell animations made since the last call, by kind; they are removed as they are read.
  std::map<int, int> hechizosLanzados() {
    std::map<int, int> n;
    for (int k : {kinds::inmovilizar, kinds::misil_magico, kinds::tormenta_de_fuego,
                  kinds::descarga_electrica, kinds::apocalipsis}) {
      // Kinds that were not cast get no key, so an empty map means no spell at all and a
      // comparison with a whole map also rules out other spells.
      if (int c = r.countKind(k)) n[k] = c;
      r.forEachKind(k, [&](rt::Instance& i) { r.destroy(&i); });
    }
    return n;
  }
  // Undoes a hold and heals. Without it a held player would change the branch of the next firing,
  // and repeated damage would end in a death. It does not bring a dead player back.
  void liberarJugador() {
    p->inmovilizado = false;
    p->salud = p->saludMax;
  }
};

TEST(HechizosIATabla, EachSpellShowsThePlayersAnimationForIt) {
  for (const data::FilaHechizoIA* f :
       {&data::kInmovilizarIA, &data::kAtaquesHechizoIA[0], &data::kAtaquesHechizoIA[1],
        &data::kAtaquesHechizoIA[2], &data::kAtaquesHechizoIA[3]}) {
    const game::DatosAnimacion* anim = game::datosAnimacion(f->animacion);
    ASSERT_NE(anim, nullptr) << f->hechizo;
    // Built as a std::string so that the characters are compared and not the pointers.
    EXPECT_EQ(std::string(anim->nombre),
              data::kTablaHechizos[static_cast<size_t>(f->hechizo)].animacion);
  }
}

TEST_F(HechizosIA, ADyingPersonaOrOneInATownNeverCastsAndTheTimerReArms) {
  struct Caso {
    int room;
    bool muerto, agitando;
    double grado, desde, hasta;
  };
  // The waits are half-open ranges. A calm persona waits 420 to 540 frames; an agitated one 120 to
  // 150 divided by its grade, so 0.75 gives 160 to 200 and 0.65 about 185 to 231.
  const Caso casos[] = {{84, true, false, 0.65, 420, 540},
                        {84, true, true, 0.65, 120 / 0.65, 150 / 0.65},
                        {83, false, true, 0.75, 160, 200},
                        {83, false, false, 0.65, 420, 540}};
  for (const Caso& c : casos) {
    // A world of its own for each case, since the room is chosen when it is built.
    prueba::PeleaIA g(c.room);
    ASSERT_EQ(game::esZonaSegura(), c.room == 83);
    persona* a = g.ia(64, 0, 1);
    a->muerto = c.muerto;
    a->agitando = c.agitando;
    a->gradoIA = c.grado;
    // A creature that hunts the persona stands close by, so the untouched mana shows a refusal to
    // cast and not the lack of a victim.
    auto* bicho = g.criatura(96, 0);
    bicho->target = rt::InstanceOrPlayer::instance(a->id);
    for (int i = 0; i < 30; ++i) {
      g.s.rt().runAs(a, [&] { game::alarmaHechizoIA(*a); });
      const double t = a->alarm[game::kAlarmaHechizoPersona];
      EXPECT_GE(t, c.desde);
      EXPECT_LT(t, c.hasta);
    }
    EXPECT_EQ(a->mana, 5000) << c.room;
    EXPECT_EQ(g.p->salud, g.p->saludMax);
    EXPECT_FALSE(g.p->inmovilizado);
    EXPECT_EQ(g.textos(*a, kInvalido), 0);
  }
}

TEST_F(HechizosIA, TheAttackSpellByLevelAndManaAndItsPassThresholds) {
  struct Caso {
    int nivel;
    double manaMax, mana;
    int spell;  // the row cast, -1 none
    double chance;
  };
  using data::kApocalipsisIA, data::kDescargaIA, data::kTormentaIA, data::kMisilIA;
  // The chance falls with the rows stepped down from the best spell that level and maximum mana
  // allow. From Apocalipsis, Descarga passes at 0.8, Tormenta at 0.65 and the missile not at all;
  // from Descarga, Tormenta passes at 0.8 and the missile not at all; from Tormenta, the missile
  // passes at 0.65. The best spell itself passes every time, as at level 33 with 459 of 459 mana.
  const Caso casos[] = {
      {40, 1000, 1000, kApocalipsisIA, 1}, {40, 1000, 999, kDescargaIA, 0.8},
      {47, 2000, 459, kTormentaIA, 0.65},  {40, 1000, 209, kMisilIA, 0},
      {39, 1000, 1000, kDescargaIA, 1},    {34, 460, 459, kTormentaIA, 0.8},
      {34, 460, 100, kMisilIA, 0},         {24, 210, 210, kTormentaIA, 1},
      {24, 210, 209, kMisilIA, 0.65},      {23, 5000, 5000, kMisilIA, 1},
      {33, 459, 459, kTormentaIA, 1},      {30, 100, 44, kMisilIA, 0},
  };
  persona* a = f.ia(64, 0, 1);
  constexpr int kVeces = 3000;
  for (const Caso& c : casos) {
    a->manaMax = c.manaMax;
    a->mana = c.mana;
    int lanzados = 0;
    for (int i = 0; i < kVeces; ++i) {
      int s = game::elegirAtaqueIA(*a, c.nivel);
      // A -1 is a draw that did not pass or a spell it cannot pay, so it counts against the share.
      if (s == -1) continue;
      ASSERT_EQ(s, c.spell) << c.nivel << " " << c.manaMax << " " << c.mana;
      ++lanzados;
    }
    // With 3000 draws the standard deviation stays below 0.01, which leaves the 0.03 more than
    // three deviations wide.
    EXPECT_NEAR(lanzados / double(kVeces), c.chance, 0.03)
        << c.nivel << " " << c.manaMax << " " << c.mana;
  }
}

// A foe in view with the player as its only victim: what reaches the player at each level.
TEST_F(HechizosIA, AtLevel23OnlyTheMissileAndAtLevel40WithoutApocalypseManaTheDischarge) {
  struct Caso {
    int nivel;
    double manaMax, mana;
    std::map<int, double> share;  // animation kind: share of the firings
  };
  // Nine firings in ten go to the player. At level 40 that leaves 0.9 * 0.85 * 0.8 = 0.612 for the
  // discharge and 0.9 * 0.15 = 0.135 for the hold; the 0.153 that remains is the draw that fails
  // on the spell. At level 23 there is no hold, so the missile takes the whole 0.9.
  const Caso casos[] = {
      {23, 5000, 5000, {{kinds::misil_magico, 0.9}}},
      {23, 5000, 44, {}},
      // Below Apocalipsis's mana, and held one time in seven on the caster's draw above 8.5.
      {40,
       1000,
       999,
       {{kinds::descarga_electrica, 0.9 * 0.85 * 0.8}, {kinds::inmovilizar, 0.9 * 0.15}}},
  };
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    persona* a = f.ia(64, 0, 1);
    a->agitando = true;
    std::map<int, int> n;
    constexpr int kVeces = 600;
    for (int i = 0; i < kVeces; ++i) {
      // Restored before each firing, as a cast spends mana and would move the next one to a
      // cheaper spell.
      a->manaMax = c.manaMax;
      a->mana = c.mana;
      disparar(*a);
      for (auto [k, m] : hechizosLanzados()) n[k] += m;
      liberarJugador();
    }
    // Checked apart from the shares, because a kind missing from the table would otherwise go
    // unnoticed.
    for (auto [k, m] : n) EXPECT_TRUE(c.share.count(k)) << c.nivel << " cast kind " << k;
    // The other tenth of the firings turns to creatures, of which there are none.
    for (auto [k, share] : c.share) EXPECT_NEAR(n[k] / double(kVeces), share, 0.05) << k;
    r.destroy(a);
  }
}

TEST_F(HechizosIA, AnInvisiblePlayerIsAlwaysAnsweredWithTargetInvalido) {
  struct Caso {
    bool meditando, inmovilizado;
  };
  for (Caso c : {Caso{false, false}, Caso{true, false}, Caso{false, true}}) {
    persona* a = f.ia(64, 0, 1);
    a->agitando = true;
    p->invisible = true;
    p->meditando = c.meditando;
    int dudas = 0;
    constexpr int kVeces = 100;
    for (int i = 0; i < kVeces; ++i) {
      p->inmovilizado = c.inmovilizado;
      disparar(*a);
      dudas += f.textos(*a, kInvalido);
      // Cleared so that a text is counted for one firing and not again in the next.
      f.destruirTextos();
    }
    EXPECT_EQ(a->mana, 5000);
    EXPECT_EQ(p->salud, p->saludMax);
    EXPECT_TRUE(hechizosLanzados().empty());
    // Held, the player leaves no creature mode to turn to; free, one firing in ten does.
    if (c.inmovilizado) {
      EXPECT_EQ(dudas, kVeces);
    } else {
      // About 90 are expected with a deviation of 3, so 80 leaves ample room for chance.
      EXPECT_GT(dudas, kVeces * 8 / 10);
    }
    r.destroy(a);
  }
}

// Outside the view a persona always looks at creatures first; only a dying rival of its choice
// could leave it to the player, and then it still does not cast at the player.
TEST_F(HechizosIA, NoPlayerBranchFromOutsideTheView) {
  const rt::View& v = r.view(0);
  p->pk = true;
  persona* a = f.ia(0, 0, 0);
  a->agitando = true;
  persona* moribunda = f.ia(0, 0, 1);
  moribunda->pk = moribunda->enemigo = false;
  moribunda->muerto = true;
  for (double x : {v.x - 32, v.x + v.w + 32}) {
    a->x = x;
    // Placed 64 pixels further out than the caster, on the side away from the view, so both are
    // outside it.
    moribunda->x = x + (x < v.x ? -64 : 64);
    // Confirms that the dying rival really is the one chosen; otherwise the firings below would
    // not reach the case meant here.
    ASSERT_EQ(game::elegirIAObjetivoIA(*a, true), moribunda);
    for (int i = 0; i < 100; ++i) {
      disparar(*a);
      liberarJugador();
    }
    EXPECT_EQ(a->mana, 5000);
    EXPECT_EQ(f.textos(*a, kInvalido), 0);
  }
  // On the view's edge it is inside.
  a->x = v.x + v.w;
  // The rival now stands on the inner side. The right edge itself counts as in view, so the same
  // caster that spent nothing 32 pixels further out now casts at the player.
  moribunda->x = a->x - 64;
  for (int i = 0; i < 20; ++i) disparar(*a);
  EXPECT_LT(a->mana, 5000);
  EXPECT_LT(p->salud, p->saludMax);
}

// An agitated persona outside the view still fights a rival near it.
TEST_F(HechizosIA, OutsideTheViewARivalIsStillFought) {
  const rt::View& v = r.view(0);
  persona* a = f.ia(0, 0, 1);
  a->pk = a->enemigo = false;
  a->agitando = true;
  a->x = v.x - 96;
  persona* rival = f.ia(0, 0, 0);
  rival->x = a->x - 64;
  rival->pasos = 4;
  for (int i = 0; i < 10; ++i) {
    a->mana = 5000;
    disparar(*a);
  }
  EXPECT_LT(rival->salud, rival->saludMax);
}

TEST_F(HechizosIA, AHeldPersonaAsksForItsReleaseWithMoreThan300ManaFromLevel16) {
  struct Caso {
    int nivel;
    double mana;
    bool puedeRemoverse, pide, ataca;
  };
  // Asking takes level 16, more than 300 mana and puedeRemoverse. From level 16 a held persona
  // does not attack even when it cannot ask, as with exactly 300 mana; at level 15 it attacks
  // although held.
  const Caso casos[] = {{16, 301, true, true, false},
                        {16, 300, true, false, false},
                        {47, 2000, false, false, false},
                        {15, 301, true, false, true},
                        {40, 1000, true, true, false}};
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    persona* a = f.ia(64, 0, 1);
    a->agitando = true;
    a->inmovilizado = true;
    a->puedeRemoverse = c.puedeRemoverse;
    // A long wait, so that a 1 afterwards can only be the request. The release would come with the
    // next frame, and since none runs the persona is still held at the end.
    a->alarm[game::kAlarmaLiberarPersona] = 1800;
    a->mana = c.mana;
    disparar(*a);
    EXPECT_EQ(a->alarm[game::kAlarmaLiberarPersona], c.pide ? 1 : 1800) << c.nivel << " " << c.mana;
    bool ataco = a->mana < c.mana;
    // The alarm is judged after the first firing, but an attack depends on draws, so up to 20 more
    // are allowed before concluding that there is none.
    for (int i = 0; i < 20 && !ataco; ++i) {
      a->mana = c.mana;
      disparar(*a);
      ataco = a->mana < c.mana;
    }
    EXPECT_EQ(ataco, c.ataca) << c.nivel;
    EXPECT_TRUE(a->inmovilizado);
    r.destroy(a);
    liberarJugador();
  }
}

// A calm caster, and one out of the view (so an agitated one still looks at creatures), before
// a free creature that hunts it.
TEST_F(HechizosIA, WhoHoldsACreatureAndWhoBurnsItInstead) {
  struct Caso {
    int kind;
    double salud;
    int clase;
    bool agitando;
    int hechizo;  // the animation made, -1 none
    // Cases that stop at the animation take this level and the mana below it: high enough to hold
    // and to cast Tormenta, too low for Descarga.
    int nivel = 30;
    double mana = 5000;
  };
  const int ozgarth = kinds::npc_ozgarth, prueba = kinds::npc_prueba;
  // A calm caster burns the test creature at 60 health and holds it at 61. An agitated one holds
  // or does nothing, which is why it has no answer to the ozgarth, a kind that is not held.
  // Holding takes level 24 and 300 mana: with 299 the caster burns instead, and at level 23 an
  // agitated one has nothing left.
  const Caso casos[] = {
      {prueba, 60, 0, false, kinds::tormenta_de_fuego},
      {prueba, 60, 1, false, kinds::tormenta_de_fuego},
      {prueba, 61, 1, false, kinds::inmovilizar},
      {prueba, 60, 0, true, kinds::inmovilizar},
      {prueba, 60, 2, true, kinds::inmovilizar},
      {ozgarth, 50000, 1, false, kinds::tormenta_de_fuego},
      {ozgarth, 50000, 1, true, -1},
      {ozgarth, 50000, 2, false, -1},  // arrows, no spell
      {prueba, 61, 1, false, kinds::inmovilizar, 24, 300},
      {prueba, 61, 1, false, kinds::tormenta_de_fuego, 24, 299},
      {prueba, 61, 0, true, -1, 23, 5000},
      {prueba, 61, 1, false, -1, 23, 5000},  // its mana pool is too large for the missile
  };
  const rt::View& v = r.view(0);
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    persona* a = f.ia(0, 0, c.clase);
    a->agitando = c.agitando;
    a->mana = c.mana;
    // In view, an agitated persona would turn to creatures in just one firing of ten. Outside it
    // looks at them first, so a single firing settles the case.
    if (c.agitando) a->x = v.x - 64;
    auto* bicho = static_cast<game::criatura*>(r.createKind(c.kind, a->x - 96, a->y));
    bicho->hostil = true;
    bicho->salud = c.salud;
    bicho->target = rt::InstanceOrPlayer::instance(a->id);
    disparar(*a);
    std::map<int, int> n = hechizosLanzados();
    if (c.hechizo == -1) {
      EXPECT_TRUE(n.empty()) << c.kind << " " << c.clase;
    } else {
      EXPECT_EQ(n, (std::map<int, int>{{c.hechizo, 1}})) << c.kind << " " << c.salud;
    }
    EXPECT_EQ(bicho->inmovilizado, c.hechizo == kinds::inmovilizar);
    // The arrows of class 2 also count as its shot, though they leave no spell animation.
    EXPECT_EQ(a->yaTiroHechizo, c.hechizo != -1 || c.clase == 2);
    if (bicho->inmovilizado) {
      EXPECT_EQ(bicho->alarm[game::kAlarmaLiberar], 7200);
      EXPECT_EQ(a->mana, c.mana - 300);
      EXPECT_EQ(a->palabrasMagicas, "Är Prop s'uo");
    } else if (c.hechizo == kinds::tormenta_de_fuego) {
      EXPECT_LT(bicho->salud, c.salud);
      EXPECT_EQ(bicho->alarm[game::kAlarmaDobleToque], 1);
      EXPECT_EQ(a->mana, c.mana - 210);
      EXPECT_EQ(a->palabrasMagicas, "EN VAX ON TAR");
      EXPECT_EQ(a->alarm[game::kAlarmaPalabrasPersona], 180);
    }
    r.destroy(a);
    r.destroy(bicho);
  }
}

TEST_F(HechizosIA, ACreatureIsLeftAloneUnlessItHuntsThisCasterWithinReach) {
  struct Caso {
    double dx;
    bool suTarget, domado, enemigo;
    bool golpeada;
  };
  // The boxes take 32 pixels off the distance between the positions: 282 - 32 = 250 is within
  // reach, 314 - 32 = 282 is not. A tamed creature is answered only by a caster that is the
  // player's foe.
  const Caso casos[] = {
      {-96, true, false, false, true},  {-96, false, false, false, false},
      {-314, true, false, true, false},  // 250 pixels between the boxes and a little more
      {-282, true, false, true, true},   // exactly 250
      {-96, true, true, false, false},  {-96, true, true, true, true},
  };
  for (const Caso& c : casos) {
    persona* a = f.ia(0, -64, 1);
    a->enemigo = c.enemigo;
    auto* bicho = f.criatura(c.dx, -64);
    // Under the 60 up to which a calm caster of class 1 burns, so an answer shows as lost health
    // and not as a hold.
    bicho->salud = 50;
    bicho->domado = c.domado;
    bicho->target =
        c.suTarget ? rt::InstanceOrPlayer::instance(a->id) : rt::InstanceOrPlayer::none();
    disparar(*a);
    EXPECT_EQ(bicho->salud < 50, c.golpeada) << c.dx << " " << c.domado << " " << c.enemigo;
    r.destroy(a);
    r.destroy(bicho);
  }
}

TEST_F(HechizosIA, TheMissileOnACreatureNeedsASmallManaPoolAndItsNumberStaysWhereItStruck) {
  struct Caso {
    int nivel;
    double manaMax, mana;
    int hechizo;
  };
  // The missile is used on creatures with a maximum mana of 209, not of 210, whatever the mana at
  // hand: 5000 does not help at level 23. From level 24 the larger pool has Tormenta instead.
  const Caso casos[] = {{23, 209, 209, kinds::misil_magico},
                        {23, 210, 5000, -1},
                        {24, 209, 209, kinds::misil_magico},
                        {24, 210, 210, kinds::tormenta_de_fuego},
                        {23, 100, 44, -1}};
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    persona* a = f.ia(0, -64, 1);
    a->manaMax = c.manaMax;
    a->mana = c.mana;
    auto* bicho = f.criatura(-96, -64);
    // Too much health to die of it, too little mana to hold it instead.
    bicho->salud = 1000;
    bicho->target = rt::InstanceOrPlayer::instance(a->id);
    const double x0 = bicho->x, y0 = bicho->y;
    disparar(*a);
    std::map<int, int> n = hechizosLanzados();
    EXPECT_EQ(n.size(), c.hechizo == -1 ? 0u : 1u) << c.nivel << " " << c.manaMax;
    if (c.hechizo != -1) {
      EXPECT_EQ(n.begin()->first, c.hechizo);
      game::efecto_dano* d = r.first<game::efecto_dano>();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->dano, 1000 - bicho->salud);
      // The creature is moved after the hit, so a number that followed its victim would leave x0.
      // The number keeps its position, and its rise shows in modY.
      bicho->x += 64;
      f.s.frames(3);
      EXPECT_EQ(d->x, x0);
      EXPECT_EQ(d->y, y0);
      EXPECT_GT(d->modY, 0);
    }
    // The next case looks for the first number in the room and would find this one.
    r.destroyAll<game::efecto_dano>();
    r.destroy(a);
    r.destroy(bicho);
  }
}

// An agitated foe that has no rival, before a player with companions out: half its firings go
// to a companion (which it can only hold), the pets before any summon.
TEST_F(HechizosIA, AnAgitatedFoeTurnsToThePetsNeverToASummonWhileAPetIsOut) {
  for (bool conMascota : {true, false}) {
    persona* a = f.ia(0, -64, 1);
    a->agitando = true;
    auto* mascota = f.criatura(-96, -64);
    mascota->domado = true;
    auto* invocado = f.criatura(96, -64);
    invocado->invocado = true;
    for (auto* c : {mascota, invocado}) c->target = rt::InstanceOrPlayer::instance(a->id);
    // The pet is named by its id, with -1 for an empty place. In the second pass the tamed
    // creature is still in the room and still hunts the persona, but it is no longer on the
    // player's list and so must not be chosen.
    p->criaturasHijas[1][game::kMascotaId] = conMascota ? mascota->id : -1;
    p->criaturasInvocadas[2] = invocado->id;
    int mascotas = 0, invocados = 0;
    constexpr int kVeces = 400;
    for (int i = 0; i < kVeces; ++i) {
      a->mana = 5000;
      disparar(*a);
      // Adds 0 or 1. Both creatures are set free after counting, so a hold is counted once, for
      // the firing that made it.
      mascotas += mascota->inmovilizado;
      invocados += invocado->inmovilizado;
      mascota->inmovilizado = invocado->inmovilizado = false;
      liberarJugador();
    }
    EXPECT_NEAR((conMascota ? mascotas : invocados) / double(kVeces), 0.5, 0.07);
    EXPECT_EQ(conMascota ? invocados : mascotas, 0);
    r.destroy(a);
    r.destroy(mascota);
    r.destroy(invocado);
  }
}

TEST_F(HechizosIA, HoldingThePlayerLasts600FramesForArcherAndWarriorElse1800) {
  // The player's hold is timed by this single controller and not by an alarm of the player.
  auto* control = r.the<game::control_inmo_pj>();
  ASSERT_NE(control, nullptr);
  persona* a = f.ia(64, 0, 1);
  a->agitando = true;
  for (int clase = 0; clase < 9; ++clase) {
    p->clase = clase;
    liberarJugador();
    // Stops at the firing that holds, so the mana, the words and the alarms checked below belong
    // to that spell and not to a later one.
    for (int i = 0; i < 300 && !p->inmovilizado; ++i) {
      a->mana = 5000;
      disparar(*a);
    }
    ASSERT_TRUE(p->inmovilizado) << clase;
    EXPECT_EQ(control->alarm[game::kAlarmaFinInmovilizado], clase == 0 || clase == 6 ? 600 : 1800);
    EXPECT_EQ(a->mana, 5000 - 300);
    EXPECT_EQ(a->palabrasMagicas, "Är Prop s'uo");
    EXPECT_EQ(a->alarm[game::kAlarmaObjetivoPersona], 15);
  }
}

TEST_F(HechizosIA, TheDamageOnARivalAndOnThePlayerWithTheStaffs) {
  struct Caso {
    bool rival;
    int arma;
    int desde, hasta;
  };
  // Misil Mágico at level 23: 27 to 31 on a rival, 22 to 31 on the player.
  const Caso casos[] = {{true, -1, 55, 63},
                        {true, 19, 62, 72},
                        {false, -1, 24, 34},
                        {false, 19, 26, 36},
                        {false, 18, 25, 35}};
  // At level 23 the missile is the only spell and nobody is held, so the ranges do not mix spells.
  p->nivel = 23;
  p->skills[17] = 45;  // a Resistencia Mágica factor of 1, kept there
  // The cap for level 23 equals the skill, so hundreds of hits cannot raise the resistance and
  // shift the range midway.
  p->skillsNaturales[23] = 45;
  p->cascoActual = -1;
  for (const Caso& c : casos) {
    persona* a = f.ia(64, 0, 1);
    a->eqArma = c.arma;
    persona* rival = nullptr;
    if (c.rival) {
      a->pk = a->enemigo = false;
      rival = f.ia(128, 0, 0);
      rival->pasos = 5;
    } else {
      a->agitando = true;
    }
    int menor = 1 << 30, mayor = 0;
    for (int i = 0; i < 400; ++i) {
      a->mana = 5000;
      const double antes = c.rival ? rival->salud : p->salud;
      disparar(*a);
      const double dano = antes - (c.rival ? rival->salud : p->salud);
      // Hesitations and firings that turn elsewhere do no harm and would pull the minimum down to
      // 0.
      if (dano == 0) continue;
      menor = std::min(menor, static_cast<int>(dano));
      mayor = std::max(mayor, static_cast<int>(dano));
      liberarJugador();
    }
    EXPECT_EQ(menor, c.desde) << c.rival << " " << c.arma;
    EXPECT_EQ(mayor, c.hasta) << c.rival << " " << c.arma;
    r.destroy(a);
    if (rival) r.destroy(rival);
  }
}

TEST_F(HechizosIA, TheRivalBranchHesitatesBeforeAStandingOrHeldRivalAndHoldsIt) {
  struct Caso {
    double pasos;
    bool inmovilizado;
    double duda;  // share of "¡Target inválido!"
  };
  // 0.15 / 0.65 is about 0.23. The hold is drawn after the hesitation: a standing rival is held in
  // 0.77 * 0.35, about 0.27 of the firings, and a walking one in the full 0.35.
  const Caso casos[] = {{0, false, 0.15 / 0.65}, {7, false, 0}, {7, true, 0.15 / 0.65}};
  for (const Caso& c : casos) {
    persona* a = f.ia(64, 0, 0);
    a->pk = a->enemigo = false;
    persona* rival = f.ia(128, 0, 1);
    rival->pasos = c.pasos;
    int dudas = 0, inmovilizados = 0;
    constexpr int kVeces = 1000;
    for (int i = 0; i < kVeces; ++i) {
      a->mana = 5000;
      rival->salud = 100000;
      rival->inmovilizado = c.inmovilizado;
      // Cleared so that the 1800 read below must come from the hold just made.
      rival->alarm[game::kAlarmaLiberarPersona] = -1;
      disparar(*a);
      dudas += f.textos(*a, kInvalido);
      f.destruirTextos();
      if (!c.inmovilizado && rival->inmovilizado) {
        ++inmovilizados;
        EXPECT_EQ(rival->alarm[game::kAlarmaLiberarPersona], 1800);
        EXPECT_EQ(rival->alarm[game::kAlarmaPuedeRemoverse], 170);
        EXPECT_EQ(a->alarm[game::kAlarmaObjetivoPersona], 15);
      }
    }
    EXPECT_NEAR(dudas / double(kVeces), c.duda, 0.035) << c.pasos << " " << c.inmovilizado;
    // A fighter holds a free rival on a draw above 6.5.
    if (!c.inmovilizado) {
      EXPECT_NEAR(inmovilizados / double(kVeces), (1 - c.duda) * 0.35, 0.04);
    }
    r.destroy(a);
    r.destroy(rival);
  }
}

TEST_F(HechizosIA, AKillingSpellLeavesTheWordsUpAndTheCasterGloating) {
  // The player's death has to come last, as liberarJugador() does not undo it.
  for (bool rivalMuere : {true, false}) {
    persona* a = f.ia(64, 0, 1);
    persona* otra = f.ia(-64, 0, 1);
    // An idle alarm on a bystander, which shows whether the death reaches personas other than the
    // caster.
    otra->alarm[game::kAlarmaPalabrasPersona] = -1;
    persona* rival = nullptr;
    if (rivalMuere) {
      // The bystander changes sides together with the caster, so that it does not become a second
      // rival.
      a->pk = a->enemigo = otra->pk = otra->enemigo = false;
      rival = f.ia(128, 0, 0);
      rival->pasos = 3;
    } else {
      a->agitando = true;
    }
    a->yaHablo = true;
    bool murio = false;
    for (int i = 0; i < 100 && !murio; ++i) {
      a->mana = 5000;
      // Has to run before the health is set to 1, since it restores the player's full health.
      liberarJugador();
      if (rival) rival->inmovilizado = false;
      (rivalMuere ? rival->salud : p->salud) = 1;
      disparar(*a);
      murio = rivalMuere ? rival->salud <= 0 : p->muerto;
    }
    ASSERT_TRUE(murio) << rivalMuere;
    EXPECT_TRUE(a->gano);
    EXPECT_FALSE(a->yaHablo);
    // Due on the next frame, so the caster looks for a new target at once instead of after the 15
    // frames that follow a hold.
    EXPECT_EQ(a->alarm[game::kAlarmaObjetivoPersona], 1);
    EXPECT_TRUE(a->dicePalabrasMagicas);
    EXPECT_FALSE(a->palabrasMagicas.empty());
    EXPECT_EQ(a->alarm[game::kAlarmaPalabrasPersona], 180);
    // The player's death silences everyone else on the next frame.
    EXPECT_EQ(otra->alarm[game::kAlarmaPalabrasPersona], rivalMuere ? -1 : 1);
    r.destroy(a);
    r.destroy(otra);
    if (rival) r.destroy(rival);
  }
}

TEST_F(HechizosIA, SpellsOnThePlayerRaiseResistenciaMagicaUpToTheLevelsCap) {
  p->nivel = 23;
  p->skills[17] = 10;
  // Indexed by level: this is the cap at level 23, two points above the starting skill. Ending at
  // exactly 12 shows both the rise and the stop.
  p->skillsNaturales[23] = 12;
  persona* a = f.ia(64, 0, 1);
  a->agitando = true;
  for (int i = 0; i < 200; ++i) {
    a->mana = 5000;
    disparar(*a);
    liberarJugador();
  }
  EXPECT_EQ(p->skills[17], 12);
}

TEST_F(HechizosIA, TheWordsSilenceTheCastersFloatingTexts) {
  persona* a = f.ia(64, 0, 1);
  a->yaHablo = true;  // its own first line would clear the text too
  game::mostrarInfo(r, "hola", game::kColorVioleta, -1, a);
  // A plain frame first, to show that the text survives on its own; its loss in the second frame
  // is then due to the magic words.
  f.s.frames(1);
  EXPECT_EQ(f.textos(*a, "hola"), 1);
  a->dicePalabrasMagicas = true;
  a->palabrasMagicas = "VAX IN TAR";
  f.s.frames(1);
  EXPECT_EQ(f.textos(*a, "hola"), 0);
}

}  // namespace
