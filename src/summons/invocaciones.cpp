/*
 * Brings creatures to the touched cell, either those of a summoning spell or the player's stored
 * pets. Both casts pass the same refusals, send away what may not stay out beside the newcomers,
 * and then fill slots in the player's own lists, where -1 marks a free place. criaturasInvocadas
 * holds only ids, while criaturasHijas also keeps each pet's kind, health and room, so that a pet
 * put away can be created again.
 */
#include "summons/invocaciones.h"

#include <cmath>
#include <string>

#include "creatures/criatura.h"
#include "data/kind_numbers.h"
#include "game/formulas_dano.h"
#include "game/mensajes.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "summons/invocado.h"
#include "runtime/input.h"
#include "runtime/runtime.h"
#include "map/capas.h"
#include "map/mapas_mundo.h"

namespace game {

namespace {

constexpr double kManaMascotas = 1000;
constexpr int kHechizoMascotas = 19;
constexpr int kClaseDruida = 5;
constexpr double kVidaInvocado = 5400;
// Water elementals have no limit of their own and stop only when the slots run out.
constexpr int kMaxElesTierra = 2, kMaxElesFuego = 1;

// The touched point, moved right and down onto a cell centre.
void celdaTocada(int device, double& x, double& y) {
  const rt::TouchPoint& t = rt::Runtime::current().input().touch(device);
  // The point moves only right and down, by up to 31 pixels each way: 70 becomes 80, while 81 goes
  // on to 112.
  x = std::floor(t.roomX);
  y = std::floor(t.roomY);
  while (static_cast<long long>(x) % 32 != 16) x += 1;
  while (static_cast<long long>(y) % 32 != 16) y += 1;
}

bool hayTierra(double x, double y) {
  const rt::Runtime& r = rt::Runtime::current();
  return r.tileAt(x, y, kCapaSuelo) || r.tileAt(x, y, kCapaCosta) || r.tileAt(x, y, kCapaPisos);
}

// The refusals every summons shares, in their order; true when it may go on.
bool puedeInvocar(double mana, const char* textoAgua, int device) {
  // invocarCriatura uses the player without a test of its own once this returns true, so a missing
  // player must fail here.
  const pj* p = rt::Runtime::current().the<pj>();
  if (!p) return false;
  if (p->mana < mana) {
    mostrarInfo(p->rt(), "¡Maná menor a " + std::to_string(static_cast<int>(mana)) + "!");
    return false;
  }
  if (esZonaSegura()) {
    mostrarInfo(p->rt(), "¡No podés invocar criaturas en una zona segura!");
    return false;
  }
  double x, y;
  celdaTocada(device, x, y);
  if (!hayTierra(x, y)) {
    mostrarInfo(p->rt(), textoAgua);
    return false;
  }
  return true;
}

bool esElemental(int kind) {
  return kind == kinds::npc_ele_agua_invocado || kind == kinds::npc_ele_tierra_invocado ||
         kind == kinds::npc_ele_fuego_invocado;
}

// Every pet out goes back into storage: its own end runs while its slot still names it.
void guardarMascotas(pj& p) {
  rt::Runtime& r = p.rt();
  for (auto& m : p.criaturasHijas) {
    if (m[kMascotaId] == -1) continue;
    if (auto* a = r.get(static_cast<rt::InstanceId>(m[kMascotaId]))) r.destroy(a);
    m[kMascotaId] = -1;
  }
}

// The summons out leave without a word; `soloGrupos` spares the elementals.
void despedirInvocados(pj& p, bool soloGrupos) {
  rt::Runtime& r = p.rt();
  for (double& s : p.criaturasInvocadas) {
    if (s == -1) continue;
    // An id whose creature is already gone finds nothing, and its slot is still cleared.
    rt::Instance* c = r.get(static_cast<rt::InstanceId>(s));
    if (c && soloGrupos && esElemental(c->kindNumber())) continue;
    if (c) r.destroy(c);
    s = -1;
  }
}

void crearInvocado(pj& p, int kind, double x, double y, double& ranura) {
  auto* c = dynamic_cast<invocado_basic*>(p.rt().createKind(kind, x, y));
  if (!c) return;
  // onCreate has already set the usual zombie figures, which this replaces, so it has to follow
  // creation.
  if (kind == kinds::npc_zombie_invocado && claseSemiGuerrera(p)) c->hacerLordZombie();
  // The creature's onDestroy frees its slot only when this flag is set.
  c->invocado = true;
  c->alarm[kAlarmaVida] = kVidaInvocado;
  ranura = c->id;
  c->alarm[kAlarmaUbicar] = 1;
  c->alarm[kAlarmaBuscarPersona] = 1;
}

// The elemental's slot: the first free one, unless its kind is at its limit; nullptr refuses.
double* ranuraDeElemental(pj& p, int kind) {
  int tierra = 0, fuego = 0;
  double* libre = nullptr;
  for (double& s : p.criaturasInvocadas) {
    // A slot whose creature no longer exists counts as free.
    rt::Instance* c = s == -1 ? nullptr : p.rt().get(static_cast<rt::InstanceId>(s));
    if (!c) {
      if (!libre) libre = &s;
      continue;
    }
    tierra += c->kindNumber() == kinds::npc_ele_tierra_invocado;
    fuego += c->kindNumber() == kinds::npc_ele_fuego_invocado;
  }
  // A third earth elemental or a second fire one is refused even when a slot is free.
  if (kind == kinds::npc_ele_tierra_invocado && tierra >= kMaxElesTierra) return nullptr;
  if (kind == kinds::npc_ele_fuego_invocado && fuego >= kMaxElesFuego) return nullptr;
  return libre;
}

// The six small animals look for a simulated player as soon as they are out.
bool animalPequeno(int kind) { return kind >= kinds::npc_hormiga && kind <= kinds::npc_lobo; }

}  // namespace

int invocarCriatura(double consumoMana, int NPCHechizo, int cantidadInvocaciones, int device) {
  if (!puedeInvocar(consumoMana, "¡No podés invocar criaturas en el agua!", device)) return 0;
  pj* p = rt::Runtime::current().the<pj>();
  double x, y;
  celdaTocada(device, x, y);
  if (p->clase == kClaseDruida) guardarMascotas(*p);
  bool grupo = cantidadInvocaciones > 1;
  // A group spell clears every summon out; a single elemental removes only groups, so cast beside
  // wolves it sends them off but keeps other elementals.
  despedirInvocados(*p, !grupo);
  if (grupo) {
    p->mana -= consumoMana;
    // Slots are filled from 0 without a look at what they hold, which works because
    // despedirInvocados has just emptied them all. An amount of 5 still makes 3.
    for (int k = 0; k < cantidadInvocaciones && k < 3; ++k)
      crearInvocado(*p, NPCHechizo, x, y, p->criaturasInvocadas[static_cast<size_t>(k)]);
    return 1;
  }
  double* ranura = ranuraDeElemental(*p, NPCHechizo);
  // A refusal here costs no mana, though any group that was out has already been dismissed.
  if (!ranura) {
    mostrarInfo(p->rt(), "¡No podés invocar más elementales!");
    return 0;
  }
  crearInvocado(*p, NPCHechizo, x, y, *ranura);
  p->mana -= consumoMana;
  return 1;
}

// With a pet out it sends every pet back, free and anywhere; else it calls every stored one.
int invocarGuardarMascotas(int device) {
  pj* p = rt::Runtime::current().the<pj>();
  if (!p) return 0;
  for (const auto& m : p->criaturasHijas)
    if (m[kMascotaId] != -1) {
      guardarMascotas(*p);
      return 1;
    }
  if (!puedeInvocar(kManaMascotas, "¡No podés invocar mascotas en el agua!", device)) return 0;
  double x, y;
  celdaTocada(device, x, y);
  p->mana -= kManaMascotas;
  // Every summon leaves before the pets come, elementals included.
  despedirInvocados(*p, false);
  for (auto& m : p->criaturasHijas) {
    if (m[kMascotaId] != -1 || m[kMascotaObjeto] == -1) continue;
    int kind = static_cast<int>(m[kMascotaObjeto]);
    auto* a = dynamic_cast<criatura*>(p->rt().createKind(kind, x, y));
    if (!a) continue;
    a->domado = true;
    // The pet returns with the health and room kept in its slot, not with those of a new creature.
    a->salud = m[kMascotaSalud];
    a->roomInicial = m[kMascotaRoom];
    // This id marks the pet as out, so the next call puts it away instead of creating it again.
    m[kMascotaId] = a->id;
    a->alarm[kAlarmaUbicar] = 1;
    if (animalPequeno(kind)) a->alarm[kAlarmaBuscarPersona] = 1;
  }
  return 1;
}

int puedeInvocarMascotas() {
  const hechizos* libro = rt::Runtime::current().the<hechizos>();
  if (!libro) return 0;
  for (double n : libro->indiceHechizos)
    if (n == kHechizoMascotas) return 1;
  return 0;
}

}  // namespace game
