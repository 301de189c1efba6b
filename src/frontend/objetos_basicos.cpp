/*
 * Builds the set of objects that play needs, for a new game or from a save slot. Kinds are
 * registered first; crearObjetosBasicos then creates the members in table order and, on a load,
 * fills each one from the slot as soon as it exists. The slot's text stays open for the whole loop
 * because every member reads from it, and is closed before the last corrections to the player.
 * Those corrections come at the end because they need the player and the inventory already loaded.
 */
#include "frontend/objetos_basicos.h"

#include <algorithm>
#include <string>

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "frontend/cargas.h"
#include "frontend/claves_partida.h"
#include "game/ini_access.h"
#include "frontend/manual.h"
#include "frontend/partidas.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "items/numpad.h"
#include "game/panel_trabajos.h"
#include "game/skills_libres.h"
#include "player/alinear_pj.h"
#include "player/arma_escudo.h"
#include "player/control_inmo_pj.h"
#include "game/hechizos.h"
#include "player/meditacion.h"
#include "game/pj.h"
#include "game/botones_hud.h"
#include "runtime/kinds.h"
#include "runtime/runtime.h"
#include "simulated_players/personas_mundo.h"
#include "towns/banco.h"
#include "game/panel_items.h"
#include "world/control_animacion_agua.h"
#include "map/memoria_mundo.h"

namespace game {

namespace {

constexpr double kXNuevo = 1296, kYNuevo = 1808;  // the new game's start in Ringville
constexpr double kXCarga = 464, kYCarga = 1008;   // where a loaded player is made, then moved

// The play set's members in creation order: kind, position, and how many of it.
struct Miembro {
  int kind;
  double x = 0, y = 0;
  int veces = 1;
};

// The order matters on a load: pj stands before flecha_der, whose loading step writes into the
// player. The player's own position is left at 0, 0 here because crearObjetosBasicos chooses it.
const Miembro kMiembros[] = {
    {kinds::panel_items},
    {kinds::npcs_mundo},
    {kinds::respawn_personas},
    {kinds::pj},
    {kinds::flecha_arriba},
    {kinds::flecha_abajo},
    {kinds::flecha_izq},
    {kinds::flecha_der},
    {kinds::control_inmo_pj},
    {kinds::tecla_ctrl, 498, 2408},
    {kinds::seguro},
    {kinds::manual},
    {kinds::tecla_A, 450, 2408},
    {kinds::escudo},
    {kinds::arma},
    {kinds::tecla_U, 474, 2440},
    {kinds::tecla_f6, 546, 2440},
    {kinds::hechizos},
    {kinds::tecla_lanzar, 474, 2440},
    {kinds::tecla_inventario, 450, 2440},
    {kinds::tecla_hechizos, 450, 2440},
    {kinds::control_animacion_agua},
    {kinds::inventario},
    {kinds::skills_libres},
    {kinds::boton_panel_skills_izq, 0, 0, 18},
    {kinds::boton_panel_skills_der, 0, 0, 18},
    {kinds::banco},
    {kinds::personas_mundo},
    {kinds::items_mundo},
    {kinds::flecha_der_manual},
    {kinds::flecha_izq_manual},
    {kinds::area_flechas},
    {kinds::tecla_T},
    {kinds::limpieza_mundo},
    {kinds::panel_trabajos},
    {kinds::gui},
    {kinds::cambiar_vista_hechizos, 85, 2455},
    {kinds::mover_inventario, 85, 2455},
    {kinds::control},
    {kinds::ayuda},
    {kinds::configuracion},
    {kinds::panel_opciones},
    {kinds::boton_pausa},
    {kinds::indice_manual},
    {kinds::indice_manual_1},
    {kinds::indice_manual_2},
    {kinds::indice_manual_3},
    {kinds::indice_manual_4},
    {kinds::indice_manual_5},
    {kinds::indice_manual_6},
    {kinds::indice_manual_7},
    {kinds::indice_manual_8},
    {kinds::indice_manual_9},
    {kinds::indice_manual_10},
    {kinds::indice_manual_11},
    {kinds::indice_manual_12},
    {kinds::mapas_mundo},
};

// Relies on the twelve entry kinds having consecutive numbers; a kind numbered between them would
// be stretched as an entry too.
bool esIndiceDelManual(int kind) {
  return kind >= kinds::indice_manual_1 && kind <= kinds::indice_manual_12;
}

// What a load reads right after a member exists: its section's keys, then what depends on them.
void cargarMiembro(rt::Instance& i) {
  // A member whose kind has no section reads no keys here, and keys marked for another reader are
  // passed over.
  if (const SeccionPartida* s = seccionDeKind(i.kindNumber()))
    leerClaves(i, *s, [](const ClavePartida& c) { return c.lector == LectorClave::Carga; });
  switch (i.kindNumber()) {
    case kinds::pj: {
      // The limits below need both the value and its maximum from the file, so they follow the key
      // reading: mana 120 with manaMax 100 becomes 100. Only the upper side is limited.
      auto& p = static_cast<pj&>(i);
      p.alarm[kAlarmaReubicar] = 1;  // whatever the file held
      // Hit points, mana and energy never stand above their maximum.
      p.salud = std::min(p.salud, p.saludMax);
      p.mana = std::min(p.mana, p.manaMax);
      p.energia = std::min(p.energia, p.energiaMax);
      break;
    }
    case kinds::flecha_der:
      // The badge belongs to the player but its key sits in an arrow's section. has() is needed
      // because a missing key would read as the default 0, which differs from -2 and would give
      // the badge.
      if (auto* p = i.rt().the<pj>())
        // The key's presence is what counts: any value but -2, a number or not, gives it.
        p->insigniaPionero = iniActual(i.rt()).ini().has("obj_flecha_arriba", "deviceDefinido") &&
                                     read(i.rt(), "obj_flecha_arriba", "deviceDefinido", 0) != -2
                                 ? 1
                                 : 0;
      break;
    // These three loaders run after the member's own keys are in and while the slot's text is
    // still open.
    case kinds::hechizos: cargarHechizos(); break;
    case kinds::inventario: cargarInventario(); break;
    case kinds::banco: cargarBanco(); break;
    default: break;
  }
}

}  // namespace

// Has to run before crearObjetosBasicos, which creates the members by kind number. A new entry in
// kMiembros needs its registration here as well.
void registerPlaySetKinds(rt::KindRegistry& k) {
  const rt::KindRegistry::Options uno{.singleton = true};
  k.add<panel_items>(uno);
  k.add<npcs_mundo>(uno);
  k.add<respawn_personas>(uno);
  k.add<pj>(uno);
  k.add<flecha_arriba>(uno);
  k.add<flecha_abajo>(uno);
  k.add<flecha_izq>(uno);
  k.add<flecha_der>(uno);
  k.add<control_inmo_pj>(uno);
  k.add<tecla_ctrl>(uno);
  k.add<seguro>(uno);
  k.add<manual>(uno);
  k.add<tecla_A>(uno);
  k.add<escudo>(uno);
  k.add<arma>(uno);
  k.add<tecla_U>(uno);
  k.add<tecla_f6>(uno);
  k.add<hechizos>(uno);
  k.add<tecla_lanzar>(uno);
  k.add<tecla_inventario>(uno);
  k.add<tecla_hechizos>(uno);
  k.add<control_animacion_agua>(uno);
  k.add<inventario>(uno);
  k.add<skills_libres>(uno);
  // The two skill button kinds are not singletons, since the play set holds 18 of each.
  k.add<boton_panel_skills_izq>();
  k.add<boton_panel_skills_der>();
  k.add<banco>(uno);
  k.add<personas_mundo>(uno);
  k.add<items_mundo>(uno);
  k.add<flecha_der_manual>(uno);
  k.add<flecha_izq_manual>(uno);
  k.add<area_flechas>(uno);
  k.add<tecla_T>(uno);
  k.add<limpieza_mundo>(uno);
  k.add<panel_trabajos>(uno);
  k.add<gui>(uno);
  k.add<cambiar_vista_hechizos>(uno);
  k.add<mover_inventario>(uno);
  k.add<control>(uno);
  k.add<ayuda>(uno);
  k.add<configuracion>(uno);
  k.add<panel_opciones>(uno);
  k.add<boton_pausa>(uno);
  k.add<indice_manual>(uno);
  k.add<indice_manual_1>(uno);
  k.add<indice_manual_2>(uno);
  k.add<indice_manual_3>(uno);
  k.add<indice_manual_4>(uno);
  k.add<indice_manual_5>(uno);
  k.add<indice_manual_6>(uno);
  k.add<indice_manual_7>(uno);
  k.add<indice_manual_8>(uno);
  k.add<indice_manual_9>(uno);
  k.add<indice_manual_10>(uno);
  k.add<indice_manual_11>(uno);
  k.add<indice_manual_12>(uno);
  // The kinds from here on are not in kMiembros: they are registered with the play set but not
  // created along with it.
  k.add<arma_persona>();
  k.add<escudo_persona>();
  registerEfectosKinds(k);
  k.add<meditacion>();
  k.add<numpad>();
}

// A number from 1 to 9 loads that slot, and any other starts a new game. roomGuardado may be null;
// it is written only on a load, so a new game leaves the caller's value as it was.
void crearObjetosBasicos(int nroPartida, double* roomGuardado) {
  rt::Runtime& r = rt::Runtime::current();
  bool carga = nroPartida >= 1 && nroPartida <= 9;
  // A slot whose file went missing loads as a damaged one: every key at its default.
  bool abierta = carga && abrirPartida(r, archivoPartida(nroPartida));
  if (carga && !abierta) iniActual(r).openText("");
  // A slot without the key, or one whose file could not be opened, sends the player to Ringville.
  if (carga && roomGuardado) *roomGuardado = read(r, "room", "room", data::kRmRingville);

  for (const Miembro& m : kMiembros) {
    for (int n = 0; n < m.veces; ++n) {
      double x = m.x, y = m.y;
      // The player is the one member whose place depends on the kind of start, so the table's
      // position is replaced.
      if (m.kind == kinds::pj) {
        x = carga ? kXCarga : kXNuevo;
        y = carga ? kYCarga : kYNuevo;
      }
      rt::Instance* i = r.createKind(m.kind, x, y);
      // A kind that yields no instance is skipped and the rest of the set is still made; the code
      // after the loop therefore checks for the player and the inventory.
      if (!i) continue;
      i->persistent = true;
      // n restarts for each table entry, so the left and the right buttons are both numbered 0 to
      // 17.
      if (auto* b = dynamic_cast<boton_panel_skills*>(i)) b->indice = n;
      if (esIndiceDelManual(m.kind)) {
        i->image_xscale = 5;
        i->image_yscale = 0.5;
      }
      // Only a new game sets the help button blinking, with its first alarm due after one step.
      if (auto* a = dynamic_cast<ayuda*>(i); a && !carga) {
        a->titilando = true;
        a->alarm[0] = 1;
      }
      // Comes after the settings above, so a value held in the slot wins over one set here.
      if (carga) cargarMiembro(*i);
    }
  }
  // A new game has opened no slot and has nothing to correct, so it ends here.
  if (!carga) return;
  // Each opening has its own closing: cerrarPartida for a slot file, and a plain close for the
  // empty text that replaced a missing one.
  if (abierta)
    cerrarPartida(r);
  else
    iniActual(r).close();
  auto* p = r.the<pj>();
  if (!p) return;
  p->partidaPropia = nroPartida;
  // A game saved while the dead player's bag was falling comes back with the player held and
  // no drop running to let it go: it is freed, and keeps what had not fallen yet.
  auto* inv = r.the<inventario>();
  // A death alarm still above 0 means the drop will go on after the load, so the player stays
  // held. With the alarm at 0 or below, or no inventory, a dead and held player is freed; a living
  // one is left as saved.
  bool cayendo = inv && inv->alarm[inventario::kAlarmaMuerte] > 0;
  if (p->muerto && p->inmovilizado && !cayendo) p->inmovilizado = false;
  // Done last, when the player's saved state is in place, and with the player as the acting
  // instance.
  r.runAs(p, [&] { alinearPJ(*p); });
}

}  // namespace game
