// The crafting panel: using the carpenter's saw, the smith's hammer or the sewing kit shows
// the trade's recipes that the character's skill allows, each in its own fixed row; a selected
// row tells whether the product is usable, describes it and gives its materials, and the craft
// button makes one unit from the materials carried (holding it keeps making them). Every unit
// may raise the trade's skill, and a rise rebuilds the list. The overlay draws it; its
// behaviour lives with the jobs.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "game/gui.h"
#include "runtime/instance.h"

namespace game {

class panel_trabajos : public rt::Instance, public DibujadoPorGui {
  RT_KIND(panel_trabajos, rt::Instance, kinds::panel_trabajos)
 public:
  static constexpr int kAlarmaLista = 0, kAlarmaInicioRepeticion = 1, kAlarmaRepeticion = 2;
  static constexpr int kFilas = 20;

  bool mostrado = false;
  double modo = 0;                       // 0 carpentry, 1 smithing, 2 tailoring
  std::array<int, kFilas> vecIndices{};  // the trade's recipes in row order, -1 past the last
  int nroIndices = 0;
  std::array<int, kFilas> listaItems{};  // the product of each row, -1 none
  std::array<std::string, kFilas> nombreItems;
  int indiceItem = -1;  // the selected row, -1 none
  std::string validoItem, descItem, elementosItem;
  int posicionItem = -1;  // the tool's slot, watched while shown
  bool clicMantenido = false;
  int deviceMantenido = -1;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onGlobalRelease() override;
  void onDraw() override {}  // the overlay draws it
  void dibujarEnGui() override;
  void fields(rt::Fields& f) override {
    f("mostrado", mostrado)("modo", modo)("vecIndices", vecIndices)("nroIndices", nroIndices)(
        "listaItems", listaItems)("nombreItems", nombreItems)("indiceItem", indiceItem)(
        "validoItem", validoItem)("descItem", descItem)("elementosItem", elementosItem)(
        "posicionItem", posicionItem)("clicMantenido", clicMantenido)("deviceMantenido",
                                                                      deviceMantenido);
  }

  // Shows the panel with the list of its trade as the skill allows, watching the selected slot.
  void construirLista();
  void seleccionar(int fila);
  // One unit of the selected row's product; on a press, a unit made starts the hold by that
  // point. False when nothing was made.
  bool fabricar(bool presion, int device);

 private:
  void tocar(int ix, int iy, int device);
  // A row is selected, and it is one of the twenty (a driver's `set` may write any number).
  bool filaElegida() const { return indiceItem >= 0 && indiceItem < kFilas; }
  int productoElegido() const { return filaElegida() ? listaItems[indiceItem] : -1; }
};

// The material line of a recipe: "Leña: 3", "Pieles de lobo: 9", "Hierro: 25 Plata: 4 ".
std::string lineaMateriales(int item);

}  // namespace game
