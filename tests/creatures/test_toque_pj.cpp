// The player's touch on the map: the bow, the spells and their refusals, a look at what was
// tapped, and the start of fishing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/catalogo.h"
#include "creatures/npc_prueba.h"
#include "data/hechizos_tabla.h"
#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "game/persona.h"
#include "map/spawn_npcs.h"

namespace {

constexpr int kItemFlechas = 29;

// A new game with the room's creatures removed, so that only what a test creates can be hit or get
// in the way. The tests first load an aim with armarArco or armarHechizo, then call tocar, which
// plays the touch through the scenario's script, and read the result from the game objects and
// floating texts.
struct CampoToque {
  explicit CampoToque(int room = 84) {
    p = s.newGame(room);
    s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      // The cast picks out the creatures among the instances of this kind, and anything else stays
      // in the room.
      if (dynamic_cast<game::criatura*>(&c)) s.rt().destroy(&c);
    });
    inv = s.rt().the<game::inventario>();
    libro = s.rt().the<game::hechizos>();
    p->nivel = 20;
  }
  // A tap on the centre of a character's cell (or on any room point).
  void tocar(double x, double y) {
    // Every tap lasts two frames, one pressed and one released. Countdowns read after a tap have
    // therefore already lost a little, which is why the tests compare alarms with a lower bound.
    s.run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) +
          "\nframes 1\ntouch up 0\nframes 1");
  }
  // The touched point lies half a cell above the character's own y.
  void tocar(const rt::Instance& c) { tocar(c.x, c.y - 16); }
  // Ten arrows and 250 energy are the round figures the tests count from: one shot leaves 9 and
  // 230. The slot, flechaEnInv and flechaActual have to agree, so a test that changes the arrow
  // type must change both the slot and flechaActual.
  void armarArco(double energia = 250) {
    inv->llenarSlot(5, kItemFlechas, 10);
    p->flechaEnInv = 5;
    p->flechaActual = kItemFlechas;
    p->armaActual = 21;
    p->energia = energia;
    p->atacaConArco = true;
  }
  // Magia, mana and energy are set high so that a spell is refused only for what the test itself
  // takes away. Call it before lowering any of them, because it overwrites them, and again for
  // each new cast, because a resolved tap ends the aim.
  void armarHechizo(int n) {
    // The words of a spell already said would hide the texts over the player.
    p->dicePalabrasMagicas = false;
    p->palabrasMagicas.clear();
    libro->seleccionado = n;
    p->skills[0] = 100;
    p->manaMax = p->mana = 5000;
    p->energiaMax = p->energia = 500;
    p->atacaConHechizo = true;
    p->puedeAtacar = true;
  }
  std::vector<std::string> textos() { return s.floatingTexts(); }
  bool hayTexto(const std::string& t) { return s.showsFloatingText(t); }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
  game::hechizos* libro = nullptr;
};

TEST(Arco, WithTooLittleEnergyItSaysSoSpendsNoArrowAndEndsTheAim) {
  CampoToque c;
  auto* m = c.s.rt().create<game::npc_prueba>(c.p->x + 96, c.p->y);
  // 19 is one short of the 20 a shot costs. The refusal comes before payment, so all ten arrows
  // remain, but the aim is over.
  c.armarArco(19);
  c.tocar(*m);
  EXPECT_TRUE(c.hayTexto("¡Energía menor a 20!"));
  EXPECT_EQ(c.inv->cantInv[5], 10);
  EXPECT_EQ(c.p->atacaConArco, 0);
}

TEST(Arco, AShotAtNothingIsInvalidYetSpendsAnArrowAndEnergy) {
  CampoToque c;
  c.armarArco();
  // No character stands at this point. The shot is still paid for: 10 - 1 = 9 arrows and 250 - 20
  // = 230 energy.
  c.tocar(c.p->x + 160, c.p->y - 80);
  EXPECT_TRUE(c.hayTexto("¡Target inválido!"));
  EXPECT_EQ(c.inv->cantInv[5], 9);
  EXPECT_EQ(c.p->energia, 230);
}

TEST(Arco, TheLastArrowEmptiesTheSlotAndTheQuiver) {
  CampoToque c;
  c.armarArco();
  // This must follow armarArco, which fills the slot with ten. When the count reaches 0 the slot
  // and both arrow fields go back to -1, so nothing still refers to an empty slot.
  c.inv->cantInv[5] = 1;
  c.tocar(c.p->x + 160, c.p->y - 80);
  EXPECT_EQ(c.inv->indiceInv[5], -1);
  EXPECT_EQ(c.p->flechaActual, -1);
  EXPECT_EQ(c.p->flechaEnInv, -1);
  EXPECT_EQ(c.p->atacaConArco, 0);
}

// Arquería 0, Agilidad 18, evasion 0 and the archer's divisor 1.1: (4.85 − 1) / 1.1 = 3.5.
TEST(Arco, AThirdOrSoOfTheNovicesShotsMiss) {
  CampoToque c;
  auto* m = c.s.rt().create<game::npc_prueba>(c.p->x + 96, c.p->y);
  c.p->skills[12] = 0;
  c.p->skillsNaturales.fill(0);
  c.p->atributos[1] = 18;
  c.p->modProbArco = 1.1;
  int fallos = 0, tiros = 200;
  for (int i = 0; i < tiros; ++i) {
    // Old texts would otherwise still be showing, and one miss would be counted again in later
    // rounds.
    c.s.rt().destroyAll<game::INFO>();
    // The target must outlive 200 shots, so its health is restored to a million every round.
    m->salud = m->saludMax = 1e6;
    c.armarArco();
    // Attacking is allowed again by hand, so no round is lost waiting between shots.
    c.p->puedeAtacar = true;
    c.tocar(*m);
    fallos += c.hayTexto("¡Fallás!");
  }
  // The 3.5 is a chance in ten, hence 0.35. The shots are random, so anything from 56 to 84 misses
  // out of 200 is accepted, about two standard deviations to either side.
  EXPECT_NEAR(double(fallos) / tiros, 0.35, 0.07);
}

TEST(Arco, CitizensOfTheArmadaMayNotShootCitizensAndOthersTurnCriminal) {
  for (double armada : {1.0, 0.0}) {
    CampoToque c;
    c.s.rt().the<game::seguro>()->activo = 0;
    auto* ia = c.s.rt().create<game::persona>(c.p->x + 96, c.p->y);
    c.p->esArmada = armada;
    c.armarArco();
    c.tocar(*ia);
    EXPECT_EQ(c.inv->cantInv[5], 9) << "the arrow is spent either way";
    if (armada > 0.5) {
      EXPECT_TRUE(c.hayTexto("No podés atacar ciudadanos siendo de la Armada Imperial"));
      EXPECT_EQ(c.p->pk, 0);
    } else {
      EXPECT_EQ(c.p->pk, 1);
      // The points vary within a range, so the test checks the bounds and not one value.
      EXPECT_GE(c.p->puntosPK, 5);
      EXPECT_LE(c.p->puntosPK, 7);
    }
  }
}

TEST(Arco, ParalysingArrowsHoldCreaturesButNotTheBoss) {
  CampoToque c;
  auto* lobo =
      static_cast<game::criatura*>(c.s.rt().createKind(kinds::npc_lobo, c.p->x + 96, c.p->y));
  auto* jefe = c.s.rt().create<game::npc_ozgarth>(c.p->x - 96, c.p->y);
  c.p->atributos[1] = 200;  // never misses
  for (int i = 0; i < 2; ++i) {
    c.armarArco();
    // armarArco has just loaded ordinary arrows, so the slot and the arrow in use are both
    // replaced with item 217.
    c.inv->llenarSlot(5, 217, 10);
    c.p->flechaActual = 217;
    c.p->puedeAtacar = true;
    // The two pointers have different types, and the cast gives both branches the common base that
    // tocar takes.
    c.tocar(i == 0 ? *static_cast<rt::Instance*>(lobo) : *jefe);
  }
  EXPECT_EQ(lobo->paralizado, 1);
  // The alarm that times the hold has already been counting down, so only a lower bound is
  // checked.
  EXPECT_GT(lobo->alarm[4], 7000);
  EXPECT_EQ(jefe->paralizado, 0);
  EXPECT_TRUE(c.hayTexto("¡Esta criatura es inmune a la parálisis!"));
}

// Each case has one thing wrong and names the single text it must produce. The numeric ones sit
// one below the limit: 37 Magia for 38, 44 mana for 45, 5 energy for 6. In every case the target
// stays unhurt and the aim ends.
TEST(Hechizo, TheRefusalsComeInTheirOrder) {
  struct Case {
    const char* nombre;
    int spell;
    double clase, arma, magia, mana, energia;
    const char* texto;
  };
  const Case cases[] = {
      {"a mage without a staff", data::hechizoTormentaDeFuego, 7, -1, 100, 5000, 500,
       "¡Necesitás un báculo para lanzar este hechizo!"},
      {"a cleric summoning an earth elemental", data::hechizoInvocarElementalDeTierra, 4, -1, 100,
       5000, 500, "¡Este hechizo es solo para Druidas!"},
      {"a druid without the wood staff", data::hechizoInvocarElementalDeFuego, 5, 18, 100, 5000,
       500, "¡Necesitás un báculo para lanzar este hechizo!"},
      {"too little Magia", data::hechizoMisilMagico, 4, -1, 37, 5000, 500, "¡Magia menor a 38!"},
      {"too little mana", data::hechizoMisilMagico, 4, -1, 100, 44, 500, "¡Maná menor a 45!"},
      {"too little energy", data::hechizoMisilMagico, 4, -1, 100, 5000, 5, "¡Energía menor a 6!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nombre);
    CampoToque c;
    auto* m = c.s.rt().create<game::npc_prueba>(c.p->x + 96, c.p->y);
    // The case's values come after this call, which would otherwise put Magia, mana and energy
    // back to their high defaults.
    c.armarHechizo(k.spell);
    c.p->clase = k.clase;
    c.p->armaActual = k.arma;
    c.p->skills[0] = k.magia;
    c.p->mana = k.mana;
    c.p->energia = k.energia;
    c.tocar(*m);
    EXPECT_TRUE(c.hayTexto(k.texto));
    EXPECT_EQ(m->salud, m->saludMax);
    EXPECT_EQ(c.p->atacaConHechizo, 0) << "the aim ends";
  }
}

TEST(Hechizo, AMagicDartHurtsPaysAndShowsItsAnimation) {
  CampoToque c;
  auto* m = c.s.rt().create<game::npc_prueba>(c.p->x + 96, c.p->y);
  c.armarHechizo(data::hechizoDardoMagico);
  c.tocar(*m);
  EXPECT_LT(m->salud, m->saludMax);
  // The exact figures, 4990 mana and 499 energy, also mean that nothing is regained during the two
  // frames of the tap.
  EXPECT_EQ(c.p->mana, 5000 - 10);
  EXPECT_EQ(c.p->energia, 500 - 1);
  EXPECT_EQ(c.p->palabrasMagicas, "OHL VOR PEK");
  // The hit alone gives experience.
  EXPECT_GT(c.p->experiencia, 0);
  EXPECT_EQ(c.s.rt().countKind(kinds::dardo_magico), 1);
}

TEST(Hechizo, HealingWorksOnlyOnThePlayerAndTheArrowPadKeepsTheAim) {
  CampoToque c;
  auto* m = c.s.rt().create<game::npc_prueba>(c.p->x + 96, c.p->y);
  c.armarHechizo(data::hechizoCurarHeridasLeves);
  c.tocar(*m);
  EXPECT_TRUE(c.hayTexto("¡Target inválido!"));
  // Loaded again so that the pad is tested with a live aim, whatever the refused cast left behind.
  c.armarHechizo(data::hechizoCurarHeridasLeves);
  rt::Instance* pad = c.s.rt().firstOf(kinds::area_flechas, true);
  ASSERT_NE(pad, nullptr);
  rt::Box b = c.s.rt().box(*pad);
  // The pad's place is read from its box, so the test does not depend on where the pad is drawn.
  c.tocar((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  EXPECT_EQ(c.p->atacaConHechizo, 1) << "ignored on the pad";
  c.p->salud = 1;
  // No new armarHechizo is needed here: the aim that survived the pad is the one that heals.
  c.tocar(*c.p);
  EXPECT_GT(c.p->salud, 1);
  EXPECT_EQ(c.s.rt().countKind(kinds::curar_heridas_leves), 1);
}

TEST(Hechizo, StateSpellsAnswerForThemselves) {
  CampoToque c;
  c.armarHechizo(data::hechizoRemoverParalisis);
  c.tocar(*c.p);
  EXPECT_TRUE(c.hayTexto("¡No estás inmovilizado ni paralizado!"));
  c.armarHechizo(data::hechizoRemoverParalisis);
  // The hold is applied only for the second cast. The first, on a free player, had to answer with
  // a refusal.
  c.p->inmovilizado = true;
  c.tocar(*c.p);
  EXPECT_EQ(c.p->inmovilizado, 0);
  c.armarHechizo(data::hechizoInvisibilidad);
  c.p->clase = 4;
  c.tocar(*c.p);
  EXPECT_EQ(c.p->invisible, 1);
  EXPECT_EQ(c.p->alarm[game::kAlarmaFinInvisible] > 1700, true);
  c.armarHechizo(data::hechizoCurarVeneno);
  c.p->envenenado = true;
  c.p->veneno = 3;
  c.tocar(*c.p);
  EXPECT_EQ(c.p->envenenado + c.p->veneno, 0);
}

// The wolf shows that the spell works, so the boss staying free comes from its immunity and not
// from a failed cast.
TEST(Hechizo, ParalysisHoldsACreatureButNotTheBoss) {
  CampoToque c;
  auto* lobo =
      static_cast<game::criatura*>(c.s.rt().createKind(kinds::npc_lobo, c.p->x + 96, c.p->y));
  auto* jefe = c.s.rt().create<game::npc_ozgarth>(c.p->x - 96, c.p->y);
  c.armarHechizo(data::hechizoParalizar);
  c.tocar(*lobo);
  EXPECT_EQ(lobo->paralizado, 1);
  c.armarHechizo(data::hechizoParalizar);
  c.tocar(*jefe);
  EXPECT_TRUE(c.hayTexto("¡Esta criatura es inmune a este hechizo!"));
  EXPECT_EQ(jefe->paralizado, 0);
}

TEST(Hechizo, SummoningNeedsThePlayerStandingAndPetsToCall) {
  CampoToque c;
  // The player of a new game has no pets, so the cast is refused for that reason while standing
  // still.
  c.armarHechizo(data::hechizoInvocarMascotas);
  c.p->clase = 5;
  c.tocar(c.p->x + 64, c.p->y);
  EXPECT_TRUE(c.hayTexto("¡No domaste ninguna criatura!"));
  c.armarHechizo(data::hechizoLlamadoALaNaturaleza);
  c.s.run("key down 37\nframes 3");  // walking, between two cells
  // Without a step under way the refusal below would prove nothing, so the test stops here if the
  // player is not between cells.
  ASSERT_GT(c.p->pasos, 0);
  c.tocar(c.p->x + 64, c.p->y - 64);
  // The key is released only after the tap, because the tap runs two frames of its own and the
  // player must still be walking in them.
  c.s.run("key up 37");
  EXPECT_TRUE(c.hayTexto("¡No podés invocar criaturas en movimiento!"));
}

TEST(Hechizo, KillingACitizenWithASpellLeavesARecordThatNeverClears) {
  CampoToque c;
  c.s.rt().the<game::seguro>()->activo = 0;
  auto* ia = c.s.rt().create<game::persona>(c.p->x + 96, c.p->y);
  // With 1 health left, whatever the dart takes is enough to kill.
  ia->salud = 1;
  ia->alarm[game::kAlarmaPocionPersona] = -1;  // it stays at 1 until the dart
  c.armarHechizo(data::hechizoDardoMagico);
  c.tocar(*ia);
  // The record is -1 rather than a sum of points, unlike the 5 to 7 that an arrow at a living
  // citizen adds.
  EXPECT_EQ(c.p->puntosPK, -1);
  EXPECT_EQ(c.p->ciudadanosMatados, 1);
}

// A citizen player who holds a citizen simulated player turns criminal, and the held one speaks
// again and chooses a new goal on the next frame: held, it stays where it stands.
TEST(Hechizo, HoldingACitizenMakesItSpeakAgainAndChooseAGoal) {
  CampoToque c;
  c.s.rt().the<game::seguro>()->activo = 0;
  auto* ia = c.s.rt().create<game::persona>(c.p->x + 96, c.p->y);
  harness::sinObjetivo(*ia);
  ia->pk = false;
  // It counts as having spoken already, so a new line can appear only if the spell lets it speak
  // again.
  ia->yaHablo = true;
  // The old goal is ten cells away. Finding it equal to the creature's own x afterwards shows that
  // a new one was chosen.
  ia->xObjetivo = ia->x + 320;
  c.armarHechizo(data::hechizoInmovilizar);
  c.tocar(*ia);
  ASSERT_TRUE(ia->inmovilizado);
  EXPECT_EQ(c.p->pk, 1);
  bool linea = false;  // its talk, in view, has already said something new
  // Texts carry the id of the one they hang over, so the player's own messages are not mistaken
  // for the creature's talk.
  c.s.rt().forEach<game::INFO>([&](game::INFO& i) { linea = linea || i.padre.id == ia->id; });
  EXPECT_TRUE(linea);
  EXPECT_EQ(ia->xObjetivo, ia->x) << "its goal was chosen again";
  // Back at -1, the goal alarm has already run within the tap's frames and is not pending.
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], -1);
}

TEST(Toque, ATapShowsACreaturesNameAndHealthAndAPilesContents) {
  CampoToque c;
  auto* lobo =
      static_cast<game::criatura*>(c.s.rt().createKind(kinds::npc_lobo, c.p->x + 96, c.p->y));
  // The wolf must still be under the finger when the tap lands.
  lobo->inmovilizado = true;
  lobo->domado = true;
  lobo->saludMax = 60;
  lobo->salud = 40;
  c.tocar(*lobo);
  EXPECT_TRUE(c.hayTexto("(Mascota) Lobo - 40/60"));
  c.s.rt().forEach<game::INFO>([&](game::INFO& i) {
    // Colour and duration are checked only on the matching text, because others may be showing.
    // The hayTexto check above makes sure that there is one to find.
    if (i.texto == "(Mascota) Lobo - 40/60") {
      EXPECT_EQ(i.limite, 3);
      EXPECT_EQ(i.color, game::colorRGB(255, 160, 64));
    }
  });
  auto* oro = c.s.rt().create<game::oro>(c.p->x - 96, c.p->y);
  oro->valor = 350;
  c.s.frames(2);
  c.tocar(oro->x, oro->y - 16);
  EXPECT_TRUE(c.hayTexto("Monedas de oro (350)"));
}

TEST(Toque, TheCornerTogglesTheStatsPanel) {
  CampoToque c;
  const rt::View& v = c.s.rt().view(0);
  // Touches are given in room coordinates, so the corner is measured from the view's position.
  c.tocar(v.x + 10, v.y + 10);
  EXPECT_EQ(c.s.rt().the<game::gui>()->panelActivo, 1);
  c.tocar(v.x + 10, v.y + 10);
  EXPECT_EQ(c.s.rt().the<game::gui>()->panelActivo, 0);
}

TEST(Toque, FishingWithTheNetFromABoatStarts) {
  CampoToque c(32);
  double x, y;
  // x and y have no value until the search succeeds, so the test must stop here if no water cell
  // is found.
  ASSERT_TRUE(game::buscarCeldaLibreAlAzar(game::VarianteCelda::Agua, x, y));
  c.p->x = x;
  c.p->y = y;
  c.p->navega = true;
  c.s.frames(1);  // the view follows
  c.p->trabajoActual = 156;
  c.p->trabajoEnInv = 3;
  // Starting to fish has to clear all three of these flags while setting its own.
  c.p->trabajoEquipado = true;
  // A job of another kind gives way, and the free-skill panel closes.
  c.p->trabajaTala = c.p->trabajaMineria = c.p->trabajaFragua = true;
  c.s.rt().the<game::skills_libres>()->mostrado = true;
  c.tocar(c.p->x + 20, c.p->y - 16);
  EXPECT_EQ(c.p->trabajaPesca, 1);
  EXPECT_FALSE(c.p->trabajaTala || c.p->trabajaMineria || c.p->trabajaFragua);
  EXPECT_FALSE(c.s.rt().the<game::skills_libres>()->mostrado);
  // The place where the line was cast is remembered, and the end of the test relies on it: the job
  // lasts only while the boat stays there.
  EXPECT_EQ(c.p->posPescaX, c.p->x);
  EXPECT_EQ(c.p->posPescaY, c.p->y);
  EXPECT_EQ(c.p->alarm[game::kAlarmaTrabajo] > 170, true);
  EXPECT_TRUE(c.hayTexto("Trabajando"));
  // The line goes on while the boat stays; moved away, the job ends.
  c.s.rt().soundLog().clear();
  // This is long enough for the work alarm, above 170 after the tap, to run out once. The sound
  // and the alarm being above 100 again show that a round was completed and the next one begun.
  c.s.frames(181);
  EXPECT_EQ(c.p->trabajaPesca, 1);
  const auto& sonidos = c.s.rt().soundLog().sounds;
  EXPECT_NE(std::find(sonidos.begin(), sonidos.end(), 46), sonidos.end());
  EXPECT_GT(c.p->alarm[game::kAlarmaTrabajo], 100);
  // One cell away from the remembered place is enough to end the job, and 121 frames give the work
  // time to notice it.
  c.p->x += 32;
  c.s.frames(121);
  EXPECT_EQ(c.p->trabajaPesca + c.p->trabajando, 0);
  EXPECT_TRUE(c.hayTexto("Dejaste de trabajar"));
}

}  // namespace
