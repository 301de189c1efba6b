/*
 * Carries creatures and ground items across room changes. On departure the caller sets the
 * memory's i to 0, then stores one instance at a time and raises i; each store writes a record and
 * destroys the instance. On return, onRoomStart lets the room fill itself and swaps what it finds
 * for the remembered records. A blank record is marked by -1 in its kind (creatures) or its x
 * (items). limpieza_mundo empties the item side at intervals, in the current room and in the
 * records alike.
 */
#include "map/memoria_mundo.h"

#include <cmath>

#include "game/npc_basic.h"
#include "data/room_table.h"
#include "items/suelo.h"
#include "player/alinear_pj.h"
#include "runtime/runtime.h"
#include "map/spawn_npcs.h"

namespace game {

namespace {

bool enFrontEnd() { return data::isFrontEndRoom(rt::Runtime::current().room()); }

// One pixel at a time along the facing, onto the cell the creature is entering.
void alCentroPorDelante(rt::Instance& c, int direccion) {
  // Directions 0 and 1 move along y, 2 and 3 along x; 0 and 3 count upwards, 1 and 2 downwards.
  // The search gives up after 64 steps if no cell centre turns up.
  double& eje = direccion >= 2 ? c.x : c.y;
  double paso = direccion == 0 || direccion == 3 ? 1 : -1;
  for (int k = 0; k < 64 && !esCentroDeCelda(eje); ++k) eje = std::floor(eje + paso);
}

template <class Registro>
void ponerEn(std::vector<Registro>& fila, size_t k, const Registro& r) {
  // Any k past the end appends, whatever its value, so records must be stored in order from 0. In
  // a row of one blank record, k = 0 overwrites the blank and k = 1 appends.
  if (k < fila.size())
    fila[k] = r;
  else
    fila.push_back(r);
}

}  // namespace

void copiarCuentasDeRooms(rt::Instance& self, double& totalRooms, double& primerRoomDeMapa) {
  totalRooms = data::kTotalRooms;
  primerRoomDeMapa = data::kPrimerRoomDeMapa;
  if (auto* n = self.rt().the<npcs_mundo>()) {
    totalRooms = n->totalRooms;
    primerRoomDeMapa = n->primerRoomDeMapa;
  }
}

bool esCriaturaSalvaje(rt::Instance& c) {
  // The kind test comes first because the cast below is valid only for an npc_basic.
  if (!c.rt().isA(c, kinds::npc_basic) || c.rt().isA(c, kinds::persona)) return false;
  const auto& n = static_cast<const npc_basic&>(c);
  return n.hostil && !n.domado && !n.invocado;
}

void actualizarNPCsXRM(rt::InstanceId idNPC) {
  rt::Runtime& r = rt::Runtime::current();
  auto* mem = r.the<npcs_mundo>();
  auto* c = r.get<npc_basic>(idNPC);
  // On these early returns the creature is neither recorded nor destroyed.
  if (!mem || !c || enFrontEnd()) return;
  int d = static_cast<int>(c->direccion);
  if (c->moviendose || c->puedeMoverse) alCentroPorDelante(*c, d);
  datosNPC reg;
  reg.objetoNPC = c->kindNumber();
  reg.saludNPC = c->salud;
  reg.xNPC = c->x;
  reg.yNPC = c->y;
  reg.inmovilizadoNPC = c->inmovilizado;
  reg.paralizadoNPC = c->paralizado;
  reg.direccionNPC = d;
  // A stopped alarm is stored as -1, which the countdown in onStep passes over.
  reg.tiempoInmoNPC = c->alarm[4] > 0 ? c->alarm[4] : -1;
  auto& fila = mem->NPCsXRM[r.room()];
  ponerEn(fila, static_cast<size_t>(mem->i), reg);
  mem->filasNPCsXRM[r.room()] = static_cast<double>(fila.size());
  // The instance goes only after its record is written, so callers collect the ids first and then
  // walk that list.
  r.destroy(c);
}

void actualizarItemsXRM(rt::InstanceId idItem) {
  rt::Runtime& r = rt::Runtime::current();
  auto* mem = r.the<items_mundo>();
  rt::Instance* p = r.get(idItem);
  if (!mem || !p || enFrontEnd()) return;
  datosItemXRM reg;
  reg.xItemXRM = p->x;
  reg.yItemXRM = p->y;
  // Gold leaves indiceItemXRM untouched; onRoomStart rebuilds a record as gold when that index is
  // -1.
  if (auto* it = r.get<item>(idItem)) {
    reg.indiceItemXRM = it->indice;
    reg.tipoItemXRM = it->tipo;
    reg.cantidadItemXRM = it->cantidad;
  } else if (auto* o = r.get<oro>(idItem)) {
    reg.valorItemXRM = o->valor;
  }
  ponerEn(mem->ItemsXRM[r.room()], static_cast<size_t>(mem->i), reg);
  mem->contarFilas();
  r.destroy(p);
}

void reiniciarArrayItemsRM(int indiceRoom) {
  auto* mem = rt::Runtime::current().the<items_mundo>();
  if (!mem || indiceRoom < 0 || indiceRoom >= kFilasMemoria) return;
  // Records are blanked in place and the row keeps its length, so leftovers from a longer visit
  // stay blank behind the new ones.
  for (datosItemXRM& reg : mem->ItemsXRM[indiceRoom]) reg = datosItemXRM{};
  mem->contarFilas();
}

void npcs_mundo::onCreate() {
  for (auto& fila : NPCsXRM) fila.assign(1, datosNPC{});
  filasNPCsXRM.fill(0);
}

// The fresh population first; a remembered row then replaces it creature for creature.
void npcs_mundo::onRoomStart() {
  int room = rt().room();
  if (room < 0 || room >= kFilasMemoria) return;
  crearNPCsRoom(room);
  const auto& fila = NPCsXRM[room];
  // A blank first record means nothing was remembered, so the fresh population stays. That is also
  // the case for a room left with no wild creature alive.
  if (fila.empty() || fila[0].objetoNPC == -1) return;
  i = 0;
  // Here i becomes the number of fresh wild creatures, and it caps how many are restored: 5 fresh
  // and 3 records give 3 creatures, 3 fresh and 5 records also give 3.
  rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
    if (!esCriaturaSalvaje(c)) return;
    ++i;
    rt().destroy(&c);
  });
  for (int j = 0; j < static_cast<int>(i) && j < static_cast<int>(fila.size()); ++j) {
    const datosNPC reg = fila[j];
    if (reg.objetoNPC == -1) continue;  // only what was stored on the last departure
    rt::Instance* c = rt().createKind(static_cast<int>(reg.objetoNPC), reg.xNPC, reg.yNPC);
    if (!c) continue;
    auto* n = dynamic_cast<npc_basic*>(c);
    if (n) {
      // Set after creation, so that the remembered state replaces whatever the new creature
      // started with.
      n->salud = reg.saludNPC;
      n->inmovilizado = reg.inmovilizadoNPC > 0.5;
      n->paralizado = reg.paralizadoNPC > 0.5;
      n->direccion = reg.direccionNPC;
    }
    c->alarm[4] = reg.tiempoInmoNPC;
    int d = static_cast<int>(reg.direccionNPC);
    if (n && d >= 0 && d < 4) c->image_index = n->index[d][0];
  }
}

// Remembered immobilisations run out while the player is away, but never below 1.
void npcs_mundo::onStep() {
  int actual = rt().room();
  for (int room = static_cast<int>(primerRoomDeMapa); room <= totalRooms && room < kFilasMemoria;
       ++room) {
    // The current room is skipped because its creatures are live and carry the time in their own
    // alarm 4.
    if (room == actual) continue;
    for (datosNPC& reg : NPCsXRM[room])
      if (reg.objetoNPC != -1 && reg.tiempoInmoNPC > 1) reg.tiempoInmoNPC -= 1;
  }
}

void items_mundo::onCreate() {
  copiarCuentasDeRooms(*this, totalRooms, primerRoomDeMapa);
  for (auto& fila : ItemsXRM) fila.assign(1, datosItemXRM{});
  contarFilas();
}

void items_mundo::contarFilas() {
  for (int room = 0; room < kFilasMemoria; ++room) {
    double n = 0;
    // Only filled records count, so the result can be smaller than the row's length.
    for (const datosItemXRM& reg : ItemsXRM[room]) n += reg.xItemXRM != -1;
    filasItemsXRM[room] = n;
  }
}

void items_mundo::onRoomStart() {
  int room = rt().room();
  if (room < 0 || room >= kFilasMemoria) return;
  const auto& fila = ItemsXRM[room];
  if (fila.empty() || fila[0].xItemXRM == -1) return;
  // Items already in the room are cleared first, or they would lie beside their remembered copies.
  rt().destroyAll<item_basic>();
  for (const datosItemXRM& reg : fila) {
    if (reg.xItemXRM == -1) continue;
    if (reg.indiceItemXRM != -1) {
      auto* it = rt().create<item>(reg.xItemXRM, reg.yItemXRM);
      it->indice = reg.indiceItemXRM;
      it->tipo = reg.tipoItemXRM;
      it->cantidad = reg.cantidadItemXRM;
      it->noSetearAlarm = 1;
    } else {
      auto* o = rt().create<oro>(reg.xItemXRM, reg.yItemXRM);
      o->valor = reg.valorItemXRM;
      o->noSetearAlarm = 1;
    }
  }
}

void limpieza_mundo::onCreate() {
  contando = false;
  segundos = 15;
  alarm[0] = kEsperaLimpieza;
}

void limpieza_mundo::onAlarm(int t) {
  if (t == 0) {
    // The first firing takes segundos from 15 to 14 and the fifteenth takes it to 0. The sixteenth
    // resets the countdown and hands over to alarm 1, which does the wipe and starts the long wait
    // again.
    if (segundos > 0) {
      contando = true;
      segundos -= 1;
      alarm[0] = kSegundoLimpieza;
    } else {
      contando = false;
      segundos = 15;
      alarm[1] = 1;
    }
    return;
  }
  if (t != 1) return;
  rt().destroyAll<item_basic>();
  if (auto* mem = rt().the<items_mundo>()) {
    for (int room = static_cast<int>(mem->primerRoomDeMapa);
         room <= mem->totalRooms && room < kFilasMemoria; ++room)
      for (datosItemXRM& reg : mem->ItemsXRM[room])
        if (reg.xItemXRM != -1) reg = datosItemXRM{};
    mem->contarFilas();
  }
  alarm[0] = kEsperaLimpieza;
}

}  // namespace game
