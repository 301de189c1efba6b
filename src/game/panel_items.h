// The trade and bank panel, shown in the middle of the view over a merchant's stock (trade) or
// the bank (bank mode), with the inventory beside it: the player selects a row, reads its price
// or amount, whether the character can use it and its description, types a quantity on a small
// pad and moves items with two buttons; holding a button repeats it. Every refusal is silent.
// The overlay draws it at its step; its behaviour lives with the towns.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "game/gui.h"
#include "runtime/instance.h"

namespace game {

class panel_items : public rt::Instance, public DibujadoPorGui {
  RT_KIND(panel_items, rt::Instance, kinds::panel_items)
 public:
  static constexpr int kAlarmaEsperaRepetir = 0, kAlarmaRepetir = 1;
  static constexpr int kFilas = 20;  // rows of each column

  bool mostrado = false;
  bool modoBanco = false;
  rt::InstanceId idPadre = rt::kNoone;       // the store of the left column: a merchant or the bank
  rt::InstanceId idBanquero = rt::kNoone;    // in bank mode, the banker who opened it
  int indiceItem = -1;                       // the selected row, -1 none
  bool sectorPj = false, sectorNpc = false;  // which column the selected row is in
  double precioItem = 0;
  std::string descItem, validoItem;
  std::string campoCantidadS = "1";
  bool numPadMostrado = false;  // also the frame of the panel's picture
  bool clicMantenido = false;
  int deviceMantenido = -1;
  // The pad's keys, rows from the top; -1 clears.
  std::array<std::array<double, 3>, 4> numPad{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, -1, -1}}};

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onGlobalRelease() override;
  void onDraw() override {}  // the overlay draws it
  void dibujarEnGui() override;
  void fields(rt::Fields& f) override {
    f("mostrado", mostrado)("modoBanco", modoBanco)("idPadre", idPadre)("idBanquero", idBanquero)(
        "indiceItem", indiceItem)("sectorPj", sectorPj)("sectorNpc", sectorNpc)(
        "precioItem", precioItem)("descItem", descItem)("validoItem", validoItem)(
        "campoCantidadS", campoCantidadS)("numPadMostrado", numPadMostrado)(
        "clicMantenido", clicMantenido)("deviceMantenido", deviceMantenido)("numPad", numPad);
  }

  // Opening over a store, and the two closings: a merchant's leaves the mode and the banker to
  // the resets of the next frame, the banker's clears them at once.
  void abrir(rt::InstanceId padre, rt::InstanceId banquero, bool banco);
  void cerrar(bool todo);

  // The four transactions and the emptying of a slot whose whole stack leaves; each refusal
  // changes nothing and returns false.
  bool venderItem();
  bool comprarItem();
  bool depositarItem();
  bool retirarItem();
  void vaciarSlotInv(int s);
  // The usability text of an item for the player, in the current mode's wording.
  std::string calcularValidoItem(int item) const;
  // A tap on a pad key: a digit, or -1 to clear.
  void teclaPad(int tecla);

 private:
  void cerrarSiSeFue();
  void reiniciar();
  void tocar(int ix, int iy, int device);
  void seleccionar(bool enInventario, int fila);
  bool boton(bool izquierdo);
  void tirada();
  double cantidad() const;
  // A row is selected, and it is one of the twenty (a driver's `set` may write any number).
  bool filaElegida() const { return indiceItem >= 0 && indiceItem < kFilas; }
};

// The usability text of an item for the player: the first failing test, else that it can be
// used; the skill's wording in the bank's and the crafting panel's voice, or the merchant's.
std::string textoValidoItem(int item, bool skillDeVos);

// The price factor of a Comercio level, and the price the player pays for one unit.
double modPrecio(double comercio);
double precioCompra(int item, double comercio);

}  // namespace game
