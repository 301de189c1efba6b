/*
 * Looks up, adds and takes items directly in the inventory's slot arrays, fetching the inventory
 * anew on each call and answering as if nothing fits or is held when there is none.
 */
#include "items/stock_inventario.h"

#include "game/inventario.h"
#include "runtime/runtime.h"

namespace game {

namespace {
inventario* bolsa() { return rt::Runtime::current().the<inventario>(); }

// The whole amount must fit: a slot with 9990 is passed over for 20 more units.
int slotDe(const inventario& inv, int indiceItem, double masUnidades) {
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv.indiceInv[s] == indiceItem && inv.cantInv[s] + masUnidades <= kMaxStack) return s;
  return -1;
}
int slotVacio(const inventario& inv) {
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv.indiceInv[s] == -1) return s;
  return -1;
}
}  // namespace

// Two slots of 60 do not answer a request for 100.
int slotConItem(int indiceItem, double cantidadItem) {
  inventario* inv = bolsa();
  if (!inv) return -1;
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv->indiceInv[s] == indiceItem && inv->cantInv[s] >= cantidadItem) return s;
  return -1;
}

int tieneItemEnInv(int indiceItem, double cantidadItem) {
  return slotConItem(indiceItem, cantidadItem) >= 0 ? 1 : 0;
}

int tieneEspacioEnInv(int indiceItem, double cantidadItem) {
  inventario* inv = bolsa();
  if (!inv) return 0;
  return slotDe(*inv, indiceItem, cantidadItem) >= 0 || slotVacio(*inv) >= 0 ? 1 : 0;
}

void descontarItemInv(int indiceItem, double cantidadItem) {
  inventario* inv = bolsa();
  const int s = slotConItem(indiceItem, cantidadItem);
  if (!inv || s < 0) return;
  inv->cantInv[s] -= cantidadItem;
  // The slot held at least the amount asked, so the count cannot fall below 0.
  if (inv->cantInv[s] > 0) return;
  if (inv->seleccionado == indiceItem) inv->seleccionado = -1;
  if (inv->posSeleccionado == s) inv->posSeleccionado = -1;
  inv->vaciarSlot(s);
}

bool agarrarPila(int indiceItem, double cantidad) {
  inventario* inv = bolsa();
  if (!inv) return false;
  // Stacks are tried before empty slots, so a new slot is used when no stack has room.
  int s = slotDe(*inv, indiceItem, cantidad);
  if (s >= 0) {
    inv->cantInv[s] += cantidad;
    return true;
  }
  s = slotVacio(*inv);
  if (s < 0) return false;
  inv->llenarSlot(s, indiceItem, cantidad);  // its mark stays as the empty slot had it
  return true;
}

// The result is dropped: with no room the unit is not added and the caller is not told.
void agarrarItemForzado(int indiceItem) { agarrarPila(indiceItem, 1); }

}  // namespace game
