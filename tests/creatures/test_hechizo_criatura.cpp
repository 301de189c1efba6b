// The casting kinds' attack: the spell at the player from anywhere while the caster is in view,
// the held caster's line, the damage bases, the Resistencia Mágica rise and its caps, the
// player's death rule, the melee fallback on an invisible player, the spell at a simulated
// player within half a view, and the paralysers' hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "campo.h"
#include "creatures/catalogo.h"
#include "data/criaturas.h"
#include "game/efectos.h"
#include "game/formulas_dano.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "player/control_inmo_pj.h"

namespace {

using prueba::Campo;

// A caster placed relative to the player, its clock fired on demand.
struct Hechicero : Campo {
  // The caster under test. It is a plain pointer that a derived fixture or a test may point at
  // another creature, and tick() and tickHacia() act on whichever one it holds.
  game::criatura* c = nullptr;
  explicit Hechicero(int kind = kinds::npc_duende_molesto, double dx = 96, double dy = 0) {
    // Enough health for hundreds of casts in a row; the test of the death rule sets its own small
    // value afterwards.
    p->saludMax = p->salud = 1000000;
    c = static_cast<game::criatura*>(s.rt().createKind(kind, p->x + dx, p->y + dy));
    // Held where it is put, facing the player, so it casts along its line and makes no steps.
    c->inmovilizado = true;
    // The offset is the caster's against the player, so the facing is the opposite way: at dx = 96
    // it stands to the right and looks left (2), and at dy = 32 it stands below and looks up (1).
    // The column is tested first, so a diagonal placement faces sideways.
    c->direccion = dx > 0 ? 2 : dx < 0 ? 3 : dy > 0 ? 1 : 0;
    s.frames(1);
  }
  // One tick of the caster's clock, with the target its last step chose unless one is given.
  void tick() {
    // Numbers, messages, animations and sounds of earlier ticks are removed first, so what the
    // helpers count afterwards comes from this tick alone. Other effects, such as the skill rise
    // and the screen shake, are not cleared here, and the tests that look for them remove them
    // themselves.
    s.rt().destroyAll<game::INFO>();
    s.rt().destroyAll<game::efecto_dano>();
    for (const game::DatosAnimacion& a : game::kAnimaciones)
      s.rt().forEachKind(a.kind, [&](rt::Instance& i) { s.rt().destroy(&i); });
    s.rt().soundLog().clear();
    // An alarm at 1 runs out in the very next frame, so one frame is one attack and no test has to
    // wait out the 120 frames between them.
    c->alarm[game::kAlarmaGolpe] = 1;
    s.frames(1);
    EXPECT_EQ(c->alarm[game::kAlarmaGolpe], 120) << "re-armed at every tick";
  }
  // Both fields are written on each call, so a simulated player given to an earlier tick does not
  // linger when the next one aims at the player.
  void tickHacia(rt::InstanceOrPlayer t, rt::InstanceId persona = rt::kNoone) {
    c->target = t;
    c->personaRoom = persona;
    tick();
  }
  // The damage numbers of the last tick, and over whom.
  std::vector<double> numeros(rt::Instance* sobre = nullptr) {
    std::vector<double> n;
    s.rt().forEach<game::efecto_dano>([&](game::efecto_dano& d) {
      // With no instance given each number counts, which lets a test state that nobody at all was
      // hurt; otherwise the number's owner must be that instance.
      if (!sobre || d.padre == rt::InstanceOrPlayer::instance(sobre->id)) n.push_back(d.dano);
    });
    return n;
  }
  int cuantas(int kindAnimacion) {
    int n = 0;
    s.rt().forEachKind(kindAnimacion, [&](rt::Instance&) { ++n; });
    return n;
  }
};

// The base is never visible from outside, so the test works backwards: it tabulates the damage of
// each possible base, then looks up each number that a cast shows.
TEST(Hechizo, EachCasterRollsItsOwnBase) {
  struct Caso {
    int kind;
    // The upper end is the highest base that is rolled, not the creature's field: npc_bruja tops
    // out at 84 here while its danoHechizoMax reads 85 in the dump test below.
    double min, max;  // the bases that come out, both included
    int animacion, sonido;
  };
  const Caso casos[] = {
      {kinds::npc_duende_molesto, 6, 11, kinds::dardo_magico, 26},
      {kinds::npc_orco_brujo, 25, 34, kinds::misil_magico, 31},
      {kinds::npc_mago_malvado, 40, 59, kinds::tormenta_de_fuego, 34},
      {kinds::npc_bruja, 63, 84, kinds::descarga_electrica, 28},
      {kinds::npc_medusa, 87, 97, kinds::descarga_electrica, 28},
      {kinds::npc_reina_medusa, 87, 97, kinds::descarga_electrica, 28},
      {kinds::npc_ozgarth, 87, 97, kinds::apocalipsis, 35},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(data::filaCriatura(k.kind)->objeto);
    Hechicero h(k.kind);
    h.p->skills[17] = 0;
    h.p->skillsNaturales[h.p->nivel] = 0;  // no rise, so every cast meets the same resistance
    h.p->inmovilizado = true;              // a held player is never paralysed again
    // The damage for each base; distinct, so a number tells its base.
    std::map<double, double> baseDe;
    // Bases 1 to 119 reach past the highest expected one, 97, so a roll somewhat out of range is
    // still identified and reported. The table is only valid while the player's resistance stays
    // as it is now.
    for (double b = 1; b < 120; ++b) {
      double d = game::calcularDanoMagicoNPC(*h.p, b);
      ASSERT_EQ(baseDe.count(d), 0u);
      baseDe[d] = b;
    }
    std::set<double> bases;
    // The widest range has 22 bases, 63 to 84. If they are equally likely, 300 casts miss a given
    // one about once in a million runs, so the exact comparison below is dependable.
    for (int i = 0; i < 300; ++i) {
      const double antes = h.p->salud;
      h.tickHacia(rt::InstanceOrPlayer::thePlayer());
      std::vector<double> n = h.numeros(h.p);
      ASSERT_EQ(n.size(), 1u);
      EXPECT_EQ(h.p->salud, antes - n[0]);
      ASSERT_EQ(baseDe.count(n[0]), 1u) << n[0];
      bases.insert(baseDe[n[0]]);
      EXPECT_EQ(h.cuantas(k.animacion), 1);
      EXPECT_EQ(h.sonidos(), std::vector<int>{k.sonido});
    }
    EXPECT_EQ(*bases.begin(), k.min);
    EXPECT_EQ(*bases.rbegin(), k.max);
    // The bases are whole numbers, so the two ends and the count together prove that there is no
    // gap: 84 - 63 + 1 = 22.
    EXPECT_EQ(bases.size(), k.max - k.min + 1);
    EXPECT_EQ(h.p->skills[17], 0);
  }
}

TEST(Hechizo, TheSpellLandsOnThePlayerFollowsItAndEnds) {
  Hechicero h(kinds::npc_mago_malvado, 160, 0);
  h.tickHacia(rt::InstanceOrPlayer::thePlayer());
  rt::Instance* anim = h.s.rt().firstOf(kinds::tormenta_de_fuego, false);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(static_cast<game::Animacion*>(anim)->padre, rt::InstanceOrPlayer::instance(h.p->id));
  EXPECT_EQ(anim->x, h.p->x);
  EXPECT_EQ(anim->y, h.p->y);
  std::vector<double> n = h.numeros(h.p);
  ASSERT_EQ(n.size(), 1u);
  h.p->x += 32;  // it keeps to the player
  h.s.frames(1);
  EXPECT_EQ(anim->x, h.p->x);
  // The end is checked by looking for the kind, not through anim, because that pointer may no
  // longer be valid once the animation has gone.
  h.s.frames(400);
  EXPECT_EQ(h.s.rt().firstOf(kinds::tormenta_de_fuego, false), nullptr) << "it ends";
}

TEST(Hechizo, OnlyACasterInsideTheViewCasts) {
  struct Caso {
    const char* nombre;
    double dx;  // the caster's x against the view's right edge
    bool lanza;
  };
  for (const Caso& k : {Caso{"on the right edge", 0, true}, Caso{"one pixel beyond", 1, false}}) {
    SCOPED_TRACE(k.nombre);
    Hechicero h;
    const rt::View& v = h.s.rt().view(0);
    h.c->inmovilizado = true;  // it stays; the player is in its line to the left
    h.c->direccion = 2;
    // The view's right edge itself still counts as inside: x = v.x + v.w casts and one more does
    // not. The row is the player's own, so the line rule is met and the view alone decides.
    h.c->x = v.x + v.w + k.dx;
    h.c->y = h.p->y;
    h.tickHacia(rt::InstanceOrPlayer::thePlayer());
    EXPECT_EQ(h.numeros(h.p).size(), k.lanza ? 1u : 0u);
  }
}

TEST(Hechizo, AHeldCasterCastsOnlyAlongItsFacing) {
  struct Caso {
    int direccion;
    // The opposite sense to the constructor's offsets, which place the caster against the player.
    double dx, dy;  // the player against the caster
    bool lanza;
  };
  // The player must be strictly ahead and at most 16 pixels off the line to either side. Facing
  // down, (16, 100) is hit, (17, 100) is too far aside, (0, -64) is behind and (16, 0) is level
  // with the caster, so not ahead.
  const Caso casos[] = {
      {0, 16, 100, true},   {0, -16, 100, true}, {0, 17, 100, false}, {0, 0, -64, false},
      {0, 16, 0, false},    {1, 16, -64, true},  {1, 0, 64, false},   {2, -200, 16, true},
      {2, -200, 17, false}, {2, 64, 0, false},   {3, 200, -16, true}, {3, 200, -17, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.direccion << " " << k.dx << " " << k.dy);
    Hechicero h;
    h.c->inmovilizado = true;
    h.c->direccion = k.direccion;
    h.c->x = h.p->x - k.dx;
    h.c->y = h.p->y - k.dy;
    h.tickHacia(rt::InstanceOrPlayer::thePlayer());
    EXPECT_EQ(h.numeros(h.p).size(), k.lanza ? 1u : 0u);
  }
}

TEST(Hechizo, ResistenciaMagicaRisesUnderItsCapsOnly) {
  struct Caso {
    const char* nombre;
    // The skill before each cast, and the cap written into skillsNaturales for the player's level.
    // Reaching the cap is enough to stop the rise: 50 against 50 never goes up.
    double skill, tope;
    bool sube;
  };
  const Caso casos[] = {
      {"below both caps", 10, 50, true},
      {"at the level's cap", 50, 50, false},
      {"at 100", 100, 100, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Hechicero h(kinds::npc_orco_brujo);
    h.p->skillsNaturales[h.p->nivel] = k.tope;
    int subidas = 0;
    const int kTicks = 200;
    for (int i = 0; i < kTicks; ++i) {
      // Put back before each cast, so that all 200 are trials from the same value and a rise in
      // one does not bring the next closer to the cap.
      h.p->skills[17] = k.skill;
      h.tickHacia(rt::InstanceOrPlayer::thePlayer());
      if (h.p->skills[17] > k.skill) {
        ++subidas;
        EXPECT_EQ(h.p->skills[17], k.skill + 1);
        EXPECT_NE(h.s.rt().first<game::efecto_subir_skill>(), nullptr);
      }
      // tick() leaves this effect alone, so without this an old one would satisfy the check above
      // for a later rise that showed none.
      h.s.rt().destroyAll<game::efecto_subir_skill>();
    }
    if (k.sube) {
      // Of 200 casts, between 54 and 86 must raise the skill, a band centred on 35 %.
      EXPECT_GT(subidas, kTicks * 0.27);
      EXPECT_LT(subidas, kTicks * 0.43);
    } else {
      EXPECT_EQ(subidas, 0);
    }
  }
}

TEST(Hechizo, ASpellLeavingOneHitPointSubtractsAndOneLessKills) {
  for (bool mata : {false, true}) {
    SCOPED_TRACE(mata);
    Hechicero h;
    // Equal ends leave a single possible base, so the damage can be worked out before the cast.
    h.c->danoHechizoMin = h.c->danoHechizoMax = 10;  // a base of 10 every time
    const double dano = game::calcularDanoMagicoNPC(*h.p, 10);
    // Health equal to the damage brings the player to 0 and kills; one point more leaves it alive
    // with exactly 1.
    h.p->salud = dano + (mata ? 0 : 1);
    h.tickHacia(rt::InstanceOrPlayer::thePlayer());
    EXPECT_EQ(h.p->muerto, mata);
    EXPECT_EQ(h.p->salud, mata ? 0 : 1);
  }
}

// Separates the two attacks by what each leaves behind: a blow by its sound, a spell by its
// animation. Being next to the caster is not what picks the blow, since a visible player on the
// same cell gets the spell.
TEST(Hechizo, AnInvisiblePlayerIsStruckOnTheFacedCellOnlyAndAVisibleOneThereIsCastAt) {
  struct Caso {
    const char* nombre;
    bool invisible;
    double dx, dy;
    bool golpe, hechizo;
  };
  const Caso casos[] = {
      {"invisible on the faced cell", true, 0, 32, true, false},
      {"invisible beside it", true, 32, 0, false, false},
      {"visible on the faced cell", false, 0, 32, false, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Hechicero h(kinds::npc_orco_brujo);
    h.c->inmovilizado = true;
    h.c->direccion = 0;   // facing down
    h.c->evasion = 1000;  // no dodge
    h.c->x = h.p->x - k.dx;
    h.c->y = h.p->y - k.dy;
    h.p->invisible = k.invisible;
    const double antes = h.p->salud;
    // An invisible player is given as no target at all, so the blow has to find its victim by the
    // faced cell; that is why standing beside the caster escapes it.
    h.tickHacia(k.invisible ? rt::InstanceOrPlayer::none() : rt::InstanceOrPlayer::thePlayer());
    const std::vector<int> sonidos = h.sonidos();
    // The flag stands for a count here: exactly one blow sound, or none.
    EXPECT_EQ(std::count(sonidos.begin(), sonidos.end(), game::kSndGolpePersona), k.golpe);
    EXPECT_EQ(h.cuantas(kinds::misil_magico), k.hechizo);
    EXPECT_EQ(h.p->salud < antes, k.golpe || k.hechizo);
  }
}

// Unlike a held caster, which still casts along its facing, a paralysed one does nothing. The
// player is on the cell it faces, where either attack could otherwise reach, and tick() still
// checks that its clock is re-armed.
TEST(Hechizo, AParalysedCasterNeitherCastsNorStrikes) {
  for (bool invisible : {false, true}) {
    Hechicero h(kinds::npc_mago_malvado, 0, 32);
    h.c->paralizado = true;
    h.c->direccion = 1;
    h.p->invisible = invisible;
    const double antes = h.p->salud;
    for (int i = 0; i < 5; ++i) h.tickHacia(rt::InstanceOrPlayer::thePlayer());
    EXPECT_EQ(h.p->salud, antes);
  }
}

// A simulated player the caster hunts, placed against the view and the caster.
struct Blanco : Hechicero {
  game::persona* ia = nullptr;
  Blanco() : Hechicero(kinds::npc_mago_malvado) {
    // Released from the hold the base constructor set, so the facing rule does not apply and the
    // distance and view rules can be tested in any direction.
    c->inmovilizado = false;
    ia = poner<game::persona>(0, 64);
    ia->saludMax = ia->salud = 1000000;
    s.frames(1);
  }
  // Tells a cast by lost health, so it answers false for a paralyser's hold, which hurts nobody.
  bool lanzaA() {
    const double antes = ia->salud;
    tickHacia(rt::InstanceOrPlayer::instance(ia->id), ia->id);
    return ia->salud < antes;
  }
};

TEST(Hechizo, ASimulatedPlayerWithinHalfAViewIsCastAtAndOnePixelMoreIsNot) {
  struct Caso {
    const char* nombre;
    double iaX;     // the simulated player's x from the view's left edge
    double dx, dy;  // the caster against the simulated player
    bool lanza;
  };
  Blanco b;
  const rt::View& v = b.s.rt().view(0);
  const double w = v.w / 2, h = v.h / 2;
  // Distance is measured on each axis, with exactly half a view included. The last row puts the
  // caster w - 16 pixels beyond the left edge and it still casts: against a simulated player it is
  // the target that must be in view, while against the player it is the caster.
  const Caso casos[] = {
      {"half a view to the side", w, w, 0, true},
      {"one pixel more", w, w + 1, 0, false},
      {"half a view above", w, 0, -h, true},
      {"one pixel more above", w, 0, -h - 1, false},
      {"the caster itself outside the view", 16, -w, 0, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    b.ia->x = v.x + k.iaX;
    b.ia->y = v.y + v.h / 2;
    b.c->x = b.ia->x + k.dx;
    b.c->y = b.ia->y + k.dy;
    // The shake outlives tick()'s clearing, so it is removed here for the count below to speak of
    // this cast only.
    b.s.rt().destroyAll<game::vibracion>();
    const double skill = b.p->skills[17];
    EXPECT_EQ(b.lanzaA(), k.lanza);
    if (k.lanza) {
      std::vector<double> n = b.numeros(b.ia);
      ASSERT_EQ(n.size(), 1u);
      EXPECT_EQ(b.s.rt().countKind(kinds::vibracion), 0) << "no shake for a simulated player";
      EXPECT_EQ(b.p->skills[17], skill);
    }
  }
}

// The three casts build on each other: the middle one succeeds from the same caster position,
// which shows that the first was refused for the target's place outside the view and the last for
// its death alone.
TEST(Hechizo, ADeadOrOutOfViewSimulatedPlayerGetsNothing) {
  Blanco b;
  const rt::View& v = b.s.rt().view(0);
  b.c->x = v.x + 40;
  b.c->y = v.y + 40;
  b.ia->x = v.x - 16;  // outside the view, a cell from the caster
  b.ia->y = v.y + 40;
  EXPECT_FALSE(b.lanzaA());
  b.ia->x = v.x + 72;
  EXPECT_TRUE(b.lanzaA());
  b.ia->muerto = true;
  EXPECT_FALSE(b.lanzaA());
}

// The paralysers: a free victim is held one cast in about seven, a held one always shocked.
TEST(Paralizadores, AFreePlayerIsHeldOnFifteenPercentForTheClassesTime) {
  struct Caso {
    double clase, tiempo;
  };
  for (const Caso& k : {Caso{0, 600}, Caso{6, 600}, Caso{2, 1800}, Caso{5, 1800}}) {
    SCOPED_TRACE(k.clase);
    Hechicero h(kinds::npc_bruja);
    h.p->clase = k.clase;
    auto* control = h.s.rt().the<game::control_inmo_pj>();
    ASSERT_NE(control, nullptr);
    int retenidos = 0;
    const int kTicks = 300;
    for (int i = 0; i < kTicks; ++i) {
      const double antes = h.p->salud;
      h.tickHacia(rt::InstanceOrPlayer::thePlayer());
      if (!h.p->inmovilizado) {
        EXPECT_EQ(h.cuantas(kinds::descarga_electrica), 1);
        EXPECT_EQ(h.sonidos(), std::vector<int>{28});
        continue;
      }
      ++retenidos;
      EXPECT_EQ(control->alarm[game::kAlarmaFinInmovilizado], k.tiempo);
      EXPECT_EQ(h.p->salud, antes) << "a hold does no harm";
      EXPECT_TRUE(h.numeros().empty());
      EXPECT_EQ(h.cuantas(kinds::paralizar), 1);
      EXPECT_EQ(h.sonidos(), std::vector<int>{game::kSndHechizo});
      // The hold is undone by hand, release alarm included, because a held player is only ever
      // shocked and the remaining casts would no longer be trials of the chance.
      h.p->inmovilizado = false;
      control->alarm[game::kAlarmaFinInmovilizado] = -1;
    }
    // At 15 % about 45 of the 300 casts hold; 27 to 63 are accepted.
    EXPECT_GT(retenidos, kTicks * 0.09);
    EXPECT_LT(retenidos, kTicks * 0.21);
  }
}

// At the chance for a free player, 60 casts without a single hold would come up about once in
// 17,000 runs, so a missing check for an already held player would show here.
TEST(Paralizadores, AHeldPlayerIsAlwaysShockedAndTheReleaseIsNotRenewed) {
  Hechicero h(kinds::npc_reina_medusa);
  auto* control = h.s.rt().the<game::control_inmo_pj>();
  h.p->inmovilizado = true;
  control->alarm[game::kAlarmaFinInmovilizado] = 1000;
  for (int i = 0; i < 60; ++i) {
    h.tickHacia(rt::InstanceOrPlayer::thePlayer());
    EXPECT_EQ(h.numeros(h.p).size(), 1u);
    EXPECT_EQ(h.cuantas(kinds::paralizar), 0);
  }
  // Each tick runs one frame, so the alarm has only counted down, to 940; a renewed hold would
  // have put it back to one of the class times.
  EXPECT_EQ(control->alarm[game::kAlarmaFinInmovilizado], 1000 - 60);
}

TEST(Paralizadores, ASimulatedPlayerIsHeld170And1800) {
  Blanco b;
  // The fixture's caster does not paralyse, so it is replaced. The pointer must be reassigned as
  // well, since lanzaA() fires the clock of whatever it points to.
  b.s.rt().destroy(b.c);
  b.c = static_cast<game::criatura*>(b.s.rt().createKind(kinds::npc_medusa, b.ia->x + 64, b.ia->y));
  int retenidos = 0;
  for (int i = 0; i < 200; ++i) {
    b.ia->inmovilizado = false;
    // The answer is ignored because a hold takes no health; the victim's own flag tells the two
    // outcomes apart.
    b.lanzaA();
    if (!b.ia->inmovilizado) continue;
    ++retenidos;
    // A simulated player carries its hold on two alarms of its own, with the same times whatever
    // the draw, rather than on control_inmo_pj.
    EXPECT_EQ(b.ia->alarm[game::kAlarmaPuedeRemoverse], 170);
    EXPECT_EQ(b.ia->alarm[game::kAlarmaLiberarPersona], 1800);
    EXPECT_TRUE(b.numeros().empty());
  }
  // Around 30 holds are expected of 200 casts at 15 %.
  EXPECT_GT(retenidos, 10);
  EXPECT_LT(retenidos, 50);
}

}  // namespace

namespace {

// The driver's dump shows what the poison, a caster and a hold leave, under their names.
TEST(DumpCriaturas, APoisonedPlayerACasterAndAHeldPlayerShowTheirFields) {
  Hechicero h(kinds::npc_bruja);
  // Reads one numeric field of the first instance in the dump, so it suits kinds with a single
  // instance in the room; flags come out as 0 or 1.
  auto campo = [&](const std::string& kind, const std::string& nombre) {
    harness::Json d = h.s.dump(kind);
    return d["instances"][0][nombre].n;
  };
  EXPECT_EQ(campo("npc_bruja", "danoHechizoMin"), 63);
  EXPECT_EQ(campo("npc_bruja", "danoHechizoMax"), 85);
  EXPECT_EQ(campo("npc_bruja", "envenena"), 0);
  EXPECT_EQ(campo("npc_bruja", "inmovilizado"), 1);
  EXPECT_EQ(campo("npc_bruja", "paralizado"), 0);
  EXPECT_EQ(campo("npc_bruja", "personaRoom"), -1);
  // One of the classes held for 600 frames, the value read from the release alarm below. Casts are
  // repeated until one of them holds.
  h.p->clase = 6;
  while (!h.p->inmovilizado) h.tickHacia(rt::InstanceOrPlayer::thePlayer());
  EXPECT_EQ(campo("pj", "inmovilizado"), 1);
  harness::Json control = h.s.dump("control_inmo_pj");
  EXPECT_EQ(control["instances"][0]["alarm"][0].n, 600);

  // Placed on the cell below the player and facing up, so that its blows land on the player's
  // cell.
  auto* bicho = h.poner<game::npc_escorpion>(0, 32);
  bicho->direccion = 1;
  bicho->inmovilizado = true;
  bicho->evasion = 1000;
  EXPECT_EQ(campo("npc_escorpion", "envenena"), 1);
  EXPECT_EQ(campo("npc_escorpion", "veneno"), 2);
  // Keeps the first caster from attacking while the frames below run for the scorpion, and
  // provides the paralysed state that the last line reads.
  h.c->paralizado = true;
  // One blow may not poison, so they are repeated until one does; the player then carries the
  // scorpion's own veneno value, 2.
  while (!h.p->envenenado) {
    bicho->alarm[game::kAlarmaGolpe] = 1;
    h.s.frames(1);
  }
  EXPECT_EQ(campo("pj", "envenenado"), 1);
  EXPECT_EQ(campo("pj", "veneno"), 2);
  EXPECT_EQ(campo("npc_bruja", "paralizado"), 1);
}

}  // namespace
