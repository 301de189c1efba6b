// The gathering jobs: the work sites' presses, the job tick of woodcutting, mining, smelting
// and fishing, and the ends of a job.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "creatures/criatura.h"
#include "game/flechas.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "jobs/fragua.h"
#include "jobs/trabajos.h"
#include "map/capas.h"
#include "map/props.h"

namespace prueba_trabajos {

// Exercises the jobs on two levels. The tick tests set the job's flags by hand with correr and
// call the work alarm's handler through tick, so the player's step does not come between. The site
// and shore tests place the player and touch the map, so that the game itself sets the flags and
// arms the alarm. Both then read the bag, the alarm, the recorded sounds and the floating texts.
// State stays in a Trabajo from one tick to the next, so the tables that share one clear slots,
// texts and sounds before each row.
constexpr int kLena = 146, kHacha = 147, kHierro = 148, kPlata = 149, kOro = 150;
constexpr int kLingoteHierro = 151, kPico = 154, kCania = 155, kRed = 156;
constexpr int kManzana = 101;

// A plain struct and not a gtest fixture, so that a test can build a fresh world for each case or
// open another room.
struct Trabajo {
  explicit Trabajo(int room = 83) {
    p = s.newGame(room);
    inv = s.rt().the<game::inventario>();
    p->nivel = 20;  // a cap of skills above the bands' first
    // Recording is switched on here, before any test reads sonidos.
    s.rt().soundLog().recording = true;
  }
  // Writes the same fact in the bag and on the player, which the game keeps side by side: item and
  // worn flag in the slot, tool number and slot on the player. The default slot 8 is why tests
  // empty the bag from 9 on. A tool worn in another slot is not taken off.
  void equipar(int herramienta, int slot = 8) {
    inv->llenarSlot(slot, herramienta, 1);
    inv->equipadoInv[slot] = true;
    p->trabajoActual = herramienta;
    p->trabajoEnInv = slot;
    p->trabajoEquipado = true;
  }
  // Every slot from `desde` on emptied.
  void vaciarDesde(int desde) {
    for (int k = desde; k < game::kSlotsInv; ++k) inv->vaciarSlot(k);
  }
  // Copies the item number as it is now, so the slot has to be filled first; an emptied one would
  // select -1.
  void seleccionar(int slot) {
    inv->seleccionado = inv->indiceInv[slot];
    inv->posSeleccionado = slot;
  }
  // Run just before the action under test, so that hayTexto and sonidos speak only of what comes
  // after it.
  void olvidarTextos() {
    s.rt().forEach<game::INFO>([&](game::INFO& i) { s.rt().destroy(&i); });
    s.rt().soundLog().sounds.clear();
  }
  // Only `trabajando` and the kind flags that the job runs with.
  void correr(bool tala, bool mineria, bool fragua, bool pesca) {
    p->trabajando = true;
    p->trabajaTala = tala;
    p->trabajaMineria = mineria;
    p->trabajaFragua = fragua;
    p->trabajaPesca = pesca;
  }
  // Calls the handler without running a frame, so afterwards the alarm still holds the full delay
  // that the tick set, such as 15, and not one already counted down.
  void tick() { p->onAlarm(game::kAlarmaTrabajo); }
  int unidades(int item) const {
    int n = 0;
    for (int k = 0; k < game::kSlotsInv; ++k)
      if (inv->indiceInv[k] == item) n += inv->cantInv[k];
    return n;
  }
  std::vector<std::string> textos() { return s.floatingTexts(); }
  bool hayTexto(const std::string& t) { return s.showsFloatingText(t); }
  // Refers to the running log and is no copy, so olvidarTextos empties it too.
  const std::vector<int>& sonidos() { return s.rt().soundLog().sounds; }
  // Press and release take a frame each, so an alarm set to 60 by the press reads 59 when this
  // returns.
  void tocar(double x, double y) {
    s.run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1");
    s.run("touch up 0\nframes 1");
  }
  // Moves the player without walking and runs a frame, so the game has handled the new place
  // before a touch follows.
  void ponerEn(double x, double y) {
    p->x = x;
    p->y = y;
    s.frames(1);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

// The blocker of the trunk that the Ringville scripts cut, and the cell centre it fills.
constexpr double kTroncoX = 1312, kTroncoY = 1936, kCeldaX = kTroncoX + 16, kCeldaY = kTroncoY + 32;

// --- the tick ------------------------------------------------------------------------------

struct Banda {
  // One level with what it gives: units of wood or ore in a tick, and the frames until the next
  // smelting tick.
  double skill;
  int unidades;
  double fundicion;
};
// Bands are tested at their first and last level, so a shifted edge shows: 10 still gives 2 units
// and 11 gives 3. Level 100 is a band of its own, with a jump from 11 units to 15.
const Banda kBandas[] = {
    {0, 2, 60},  {10, 2, 60}, {11, 3, 55},  {20, 3, 55},  {21, 4, 50},  {30, 4, 50},  {31, 5, 45},
    {40, 5, 45}, {41, 6, 40}, {50, 6, 40},  {51, 7, 35},  {60, 7, 35},  {61, 8, 30},  {70, 8, 30},
    {71, 9, 25}, {80, 9, 25}, {81, 10, 20}, {90, 10, 20}, {91, 11, 15}, {99, 11, 15}, {100, 15, 10},
};

TEST(TickDeTrabajo, WoodAndOreComeByTheElevenBandsWithTheirSoundAndNextTick) {
  Trabajo t;
  t.equipar(kHacha);
  for (const Banda& b : kBandas) {
    // Keeps the tool in slot 8 and makes 9 the first empty slot, where the yield is expected.
    t.vaciarDesde(9);
    t.olvidarTextos();
    t.p->trabajoActual = kHacha;
    t.p->skills[5] = b.skill;
    t.correr(true, false, false, false);
    t.tick();
    EXPECT_EQ(t.unidades(kLena), b.unidades) << b.skill;
    EXPECT_EQ(t.inv->indiceInv[9], kLena) << b.skill;  // the first empty slot
    // Wood waits 15 frames and ore 45 at every level; skill changes the amount, while in smelting
    // it is the delay that changes.
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 15) << b.skill;
    // Comparing the whole list also fails on a second sound, not only on a wrong one.
    EXPECT_EQ(t.sonidos(), std::vector<int>{45}) << b.skill;

    t.vaciarDesde(9);
    t.olvidarTextos();
    // Only the player's tool number changes here; the axe stays in slot 8 and the tick must still
    // yield ore.
    t.p->trabajoActual = kPico;
    t.p->skills[8] = b.skill;
    t.p->indiceMineral = kPlata;
    t.correr(false, true, false, false);
    t.tick();
    EXPECT_EQ(t.unidades(kPlata), b.unidades) << b.skill;
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 45) << b.skill;
    EXPECT_EQ(t.sonidos(), std::vector<int>{44}) << b.skill;
  }
}

TEST(TickDeTrabajo, MiningWithoutAnOreFallsThroughToTheNextKind) {
  Trabajo t;
  t.p->indiceMineral = -1;
  t.correr(false, true, false, false);
  // Set to -1 beforehand, so that finding -1 afterwards shows that the tick armed nothing.
  t.p->alarm[game::kAlarmaTrabajo] = -1;
  t.olvidarTextos();
  t.tick();
  EXPECT_EQ(t.unidades(kHierro) + t.unidades(kPlata) + t.unidades(kOro), 0);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
  EXPECT_TRUE(t.sonidos().empty());
}

TEST(TickDeTrabajo, NothingRunsWhileNoJobIsOn) {
  Trabajo t;
  t.equipar(kHacha);
  t.correr(true, false, false, false);
  // The woodcutting flag stays on, so this checks that trabajando alone is enough to stop the
  // tick.
  t.p->trabajando = false;
  t.olvidarTextos();
  t.tick();
  EXPECT_EQ(t.unidades(kLena), 0);
  EXPECT_TRUE(t.sonidos().empty());
  EXPECT_TRUE(t.textos().empty());
}

TEST(TickDeTrabajo, SmeltingComesByTheBandsOfMineria) {
  Trabajo t;
  for (const Banda& b : kBandas) {
    t.vaciarDesde(8);
    t.olvidarTextos();
    // Refilled for every band: a tick takes 6 ore, so 54 are left and the stack does not run out.
    t.inv->llenarSlot(9, kHierro, 60);
    t.seleccionar(9);
    // Skill 8 is the one that mining uses as well; here it shortens the wait and is not raised.
    t.p->skills[8] = b.skill;
    t.correr(false, false, true, false);
    t.tick();
    EXPECT_EQ(t.unidades(kLingoteHierro), 1) << b.skill;
    EXPECT_EQ(t.inv->cantInv[9], 54) << b.skill;
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], b.fundicion) << b.skill;
    EXPECT_EQ(t.sonidos(), std::vector<int>{44}) << b.skill;
    EXPECT_EQ(t.p->skills[8], b.skill) << "smelting raises no skill";
  }
}

TEST(TickDeTrabajo, AWoodStackTheYieldWouldCarryPast10000IsPassedOver) {
  struct Caso {
    // At skill 0 a tick yields 2 units. A stack of 9999 would reach 10001 and is passed over,
    // while 9998 comes to exactly 10000 and takes them.
    int lenaEn2, lenaEn5;  // 0: no wood in that slot
    int esperado2, esperado5, esperadoVacio;
  } casos[] = {
      {9999, 10, 9999, 12, 0},   // to the later stack with room
      {9999, 0, 9999, 0, 2},     // to the first empty slot, never split
      {9998, 10, 10000, 10, 0},  // exactly 10000 still fits
  };
  for (const Caso& c : casos) {
    Trabajo t;
    t.equipar(kHacha, 1);
    // Apples block slots 2 to 7, so slot 8 is the first empty one after the tool; the wood stacks
    // then replace the apples in 2 and 5.
    for (int k = 2; k < 8; ++k) t.inv->llenarSlot(k, kManzana, 1);
    t.vaciarDesde(8);
    if (c.lenaEn2) t.inv->llenarSlot(2, kLena, c.lenaEn2);
    if (c.lenaEn5) t.inv->llenarSlot(5, kLena, c.lenaEn5);
    t.p->skills[5] = 0;
    t.correr(true, false, false, false);
    t.tick();
    EXPECT_EQ(t.inv->cantInv[2], c.esperado2) << c.lenaEn2 << " " << c.lenaEn5;
    if (c.lenaEn5) {
      EXPECT_EQ(t.inv->cantInv[5], c.esperado5);
    }
    // Whatever else might lie in slot 8 counts as 0, so only wood put there meets the expected
    // figure.
    EXPECT_EQ(t.inv->indiceInv[8] == kLena ? t.inv->cantInv[8] : 0, c.esperadoVacio);
    EXPECT_TRUE(t.p->trabajando);
  }
}

TEST(TickDeTrabajo, AFullBagEndsWoodcuttingAtOnceWithTheChopAndNoSkillRoll) {
  Trabajo t;
  t.equipar(kHacha, 0);
  for (int k = 1; k < game::kSlotsInv; ++k) t.inv->llenarSlot(k, kManzana, 1);
  // The one wood stack has room for 1 unit and the yield is 2, so neither a stack nor a slot can
  // take it.
  t.inv->llenarSlot(7, kLena, 9999);
  t.p->skills[5] = 0;
  t.correr(true, false, false, false);
  t.olvidarTextos();
  // A copy of the generator from before the tick. Both give the same next number only if the tick
  // drew none, and so rolled for no skill rise.
  rt::Random antes = t.s.rt().random();
  t.tick();
  EXPECT_FALSE(t.p->trabajando);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
  EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
  EXPECT_EQ(t.sonidos(), std::vector<int>{45});
  EXPECT_EQ(t.inv->cantInv[7], 9999);
  EXPECT_EQ(t.p->skills[5], 0);
  EXPECT_EQ(t.s.rt().random().next(), antes.next()) << "no draw was made";
}

TEST(TickDeTrabajo, ASkillAtItsCapNeverRises) {
  Trabajo t;
  t.equipar(kHacha);
  t.p->nivel = 1;
  const double cap = t.p->skillsNaturales[1];
  t.p->skills[5] = cap;
  // A rise is a matter of chance, so one tick without it would prove little. Emptying the slots
  // each time keeps a full bag from ending the job.
  for (int k = 0; k < 40; ++k) {
    t.vaciarDesde(9);
    t.correr(true, false, false, false);
    t.tick();
  }
  EXPECT_EQ(t.p->skills[5], cap);
}

// The tick uses up the last ore, clears the slot and with it the selection, yet leaves the job on.
// It is the player's step in the next frame that finds no ore selected and stops it.
TEST(TickDeTrabajo, SixIronOreMakeOneIngotEmptyTheSlotAndTheStepEndsTheJob) {
  Trabajo t;
  t.inv->llenarSlot(12, kHierro, 6);
  t.seleccionar(12);
  t.correr(false, false, true, false);
  t.olvidarTextos();
  t.tick();
  EXPECT_EQ(t.unidades(kLingoteHierro), 1);
  EXPECT_EQ(t.inv->indiceInv[12], -1);
  EXPECT_EQ(t.inv->nombreInv[12], "Vacío");
  EXPECT_EQ(t.inv->seleccionado, -1);
  EXPECT_EQ(t.inv->posSeleccionado, -1);
  EXPECT_TRUE(t.p->trabajando) << "the tick itself goes on";
  EXPECT_EQ(t.sonidos(), std::vector<int>{44});
  t.s.frames(1);
  EXPECT_FALSE(t.p->trabajando);
  EXPECT_FALSE(t.p->trabajaFragua);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
  EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
}

TEST(TickDeTrabajo, SmeltingStopsWhenTheSelectedStackIsTooSmall) {
  struct Caso {
    // 7 iron make one ingot at a cost of 6 and leave 1. 17 silver and 33 gold are too few and stay
    // untouched, while 34 gold are just enough and leave none.
    int mineral, cantidad;
    int lingote, lingotesPrimero, quedaTrasPrimero;
    bool sigueTrasPrimero;
  } casos[] = {
      {kHierro, 7, kLingoteHierro, 1, 1, true},
      {kPlata, 17, 152, 0, 17, false},
      {kOro, 33, 153, 0, 33, false},
      {kOro, 34, 153, 1, 0, true},
  };
  for (const Caso& c : casos) {
    Trabajo t;
    t.inv->llenarSlot(12, c.mineral, c.cantidad);
    t.seleccionar(12);
    t.correr(false, false, true, false);
    t.olvidarTextos();
    t.tick();
    EXPECT_EQ(t.unidades(c.lingote), c.lingotesPrimero) << c.cantidad;
    EXPECT_EQ(t.inv->cantInv[12], c.quedaTrasPrimero) << c.cantidad;
    EXPECT_EQ(t.p->trabajando, c.sigueTrasPrimero) << c.cantidad;
    // The sound is played even by a tick that ends the job for want of ore.
    EXPECT_EQ(t.sonidos(), std::vector<int>{44});
    if (!c.sigueTrasPrimero) {
      EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
    }
    // Applies to the 7 iron only: the single ore left is still selected, so it is the next tick
    // that stops the job and not the step.
    if (c.sigueTrasPrimero && c.quedaTrasPrimero > 0) {
      t.tick();  // one ore left, still selected
      EXPECT_FALSE(t.p->trabajando);
      EXPECT_EQ(t.unidades(c.lingote), 1);
      EXPECT_EQ(t.inv->cantInv[12], c.quedaTrasPrimero);
      EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
    }
  }
}

TEST(TickDeTrabajo, SmeltingWithNoRoomForTheIngotTakesNoOre) {
  Trabajo t;
  for (int k = 0; k < game::kSlotsInv; ++k) t.inv->llenarSlot(k, kManzana, 1);
  // Smelting these 6 would empty slot 12, but that does not count as room: with no place for the
  // ingot beforehand the ore stays and the job ends.
  t.inv->llenarSlot(12, kHierro, 6);
  t.seleccionar(12);
  t.correr(false, false, true, false);
  t.tick();
  EXPECT_EQ(t.inv->cantInv[12], 6);
  EXPECT_FALSE(t.p->trabajando);
}

// --- fishing -------------------------------------------------------------------------------

// The catch before the losses: Merluza, Pejerrey, Pez Espada, Salmón, Caballito de Mar.
struct Captura {
  // The fishing skill and the catch at that level, from land and afloat; position k in the arrays
  // is item 111 + k.
  double pesca;
  std::array<int, 5> tierra, aflote;
};
const Captura kCapturas[] = {
    {0, {2, 1, 0, 0, 0}, {3, 2, 0, 0, 0}},   {15, {2, 1, 0, 0, 0}, {3, 2, 0, 0, 0}},
    {25, {2, 1, 0, 0, 0}, {3, 2, 2, 0, 0}},  {35, {2, 1, 0, 0, 0}, {3, 2, 2, 0, 0}},
    {45, {3, 1, 0, 0, 0}, {4, 2, 2, 0, 0}},  {55, {3, 2, 0, 0, 0}, {4, 3, 2, 0, 0}},
    {65, {3, 2, 0, 0, 0}, {4, 3, 2, 0, 0}},  {75, {4, 2, 0, 0, 0}, {6, 3, 2, 2, 2}},
    {85, {5, 3, 0, 0, 0}, {8, 4, 2, 2, 2}},  {95, {5, 3, 0, 0, 0}, {8, 4, 3, 2, 2}},
    {100, {6, 4, 0, 0, 0}, {9, 6, 4, 2, 2}},
};

TEST(TickDeTrabajo, TheCatchFollowsTheBandsAfloatAndOnLandLessItsLosses) {
  constexpr std::array<int, 5> kPeces = {111, 112, 113, 114, 115};
  // The chances of losing the second to the fifth fish; the first, Merluza, is not subject to
  // loss.
  constexpr std::array<double, 4> kPerdida = {7.5, 5, 3, 2};
  Trabajo t;
  // A fixed seed makes the same losses fall in every run.
  t.s.rt().random().seed(7);
  struct Modo {
    bool navega;
    int herramienta;
  } modos[] = {{false, kCania}, {false, kRed}, {true, kCania}, {true, kRed}};
  for (const Captura& c : kCapturas) {
    for (const Modo& m : modos) {
      t.vaciarDesde(9);
      t.olvidarTextos();
      t.equipar(m.herramienta);
      t.p->navega = m.navega;
      t.p->skills[7] = c.pesca;
      // The cast spot is set to where the player stands, as a tick away from it would end the job.
      t.p->posPescaX = t.p->x;
      t.p->posPescaY = t.p->y;
      t.correr(false, false, false, true);
      std::array<int, 5> esperado = m.navega ? c.aflote : c.tierra;
      // Caballito de Mar comes with the net only, so with the rod it is struck from the expected
      // catch.
      if (m.herramienta == kCania) esperado[4] = 0;
      // A copy taken just before the tick foretells its losses. This holds only while the tick
      // draws in the same order, Pejerrey first, and makes no other draw before these.
      rt::Random copia = t.s.rt().random();
      for (size_t k = 1; k < 5; ++k)
        if (copia.chance(kPerdida[k - 1])) esperado[k] = 0;
      t.tick();
      for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(t.unidades(kPeces[k]), esperado[k])
            << c.pesca << (m.navega ? " afloat " : " on land ") << m.herramienta << " fish "
            << kPeces[k];
      EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], m.herramienta == kRed ? 120 : 160);
      EXPECT_EQ(t.sonidos(), std::vector<int>{46});
    }
  }
  t.p->navega = false;
}

TEST(TickDeTrabajo, AFishThatFindsNoRoomEndsTheJobAndLosesTheRestOfTheCatch) {
  Trabajo t;
  t.equipar(kCania, 0);
  for (int k = 1; k < game::kSlotsInv; ++k) t.inv->llenarSlot(k, kManzana, 1);
  // Afloat at skill 100 a tick brings 9 Merluza, which join these 10 to make 19. Pejerrey has
  // neither a stack nor an empty slot, so the job ends there.
  t.inv->llenarSlot(4, 111, 10);
  t.p->skills[7] = 100;
  t.p->navega = true;
  t.p->posPescaX = t.p->x;
  t.p->posPescaY = t.p->y;
  t.correr(false, false, false, true);
  // A seed whose first draw keeps the Pejerrey, so that it meets the full bag.
  for (uint64_t semilla = 1;; ++semilla) {
    t.s.rt().random().seed(semilla);
    rt::Random copia = t.s.rt().random();
    if (!copia.chance(7.5)) break;
  }
  t.olvidarTextos();
  t.tick();
  EXPECT_EQ(t.inv->cantInv[4], 19) << "the merluzas are caught";
  EXPECT_FALSE(t.p->trabajando);
  EXPECT_FALSE(t.p->trabajaPesca);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
  EXPECT_EQ(t.sonidos(), std::vector<int>{46});
  EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
}

TEST(TickDeTrabajo, FishingOffTheCastSpotOrWithoutTheToolEquipped) {
  Trabajo t;
  t.equipar(kCania);
  // One cell off the cast spot. The tick ends the job before any sound is played.
  t.p->posPescaX = t.p->x + 32;
  t.p->posPescaY = t.p->y;
  t.correr(false, false, false, true);
  t.olvidarTextos();
  t.tick();
  EXPECT_FALSE(t.p->trabajando || t.p->trabajaPesca);
  EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
  EXPECT_TRUE(t.sonidos().empty());

  // The rod in a slot but not equipped: the tick does nothing and sets no next one.
  t.p->posPescaX = t.p->x;
  t.p->trabajoEquipado = false;
  t.correr(false, false, false, true);
  t.olvidarTextos();
  t.p->alarm[game::kAlarmaTrabajo] = -1;
  t.tick();
  EXPECT_TRUE(t.p->trabajando);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
  EXPECT_EQ(t.unidades(111), 0);
  EXPECT_TRUE(t.textos().empty());
}

// --- the sites -----------------------------------------------------------------------------

TEST(Sitios, ATapOnATreeFromASideStartsWoodcutting) {
  // The four cells that share a side with the trunk's cell, one step of 32 away.
  const double lados[][2] = {{kCeldaX - 32, kCeldaY},
                             {kCeldaX + 32, kCeldaY},
                             {kCeldaX, kCeldaY - 32},
                             {kCeldaX, kCeldaY + 32}};
  for (const auto& l : lados) {
    Trabajo t;
    // Makes sure that the map has the trunk's blocker here; without it the taps would land on
    // nothing.
    ASSERT_NE(t.s.rt().instancePosition(kTroncoX + 8, kTroncoY + 8, kinds::bloqueo_arboles),
              nullptr);
    t.equipar(kHacha);
    t.ponerEn(l[0], l[1]);
    // Left on by other jobs, these flags must be cleared by the press, since only one kind may run
    // at a time.
    t.p->trabajaPesca = t.p->trabajaMineria = t.p->trabajaFragua = true;
    t.olvidarTextos();
    t.s.run("touch down 0 " + std::to_string(kCeldaX) + " " + std::to_string(kCeldaY - 16) +
            "\nframes 1");
    EXPECT_TRUE(t.p->trabajando) << l[0] << " " << l[1];
    EXPECT_TRUE(t.p->trabajaTala);
    EXPECT_FALSE(t.p->trabajaPesca || t.p->trabajaMineria || t.p->trabajaFragua);
    // Read in the frame of the press, before the alarm has begun to count down.
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 60);
    EXPECT_TRUE(t.hayTexto("Trabajando"));
    t.s.run("touch up 0\nframes 1");
  }
}

TEST(Sitios, AFailedPressOnATreeDoesNothingAtAll) {
  // Four reasons for a press to be refused: a cell touching only at the corner, an arrow button
  // held, the wrong tool, and the axe in the bag but not worn.
  enum Falla { Diagonal, FlechaApretada, ConPico, HachaSinEquipar };
  for (Falla f : {Diagonal, FlechaApretada, ConPico, HachaSinEquipar}) {
    Trabajo t;
    t.equipar(f == ConPico ? kPico : kHacha);
    if (f == HachaSinEquipar) {
      // Undoes equipar field by field and leaves the axe in its slot, so that wearing it is all
      // that is missing.
      t.inv->equipadoInv[8] = false;
      t.p->trabajoActual = t.p->trabajoEnInv = -1;
      t.p->trabajoEquipado = false;
    }
    // Up and to the left of the trunk for the diagonal, otherwise straight to its left, from where
    // a proper press would succeed.
    t.ponerEn(kCeldaX - 32, f == Diagonal ? kCeldaY - 32 : kCeldaY);
    if (f == FlechaApretada) t.s.rt().the<game::flecha_arriba>()->apretada = true;
    t.olvidarTextos();
    t.tocar(kCeldaX, kCeldaY - 16);
    EXPECT_FALSE(t.p->trabajando) << f;
    EXPECT_FALSE(t.p->trabajaTala) << f;
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1) << f;
    EXPECT_TRUE(t.textos().empty()) << f;
    EXPECT_TRUE(t.sonidos().empty()) << f;
  }
}

TEST(Sitios, ASecondSiteSwitchesTheJobAndTheSameSiteRearmsIt) {
  Trabajo t;
  t.equipar(kHacha);
  t.ponerEn(kCeldaX - 32, kCeldaY);
  t.tocar(kCeldaX, kCeldaY - 16);
  ASSERT_TRUE(t.p->trabajaTala);
  // The alarm goes from 59 to 39 in this time, so a second tap that did not arm it again would
  // leave 37 and not 59.
  t.s.frames(20);
  t.olvidarTextos();
  t.tocar(kCeldaX, kCeldaY - 16);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 59) << "60 from the second tap";
  EXPECT_TRUE(t.hayTexto("Trabajando"));

  // The forge of the smithy, with iron ore selected: smelting, whatever the tool.
  auto* f = t.s.rt().the<game::fragua>();
  ASSERT_NE(f, nullptr);
  t.inv->llenarSlot(12, kHierro, 30);
  t.seleccionar(12);
  t.ponerEn(f->x - 16, f->y + 32);
  t.olvidarTextos();
  t.s.run("touch down 0 " + std::to_string(f->x) + " " + std::to_string(f->y - 40) + "\nframes 1");
  EXPECT_FALSE(t.p->trabajaTala);
  EXPECT_TRUE(t.p->trabajaFragua);
  EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 60);
  EXPECT_TRUE(t.hayTexto("Trabajando"));
  t.s.run("touch up 0\nframes 1");

  // No tool at all, and no ore selected: the forge starts nothing.
  t.p->trabajando = t.p->trabajaFragua = false;
  t.p->alarm[game::kAlarmaTrabajo] = -1;
  t.p->trabajoActual = t.p->trabajoEnInv = -1;
  t.p->trabajoEquipado = false;
  t.inv->seleccionado = t.inv->posSeleccionado = -1;
  t.olvidarTextos();
  t.tocar(f->x, f->y - 40);
  EXPECT_FALSE(t.p->trabajando);
  EXPECT_TRUE(t.textos().empty());
  // There is still no tool; the selected ore alone is what lets the forge start.
  t.seleccionar(12);
  t.tocar(f->x, f->y - 40);
  EXPECT_TRUE(t.p->trabajaFragua);
}

TEST(Sitios, ATallVeinIsWorkedFromBothCellsOfASideAndItsMetalNamesTheOre) {
  struct Caso {
    int room;
    // Replaces the vein's own type. With "cobre" the expected ore is the one called kOro here.
    const char* tipo;  // nullptr: the room's own
    int mineral;
  } casos[] = {
      {87, nullptr, kHierro}, {88, nullptr, kOro}, {89, nullptr, kPlata}, {91, "cobre", kOro}};
  for (const Caso& c : casos) {
    Trabajo t(c.room);
    t.equipar(kPico);
    game::bloqueo_minas* alto = nullptr;
    t.s.rt().forEach<game::bloqueo_minas>([&](game::bloqueo_minas& b) {
      // Takes the first blocker stretched to twice its height, which covers two cells.
      if (!alto && b.image_yscale == 2) alto = &b;
    });
    ASSERT_NE(alto, nullptr) << c.room;
    if (c.tipo) alto->tipo = c.tipo;
    const double bx = alto->x, by = alto->y;
    // The two cells on its left and the two on its right, the cell above and the one below.
    const double celdas[][2] = {{bx - 16, by + 32}, {bx - 16, by + 64}, {bx + 48, by + 32},
                                {bx + 48, by + 64}, {bx + 16, by},      {bx + 16, by + 96}};
    for (const auto& cel : celdas) {
      t.p->trabajando = t.p->trabajaMineria = false;
      // Cleared for each cell, so that every press has to name the ore itself and none passes on
      // the last one's value.
      t.p->indiceMineral = -1;
      t.ponerEn(cel[0], cel[1]);
      t.tocar(bx + 16, by + 48);
      EXPECT_TRUE(t.p->trabajaMineria) << c.room << " " << cel[0] << " " << cel[1];
      EXPECT_EQ(t.p->indiceMineral, c.mineral) << c.room;
    }
    // A diagonal cell never.
    t.p->trabajando = t.p->trabajaMineria = false;
    // Level with the cell above the vein but one column to the left, so it touches the vein at a
    // corner only.
    t.ponerEn(bx - 16, by);
    t.tocar(bx + 16, by + 48);
    EXPECT_FALSE(t.p->trabajaMineria) << c.room;
  }
}

TEST(Sitios, VeinsDrawInFrontOfAPlayerLevelWithThemAndTheForgeAtItsDepth) {
  Trabajo t;
  auto* f = t.s.rt().the<game::fragua>();
  ASSERT_NE(f, nullptr);
  for (double dy : {-20.0, 0.0, 20.0}) {
    t.p->y = f->y + dy;
    t.s.frames(1);
    // A smaller depth is drawn in front. With the player 20 pixels below the forge, the forge is
    // 20 deeper and lies behind him; 20 pixels above, it covers him; level with it, the two are
    // equal.
    EXPECT_EQ(f->depth, t.p->depth + dy) << dy;
  }
  Trabajo m(87);
  game::minas* v = nullptr;
  m.s.rt().forEach<game::minas>([&](game::minas& i) { v = v ? v : &i; });
  ASSERT_NE(v, nullptr);
  m.p->y = v->y;
  m.s.frames(1);
  // At the same height the vein gets one less than the player, which settles the tie in its
  // favour.
  EXPECT_EQ(v->depth, m.p->depth - 1);
}

// --- the ends of a job from the player's step ----------------------------------------------

TEST(Sitios, TheStepEndsAJobThatLostItsToolOrWhenAnArrowIsHeld) {
  struct Caso {
    bool tala, mineria, fragua, pesca;
    // The tool number the player is left with; -1 is none, used for smelting, where the missing
    // ore is the reason to stop.
    int herramienta;
    bool flecha;
    bool sigue;
  } casos[] = {
      {true, false, false, false, kHacha, false, true},
      {true, false, false, false, kPico, false, false},
      {false, true, false, false, kHacha, false, false},
      {false, false, false, true, kRed, false, true},
      {false, false, false, true, kHacha, false, false},
      {true, false, false, false, kHacha, true, false},
      {false, false, true, false, -1, false, false},  // no ore selected
  };
  for (const Caso& c : casos) {
    Trabajo t;
    // A real item has to lie in the slot, so the axe stands in when the case has no tool; the next
    // line then gives the player the case's own number.
    t.equipar(c.herramienta < 0 ? kHacha : c.herramienta);
    t.p->trabajoActual = c.herramienta;
    // Gives mining its ore, so that only the wrong tool can end that case.
    t.p->indiceMineral = kHierro;
    t.correr(c.tala, c.mineria, c.fragua, c.pesca);
    // A running alarm, so that the -1 below shows that the stop cancels it.
    t.p->alarm[game::kAlarmaTrabajo] = 50;
    if (c.flecha) t.s.rt().the<game::flecha_izq>()->apretada = true;
    t.olvidarTextos();
    t.s.frames(1);
    EXPECT_EQ(t.p->trabajando, c.sigue) << c.herramienta << c.flecha;
    if (!c.sigue) {
      EXPECT_FALSE(t.p->trabajaTala || t.p->trabajaMineria || t.p->trabajaFragua ||
                   t.p->trabajaPesca);
      EXPECT_EQ(t.p->indiceMineral, -1);
      EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], -1);
      EXPECT_TRUE(t.hayTexto("Dejaste de trabajar"));
    }
  }
}

// --- fishing from land -----------------------------------------------------------------------

// A shore cell the player may stand on, with a tap point within its reach on the water beside
// it: on the water's blocker to the right, or on the water above, short of the blockers, where
// only the shore's water test finds water.
bool orillaDePesca(Trabajo& t, bool tapEnBloqueo, double& x, double& y, double& tx, double& ty) {
  rt::Runtime& r = t.s.rt();
  // Walks the centres of the 32-pixel cells, 48 being the middle of the second, and keeps clear of
  // the room's edges.
  for (double cy = 48; cy < r.roomHeight() - 100; cy += 32)
    for (double cx = 48; cx < r.roomWidth() - 48; cx += 32) {
      // The cell needs the water mark under it and must be free for the player to stand on.
      if (!r.tileAt(cx, cy, game::kCapaMarcaAgua) || t.p->pasoBloqueado(cx, cy)) continue;
      // On the blocker the tap lies 24 right and 16 up; for open water it is 24 straight up,
      // beyond the player's own cell but near enough to reach.
      tx = tapEnBloqueo ? cx + 24 : cx;
      ty = tapEnBloqueo ? cy - 16 : cy - 24;
      bool enBloqueo = r.instancePosition(tx, ty, kinds::bloqueo_agua) != nullptr;
      // The point must be on a blocker or off it, as asked, and have no ground tile, so that it
      // really is water.
      if (enBloqueo != tapEnBloqueo || r.tileAt(tx, ty, game::kCapaSuelo)) continue;
      // Open water also needs the blocker 48 above the player, with the tap point falling short of
      // it.
      if (!tapEnBloqueo && !r.instancePosition(cx, cy - 48, kinds::bloqueo_agua)) continue;
      // x and y are set only on success, while tx and ty are overwritten for each cell tried, so
      // the four mean something only when the result is true.
      x = cx;
      y = cy;
      return true;
    }
  return false;
}

TEST(Pesca, FromLandByATapOnWaterOrByTheWaterBesideThePlayer) {
  for (bool tapEnBloqueo : {true, false}) {
    Trabajo t(32);
    // Clears the room of creatures, so that none disturbs the player during the 540 frames that
    // follow. The cast leaves in place whatever shares their kind without being a criatura.
    t.s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      if (dynamic_cast<game::criatura*>(&c)) t.s.rt().destroy(&c);
    });
    double x = 0, y = 0, tx = 0, ty = 0;
    ASSERT_TRUE(orillaDePesca(t, tapEnBloqueo, x, y, tx, ty)) << tapEnBloqueo;
    t.equipar(kRed);
    t.p->skills[7] = 100;
    t.ponerEn(x, y);
    t.vaciarDesde(9);
    t.s.run("touch down 0 " + std::to_string(tx) + " " + std::to_string(ty) + "\nframes 1");
    ASSERT_TRUE(t.p->trabajaPesca) << tapEnBloqueo;
    // A first cast waits 180 frames, three times the 60 of a tree or the forge; later ticks go by
    // the tool's own delay.
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 180);
    EXPECT_EQ(t.p->posPescaX, x);
    EXPECT_EQ(t.p->posPescaY, y);
    t.s.run("touch up 0");
    // With the net from land: only Merluza and Pejerrey, every 120 frames.
    t.s.frames(180);
    EXPECT_EQ(t.unidades(111), 6);
    EXPECT_EQ(t.p->alarm[game::kAlarmaTrabajo], 120);
    for (int tick = 2; tick <= 4; ++tick) {
      // One frame short of the delay nothing new may have come, and the next frame brings 6 more;
      // this fixes the rhythm to the frame.
      t.s.frames(119);
      EXPECT_EQ(t.unidades(111), 6 * (tick - 1));
      t.s.frames(1);
      EXPECT_EQ(t.unidades(111), 6 * tick);
    }
    for (int pez : {113, 114, 115}) EXPECT_EQ(t.unidades(pez), 0) << pez;
    // Pejerrey can be lost on a tick, so over the four ticks only some catch is asked for and not
    // an exact number.
    EXPECT_GT(t.unidades(112), 0);
    EXPECT_TRUE(t.p->trabajando);
  }
}

}  // namespace prueba_trabajos
