#include "frontend/cargas.h"

#include <string>

#include "data/items.h"
#include "frontend/ini_access.h"
#include "items/inventario.h"
#include "player/hechizos.h"
#include "player/pj.h"
#include "runtime/runtime.h"
#include "towns/banco.h"

namespace game {

namespace {

constexpr int kSlots = 20;
constexpr int kPergaminoDardo = 125, kDardoMagico = 5;
constexpr double kMaxPila = 10000;

std::string clave(const char* nombre, int i) { return std::string(nombre) + "[" + std::to_string(i) + "]"; }

// A stored item is usable only when the catalogue knows it and the stack holds something; any
// other record, from an edited or damaged save, gives an empty slot.
bool pilaValida(double indice, double cantidad) {
  int k = static_cast<int>(indice);
  return k == indice && !data::nombreItem(k).empty() && cantidad > 0;
}

double acotarPila(double cantidad) { return cantidad > kMaxPila ? kMaxPila : static_cast<double>(static_cast<long long>(cantidad)); }

}  // namespace

void cargarHechizos() {
  auto* libro = rt::Runtime::current().the<hechizos>();
  if (!libro) return;
  double guardado[kSlots];
  for (int s = 0; s < kSlots; ++s) guardado[s] = read("obj_hechizos", clave("indiceHechizos", s), -1);
  for (int s = 0; s < kSlots; ++s) libro->llenarSlot(s, -1);
  int ultimoDardo = -1;
  for (int s = 0; s < kSlots; ++s) {
    double n = guardado[s] == kPergaminoDardo ? kDardoMagico : guardado[s];
    if (n < 0 || n >= kSlots || n != static_cast<int>(n)) continue;
    libro->llenarSlot(s, static_cast<int>(n));
    if (n == kDardoMagico) {
      if (ultimoDardo >= 0) libro->llenarSlot(ultimoDardo, -1);  // only the last one stays
      ultimoDardo = s;
    }
  }
}

void cargarInventario() {
  rt::Runtime& r = rt::Runtime::current();
  auto* inv = r.the<inventario>();
  if (!inv) return;
  for (int s = 0; s < kSlots; ++s) inv->vaciarSlot(s);
  double indice[kSlots], cantidad[kSlots], equipado[kSlots];
  for (int s = 0; s < kSlots; ++s) indice[s] = read("obj_inventario", clave("indiceInv", s), -1);
  for (int s = 0; s < kSlots; ++s) cantidad[s] = read("obj_inventario", clave("cantInv", s), -1);
  for (int s = 0; s < kSlots; ++s) equipado[s] = read("obj_inventario", clave("equipadoInv", s), -1);
  for (int s = 0; s < kSlots; ++s) {
    if (!pilaValida(indice[s], cantidad[s])) continue;
    inv->llenarSlot(s, static_cast<int>(indice[s]), acotarPila(cantidad[s]));
    inv->equipadoInv[s] = equipado[s] > 0.5 ? 1 : 0;
  }
  if (auto* p = r.the<pj>()) {
    p->desnudo = read("obj_pj", "desnudo", 0) > 0.5 ? 1 : 0;
    p->ropaActual = read("obj_pj", "ropaActual", -1);
    p->ropaEnInv = read("obj_pj", "ropaEnInv", -1);
    p->ropaIndexada = read("obj_pj", "ropaIndexada", 1) > 0.5 ? 1 : 0;
    p->armaActual = read("obj_pj", "armaActual", -1);
    p->armaEnInv = read("obj_pj", "armaEnInv", -1);
    p->flechaActual = read("obj_pj", "flechaActual", -1);
    p->flechaEnInv = read("obj_pj", "flechaEnInv", -1);
  }
}

void cargarBanco() {
  auto* b = rt::Runtime::current().the<banco>();
  if (!b) return;
  double indice[kSlots], cantidad[kSlots];
  std::string nombre[kSlots];
  for (int s = 0; s < kSlots; ++s) indice[s] = read("obj_banco", clave("indiceNpc", s), -1);
  for (int s = 0; s < kSlots; ++s) cantidad[s] = read("obj_banco", clave("cantNpc", s), 0);
  for (int s = 0; s < kSlots; ++s) nombre[s] = readS("obj_banco", clave("nombreNpc", s), "Vacío");
  for (int s = 0; s < kSlots; ++s) {
    bool valida = pilaValida(indice[s], cantidad[s]);
    b->indiceNpc[s] = valida ? indice[s] : -1;
    b->cantNpc[s] = valida ? acotarPila(cantidad[s]) : 0;
    b->nombreNpc[s] = valida ? nombre[s] : "Vacío";
  }
}

}  // namespace game
