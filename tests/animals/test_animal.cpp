// The tameable animals: their rows, the taming and the release by double tap with their refusals
// in order, the pet's choice of target, the bite of a pet on the creature it fights, and the end
// of a pet with its slot and its home room's new wild animal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "animals/animal.h"
#include "animals/catalogo_animales.h"
#include "creatures/catalogo.h"
#include "data/criaturas.h"
#include "data/kind_numbers.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "map/mapas_mundo.h"
#include "platform/headless/png.h"

namespace {

constexpr int kDomar = 11, kCarisma = 3;

// A game in room 84 with its creatures taken away, the player a druid able to tame anything.
struct Corral {
  Corral() {
    p = s.newGame(84);
    s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) { s.rt().destroy(&c); });
    s.rt().destroyAll<game::item_basic>();
    p->clase = 5;
    p->saludMax = p->salud = 100000;
    p->skills[kDomar] = 100;
    p->atributos[kCarisma] = 18;
    zonaSegura(false);
  }
  void zonaSegura(bool segura) {
    s.rt().the<game::mapas_mundo>()->mapas[static_cast<size_t>(s.rt().room())] = segura;
  }
  game::criatura* poner(int kind, double dx, double dy) {
    auto* a = static_cast<game::criatura*>(s.rt().createKind(kind, p->x + dx, p->y + dy));
    a->inmovilizado = true;  // stays where a tap can find it
    return a;
  }
  // A double tap on the animal; the texts it brought, in the order shown, but for the name and
  // health label that the player's own tap shows.
  std::vector<std::string> dobleToque(game::criatura& a) {
    s.rt().destroyAll<game::INFO>();
    s.run("frames 1");
    rt::Box b = s.rt().box(a);
    std::string punto =
        std::to_string((b.left + b.right) / 2) + " " + std::to_string((b.top + b.bottom) / 2);
    s.run("touch down 0 " + punto + "\nframes 1\ntouch up 0\nframes 1\ntouch down 0 " + punto +
          "\nframes 1\ntouch up 0");
    std::vector<std::string> t;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.texto.rfind(a.nombre + " - ", 0) != 0 && i.texto.rfind("(Mascota) ", 0) != 0)
        t.push_back(i.texto);
    });
    return t;
  }
  // Double taps until the animal is tamed; false when 200 tries were not enough.
  bool domar(game::criatura& a) {
    for (int i = 0; i < 200 && !a.domado; ++i) dobleToque(a);
    return a.domado;
  }
  bool hayTexto(const std::string& t) {
    bool hay = false;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { hay = hay || i.texto == t; });
    return hay;
  }
  int cuenta(int kind) {
    int n = 0;
    s.rt().forEachKind(kind, [&](rt::Instance&) { ++n; });
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST(Animal, TheTenRowsAsCreated) {
  struct Case {
    int kind, numero;
    const char* nombre;
    double salud, ataque, min, max, evasion, experiencia, puntos, item;
    int frames;
    double periodo;
  };
  const Case cases[] = {
      {kinds::npc_hormiga, 181, "Hormiga", 5, 5, 2, 3, 3, 5, 5, -1, 3, 2.083},
      {kinds::npc_rata, 182, "Rata", 15, 10, 5, 6, 20, 15, 15, -1, 3, 2.083},
      {kinds::npc_cuervo, 183, "Cuervo", 30, 25, 12, 16, 35, 40, 50, -1, 2, 3.125},
      {kinds::npc_aguila, 184, "Águila", 10, 15, 8, 10, 30, 10, 87, -1, 2, 3.125},
      {kinds::npc_gallo, 185, "Gallo", 15, 3, 2, 2, 3, 10, 30, 107, 8, 6.25},
      {kinds::npc_lobo, 186, "Lobo", 75, 80, 40, 52, 25, 100, 162, 28, 4, 6.25},
      {kinds::npc_tortuga, 187, "Tortuga Gigante", 500, 90, 45, 58, 30, 500, 200, 98, 6, 6.25},
      {kinds::npc_jabali, 188, "Jabalí", 515, 130, 65, 84, 70, 850, 250, 108, 8, 6.25},
      {kinds::npc_oso_pardo, 189, "Oso Pardo", 515, 250, 125, 162, 65, 800, 280, 160, 8, 6.25},
      {kinds::npc_tigre, 190, "Tigre", 600, 200, 100, 130, 140, 1000, 320, -1, 4, 6.25},
  };
  Corral c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(k.kind, k.numero) << "the kind numbers are saved and never change";
    auto* a = c.poner(k.kind, 96, 0);
    ASSERT_NE(dynamic_cast<game::animal*>(a), nullptr);
    EXPECT_EQ(a->nombre, k.nombre);
    EXPECT_EQ(a->saludMax, k.salud);
    EXPECT_EQ(a->salud, k.salud);
    EXPECT_EQ(a->ataque, k.ataque);
    EXPECT_EQ(a->danoMeleeMin, k.min);
    EXPECT_EQ(a->danoMeleeMax, k.max);
    EXPECT_EQ(a->evasion, k.evasion);
    EXPECT_EQ(a->experiencia, k.experiencia);
    EXPECT_EQ(a->puntosDomaNPC, k.puntos);
    EXPECT_EQ(a->itemDrop, k.item);
    EXPECT_EQ(a->index[1][0], k.frames) << "row d starts at frames x d";
    EXPECT_EQ(a->fila()->framesCaminata, k.frames);
    EXPECT_EQ(a->fila()->periodo, k.periodo);
    EXPECT_EQ(a->oro, 0);
    EXPECT_EQ(a->danoHechizoMin + a->danoHechizoMax, 0);
    EXPECT_TRUE(a->domable);
    EXPECT_FALSE(a->domado);
    EXPECT_EQ(a->targetNPC, rt::kNoone);
    EXPECT_EQ(a->alarm[game::kAlarmaUbicar], -1);
    c.s.rt().destroy(a);
  }
}

// Only the six small animals look for a simulated player as the room starts.
TEST(Animal, TheSmallOnesLookForASimulatedPlayerAsTheRoomStarts) {
  Corral c;
  auto* hormiga = c.poner(kinds::npc_hormiga, 96, 0);
  auto* lobo = c.poner(kinds::npc_lobo, 160, 0);
  auto* tigre = c.poner(kinds::npc_tigre, 224, 0);
  hormiga->onRoomStart();
  lobo->onRoomStart();
  tigre->onRoomStart();
  EXPECT_EQ(hormiga->alarm[game::kAlarmaBuscarPersona], 1);
  EXPECT_EQ(lobo->alarm[game::kAlarmaBuscarPersona], 1);
  EXPECT_EQ(tigre->alarm[game::kAlarmaBuscarPersona], -1);
}

// The least Domar Animales that reaches each threshold passes the points rule; one less is
// refused for its points.
TEST(Doma, ThePointsRuleAtItsEdges) {
  struct Case {
    int kind;
    double carisma, skill;
    bool pasa;
  };
  const Case cases[] = {
      {kinds::npc_hormiga, 18, 2, true},  {kinds::npc_hormiga, 18, 1, false},
      {kinds::npc_rata, 18, 5, true},     {kinds::npc_rata, 18, 4, false},
      {kinds::npc_cuervo, 18, 17, true},  {kinds::npc_cuervo, 18, 16, false},
      {kinds::npc_aguila, 18, 29, true},  {kinds::npc_aguila, 18, 28, false},
      {kinds::npc_gallo, 18, 10, true},   {kinds::npc_gallo, 18, 9, false},
      {kinds::npc_lobo, 18, 54, true},    {kinds::npc_lobo, 18, 53, false},
      {kinds::npc_tortuga, 18, 67, true}, {kinds::npc_tortuga, 18, 66, false},
      {kinds::npc_tigre, 19, 100, false}, {kinds::npc_tigre, 20, 96, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.kind) + " at skill " + std::to_string(k.skill));
    Corral c;
    c.p->atributos[kCarisma] = k.carisma;
    c.p->skills[kDomar] = k.skill;
    c.p->skillsNaturales.fill(0);  // no rise, so the skill stays where the case put it
    auto* a = c.poner(k.kind, 96, 0);
    std::vector<std::string> t = c.dobleToque(*a);
    ASSERT_EQ(t.size(), 1u);
    if (k.pasa)
      EXPECT_TRUE(t[0] == "¡Domaste a la criatura!" || t[0] == "¡No pudiste domar a la criatura!")
          << t[0];
    else
      EXPECT_EQ(t[0], "¡No tenés suficientes puntos para domar!");
  }
}

// Each refusal is the first rule that holds, though every later one holds too; none rolls the
// skill or touches a slot.
TEST(Doma, TheRefusalsInTheirOrder) {
  struct Case {
    bool muerto, noDruida, segura, invocadas, llenas, pocosPuntos;
    const char* texto;
  };
  const Case cases[] = {
      {true, true, true, true, true, true, "¡Estás muerto!"},
      {false, true, true, true, true, true, "¡Solo los druidas pueden domar criaturas!"},
      {false, false, true, true, true, true, "¡No podés domar criaturas en una zona segura!"},
      {false, false, false, true, true, true, "¡No podés domar criaturas habiendo invocado otras!"},
      {false, false, false, false, true, true, "¡No podés domar a más de 3 criaturas!"},
      {false, false, false, false, false, true, "¡No tenés suficientes puntos para domar!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.texto);
    Corral c;
    auto* a = c.poner(kinds::npc_lobo, 96, 0);
    c.p->skills[kDomar] = k.pocosPuntos ? 10 : 100;
    c.p->muerto = k.muerto;
    if (k.noDruida) c.p->clase = 0;
    c.zonaSegura(k.segura);
    if (k.invocadas) c.p->criaturasInvocadas[2] = 100001;
    if (k.llenas) {
      // Two pets out and a third kept, not out.
      auto* uno = c.poner(kinds::npc_rata, -96, 0);
      auto* dos = c.poner(kinds::npc_rata, -160, 0);
      c.p->criaturasHijas = {{{static_cast<double>(uno->id), 182, 15, 84},
                              {static_cast<double>(dos->id), 182, 15, 84},
                              {-1, 183, 30, 84}}};
      uno->domado = dos->domado = true;
    }
    auto antes = c.p->criaturasHijas;
    double skill = c.p->skills[kDomar];
    for (int i = 0; i < 10; ++i) {
      std::vector<std::string> t = c.dobleToque(*a);
      ASSERT_EQ(t.size(), 1u);
      EXPECT_EQ(t[0], k.texto);
    }
    EXPECT_EQ(c.p->skills[kDomar], skill) << "a refusal never raises the skill";
    EXPECT_EQ(c.p->criaturasHijas, antes);
    EXPECT_FALSE(a->domado);
  }
}

TEST(Doma, ATamingFillsTheLowestFreeSlotAndClosesThePanel) {
  Corral c;
  auto* rata = c.poner(kinds::npc_rata, -96, 0);
  rata->domado = true;
  c.p->criaturasHijas[0] = {static_cast<double>(rata->id), 182, 15, 84};
  auto* hormiga = c.poner(kinds::npc_hormiga, 96, 0);
  hormiga->salud = 3;
  rata->targetNPC = hormiga->id;
  c.s.rt().the<game::skills_libres>()->mostrado = true;
  ASSERT_TRUE(c.domar(*hormiga));
  EXPECT_TRUE(c.hayTexto("¡Domaste a la criatura!"));
  EXPECT_EQ(c.p->criaturasHijas[1],
            (std::array<double, 4>{static_cast<double>(hormiga->id), 181, 3, 84}));
  EXPECT_EQ(c.p->criaturasHijas[2], (std::array<double, 4>{-1, -1, -1, -1}));
  EXPECT_FALSE(c.s.rt().the<game::skills_libres>()->mostrado);
  EXPECT_EQ(rata->targetNPC, rt::kNoone) << "a pet stops fighting the animal just tamed";
  EXPECT_TRUE(hormiga->hostil);
  EXPECT_EQ(hormiga->salud, 3);
}

// Domar Animales rises only below the level's cap, on either outcome of the roll.
TEST(Doma, TheSkillRisesByUseBelowTheCapOnly) {
  for (bool enTope : {false, true}) {
    SCOPED_TRACE(enTope ? "at the cap" : "below the cap");
    Corral c;
    c.p->skills[kDomar] = 30;  // enough for an ant
    c.p->skillsNaturales.fill(enTope ? 30 : 100);
    auto* a = c.poner(kinds::npc_hormiga, 96, 0);
    int intentos = 0, subidas = 0;
    while (intentos < 40) {
      if (a->domado) c.dobleToque(*a);  // set it free to try again
      double antes = c.p->skills[kDomar];
      c.dobleToque(*a);
      ++intentos;
      subidas += c.p->skills[kDomar] > antes;
    }
    if (enTope)
      EXPECT_EQ(subidas, 0);
    else
      EXPECT_GT(subidas, 5);
  }
}

// Any class, in a safe zone and with summons out, releases its pet; the stored health and home
// room stay in the slot; the animal is wild from the next frame and bites again.
TEST(Doma, AReleaseByAnyClassAnywhere) {
  Corral c;
  auto* lobo = c.poner(kinds::npc_lobo, 0, 32);
  ASSERT_TRUE(c.domar(*lobo));
  c.p->muerto = true;  // a dead player releases nothing
  EXPECT_EQ(c.dobleToque(*lobo), (std::vector<std::string>{"¡Estás muerto!"}));
  EXPECT_TRUE(lobo->domado);
  c.p->muerto = false;
  c.p->clase = 0;
  c.zonaSegura(true);
  c.p->criaturasInvocadas[0] = 100001;
  c.p->criaturasHijas[0][game::kMascotaSalud] = 40;
  std::vector<std::string> t = c.dobleToque(*lobo);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], "¡Abandonaste a la criatura!");
  EXPECT_FALSE(lobo->domado);
  EXPECT_EQ(c.p->criaturasHijas[0], (std::array<double, 4>{-1, -1, 40, 84}));
  // It faces the player from the cell below and bites at its next tick.
  lobo->direccion = 1;
  lobo->evasion = 1000;
  c.p->criaturasInvocadas[0] = -1;
  double antes = c.p->salud;
  lobo->alarm[game::kAlarmaGolpe] = 1;
  c.s.frames(1);
  EXPECT_LT(c.p->salud, antes);
}

TEST(Mascota, APetGoesForWhatItFightsElseThePlayerAndNeverASimulatedPlayer) {
  Corral c;
  auto* lobo = c.poner(kinds::npc_lobo, 96, 0);
  auto* orco = c.poner(kinds::npc_orco, 96, 96);
  auto* ia = c.s.rt().create<game::persona>(c.p->x + 160, c.p->y);
  c.p->invisible = true;
  lobo->targetNPC = orco->id;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::instance(ia->id))
      << "a wild animal turns from the invisible player to the simulated player near it";
  EXPECT_EQ(lobo->targetNPC, rt::kNoone) << "and never fights for anyone";
  lobo->domado = true;
  c.s.frames(1);
  EXPECT_TRUE(lobo->target.player) << "a pet keeps to an invisible player";
  lobo->targetNPC = orco->id;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::instance(orco->id));
  c.s.rt().destroy(orco);
  c.s.frames(1);
  EXPECT_EQ(lobo->targetNPC, rt::kNoone);
  EXPECT_TRUE(lobo->target.player);
}

// A pet beside the player, facing the player, never bites the player; the wild bite calls it
// against the biter.
TEST(Mascota, APetNeverBitesThePlayerAndAnswersAWildBite) {
  Corral c;
  auto* mascota = c.poner(kinds::npc_lobo, 0, 32);
  mascota->domado = true;
  mascota->direccion = 1;
  mascota->evasion = 1000;
  c.p->criaturasHijas[0] = {static_cast<double>(mascota->id), 186, 75, 84};
  auto* salvaje = c.poner(kinds::npc_hormiga, 32, 0);
  salvaje->direccion = 2;
  salvaje->evasion = 1000;
  double antes = c.p->salud;
  mascota->alarm[game::kAlarmaGolpe] = 1;
  c.s.frames(1);
  EXPECT_EQ(c.p->salud, antes);
  salvaje->alarm[game::kAlarmaGolpe] = 1;
  c.s.frames(1);
  EXPECT_LT(c.p->salud, antes);
  EXPECT_EQ(mascota->targetNPC, salvaje->id);
}

// The bite of a pet on the creature it fights, called straight: a fixture of a biter and a
// target at a chosen gap.
struct Mordida : Corral {
  Mordida() {
    mordedor = poner(kinds::npc_lobo, 0, 64);
    mordedor->domado = true;
    objetivo = poner(kinds::npc_orco, 96, 64);
    mordedor->targetNPC = objetivo->id;
  }
  // The target at a gap of `hueco` pixels between the boxes, to the biter's right.
  void aDistancia(double hueco) {
    objetivo->x += hueco - s.rt().distanceBetween(*mordedor, *objetivo);
    ASSERT_EQ(s.rt().distanceBetween(*mordedor, *objetivo), hueco);
  }
  // The damage of one bite, 0 for a miss.
  double morder(double min, double max) {
    s.rt().destroyAll<game::INFO>();
    objetivo->salud = 1e9;
    objetivo->experiencia = 0;
    game::morderObjetivo(*mordedor, min, max);
    return 1e9 - objetivo->salud;
  }
  game::criatura* mordedor = nullptr;
  game::criatura* objetivo = nullptr;
};

TEST(Mordida, TheMissThresholdOnBothEvasions) {
  struct Case {
    double propia, ajena, fallos;  // the expected share of misses
  };
  const Case cases[] = {{20, 70, 0.325}, {0, 0, 0.275}, {25, 425, 0.675}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.propia) + " against " + std::to_string(k.ajena));
    Mordida m;
    m.mordedor->evasion = k.propia;
    m.objetivo->evasion = k.ajena;
    int fallos = 0, falla = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      fallos += m.morder(40, 52) == 0;
      falla += m.hayTexto("¡Falla!");
    }
    EXPECT_NEAR(static_cast<double>(fallos) / n, k.fallos, 0.025);
    EXPECT_EQ(falla, fallos) << "each miss says so";
  }
}

TEST(Mordida, DamageIsAQuarterMoreThanTheDrawWithNoDefence) {
  Mordida m;
  m.objetivo->evasion = -1000;  // never missed
  std::map<double, int> visto;
  for (int i = 0; i < 2000; ++i) visto[m.morder(40, 52)]++;
  EXPECT_EQ(visto.begin()->first, 50);
  EXPECT_EQ(visto.rbegin()->first, 65);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(m.morder(2, 2), 2) << "2.5 goes to the even 2";
}

TEST(Mordida, ItReaches250PixelsNot251AndKeepsItsTarget) {
  for (double hueco : {250.0, 251.0}) {
    Mordida m;
    m.objetivo->evasion = -1000;
    m.aDistancia(hueco);
    EXPECT_EQ(m.morder(40, 52) > 0, hueco == 250) << hueco;
    EXPECT_EQ(m.mordedor->targetNPC, m.objetivo->id);
  }
}

TEST(Mordida, TheExperienceShareAndItsCap) {
  struct Case {
    double salud, pozo, dano, parte, resto;
  };
  const Case cases[] = {{50, 100, 10, 20, 80}, {30, 100, 65, 100, 0}, {0, 100, 10, 0, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.salud);
    Mordida m;
    m.objetivo->evasion = -1000;
    m.objetivo->salud = k.salud;
    m.objetivo->experiencia = k.pozo;
    m.p->nivel = 20;  // a level the share does not complete
    m.p->experiencia = 0;
    double bruto = k.dano / 1.25;
    game::morderObjetivo(*m.mordedor, bruto, bruto);
    EXPECT_EQ(m.p->experiencia, k.parte);
    EXPECT_EQ(m.objetivo->experiencia, k.resto);
    EXPECT_EQ(m.objetivo->salud, k.salud - k.dano) << "health may go below 0";
  }
}

TEST(Mordida, AtTheLastLevelThePoolShrinksAndThePlayerGainsNothing) {
  Mordida m;
  m.objetivo->evasion = -1000;
  m.objetivo->salud = 50;
  m.objetivo->experiencia = 100;
  m.p->nivel = static_cast<int>(m.p->nivelMax);
  m.p->experiencia = 7;
  game::morderObjetivo(*m.mordedor, 8, 8);
  EXPECT_EQ(m.p->experiencia, 7);
  EXPECT_EQ(m.objetivo->experiencia, 80);
  // Below it, a share that reaches the level's threshold exactly raises the level from 0.
  m.p->nivel = 20;
  m.p->experiencia = m.p->expLvl[20] - 20;
  m.objetivo->salud = 50;
  m.objetivo->experiencia = 100;
  game::morderObjetivo(*m.mordedor, 8, 8);
  EXPECT_EQ(m.p->nivel, 21);
  EXPECT_EQ(m.p->experiencia, 0);
}

// On the clock: a paralysed pet still bites the creature it fights; a paralysed wild animal does
// not bite the player.
TEST(Mordida, ParalysisStopsTheWildBiteNotThePets) {
  Mordida m;
  m.objetivo->evasion = -1000;
  m.mordedor->paralizado = true;
  m.objetivo->salud = 500;
  m.mordedor->alarm[game::kAlarmaGolpe] = 1;
  m.s.frames(1);
  EXPECT_LT(m.objetivo->salud, 500);
  EXPECT_EQ(m.mordedor->alarm[game::kAlarmaGolpe], 120) << "re-armed";

  auto* salvaje = m.poner(kinds::npc_lobo, 0, -32);
  salvaje->direccion = 0;
  salvaje->evasion = 1000;
  salvaje->paralizado = true;
  double antes = m.p->salud;
  salvaje->alarm[game::kAlarmaGolpe] = 1;
  m.s.frames(1);
  EXPECT_EQ(m.p->salud, antes);
}

// A killed wild animal leaves its item, none leaves gold, and its home room gets a wild one back.
TEST(FinDeAnimal, AKilledWildAnimalLeavesItsItemAndComesBack) {
  const std::map<int, int> items = {
      {kinds::npc_gallo, 107},  {kinds::npc_lobo, 28},       {kinds::npc_tortuga, 98},
      {kinds::npc_jabali, 108}, {kinds::npc_oso_pardo, 160},
  };
  for (int kind = kinds::npc_hormiga; kind <= kinds::npc_tigre; ++kind) {
    SCOPED_TRACE(kind);
    Corral c;
    auto* a = c.poner(kind, 96, 0);
    a->salud = 0;
    c.s.frames(1);
    std::vector<std::pair<double, double>> dejado;
    c.s.rt().forEach<game::item_basic>([&](game::item_basic& i) {
      auto* it = dynamic_cast<game::item*>(&i);
      ASSERT_NE(it, nullptr) << "no gold";
      dejado.push_back({it->indice, it->cantidad});
    });
    if (items.count(kind))
      EXPECT_EQ(dejado, (std::vector<std::pair<double, double>>{{items.at(kind), 1}}));
    else
      EXPECT_TRUE(dejado.empty());
    EXPECT_EQ(c.cuenta(kind), 1);
  }
}

// A pet that dies frees its slot with its message and leaves nothing; in its home room a wild
// one comes at once, elsewhere none. A pet removed alive keeps its slot and says nothing.
TEST(FinDeAnimal, APetsEndAndItsSlot) {
  struct Case {
    const char* caso;
    double salud, roomInicial;
    std::array<double, 4> ranura;
    int salvajes;
  };
  const Case cases[] = {
      {"killed at home", 0, 84, {-1, -1, 75, 84}, 1},
      {"killed away from home", 0, -1, {-1, -1, 75, -1}, 0},
      {"removed alive", 30, 84, {-1, 186, 75, 84}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caso);
    Corral c;
    auto* lobo = c.poner(kinds::npc_lobo, 96, 0);
    lobo->domado = true;
    lobo->roomInicial = k.roomInicial;
    c.p->criaturasHijas[1] = {static_cast<double>(lobo->id), 186, 75, k.roomInicial};
    lobo->salud = k.salud;
    if (k.salud > 0)
      c.s.rt().destroy(lobo);
    else
      c.s.frames(1);
    EXPECT_EQ(c.p->criaturasHijas[1], k.ranura);
    EXPECT_EQ(c.hayTexto("¡Tu mascota murió!"), k.salud <= 0);
    EXPECT_EQ(c.cuenta(kinds::item_basic), 0);
    EXPECT_EQ(c.cuenta(kinds::npc_lobo), k.salvajes);
    c.s.rt().forEachKind(kinds::npc_lobo, [&](rt::Instance& i) {
      EXPECT_FALSE(static_cast<game::criatura&>(i).domado) << "the new one is wild";
    });
  }
}

// The driver's dump shows the taming fields and the slots, tamed and released.
TEST(Doma, TheDumpShowsATamedAndAReleasedAnimal) {
  Corral c;
  auto* hormiga = c.poner(kinds::npc_hormiga, 96, 0);
  ASSERT_TRUE(c.domar(*hormiga));
  harness::Json d = c.s.dump("npc_hormiga");
  ASSERT_EQ(d["instances"].size(), 1u);
  const harness::Json& h = d["instances"][0];
  EXPECT_EQ(h["domable"].n, 1);
  EXPECT_EQ(h["domado"].n, 1);
  EXPECT_EQ(h["puntosDomaNPC"].n, 5);
  EXPECT_EQ(h["targetNPC"].n, -1);
  EXPECT_EQ(h["dobleClic"].n, 0);
  harness::Json slots = c.s.dump()["objects"]["pj"]["criaturasHijas"];
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots.items[0].items[0].n, hormiga->id);
  EXPECT_EQ(slots.items[0].items[1].n, 181);
  EXPECT_EQ(slots.items[0].items[2].n, 5);
  EXPECT_EQ(slots.items[0].items[3].n, 84);
  c.dobleToque(*hormiga);
  d = c.s.dump("npc_hormiga");
  EXPECT_EQ(d["instances"][0]["domado"].n, 0);
  slots = c.s.dump()["objects"]["pj"]["criaturasHijas"];
  EXPECT_EQ(slots.items[0].items[0].n, -1);
  EXPECT_EQ(slots.items[0].items[1].n, -1);
  EXPECT_EQ(slots.items[0].items[2].n, 5);
}

}  // namespace

namespace {

// The main view around the player, `w` x `h` room pixels at scale 1.
rt::Image vistaAlrededor(harness::Scenario& s, const game::pj& p, int w, int h) {
  return s.renderRegion(p.x - w / 2, p.y - h / 2, w, h);
}

// Pictures for a person to look at: the ten animals wild in a row above the player, then as
// pets beside the player, and a rat walking in each direction, every third frame.
TEST(AnimalesReview, WildAndTamed) {
  Corral c;
  std::vector<game::criatura*> animales;
  for (int k = kinds::npc_hormiga; k <= kinds::npc_tigre; ++k)
    animales.push_back(c.poner(k, 64.0 * (k - kinds::npc_hormiga) - 288, -96));
  for (auto* a : animales) a->paralizado = true;
  EXPECT_TRUE(platform::savePng(vistaAlrededor(c.s, *c.p, 704, 256),
                                ::testing::TempDir() + "/animales_salvajes.png"));
  // As pets, in two rows beside the player, clear of the on-screen pad on the left.
  for (size_t i = 0; i < animales.size(); ++i) {
    animales[i]->domado = true;
    animales[i]->x = c.p->x + 56.0 * static_cast<double>(i % 5 + 1);
    animales[i]->y = c.p->y + (i < 5 ? -40 : 40);
  }
  EXPECT_TRUE(platform::savePng(vistaAlrededor(c.s, *c.p, 704, 256),
                                ::testing::TempDir() + "/animales_mascotas.png"));
  for (auto* a : animales) c.s.rt().destroy(a);

  // A rat three cells from the player in each direction walks up to it: every third frame of
  // its walk, in a strip a row per direction.
  const int pasos = 12, lado = 32, escala = 3;
  rt::Image tira(lado * escala * pasos, lado * escala * 4, 0xFF000000);
  const double desde[4][2] = {{0, -96}, {0, 96}, {96, 0}, {-96, 0}};  // down, up, left, right
  for (int d = 0; d < 4; ++d) {
    auto* rata = c.poner(kinds::npc_rata, desde[d][0], desde[d][1]);
    rata->inmovilizado = false;
    for (int i = 0; i < pasos; ++i) {
      rt::Image cuadro = vistaAlrededor(c.s, *c.p, 320, 320);
      int cx = static_cast<int>(rata->x - (c.p->x - 160)) - lado / 2;
      int cy = static_cast<int>(rata->y - (c.p->y - 160)) - lado / 2 - 8;
      harness::blit(tira, cuadro, std::clamp(cx, 0, 320 - lado), std::clamp(cy, 0, 320 - lado),
                    lado, lado, lado * escala * i, lado * escala * d, escala);
      c.s.frames(3);
    }
    c.s.rt().destroy(rata);
  }
  EXPECT_TRUE(platform::savePng(tira, ::testing::TempDir() + "/rata_caminando.png"));
}

}  // namespace
