// The bag's timed effects: after a death the bag empties onto the ground one slot per frame,
// a potion's strength and agility boost wears off after a while, and the polar zone's cold
// hurts a player without winter clothes every second.
#include <string>

#include "data/items.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/hooks.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "map/map_predicates.h"

namespace game {

namespace {

// What a death never takes: the boat, the resurrection rune and the faction garments, which
// are earned rather than found.
constexpr int kUltimoSlot = kSlotsInv - 1;

// The boost clock ticks once a second; the warning comes this many ticks before the end.
constexpr double kPeriodoDopa = 60, kAvisoDopa = 10;
const char* const kTextoDebilitando = "Te estás volviendo débil...";
const char* const kTextoDebilitado = "Te has debilitado";

constexpr long long kFrioMinimo = 15, kFrioMaximo = 30;
constexpr double kColorFrio = colorRGB(125, 220, 251);

bool seConservaAlMorir(double indice) {
  return indice == data::item::kBarca || indice == data::item::kRuna ||
         data::esPrendaDeFaccion(data::indiceItem(indice));
}

}  // namespace

// The drop waits for the step under way to end, so the piles land on a whole cell.
void inventario::esperarFinDelPaso() {
  auto* p = rt().the<pj>();
  if (!p || !p->puedeMoverse) {
    alarm[kAlarmaMuerte] = 1;
    return;
  }
  p->inmovilizado = true;
  alarm[kAlarmaTirarSlot] = 1;
  alarm[kAlarmaMuerte] = -1;
}

// One slot per frame, slot 0 first; the player stays in place until the last is done.
void inventario::tirarSlotAlMorir() {
  auto* p = rt().the<pj>();
  int k = indiceTirarItems;
  if (p && k >= 0 && k < kSlotsInv && indiceInv[k] != -1 && !seConservaAlMorir(indiceInv[k])) {
    // Made on the player's cell without `superpone`, so it moves to a free cell nearby.
    if (auto* pila = rt().create<item>(p->x, p->y)) {
      pila->indice = indiceInv[k];
      pila->cantidad = cantInv[k];
      pila->tipo = tipoInv[k];
    }
    if (seleccionado == indiceInv[k]) seleccionado = -1;
    if (posSeleccionado == k) posSeleccionado = -1;
    vaciarSlot(k);
  }
  if (k >= kUltimoSlot) {
    indiceTirarItems = 0;
    alarm[kAlarmaTirarSlot] = -1;
    if (p) p->inmovilizado = false;
    return;
  }
  indiceTirarItems = k + 1;
  alarm[kAlarmaTirarSlot] = 1;
}

void inventario::relojDopa() {
  auto* p = rt().the<pj>();
  if (!p) return;
  if (p->tiempoDopa < p->tiempoDopaMax) {
    p->tiempoDopa += 1;
    if (p->tiempoDopa == p->tiempoDopaMax - kAvisoDopa) mostrarInfo(rt(), kTextoDebilitando);
    alarm[kAlarmaDopa] = kPeriodoDopa;
    return;
  }
  p->tiempoDopa = p->tiempoDopaMax;
  p->dopaFuerza = p->dopaAgilidad = 0;
  mostrarInfo(rt(), kTextoDebilitado);
}

void inventario::frio() {
  auto* p = rt().the<pj>();
  if (p && esPolo() && !estaAbrigado() && p->salud > 0) {
    long long c = rt().random().integer(kFrioMinimo, kFrioMaximo);
    if (INFO* i = mostrarInfo(rt(), "-" + std::to_string(c), kColorFrio))
      i->fuente = kFuenteInfoAlterna;
    vibrarPantalla(rt());
    if (p->salud > c)
      p->salud -= c;
    else
      hooks().muertePJ(rt());
  }
  alarm[kAlarmaFrio] = kPeriodoFrio;
}

}  // namespace game
