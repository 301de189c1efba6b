// The player's bag: twenty slots shown as a bar of two rows of ten in the strip below the map.
// It holds item stacks, marks what is equipped and mirrors that into the player's record, and
// lets the player select, equip, unequip, move and drop items by touch.
#pragma once

#include <array>
#include <string>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "game/palabra_tipo_item.h"
#include "runtime/instance.h"

namespace game {

constexpr int kSlotsInv = 20;
constexpr double kMaxStack = 10000;

class inventario : public rt::Instance {
  RT_KIND(inventario, rt::Instance, kinds::inventario)
 public:
  // Timers that other parts of the game arm too: a death starts the drop's wait for the step
  // to end, a strength or agility potion restarts the boost's clock.
  static constexpr int kAlarmaTirarSlot = 3, kAlarmaMuerte = 4, kAlarmaDopa = 7, kAlarmaFrio = 8;
  static constexpr double kPeriodoFrio = 60;

  double maximoInv = kSlotsInv;
  std::array<int, kSlotsInv> indiceInv{}, cantInv{};
  std::array<bool, kSlotsInv> equipadoInv{};
  std::array<data::TipoItem, kSlotsInv> tipoInv{};
  std::array<std::string, kSlotsInv> nombreInv;
  std::array<int, kSlotsInv> generoInv{}, razaInv{}, nroSkillInv{}, skillRequeridoInv{};
  std::array<std::array<int, kSlotsInv>, 9> claseValidaInv{};  // clase0ValidaInv..8
  int seleccionado = -1, posSeleccionado = -1;                 // the selected item and its slot
  bool dobleClic = false;                                      // a first tap waits for its second
  int posDobleClic = -1, deviceDC = -1;
  bool tiraDeA1 = false;  // a drop of one unit is on show
  int indiceTirarItems = 0;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;
  // The use key (85): eats, drinks, drinks potions, learns scrolls, arms the bow, boards or
  // leaves the boat, uses the rune and opens the crafting panel, by the selected item's type.
  void onKeyPress(int key) override;
  void fields(rt::Fields& f) override;

  // Fills slot s with n units of item k, every column from the item's record.
  void llenarSlot(int s, int k, double n);
  void vaciarSlot(int s);
  // Empties slot s as its whole stack leaves: clears the selection that pointed at it and takes
  // off what it had equipped (a tool also closes the crafting panel); true when it was worn.
  bool quitarSlot(int s);
  // Drops n units of slot s at the player's feet; false when refused (nothing changes).
  bool tirar(int s, double n);

 private:
  // The bar's pictures, looked up by name once, when the bag is made.
  int sprItems_ = -1, sprCruz_ = -1, sprBorde_ = -1, sprBordeMoviendo_ = -1;
  void kitInicial();
  void primerToque(int slot);
  void segundoToque(int slot, int device);
  void alternarEquipo(int s, bool yaSeleccionado);
  void mover(int destino);
  // The timed effects: the death drop, the end of the potion boost and the polar cold.
  void esperarFinDelPaso();
  void tirarSlotAlMorir();
  void relojDopa();
  void frio();
};

// The slot of the bar under a room point of the strip; -1 when it is off the bar.
int slotBajo(double x, double y);

// The button beside the bar that switches move mode: the next tap on the bar moves the
// selected item there.
class mover_inventario : public rt::Instance {
  RT_KIND(mover_inventario, rt::Instance, kinds::mover_inventario)
 public:
  bool moviendoItem = false;
  void onCreate() override;
  void onStep() override;
  void fields(rt::Fields& f) override { f("moviendoItem", moviendoItem); }
};

}  // namespace game
