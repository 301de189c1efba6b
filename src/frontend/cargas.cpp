#include "frontend/cargas.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "frontend/claves_partida.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "towns/banco.h"
#include "frontend/objetos_basicos.h"

namespace game {

namespace {

constexpr int kSlots = 20;
constexpr int kPergaminoDardo = 125, kDardoMagico = 5;
constexpr double kMaxPila = 10000;

// A stored item is usable only when the catalogue knows it and the stack holds something; any
// other record, from an edited or damaged save, gives an empty slot.
bool pilaValida(double indice, double cantidad) {
  if (!(indice >= 0 && indice < data::kItems) || !(cantidad >= 1)) return false;
  int k = static_cast<int>(indice);
  return k == indice && !data::nombreItem(k).empty();
}

double acotarPila(double cantidad) {
  return cantidad > kMaxPila ? kMaxPila : static_cast<double>(static_cast<long long>(cantidad));
}

}  // namespace

void cargarHechizos() {
  rt::Runtime& r = rt::Runtime::current();
  auto* libro = r.the<hechizos>();
  if (!libro) return;
  double guardado[kSlots];
  for (int s = 0; s < kSlots; ++s)
    guardado[s] = read(r, "obj_hechizos", claveIndexada("indiceHechizos", s), -1);
  for (int s = 0; s < kSlots; ++s) libro->llenarSlot(s, -1);
  int ultimoDardo = -1;
  for (int s = 0; s < kSlots; ++s) {
    double n = guardado[s] == kPergaminoDardo ? kDardoMagico : guardado[s];
    if (!(n >= 0 && n < kSlots) || n != static_cast<int>(n)) continue;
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
  for (int s = 0; s < kSlots; ++s)
    indice[s] = read(r, "obj_inventario", claveIndexada("indiceInv", s), -1);
  for (int s = 0; s < kSlots; ++s)
    cantidad[s] = read(r, "obj_inventario", claveIndexada("cantInv", s), -1);
  for (int s = 0; s < kSlots; ++s)
    equipado[s] = read(r, "obj_inventario", claveIndexada("equipadoInv", s), -1);
  for (int s = 0; s < kSlots; ++s) {
    if (!pilaValida(indice[s], cantidad[s])) continue;
    inv->llenarSlot(s, static_cast<int>(indice[s]), acotarPila(cantidad[s]));
    inv->equipadoInv[s] = equipado[s] > 0.5;
  }
  // The worn clothes, the weapon and the arrows as saved, over what the starting kit set.
  auto* p = r.the<pj>();
  const SeccionPartida* seccion = seccionDeKind(kinds::pj);
  if (!p || !seccion) return;
  static const std::set<std::string_view> kVestido = {"desnudo",      "ropaActual", "ropaEnInv",
                                                      "ropaIndexada", "armaActual", "armaEnInv",
                                                      "flechaActual", "flechaEnInv"};
  leerClaves(*p, *seccion, [](const ClavePartida& c) { return kVestido.contains(c.nombre); });
}

void cargarBanco() {
  rt::Runtime& r = rt::Runtime::current();
  auto* b = r.the<banco>();
  if (!b) return;
  double indice[kSlots], cantidad[kSlots];
  std::string nombre[kSlots];
  for (int s = 0; s < kSlots; ++s)
    indice[s] = read(r, "obj_banco", claveIndexada("indiceNpc", s), -1);
  for (int s = 0; s < kSlots; ++s)
    cantidad[s] = read(r, "obj_banco", claveIndexada("cantNpc", s), 0);
  for (int s = 0; s < kSlots; ++s)
    nombre[s] = readS(r, "obj_banco", claveIndexada("nombreNpc", s), "Vacío");
  for (int s = 0; s < kSlots; ++s) {
    bool valida = pilaValida(indice[s], cantidad[s]);
    b->indiceNpc[s] = valida ? indice[s] : -1;
    b->cantNpc[s] = valida ? acotarPila(cantidad[s]) : 0;
    b->nombreNpc[s] = valida ? nombre[s] : "Vacío";
  }
}

void cargarPartida(int nroPartida) {
  rt::Runtime& r = rt::Runtime::current();
  // Built before the room is asked for, so the play set is in place for the room's start handlers
  // even when no handler is running.
  double room = data::kRmRingville;
  crearObjetosBasicos(nroPartida, &room);
  // Only a map room can hold the player; anything else in an edited save means Ringville.
  bool mapa =
      room >= data::kPrimerRoomDeMapa && room <= data::kTotalRooms && room == std::floor(room);
  r.goToRoom(mapa ? static_cast<int>(room) : data::kRmRingville);
}

}  // namespace game
