// The use key on the bag: food, drink, potions, scrolls, the bow, the boat, the rune and the
// crafting tools, each through a tap on the bar and a tap on the on-screen use key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toque_slot.h"
#include "art/hud_teclas.h"
#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "items/numpad.h"
#include "game/panel_trabajos.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "game/persona.h"
#include "map/obstacles.h"
#include "game/sonido_mar.h"

namespace {

using prueba::toque;

constexpr int kSlot = 10;  // an empty slot of every starting kit

class UsarItem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!s.rt().sprites().has("spr_tecla_U")) art::paintKeySprites(s.rt().sprites());
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    ASSERT_NE(inv, nullptr);
  }
  // Selects a slot by a tap on the bar, past the double-tap window.
  void seleccionar(int slot) { s.run(toque(slot) + "frames 20"); }
  // A tap on the use key; its handler runs on the next frame, which this runs too. Returns the
  // floating texts the use made, joined.
  std::string usar() {
    rt::InstanceId desde = ultimoId();
    s.rt().soundLog().clear();
    s.run("tap tecla_U\nframes 1");
    std::string dicho;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.id > desde) dicho += i.texto;
    });
    return dicho;
  }
  const game::INFO* ultimoInfo() {
    const game::INFO* u = nullptr;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (!u || i.id > u->id) u = &i;
    });
    return u;
  }
  rt::InstanceId ultimoId() {
    rt::InstanceId id = 0;
    for (rt::Instance* i : s.rt().instances()) id = std::max(id, i->id);
    return id;
  }
  std::vector<int> sonidos() { return s.rt().soundLog().sounds; }
  // Two arrow keys held at once: no step starts and the player may not move, as in a step.
  void sujetarDosFlechas(bool si) {
    s.run(si ? "key down 37\nkey down 39\nframes 1" : "key up 37\nkey up 39\nframes 1");
  }
  // A blocker of `kind` on the cell the player faces: cell blockers stand on the cell's
  // top-left corner, characters on the player's own point of the cell.
  void enFrente(int kind) {
    const double dx[4] = {0, 0, -1, 1}, dy[4] = {1, -1, 0, 0};
    int d = static_cast<int>(p->direccion);
    const bool personaje = s.rt().kinds().isA(kind, kinds::npc_basic);
    s.rt().createKind(kind, p->x + 32 * dx[d] - (personaje ? 0 : 16),
                      p->y + 32 * dy[d] - (personaje ? 0 : 32));
  }
  // Item k only in `slot`: the kit's own stack of it would be used first.
  void soloEn(int slot, int k, double n) {
    for (int i = 0; i < game::kSlotsInv; ++i)
      if (inv->indiceInv[i] == k) inv->vaciarSlot(i);
    inv->llenarSlot(slot, k, n);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

TEST_F(UsarItem, FoodFillsHungerByItsPointsUpToTheCap) {
  struct Case {
    int item;
    double puntos;
  };
  const Case cases[] = {{101, 10}, {102, 15}, {103, 15}, {104, 20}, {105, 20},
                        {106, 25}, {107, 75}, {108, 50}, {109, 50}, {110, 25},
                        {111, 50}, {112, 75}, {113, 75}, {114, 75}, {115, 100}};
  p->hambreMax = 300;  // above every food, so the sum and the cap tell apart
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    soloEn(kSlot, c.item, 5);
    seleccionar(kSlot);
    p->hambre = 0;
    usar();
    EXPECT_EQ(p->hambre, c.puntos);
    EXPECT_EQ(inv->cantInv[kSlot], 4);
    EXPECT_EQ(sonidos(), std::vector<int>{23});
    p->hambre = 295;
    usar();
    EXPECT_EQ(p->hambre, 300);
    // Full hunger still eats.
    usar();
    EXPECT_EQ(p->hambre, 300);
    EXPECT_EQ(inv->cantInv[kSlot], 2);
  }
}

TEST_F(UsarItem, DrinkFillsThirstByItsPointsUpToTheCap) {
  struct Case {
    int item;
    double puntos;
  };
  const Case cases[] = {{116, 30}, {117, 60}, {118, 90}, {119, 100}};
  p->sedMax = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    soloEn(kSlot, c.item, 5);
    seleccionar(kSlot);
    p->sed = 0;
    usar();
    EXPECT_EQ(p->sed, c.puntos);
    EXPECT_EQ(inv->cantInv[kSlot], 4);
    EXPECT_EQ(sonidos(), std::vector<int>{33});
    p->sed = 295;
    usar();
    EXPECT_EQ(p->sed, 300);
  }
}

// The five potions any class drinks: each is spent whether or not it changed anything.
TEST_F(UsarItem, EveryClassPotionIsSpentWithItsEffectAndCap) {
  struct Case {
    const char* caso;
    int item;
    double game::pj::*campo;
    double antes, despues;
    double saludMax, manaMax;
  };
  const Case cases[] = {
      {"health 15 %", 141, &game::pj::salud, 100, 130, 200, 0},
      {"health floored", 141, &game::pj::salud, 10, 17, 50, 0},
      {"health at the cap", 141, &game::pj::salud, 190, 200, 200, 0},
      {"mana 15 %", 142, &game::pj::mana, 0, 45, 200, 300},
      {"mana at the cap", 142, &game::pj::mana, 290, 300, 200, 300},
      {"no mana pool", 142, &game::pj::mana, 0, 0, 200, 0},
      {"cures poison", 143, &game::pj::veneno, 5, 0, 200, 0},
      {"no poison", 143, &game::pj::veneno, 0, 0, 200, 0},
      {"agility", 218, &game::pj::dopaAgilidad, 0, 1, 200, 0},
      {"agility at the cap", 218, &game::pj::dopaAgilidad, 4, 4, 200, 0},
      {"strength", 219, &game::pj::dopaFuerza, 3, 4, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    soloEn(kSlot, c.item, 3);
    seleccionar(kSlot);
    p->saludMax = c.saludMax;
    p->manaMax = c.manaMax;
    p->salud = p->saludMax;
    p->mana = 0;
    p->envenenado = c.campo == &game::pj::veneno && c.antes > 0 ? 1 : 0;
    p->tiempoDopa = p->tiempoDopaMax;
    (*p).*c.campo = c.antes;
    inv->alarm[game::inventario::kAlarmaDopa] = -1;
    usar();
    EXPECT_EQ((*p).*c.campo, c.despues);
    EXPECT_EQ(inv->cantInv[kSlot], 2);
    EXPECT_EQ(sonidos(), std::vector<int>{32});
    if (c.item == 143) {
      EXPECT_EQ(p->envenenado, 0);
    }
    if (c.item == 218 || c.item == 219) {
      // The boost clock starts over on the frame after the potion.
      EXPECT_EQ(p->tiempoDopa, 0);
      EXPECT_EQ(inv->alarm[game::inventario::kAlarmaDopa], 1);
    }
  }
}

// The black and white potions belong to archers and warriors; for them the black one frees a
// held player and the white one hides, each for part of the health left, never all of it.
TEST_F(UsarItem, WarriorPotionsWorkForWarriorsAndAreRefusedToOthers) {
  struct Case {
    const char* caso;
    int clase, item;
    double salud, inmovilizado;
    std::string texto;
    double saludDespues;
    bool gastada;
    std::vector<int> sonidos;
  };
  const std::string kClase = "¡Tu clase no puede usar este ítem!";
  const Case cases[] = {
      {"warrior freed", 6, 220, 30, 1, "¡Removido!", 20, true, {26, 32}},
      {"archer freed at one point", 0, 220, 1, 1, "¡Removido!", 1, true, {26, 32}},
      {"warrior not held", 6, 220, 30, 0, "¡No estás inmovilizado ni paralizado!", 30, false, {}},
      {"warrior hides", 6, 221, 50, 0, "", 5, true, {26, 32}},
      {"archer hides at one point", 0, 221, 1, 0, "", 1, true, {26, 32}},
      {"mage and the black potion", 7, 220, 30, 1, kClase, 30, false, {}},
      {"mage and the white potion", 7, 221, 30, 0, kClase, 30, false, {}},
      {"druid and the white potion", 5, 221, 30, 0, kClase, 30, false, {}},
  };
  // Beyond the view, so that it says nothing over the player's texts.
  auto* ia = s.rt().create<game::persona>(p->x + 416, p->y);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    p->clase = c.clase;
    p->saludMax = 100;
    p->salud = c.salud;
    p->inmovilizado = c.inmovilizado;
    p->invisible = false;
    p->alarm[game::kAlarmaFinInvisible] = -1;
    ia->yaHablo = true;
    s.rt().destroyAll<game::invisibilidad>();
    soloEn(kSlot, c.item, 3);
    seleccionar(kSlot);
    EXPECT_EQ(usar(), c.texto);
    EXPECT_EQ(p->salud, c.saludDespues);
    EXPECT_EQ(inv->cantInv[kSlot], c.gastada ? 2 : 3);
    EXPECT_EQ(sonidos(), c.sonidos);
    if (c.item == 220) {
      EXPECT_EQ(p->inmovilizado, c.gastada ? 0 : c.inmovilizado);
    }
    if (c.gastada && c.item == 220) {
      const game::INFO* i = ultimoInfo();
      ASSERT_NE(i, nullptr);
      EXPECT_EQ(i->color, game::colorRGB(211, 90, 211));
      EXPECT_EQ(i->tiempo, 180 - 1) << "one frame of its time has run";
    }
    if (c.item == 221) {
      EXPECT_EQ(p->invisible, c.gastada ? 1 : 0);
      EXPECT_EQ(p->alarm[game::kAlarmaFinInvisible], c.gastada ? 1800 : -1);
      EXPECT_EQ(ia->yaHablo, c.gastada ? 0 : 1) << "the simulated players greet anew";
      int velos = 0;
      s.rt().forEach<game::invisibilidad>([&](game::invisibilidad& a) {
        velos += a.padre == rt::InstanceOrPlayer::instance(p->id);
      });
      EXPECT_EQ(velos, c.gastada ? 1 : 0) << "the shimmer plays over the player";
    }
  }
}

}  // namespace

namespace {

// The key acts on the first slot that holds the selected item; the last unit empties that slot
// and drops the selection, although another stack of the item remains.
TEST_F(UsarItem, TheFirstStackIsSpentAndItsLastUnitEmptiesTheSlot) {
  inv->llenarSlot(2, 101, 1);
  inv->llenarSlot(5, 101, 3);
  seleccionar(5);
  ASSERT_EQ(inv->posSeleccionado, 5);
  usar();
  EXPECT_EQ(inv->indiceInv[2], -1);
  EXPECT_EQ(inv->tipoInv[2], data::TipoItem::Ninguno);
  EXPECT_EQ(inv->cantInv[2], 0);
  EXPECT_FALSE(inv->equipadoInv[2]);
  EXPECT_EQ(inv->generoInv[2], -1);
  EXPECT_EQ(inv->razaInv[2], -1);
  EXPECT_EQ(inv->nombreInv[2], "Vacío");
  EXPECT_EQ(inv->cantInv[5], 3);
  EXPECT_EQ(inv->seleccionado, -1);
  EXPECT_EQ(inv->posSeleccionado, 5) << "the slot cursor stays";
  // With nothing selected the key does nothing more.
  double hambre = p->hambre;
  p->hambre = 0;
  usar();
  EXPECT_EQ(p->hambre, 0);
  EXPECT_EQ(inv->cantInv[5], 3);
  p->hambre = hambre;
}

TEST_F(UsarItem, EveryUseLetsTheKeyGoAndShowsItReleasedTwoFramesOn) {
  for (int slot : {2, 0, 12}) {  // food, worn clothes, an empty slot
    SCOPED_TRACE(slot);
    inv->seleccionado = inv->indiceInv[slot];
    usar();
    EXPECT_FALSE(s.rt().input().isDown(85));
    EXPECT_EQ(s.rt().the<game::tecla_U>()->alarm[0], 2);
  }
}

// A scroll is spent only when the book learns its spell.
TEST_F(UsarItem, AScrollTheBookAlreadyHoldsStays) {
  game::agregarHechizo(121);  // into the book, if it was not there yet
  inv->llenarSlot(kSlot, 121, 2);
  seleccionar(kSlot);
  usar();
  EXPECT_EQ(inv->cantInv[kSlot], 2);
}

TEST_F(UsarItem, ANewScrollTeachesItsSpellAndOneIsSpent) {
  if (game::agregarHechizo(139) == 0) GTEST_SKIP() << "the spell book learns nothing yet";
  inv->llenarSlot(kSlot, 122, 2);
  seleccionar(kSlot);
  usar();
  EXPECT_EQ(inv->cantInv[kSlot], 1);
  EXPECT_EQ(game::agregarHechizo(122), 0) << "the book holds the spell now";
}

// The use key arms a worn bow whatever weapon is selected, when the player could shoot now.
TEST_F(UsarItem, TheKeyArmsTheWornBowOnlyWhenItCouldShoot) {
  struct Caso {
    const char* caso;
    double arma, puedeAtacar, energia, flechaEnInv;
    bool apunta;
  };
  const Caso casos[] = {
      {"ready", 21, 1, 250, 2, true},       {"the last bow", 27, 1, 20, 2, true},
      {"tired", 21, 1, 19, 2, false},       {"between blows", 21, 0, 250, 2, false},
      {"no arrows", 21, 1, 250, -1, false}, {"a dagger", 0, 1, 250, 2, false},
      {"no weapon", -1, 1, 250, 2, false},
  };
  p->clase = 0;
  inv->llenarSlot(kSlot, 8, 1);
  // Selected without a tap: a tap on the sword would wear it in the bow's place.
  inv->seleccionado = 8;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    p->armaActual = c.arma;
    p->puedeAtacar = c.puedeAtacar;
    p->energia = c.energia;
    p->flechaEnInv = c.flechaEnInv;
    p->atacaConArco = false;
    EXPECT_EQ(usar(), "") << "nothing is said";
    EXPECT_EQ(p->atacaConArco, c.apunta ? 1 : 0);
  }
}

}  // namespace

namespace {

// The boat: a skilled sailor boards onto water in front and lands on the shore in front, and
// stays on the cell.
TEST_F(UsarItem, TheBoatBoardsOntoWaterAndLandsOnTheShore) {
  struct Case {
    const char* caso;
    double nivel, navegacion, navega, muerto, puedeMoverse;
    std::vector<int> enFrente;
    double direccion;
    std::string texto;
    double navegaDespues;
  };
  const int agua = kinds::bloqueo_agua, tierra = kinds::bloqueo_tierra, muro = kinds::bloqueo,
            criatura = kinds::npc_prueba;
  const Case cases[] = {
      {"boards", 25, 70, 0, 0, 1, {agua}, 3, "", 1},
      {"boards facing up", 30, 100, 0, 0, 1, {agua}, 1, "", 1},
      {"lands", 30, 70, 1, 0, 1, {tierra}, 2, "", 0},
      {"a ghost boards", 30, 70, 0, 1, 1, {agua}, 0, "", 1},
      {"too young", 24, 100, 0, 0, 1, {agua}, 3, "¡Nivel menor a 25!", 0},
      {"unskilled", 30, 69, 0, 0, 1, {agua}, 3, "¡Navegación menor a 70!", 0},
      {"afloat facing water", 30, 70, 1, 0, 1, {agua}, 3, "", 1},
      {"on foot facing the shore", 30, 70, 0, 0, 1, {tierra}, 3, "", 0},
      {"on foot facing land", 30, 70, 0, 0, 1, {}, 3, "", 0},
      {"afloat facing a wall", 30, 70, 1, 0, 1, {muro, tierra}, 3, "", 1},
      {"afloat facing a creature", 30, 70, 1, 0, 1, {criatura, tierra}, 3, "", 1},
      {"stepping", 30, 70, 0, 0, 0, {agua}, 3, "", 0},
  };
  inv->llenarSlot(kSlot, 144, 1);
  auto* mar = s.rt().the<game::sonido_mar>();
  ASSERT_NE(mar, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    p->muerto = false;
    p->nivel = c.nivel;
    p->skills[14] = c.navegacion;
    seleccionar(kSlot);
    ASSERT_EQ(inv->seleccionado, 144);
    p->muerto = c.muerto;
    p->navega = c.navega;
    if (c.puedeMoverse < 1) sujetarDosFlechas(true);
    p->direccion = c.direccion;
    for (int k : c.enFrente) enFrente(k);
    s.rt().create<game::numpad>(p->x, p->y);
    mar->inicioPartida = true;
    mar->alarm[0] = -1;
    s.rt().the<game::skills_libres>()->mostrado = 1;
    const double x = p->x, y = p->y;
    EXPECT_EQ(usar(), c.texto);
    EXPECT_EQ(p->navega, c.navegaDespues);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
    EXPECT_EQ(s.rt().the<game::skills_libres>()->mostrado, 0);
    const bool cambio = c.navega != c.navegaDespues;
    EXPECT_EQ(mar->inicioPartida, cambio ? 0 : 1);
    EXPECT_EQ(mar->alarm[0], cambio ? 1 : -1) << "the sea fades to the new gain";
    // The pad closes once the faced cell is free, whether or not anything changed.
    const bool libre = c.puedeMoverse > 0 && c.texto.empty() &&
                       (c.enFrente.empty() || (c.enFrente[0] != muro && c.enFrente[0] != criatura));
    EXPECT_EQ(s.rt().count<game::numpad>(), libre ? 0 : 1);
    EXPECT_EQ(inv->cantInv[kSlot], 1) << "the boat is never spent";
    s.rt().destroyAll<game::numpad>();
    for (int k : {agua, tierra, muro, criatura})
      s.rt().forEachKind(k, [&](rt::Instance& i) { s.rt().destroy(&i); });
    if (c.puedeMoverse < 1) sujetarDosFlechas(false);
    s.frames(1);
  }
}

// The rune takes only a dead, standing player with a home back home.
TEST_F(UsarItem, TheRuneTakesTheDeadHomeAndTellsEveryoneElseWhy) {
  struct Case {
    const char* caso;
    double muerto, puedeMoverse, roomRuna;
    std::string texto;
  };
  const Case cases[] = {
      {"alive", 0, 1, 83, "¡Tenés que estar muerto para usar este ítem!"},
      {"dead without a home", 1, 1, -1, "¡No tenés asignado un hogar!"},
      {"dead and stepping", 1, 0, 83, "¡No podés usar la runa en movimiento!"},
      {"alive and stepping", 0, 0, 83, "¡No podés usar la runa en movimiento!"},
  };
  s.run("goto 84\nframes 2");
  const int slotRuna = 7;
  ASSERT_EQ(inv->indiceInv[slotRuna], 145);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    p->muerto = c.muerto;
    seleccionar(slotRuna);
    ASSERT_EQ(inv->seleccionado, 145);
    if (c.puedeMoverse < 1) sujetarDosFlechas(true);
    p->roomRuna = c.roomRuna;
    EXPECT_EQ(usar(), c.texto);
    if (c.puedeMoverse < 1) sujetarDosFlechas(false);
    EXPECT_EQ(p->teletransporta, 0);
    s.frames(2);
    EXPECT_EQ(s.rt().room(), 84);
    EXPECT_EQ(inv->cantInv[slotRuna], 1);
  }
}

TEST_F(UsarItem, TheRuneTakesADeadPlayerHome) {
  s.run("goto 84\nframes 2");
  p->muerto = true;
  const int slotRuna = 7;
  seleccionar(slotRuna);
  ASSERT_EQ(inv->seleccionado, 145);
  EXPECT_EQ(usar(), "");
  EXPECT_EQ(p->teletransporta, 1);
  EXPECT_EQ(p->x, p->xRuna);
  EXPECT_EQ(p->y, p->yRuna);
  s.frames(2);
  EXPECT_EQ(s.rt().room(), 83);
  EXPECT_EQ(p->x, 1328);
  EXPECT_EQ(p->y, 1232);
  EXPECT_EQ(inv->indiceInv[slotRuna], 145) << "the rune is never spent";
}

// A crafting tool opens its trade's panel, or closes the panel when it is open; gathering
// tools do nothing from the key.
TEST_F(UsarItem, CraftingToolsOpenTheirPanelOrCloseIt) {
  struct Case {
    int item;
    double mostrado;
    double modoDespues, mostradoDespues, alarmaLista;
  };
  const Case cases[] = {
      {157, 0, 0, 0, 1},  {158, 0, 1, 0, 1},  {159, 0, 2, 0, 1},  {158, 1, 7, 0, -1},
      {147, 0, 7, 0, -1}, {154, 1, 7, 1, -1}, {155, 0, 7, 0, -1}, {156, 0, 7, 0, -1},
  };
  auto* panel = s.rt().the<game::panel_trabajos>();
  ASSERT_NE(panel, nullptr);
  p->skills.fill(100);  // the net asks for a fishing skill
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    soloEn(kSlot, c.item, 1);
    seleccionar(kSlot);
    panel->modo = 7;  // no trade: shows which uses set it
    panel->mostrado = c.mostrado;
    panel->alarm[0] = -1;
    s.rt().the<game::skills_libres>()->mostrado = 1;
    EXPECT_EQ(usar(), "");
    EXPECT_EQ(panel->modo, c.modoDespues);
    EXPECT_EQ(panel->mostrado, c.mostradoDespues);
    EXPECT_EQ(panel->alarm[0], c.alarmaLista) << "the list is built on the next frame";
    EXPECT_EQ(s.rt().the<game::skills_libres>()->mostrado, 0);
    EXPECT_EQ(inv->cantInv[kSlot], 1);
    panel->alarm[0] = -1;
    panel->mostrado = false;
  }
}

}  // namespace
