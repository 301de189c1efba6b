// The later creatures' own rules: the sea creatures' shore, footstep, empty death and water
// respawn; the walk cycles that show fewer images than a row holds, and the nine of the Reina
// Medusa; the room-start look for a simulated player made in the room.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "campo.h"
#include "creatures/catalogo.h"
#include "data/criaturas.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "map/capas.h"
#include "map/obstacles.h"
#include "map/spawn_npcs.h"

namespace {

using prueba::Campo;

TEST(Marina, TheShoreStopsASeaCreatureAndWaterStopsOnlyALandOne) {
  struct Caso {
    int kind, obstaculo;
    bool avanza;
    int paso;  // the footstep heard, or -1 for none
  };
  const Caso casos[] = {
      {kinds::npc_calamar, kinds::bloqueo_tierra, false, -1},
      {kinds::npc_galeon_fantasmal, kinds::bloqueo_agua, true, game::kSndPasoAgua},
      {kinds::npc_lobo_invernal, kinds::bloqueo_agua, false, -1},
      {kinds::npc_lobo_invernal, kinds::bloqueo_tierra, true, game::kSndPasoTierra},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.kind << " " << k.obstaculo);
    Campo c;
    c.p->saludMax = c.p->salud = 1000000;
    auto* cr = static_cast<game::criatura*>(c.s.rt().createKind(k.kind, c.p->x - 96, c.p->y));
    const double x0 = cr->x;
    // The cell between it and the player, on its right.
    rt::Instance* o = c.s.rt().createKind(k.obstaculo, x0 + 16, cr->y - 32);
    ASSERT_TRUE(c.s.rt().placeMeeting(*cr, x0 + 32, cr->y, k.obstaculo));
    (void)o;
    c.s.rt().soundLog().clear();
    c.s.frames(45);
    EXPECT_EQ(cr->direccion, 3) << "it faces the player";
    EXPECT_EQ(cr->x > x0, k.avanza);
    std::vector<int> pasos;
    for (int s : c.sonidos())
      if (s == game::kSndPasoTierra || s == game::kSndPasoAgua) pasos.push_back(s);
    EXPECT_EQ(pasos, k.paso < 0 ? std::vector<int>{} : std::vector<int>{k.paso});
  }
}

// Room 32 is the giant squids' home water.
TEST(Marina, AKilledSeaCreatureLeavesNothingAndComesBackOnOpenWater) {
  Campo c(32);
  auto abierta = [&](double x, double y) {
    for (double capa : {game::kCapaSuelo, game::kCapaCosta, game::kCapaPisos})
      if (c.s.rt().tileAt(x, y, capa)) return false;
    return true;
  };
  double x, y;
  ASSERT_TRUE(game::buscarCeldaLibreAlAzar(game::VarianteCelda::Agua, x, y));
  auto* cal = static_cast<game::criatura*>(c.s.rt().createKind(kinds::npc_calamar, x, y));
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->oro, 0);
    cal->salud = 0;
    c.s.frames(1);
    EXPECT_EQ(c.s.rt().countKind(kinds::item_basic), 0) << "no gold, no item";
    cal = c.s.rt().first<game::npc_calamar>();
    ASSERT_NE(cal, nullptr) << "a new one at once";
    EXPECT_EQ(cal->salud, 1300);
    EXPECT_TRUE(abierta(cal->x, cal->y)) << cal->x << ", " << cal->y;
    for (int k : {kinds::pj, kinds::bloque_basic, kinds::telep})
      EXPECT_EQ(c.s.rt().instancePosition(cal->x, cal->y - 16, k), nullptr);
  }
  // Made over a teleport, it moves to open water; a land creature to grass.
  rt::Instance* t = c.s.rt().firstOf(kinds::telep, true);
  ASSERT_NE(t, nullptr);
  for (int kind : {kinds::npc_leviatan, kinds::npc_oso_polar}) {
    rt::Instance* n = c.s.rt().createKind(kind, t->x + 16, t->y + 16);
    EXPECT_FALSE(c.s.rt().placeMeeting(*n, n->x, n->y, kinds::telep));
    EXPECT_EQ(abierta(n->x, n->y), kind == kinds::npc_leviatan);
  }
}

// The block chance of a cold-land or sea creature's blow follows its evasion: against the winter
// wolf a player with no shield skill, agility 22 and the class term 1 blocks above 7.7 (23 %);
// against the galleon, with agility 18, never (11.43), and at shield skill 100 above 9.68 (3.2 %).
TEST(GolpeTardio, TheBlockChanceFollowsTheCreaturesEvasion) {
  struct Caso {
    int kind;
    double skill, agilidad, esperado;  // the share of blocked blows
  };
  const Caso casos[] = {
      {kinds::npc_lobo_invernal, 0, 22, 0.23},
      {kinds::npc_galeon_fantasmal, 0, 18, 0},
      {kinds::npc_galeon_fantasmal, 100, 18, 0.032},
      {kinds::npc_leviatan, 0, 22, 0.12},  // 9 + 1.8 - 1 - 1 = 8.8
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.kind << " " << k.skill);
    Campo c;
    c.p->saludMax = c.p->salud = 1e9;
    c.p->escudoEnInv = 1;
    c.p->escudoActual = 1;
    c.p->modEvasionEscu = 1;
    c.p->skills[6] = k.skill;
    c.p->skillsNaturales.fill(0);  // no rise, so the chance stays the same
    c.p->atributos[1] = k.agilidad;
    c.p->dopaAgilidad = 0;
    auto* cr = static_cast<game::criatura*>(c.s.rt().createKind(k.kind, c.p->x, c.p->y + 32));
    cr->inmovilizado = true;
    cr->direccion = 1;
    c.s.frames(1);
    int bloqueos = 0;
    const int kGolpes = 2000;
    for (int i = 0; i < kGolpes; ++i) {
      c.s.rt().destroyAll<game::INFO>();
      cr->alarm[game::kAlarmaGolpe] = 1;
      c.s.frames(1);
      bloqueos += c.hayTexto("¡Defendido con escudo!");
    }
    EXPECT_NEAR(bloqueos / double(kGolpes), k.esperado, 0.025);
    EXPECT_EQ(c.p->skills[6], k.skill);
  }
}

// Walking left for long enough, a kind shows exactly the first images of its row.
TEST(Caminata, EachKindShowsItsOwnImagesOfTheRow) {
  struct Caso {
    int kind, frames, mostrados;
  };
  const Caso casos[] = {
      {kinds::npc_reina_medusa, 9, 9}, {kinds::npc_medusa, 9, 9},  {kinds::npc_yeti, 8, 4},
      {kinds::npc_golem_hielo, 5, 4},  {kinds::npc_calamar, 5, 4}, {kinds::npc_escorpion, 4, 4},
      {kinds::npc_orco_brujo, 8, 8},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(data::filaCriatura(k.kind)->objeto);
    Campo c;
    c.p->saludMax = c.p->salud = 1000000;
    auto* cr = static_cast<game::criatura*>(c.s.rt().createKind(k.kind, c.p->x + 32 * 9, c.p->y));
    std::set<double> vistos;
    c.s.frames(5);  // under way, facing left
    for (int i = 0; i < 200; ++i) {
      c.s.frames(1);
      vistos.insert(cr->image_index);
    }
    std::set<double> esperados;
    for (int f = 0; f < k.mostrados; ++f) esperados.insert(k.frames * 2 + f);
    EXPECT_EQ(vistos, esperados);
  }
}

TEST(BuscarPersona, TheLastSimulatedPlayerMadeInTheRoomIsTaken) {
  Campo c;
  auto* cercana = c.poner<game::persona>(64, 0);
  auto* ultima = c.poner<game::persona>(320, 64);
  auto* deOtra = c.poner<game::persona>(96, 64);
  deOtra->roomOrigen = 83;
  EXPECT_EQ(cercana->roomOrigen, 84);
  auto* yeti = c.poner<game::npc_yeti>(96, 0);
  yeti->personaRoom = rt::kNoone;
  yeti->onAlarm(game::kAlarmaBuscarPersona);
  EXPECT_EQ(yeti->personaRoom, ultima->id);
  c.s.rt().destroy(cercana);
  c.s.rt().destroy(ultima);
  yeti->personaRoom = 12345;
  yeti->onAlarm(game::kAlarmaBuscarPersona);
  EXPECT_EQ(yeti->personaRoom, 12345) << "none made here: left as it was";
}

// The hook runs for a creature that is in the room as it starts (one the layout placed); the
// ones the spawn table makes during the start come after it.
TEST(BuscarPersona, OnlyTheLaterKindsAndTheSmallAnimalsLookAsTheRoomStarts) {
  Campo c;
  for (const data::FilaCriatura& f : data::catalogoCriaturas()) {
    SCOPED_TRACE(f.objeto);
    rt::Instance* i = c.s.rt().createKind(f.kind, c.p->x + 96, c.p->y + 96);
    ASSERT_NE(i, nullptr);
    i->onRoomStart();
    const bool mira = (f.kind >= 196 && f.kind <= 206) ||
                      (f.kind >= kinds::npc_hormiga && f.kind <= kinds::npc_lobo);
    EXPECT_EQ(i->alarm[game::kAlarmaBuscarPersona], mira ? 1 : -1);
    c.s.rt().destroy(i);
  }
}

}  // namespace
