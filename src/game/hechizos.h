// The spell book: twenty slots shown on the bottom bar in two pages of ten, and the button that
// turns its page. A tap on a slot selects its spell, key 76 arms the selected spell for the
// next tap in the map view, and a double tap picks a spell up to put it in another slot.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

constexpr int kSlotsHechizos = 20;

class hechizos : public rt::Instance {
  RT_KIND(hechizos, rt::Instance, kinds::hechizos)
 public:
  // Timer 0 forgets the slot of the last selecting tap; timer 1 ends the double-tap window.
  static constexpr int kAlarmaPosDobleClic = 0, kAlarmaDobleClic = 1;

  double maximoHechizos = kSlotsHechizos;
  // One row of the spell table per slot; an empty slot holds -1, empty texts and zeros.
  std::array<int, kSlotsHechizos> indiceHechizos{};
  std::array<double, kSlotsHechizos> manaHechizos{}, energiaHechizos{}, skillHechizos{},
      efectoMinHechizos{}, efectoMaxHechizos{};
  std::array<std::string, kSlotsHechizos> nombreHechizos, tipoHechizos, palabrasMagicasHechizos;
  int seleccionado = -1;  // the selected spell's number (not its slot), -1 none
  bool moviendoHechizo = false;
  int posHechizoAMover = -1;
  bool dobleClic = false;
  int posDobleClic = -1;
  bool primerPanel = true;  // while slots 0 to 9 are on view

  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;
  // Key 76 arms the selected spell.
  void onKeyPress(int key) override;
  void fields(rt::Fields& f) override;

  // Copies spell n's row into slot s; n -1 empties the slot.
  void llenarSlot(int s, int n);
  // The slot that holds spell n, -1 none.
  int slotDe(int n) const;
  // The book's slot under a room point of the strip, on the page on view; -1 off the strip.
  int slotBajo(double tx, double ty) const;

 private:
  void tocarParaElegir(int slot);
  void soltar(int slot);
  void segundoToque(int slot);
  void intercambiar(int a, int b);
};

// A press that another control takes ends a spell move in the book: the spell stays where it
// was, and the next press on the book's strip drops nothing.
void terminarMovimientoHechizo(rt::Runtime& r);

// Learns the spell of scroll item 120 to 139 into the lowest empty slot; 1 when added, 0 when
// the book already holds it.
int agregarHechizo(int indiceItem);

// Turns the book's page; it stands where the inventory's move button does and shows while the
// bar shows the book.
class cambiar_vista_hechizos : public rt::Instance {
  RT_KIND(cambiar_vista_hechizos, rt::Instance, kinds::cambiar_vista_hechizos)
 public:
  void onCreate() override;
  void onStep() override;
};

}  // namespace game
