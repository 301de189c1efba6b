// Touching a teleport: the level gates, handing the room left to the memories, the move to the
// destination and the player's place there, the trap tiles that lead back into the room, and
// the resurrection rune's trip home.
#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "items/suelo.h"
#include "player/alinear_pj.h"
#include "game/pj.h"
#include "game/persona.h"
#include "world/teleport_pj.h"
#include "game/npc_basic.h"
#include "runtime/runtime.h"
#include "simulated_players/personas_mundo.h"
#include "simulated_players/registros_ia.h"
#include "map/memoria_mundo.h"
#include "map/obstacles.h"
#include "map/spawn_npcs.h"
#include "summons/invocaciones.h"

namespace game {

namespace {

constexpr double kCruceX = 1760,
                 kCruceY = 2048;  // one map's width and height, less the shared cells
constexpr double kAbajoDelPortal = 64;

// The wild creatures of the room, then its piles, go to the memories in the order they stand.
void guardarCriaturasEItems(rt::Runtime& r) {
  int room = r.room();
  // A creature dying as the player leaves ends now, as its own step would have ended it: its
  // loot falls and its replacement is made, and both are remembered with the room.
  r.forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
    const auto& n = static_cast<const npc_basic&>(c);
    if (esCriaturaSalvaje(c) && n.salud <= 0 && n.roomInicial == room) r.destroy(&c);
  });
  if (auto* npcs = r.the<npcs_mundo>()) {
    npcs->i = 0;
    npcs->NPCsRMActual.clear();
    r.forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      const auto& n = static_cast<const npc_basic&>(c);
      // A creature already dying is not remembered: it would die again on the return.
      bool viva = n.salud > 0;
      if (esCriaturaSalvaje(c) && viva && n.roomInicial == room) {
        npcs->NPCsRMActual.push_back(c.id);
        npcs->i += 1;
      }
    });
    npcs->i = 0;
    for (rt::InstanceId id : npcs->NPCsRMActual) {
      actualizarNPCsXRM(id);
      npcs->i += 1;
    }
    // Records of an earlier visit past the ones written now must not come back.
    if (room >= 0 && room < kFilasMemoria) {
      auto& fila = npcs->NPCsXRM[room];
      for (size_t k = static_cast<size_t>(npcs->i); k < fila.size(); ++k) fila[k] = datosNPC{};
    }
  }
  if (auto* items = r.the<items_mundo>()) {
    items->i = 0;
    items->ItemsRMActual.clear();
    r.forEach<item_basic>([&](item_basic& p) {
      items->ItemsRMActual.push_back(p.id);
      items->i += 1;
    });
    items->i = 0;
    r.runAs(items, [&] { reiniciarArrayItemsRM(room); });
    for (rt::InstanceId id : items->ItemsRMActual) {
      actualizarItemsXRM(id);
      items->i += 1;
    }
  }
}

// The simulated players present: who follows, then the living ones to their records.
void guardarSimuladosAlSalir(rt::Runtime& r) {
  bool hay = false;
  r.forEach<persona>([&](persona&) { hay = true; });
  if (!hay) return;
  IAsSiguenAlOtroMapa(r);
  guardarIAsAlSalir(r);
}

// Each pet tamed in the room being left gives the room a wild one of its kind, once.
void reponerMascotasDelRoom(rt::Runtime& r, pj& p) {
  for (auto& pet : p.criaturasHijas) {
    if (pet[kMascotaObjeto] == -1 || pet[kMascotaRoom] != r.room()) continue;
    double x, y;
    if (buscarCeldaLibreAlAzar(VarianteCelda::Reemplazo, x, y))
      r.createKind(static_cast<int>(pet[kMascotaObjeto]), x, y);
    pet[kMascotaRoom] = -1;
  }
}

// Without the spell that calls them, a pass forgets the pets.
void olvidarMascotasSinHechizo(pj& p) {
  if (puedeInvocarMascotas()) return;
  for (auto& pet : p.criaturasHijas) pet[kMascotaObjeto] = -1;
}

}  // namespace

// The rest of a step under way, at once: its remaining moves and the cut to whole pixels.
void pj::completarPaso() {
  while (pasos > 0) seguirPaso();
}

void pj::tocarTeleport(telep& t) {
  rt::Runtime& r = rt();
  if (teletransporta || t.roomTP == -1) return;
  if (t.nivelRequerido > nivel) {
    y = t.y + kAbajoDelPortal;
    alinearPJ(*this);
    alarm[kAlarmaReubicar] = 1;
    mostrarInfo(rt(), "¡Nivel menor a " + std::to_string(static_cast<int>(t.nivelRequerido)) + "!");
    return;
  }
  if (auto* p = r.the<personas_mundo>()) p->roomAnterior = r.room();
  // The arrows keep a held walk going into the next room for two frames.
  flechasEnTeleport();
  bool esTile = r.isA(t, kinds::tp);
  bool oculto = !t.visible;
  int destino = static_cast<int>(t.roomTP);

  if (destino != r.room()) {
    reponerMascotasDelRoom(r, *this);
    guardarCriaturasEItems(r);
    guardarSimuladosAlSalir(r);
    r.goToRoom(destino);
    for (auto& pet : criaturasHijas) pet[kMascotaId] = -1;
    olvidarMascotasSinHechizo(*this);
    criaturasInvocadas.fill(-1);
    if (!esTile) {
      switch (static_cast<int>(direccion)) {
        case 0: y -= kCruceY; break;
        case 1: y += kCruceY; break;
        case 2: x += kCruceX; break;
        case 3: x -= kCruceX; break;
        default: break;
      }
    }
  } else {
    quitarCriaturasPresentes();
    olvidarMascotasSinHechizo(*this);
    guardarSimuladosAlSalir(r);
  }
  if (esTile) {
    auto& tile = static_cast<tp&>(t);
    completarPaso();
    x = tile.xTP;
    y = tile.yTP;
    puedeMoverse = true;
  }
  if (oculto) teletransporta = true;
  alarm[kAlarmaReubicar] = 1;
}

// Besides the teleports, the markers on the ground say where the polar zone begins and ends.
void pj::onCollision(rt::Instance& otro) {
  if (rt().isA(otro, kinds::telep))
    tocarTeleport(static_cast<telep&>(otro));
  else if (rt().isA(otro, kinds::bloqueo_polo_entrada))
    estaEnPolo = true;
  else if (rt().isA(otro, kinds::bloqueo_polo_salida))
    estaEnPolo = false;
}

const std::vector<int>& pj::collisionKinds() const {
  static const std::vector<int> k = {kinds::telep, kinds::bloqueo_polo_entrada,
                                     kinds::bloqueo_polo_salida};
  return k;
}

void usarRuna(rt::Runtime& r) {
  auto* p = r.the<pj>();
  if (!p || p->teletransporta) return;
  reponerMascotasDelRoom(r, *p);
  guardarCriaturasEItems(r);
  guardarIAsPorRuna(r);
  r.goToRoom(static_cast<int>(p->roomRuna));
  p->navega = false;
  for (auto& pet : p->criaturasHijas) pet[kMascotaId] = -1;
  p->criaturasInvocadas.fill(-1);
  p->teletransporta = true;
}

}  // namespace game
