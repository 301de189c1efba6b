// The trade and bank panel: prices by Comercio, the usability texts, the quantity pad, the four
// transactions with their refusals, the equipment a sale takes off, the held button and the
// touch layout, on the carpenter of Ringville and the bank.
#include <gtest/gtest.h>

#include <string>

#include "data/items.h"
#include "game/inventario.h"
#include "game/panel_items.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "player/muerte_pj.h"
#include "towns/banco.h"
#include "towns/personajes_pueblo.h"

namespace {

using game::panel_items;

constexpr int kHacha = data::item::kHachaDeTalador;  // value 100, sold by the carpenter
constexpr int kFilaHacha = 5;                        // its slot in the carpenter's stock

// The axe's value of 100 lets each price be read as a percentage. The price falls in steps, so 0
// and 10 both pay 200 while 11 pays 173. A Comercio outside 0 to 100 pays the plain value, as 100
// does.
TEST(Precios, AnItemOfValue100InEachComercioBand) {
  struct Caso {
    double comercio, precio;
  };
  const Caso casos[] = {{0, 200},  {10, 200}, {11, 173}, {20, 173},  {25, 160}, {31, 148},
                        {45, 137}, {51, 133}, {60, 133}, {61, 121},  {75, 114}, {81, 108},
                        {90, 108}, {91, 102}, {99, 102}, {100, 100}, {-1, 100}, {120, 100}};
  ASSERT_EQ(data::descripcionItem(kHacha).valorItem, 100);
  for (const Caso& c : casos)
    EXPECT_EQ(game::precioCompra(kHacha, c.comercio), c.precio) << "Comercio " << c.comercio;
}

// Item 170 is worth 0, so any markup still gives 0; the floor lifts the price to 1 at both ends of
// the skill.
TEST(Precios, NeverBelowOneAndAFactionGarmentCostsOne) {
  EXPECT_EQ(data::descripcionItem(170).valorItem, 0);
  EXPECT_EQ(game::precioCompra(170, 0), 1);
  EXPECT_EQ(game::precioCompra(170, 100), 1);
}

// The tests run on the real carpenter, bank and bag of a new game, and mostly set the panel's
// fields and call its transactions directly. The player has to stay near the carpenter, since the
// panel hides once its merchant is out of view.
class Comercio : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    p->x = 560;
    p->y = 1904;  // one cell below the carpenter's counter, the carpenter in view
    s.frames(2);
    panel = s.rt().the<panel_items>();
    inv = s.rt().the<game::inventario>();
    carpintero = s.rt().the<game::npc_carpintero>();
    bank = s.rt().the<game::banco>();
    ASSERT_TRUE(panel && inv && carpintero && bank);
  }
  void abrirComercio() {
    panel->abrir(carpintero->id, rt::kNoone, false);
    s.frames(1);
  }
  void abrirBanco() {
    panel->abrir(bank->id, carpintero->id, true);  // any opener in view stands for the banker
    s.frames(1);
  }
  // A tap at (dx, dy) from the panel's origin, and one frame after it.
  void tocar(double dx, double dy) {
    // The panel is centred on the view, its origin 144 left of and 113 above the middle. The view
    // is read at every tap, because it gives the room coordinates the touch needs.
    const rt::View& v = s.rt().view(0);
    const double x = v.x + v.w / 2 - 144 + dx, y = v.y + v.h / 2 - 113 + dy;
    s.run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) +
          "\nframes 1\ntouch up 0\nframes 1");
  }
  // The equipment indexes are reset along with the slots; otherwise they would still point at
  // slots that are now empty or later hold something else.
  void vaciarBolsa() {
    for (int k = 0; k < game::kSlotsInv; ++k) inv->vaciarSlot(k);
    p->ropaEnInv = p->armaEnInv = p->flechaEnInv = -1;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  panel_items* panel = nullptr;
  game::inventario* inv = nullptr;
  game::npc_carpintero* carpintero = nullptr;
  game::banco* bank = nullptr;
};

// The character is fixed so that each refused item trips the test its text names. The mode is set
// without opening the panel, and it changes only the wording of the skill refusal: "No tienes" in
// trade, "No tenés" in the bank.
TEST_F(Comercio, UsabilityTextsNameTheFirstFailingTestInEachModesWording) {
  p->nroRaza = 0;  // Humano
  p->genero = 0;
  p->clase = 7;  // Mago
  p->skills.fill(0);
  p->skills[14] = 70;  // the boat's Navegación
  struct Caso {
    int item;
    bool banco;
    std::string texto;
  };
  const Caso casos[] = {
      {data::item::kManzana, false, "Podés usar este ítem"},
      {data::item::kBarca, false, "Podés usar este ítem (Ver manual para mas info.)"},
      {120, false, "Podés aprender este hechizo (Ver manual para mas info.)"},
      {120, true, "Podés aprender este hechizo (Ver manual para mas info.)"},
      {data::item::kRopaComunEG, false, "Tu raza no puede usar este ítem"},
      {data::item::kRopaComunMujer, false, "Tu género no puede usar este ítem"},
      {data::item::kArcoSimple, false, "Tu clase no puede usar este ítem"},
      {data::item::kRed, false, "No tienes suficientes skillpoints para usar este ítem"},
      {data::item::kRed, true, "No tenés suficientes skillpoints para usar este ítem"},
  };
  for (const Caso& c : casos) {
    panel->modoBanco = c.banco;
    EXPECT_EQ(panel->calcularValidoItem(c.item), c.texto) << c.item << (c.banco ? " bank" : "");
  }
}

// A digit is appended only if the result stays within 10000: "1000" and 1 would make 10001, so the
// key is ignored and the field keeps its old text. A lone 0 is replaced rather than extended, so
// 0, 0, 5 gives "5". Key -1 sets the field back to "0".
TEST_F(Comercio, ThePadTakesAtMost10000AndClears) {
  struct Caso {
    std::string inicio;
    std::vector<int> teclas;
    std::string campo;
  };
  const Caso casos[] = {
      {"0", {1, 0, 0, 0, 0}, "10000"}, {"0", {1, 0, 0, 0, 0, 7}, "10000"},
      {"1000", {1}, "1000"},           {"0", {7}, "7"},
      {"0", {0, 0, 5}, "5"},           {"123", {-1}, "0"},
  };
  for (const Caso& c : casos) {
    panel->campoCantidadS = c.inicio;
    for (int t : c.teclas) panel->teclaPad(t);
    EXPECT_EQ(panel->campoCantidadS, c.campo) << c.inicio;
  }
}

// The price is set by hand to make the sums plain: 3 at 40 cost 120, more than the 100 held, and
// nothing is bought, not even the two that could be paid for. Two cost 80 and leave 20.
TEST_F(Comercio, APurchaseTooDearForTheWholeQuantityIsRefusedWhole) {
  abrirComercio();
  vaciarBolsa();
  panel->sectorNpc = true;
  panel->indiceItem = kFilaHacha;
  panel->precioItem = 40;
  panel->campoCantidadS = "3";
  p->oro = 100;
  EXPECT_FALSE(panel->comprarItem());
  EXPECT_EQ(p->oro, 100);
  EXPECT_EQ(inv->indiceInv[0], -1);
  panel->campoCantidadS = "2";
  EXPECT_TRUE(panel->comprarItem());
  EXPECT_EQ(p->oro, 20);
  EXPECT_EQ(inv->indiceInv[0], kHacha);
  EXPECT_EQ(inv->cantInv[0], 2);
  EXPECT_EQ(carpintero->indiceNpc[kFilaHacha], kHacha);  // the stock never runs out
}

// A stack holds at most 10000 and a purchase is never split. With 9999 axes held, two more would
// make 10001, so the call fails with gold and stack untouched, even though one would have fitted.
TEST_F(Comercio, APurchaseGoesWhollyOntoTheFirstStackWithRoomOrNowhere) {
  abrirComercio();
  panel->sectorNpc = true;
  panel->indiceItem = kFilaHacha;
  panel->precioItem = 1;
  p->oro = 1000;
  // Every slot full, the axe's stack at 9999: two do not fit, one does.
  for (int k = 0; k < game::kSlotsInv; ++k) inv->llenarSlot(k, data::item::kManzana, 1);
  inv->llenarSlot(4, kHacha, 9999);
  panel->campoCantidadS = "2";
  EXPECT_FALSE(panel->comprarItem());
  EXPECT_EQ(inv->cantInv[4], 9999);
  EXPECT_EQ(p->oro, 1000);
  panel->campoCantidadS = "1";
  EXPECT_TRUE(panel->comprarItem());
  EXPECT_EQ(inv->cantInv[4], 10000);
  // A full stack in slot 2 is passed over for the stack with room in slot 7, before any gap.
  vaciarBolsa();
  inv->llenarSlot(2, kHacha, 10000);
  inv->llenarSlot(7, kHacha, 5);
  panel->campoCantidadS = "3";
  EXPECT_TRUE(panel->comprarItem());
  EXPECT_EQ(inv->cantInv[2], 10000);
  EXPECT_EQ(inv->cantInv[7], 8);
  EXPECT_EQ(inv->indiceInv[0], -1);
}

// Two axes at 100 would bring the gold to 100000150; it is cut to 99999999 and the excess is lost,
// yet both axes leave the bag.
TEST_F(Comercio, ASalePastTheGoldCapLeavesExactlyTheCapAndTakesTheItems) {
  abrirComercio();
  vaciarBolsa();
  inv->llenarSlot(3, kHacha, 5);
  p->oro = 99999950;
  // Rows are 8 high and start at 47, so this touches y 71. The tap also sets precioItem, which
  // here is the sale price: the plain value of 100, not the 200 a beginner pays to buy.
  tocar(160, 47 + 8 * 3);  // the inventory's row 3
  EXPECT_EQ(panel->precioItem, 100);
  panel->campoCantidadS = "2";
  EXPECT_TRUE(panel->venderItem());
  EXPECT_EQ(p->oro, 99999999);
  EXPECT_EQ(inv->cantInv[3], 3);
  panel->campoCantidadS = "5";  // more than is held sells all of it
  EXPECT_TRUE(panel->venderItem());
  EXPECT_EQ(inv->indiceInv[3], -1);
  EXPECT_EQ(inv->nombreInv[3], "Vacío");
}

// A sale that empties an equipped slot must undo everything that refers to it, while a partial
// sale must not. Clothes, arrows and a work tool each keep their own equipment fields, so each is
// checked.
TEST_F(Comercio, SellingTheWornClothesUndressesAndAFactionGarmentIsNotSold) {
  abrirComercio();
  ASSERT_EQ(p->ropaEnInv, 0);
  ASSERT_FALSE(p->desnudo);
  // The selection is put on the very slot being sold, to show that the sale resets it instead of
  // leaving it on an empty slot.
  inv->seleccionado = inv->indiceInv[0];
  inv->posSeleccionado = 0;
  panel->sectorPj = true;
  panel->indiceItem = 0;
  EXPECT_TRUE(panel->venderItem());
  EXPECT_TRUE(p->desnudo);
  EXPECT_EQ(p->ropaActual, -1);
  EXPECT_EQ(p->ropaEnInv, -1);
  EXPECT_FALSE(p->ropaIndexada);
  EXPECT_EQ(inv->seleccionado, -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
  // Part of an equipped stack of arrows stays equipped.
  inv->llenarSlot(2, data::item::kFlechaMas1, 100);
  inv->equipadoInv[2] = true;
  p->flechaActual = data::item::kFlechaMas1;
  p->flechaEnInv = 2;
  panel->indiceItem = 2;
  // 10 of 100 arrows go, so the slot still holds the equipped item and flechaEnInv stays valid.
  panel->campoCantidadS = "10";
  EXPECT_TRUE(panel->venderItem());
  EXPECT_EQ(p->flechaEnInv, 2);
  EXPECT_TRUE(inv->equipadoInv[2]);
  // The sold tool closes the crafting panel.
  inv->llenarSlot(9, data::item::kSerrucho, 1);
  inv->equipadoInv[9] = true;
  p->trabajoActual = data::item::kSerrucho;
  p->trabajoEnInv = 9;
  p->trabajoEquipado = true;
  s.rt().the<game::panel_trabajos>()->mostrado = true;
  // The field still says 10 while the slot holds a single tool, so the quantity is cut to 1 and
  // the slot is emptied.
  panel->indiceItem = 9;
  EXPECT_TRUE(panel->venderItem());
  EXPECT_FALSE(p->trabajoEquipado);
  EXPECT_FALSE(s.rt().the<game::panel_trabajos>()->mostrado);
  // A faction garment has no buyer.
  inv->llenarSlot(10, 170, 1);
  // Remembered so that the refusal can be shown to pay nothing as well as to keep the garment.
  const double oro = p->oro;
  panel->indiceItem = 10;
  EXPECT_FALSE(panel->venderItem());
  EXPECT_EQ(inv->indiceInv[10], 170);
  EXPECT_EQ(p->oro, oro);
}

// Deposits follow the same whole-or-nothing rule as purchases. 9999 plus 3 would pass 10000, so
// the first stack is not topped up with one: all three open a new stack in slot 1, name included,
// and one axe of the four stays in the bag.
TEST_F(Comercio, ADepositPastTheCapStartsASecondBankStackAndAFullBankTakesNothing) {
  abrirBanco();
  vaciarBolsa();
  bank->indiceNpc[0] = kHacha;
  bank->cantNpc[0] = 9999;
  bank->nombreNpc[0] = "Hacha de Talador";
  inv->llenarSlot(5, kHacha, 4);
  panel->sectorPj = true;
  panel->indiceItem = 5;
  panel->campoCantidadS = "3";
  EXPECT_TRUE(panel->depositarItem());
  EXPECT_EQ(bank->cantNpc[0], 9999);
  EXPECT_EQ(bank->indiceNpc[1], kHacha);
  EXPECT_EQ(bank->cantNpc[1], 3);
  EXPECT_EQ(bank->nombreNpc[1], "Hacha de Talador");
  EXPECT_EQ(inv->cantInv[5], 1);
  // Slots from 2 on get full stacks of another item, and the two axe stacks are then raised to
  // 10000. That leaves neither an empty slot nor an axe stack with room, so even a single axe is
  // refused and stays with the player.
  for (int k = 2; k < game::kSlotsBanco; ++k) {
    bank->indiceNpc[k] = data::item::kManzana;
    bank->cantNpc[k] = 10000;
  }
  bank->cantNpc[0] = bank->cantNpc[1] = 10000;
  EXPECT_FALSE(panel->depositarItem());
  EXPECT_EQ(inv->cantInv[5], 1);
  // Withdrawing more than the slot holds takes all of it and empties the slot.
  panel->sectorPj = false;
  panel->sectorNpc = true;
  panel->indiceItem = 0;
  panel->campoCantidadS = "10000";
  // Removing the last axe leaves the bag empty, so the withdrawn stack goes to slot 0.
  inv->vaciarSlot(5);
  EXPECT_TRUE(panel->retirarItem());
  EXPECT_EQ(inv->indiceInv[0], kHacha);
  EXPECT_EQ(inv->cantInv[0], 10000);
  EXPECT_EQ(bank->indiceNpc[0], -1);
  EXPECT_EQ(bank->cantNpc[0], 0);
  EXPECT_EQ(bank->nombreNpc[0], "Vacío");
}

// The bank's contents belong to the bank object, not to the player's bag, so they must be
// unchanged 400 frames after the death even though the open panel has gone.
TEST_F(Comercio, TheBankOutlivesDeathAndTheDeathClosesThePanel) {
  abrirBanco();
  bank->indiceNpc[3] = kHacha;
  bank->cantNpc[3] = 2;
  game::muertePJ();
  s.frames(400);
  EXPECT_FALSE(panel->mostrado);
  EXPECT_EQ(bank->indiceNpc[3], kHacha);
  EXPECT_EQ(bank->cantNpc[3], 2);
}

// The row is the distance below 47 divided by 8. Row 5 is touched at 87; row 19 covers 199 to 206,
// and 207 would be row 20, which does not exist, so indiceItem becomes -1 while the sector is
// still set. An empty row can be selected too, as row 19 is here.
TEST_F(Comercio, TouchesSelectRowsWhereverTheyLieAndTheLastLineSelectsNone) {
  abrirComercio();
  tocar(20, 47 + 8 * kFilaHacha);
  EXPECT_TRUE(panel->sectorNpc);
  EXPECT_EQ(panel->indiceItem, kFilaHacha);
  EXPECT_EQ(panel->precioItem, 200);
  EXPECT_EQ(panel->validoItem, "Podés usar este ítem");
  EXPECT_EQ(panel->descItem, data::descripcionItem(kHacha).textoDescripcion);
  tocar(279, 206);  // the last pixel line of the inventory's row 19
  EXPECT_TRUE(panel->sectorPj);
  EXPECT_EQ(panel->indiceItem, 19);
  tocar(150, 207);
  EXPECT_EQ(panel->indiceItem, -1);
  EXPECT_TRUE(panel->sectorPj);
  EXPECT_EQ(panel->precioItem, 200);  // an empty or missing row keeps the texts
}

// The panel's fields can be set from a script, so the transactions must check them again
// themselves. Row 50 lies outside both lists. With row 2 the index is good, but the parent is an
// instance without a stock, and buying and withdrawing both return false.
TEST_F(Comercio, ARowOrAStoreWrittenFromOutsideIsRefusedSilently) {
  abrirComercio();
  s.run("set panel_items indiceItem 50\nset panel_items sectorNpc 1");
  EXPECT_FALSE(panel->comprarItem());
  s.run("set panel_items sectorPj 1");
  EXPECT_FALSE(panel->venderItem());
  s.frames(1);                                                        // and it draws
  s.run("set panel_items indiceItem 2\nset panel_items idPadre 30");  // the player is no store
  EXPECT_FALSE(panel->comprarItem());
  EXPECT_FALSE(panel->retirarItem());
  s.frames(1);
}

// Showing the pad sets the field to "0", so the keys 1, 0 and 6 build "106". A second tap on the
// field hides the pad and leaves "0"; only closing the panel brings back the default of "1".
TEST_F(Comercio, TheFieldShowsThePadAndTheCloseCornerResetsIt) {
  abrirComercio();
  tocar(130, 215);  // the quantity field
  EXPECT_TRUE(panel->numPadMostrado);
  EXPECT_EQ(panel->campoCantidadS, "0");
  tocar(290, 76);   // 1
  tocar(290, 120);  // 0
  tocar(320, 90);   // 6
  EXPECT_EQ(panel->campoCantidadS, "106");
  tocar(336, 90);  // the pad's right edge lies in no key
  EXPECT_EQ(panel->campoCantidadS, "106");
  tocar(330, 125);  // clear
  EXPECT_EQ(panel->campoCantidadS, "0");
  tocar(130, 215);
  EXPECT_FALSE(panel->numPadMostrado);
  EXPECT_EQ(panel->campoCantidadS, "0");
  tocar(280, 5);  // the close corner
  EXPECT_FALSE(panel->mostrado);
  EXPECT_EQ(panel->campoCantidadS, "1");
  // The parent is looked at only after a further frame, once the closed panel has had time to let
  // go of it.
  s.frames(1);
  EXPECT_EQ(panel->idPadre, rt::kNoone);
}

// Losing sight of the merchant is not the same as closing. The selection, price and description
// are cleared, since they belong to that merchant's stock, but the typed 4 and the open pad
// survive, where the close corner would have reset the field to "1".
TEST_F(Comercio, HidingKeepsTheFieldAndThePadWhenTheMerchantLeavesTheView) {
  abrirComercio();
  tocar(20, 47 + 8 * kFilaHacha);
  tocar(130, 215);
  panel->teclaPad(4);
  p->x = 1296;  // far from the carpenter
  p->y = 1808;
  s.frames(3);
  EXPECT_FALSE(panel->mostrado);
  EXPECT_EQ(panel->indiceItem, -1);
  EXPECT_EQ(panel->precioItem, 0);
  EXPECT_EQ(panel->descItem, "");
  EXPECT_EQ(panel->campoCantidadS, "4");
  EXPECT_TRUE(panel->numPadMostrado);
}

TEST_F(Comercio, AHeldButtonBuysAtThePressAfter61FramesAndThenEveryTwo) {
  abrirComercio();
  vaciarBolsa();
  // Set before the row is touched, because the touch is what works out the price.
  p->skills[16] = 100;  // no rise changes the price
  p->oro = 200 * 100;
  tocar(20, 47 + 8 * kFilaHacha);
  const double precio = panel->precioItem;
  const rt::View& v = s.rt().view(0);
  // The buy button lies at (184, 216) from the panel's origin. The point is worked out here
  // because tocar would lift the finger after one frame, and this test needs it kept down.
  const double bx = v.x + v.w / 2 - 144 + 184, by = v.y + v.h / 2 - 113 + 216;
  s.run("touch down 0 " + std::to_string(bx) + " " + std::to_string(by) + "\nframes 1");
  EXPECT_EQ(inv->cantInv[0], 1);
  EXPECT_TRUE(panel->clicMantenido);
  s.frames(60);
  EXPECT_EQ(inv->cantInv[0], 1);  // 60 frames after the press
  s.frames(1);
  EXPECT_EQ(inv->cantInv[0], 2);  // 61
  s.frames(1);
  EXPECT_EQ(inv->cantInv[0], 2);
  s.frames(1);
  EXPECT_EQ(inv->cantInv[0], 3);  // 63
  // Purchases fall on frames 65, 67, 69, 71 and 73 after the press, which takes the stack from 3
  // to 8.
  s.frames(10);
  EXPECT_EQ(inv->cantInv[0], 8);
  // A finger slid off pauses, back on resumes; lifting it ends the hold.
  s.run("touch move 0 " + std::to_string(bx) + " " + std::to_string(by - 40) + "\nframes 10");
  EXPECT_EQ(inv->cantInv[0], 8);
  // The hold is still alive, so no new wait of 61 frames is needed: four frames at one purchase
  // every two add 2 axes.
  s.run("touch move 0 " + std::to_string(bx) + " " + std::to_string(by) + "\nframes 4");
  EXPECT_EQ(inv->cantInv[0], 10);
  s.run("touch up 0\nframes 10");
  EXPECT_FALSE(panel->clicMantenido);
  EXPECT_EQ(inv->cantInv[0], 10);
  EXPECT_EQ(p->oro, 200 * 100 - 10 * precio);
}

// Buying can raise Comercio, and the open panel must then show the new price without the row being
// touched again. Going from 60 to 61 crosses a band, so the price drops from 133 to 121.
TEST_F(Comercio, AComercioRiseDuringAPurchaseLowersTheNextPrice) {
  abrirComercio();
  vaciarBolsa();
  p->nivel = 40;  // skills may rise to 100
  p->skills[16] = 60;
  p->oro = 1000000;
  tocar(20, 47 + 8 * kFilaHacha);
  ASSERT_EQ(panel->precioItem, 133);
  int compras = 0;
  // The number of purchases before the rise is not fixed, so the loop buys until it happens. The
  // limit of 200 ends the test with a failure if it never does, and the gold is far more than 200
  // purchases at 133 need.
  while (p->skills[16] == 60 && compras < 200) {
    ASSERT_TRUE(panel->comprarItem());
    ++compras;
  }
  EXPECT_EQ(p->skills[16], 61);
  EXPECT_EQ(panel->precioItem, 121);
  // The purchase that brought the rise is still charged at 133; the lower price applies from the
  // next one.
  EXPECT_EQ(p->oro, 1000000 - 133 * compras);
}

}  // namespace
