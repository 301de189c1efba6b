/*
 * Builds the set of persistent instances a game runs on, for a new game or from a save slot.
 * crearObjetosBasicos walks kMiembros in order, creates each member and, on a load, fills it from
 * its section of the open save before the next one is made, so later members meet the earlier ones
 * already loaded. Key tables drive most of the reading: a key's name is also the name of the field
 * it fills. The save is closed after the last member, and only then is the player released if
 * wrongly held and aligned. The kinds have their registration here too.
 */
#include "world/objetos_basicos.h"

#include <array>
#include <span>
#include <string>

#include "data/kind_numbers.h"
#include "frontend/cargas.h"
#include "frontend/ini_access.h"
#include "frontend/manual.h"
#include "hud/efectos.h"
#include "hud/flechas.h"
#include "hud/paneles.h"
#include "hud/teclas.h"
#include "items/inventario.h"
#include "items/numpad.h"
#include "jobs/panel_trabajos.h"
#include "jobs/skills_libres.h"
#include "player/alinear_pj.h"
#include "player/arma_escudo.h"
#include "player/control_inmo_pj.h"
#include "player/hechizos.h"
#include "player/meditacion.h"
#include "player/pj.h"
#include "runtime/field_access.h"
#include "runtime/kinds.h"
#include "runtime/runtime.h"
#include "simulated_players/personas_mundo.h"
#include "towns/banco.h"
#include "towns/panel_items.h"
#include "world/control_animacion_agua.h"
#include "world/memoria_mundo.h"

namespace game {

namespace {

constexpr double kXNuevo = 1296, kYNuevo = 1808;    // the new game's start in Ringville
constexpr double kXCarga = 464, kYCarga = 1008;     // where a loaded player is made, then moved

// A key of the save read into a field of the same name; texts where `texto` is set.
struct Clave {
  const char* nombre;
  double defecto;
  const char* textoDefecto = nullptr;
};

// The keys of "obj_pj", in reading order. Position, pictures and timers are read apart.
const Clave kClavesPJ[] = {
    {"nombre", 0, "RESTAURAR_PERSONAJE"}, {"idCuadroDestino", 0}, {"puedeMoverse", 1},
    {"xInicio", 0}, {"yInicio", 0}, {"alinear", 0}, {"navega", 0}, {"pk", 0}, {"genero", 0},
    {"nroRaza", 0}, {"raza", 0, "Humano"}, {"clase", 0},
    {"atributos[0]", 18}, {"atributos[1]", 18}, {"atributos[2]", 18}, {"atributos[3]", 18},
    {"atributos[4]", 18}, {"ciudadanosMatados", 0}, {"criminalesMatados", 0}, {"skillsLibres", 0},
};
// The player's keys are split over four tables because leerPJ reads the skills, the head picture
// and the forced alarm between them.
const Clave kClavesPJ2[] = {
    {"modDanoLvl", 1}, {"modEvasion", 1}, {"modEvasionEscu", 1}, {"modProbCuerpoACuerpo", 1},
    {"modDanoCuerpoACuerpo", 1}, {"modProbArco", 1}, {"modDanoArco", 1},
};
// The defaults for the rune's home, room coordinates 1296 and 1808, equal the new game's starting
// place.
const Clave kClavesPJ3[] = {
    {"ultimaTecla", 0}, {"direccion", 0}, {"flechaActual", -1}, {"flechaEnInv", -1},
    {"escudoActual", -1}, {"escudoEnInv", -1}, {"cascoActual", -1}, {"cascoEnInv", -1},
    {"laudActual", -1}, {"laudEnInv", -1}, {"laudEquipado", 0}, {"trabajoActual", -1},
    {"trabajoEnInv", -1}, {"trabajoEquipado", 0}, {"saludMax", 10}, {"salud", 10},
    {"manaMax", 10}, {"mana", 10}, {"energiaMax", 10}, {"energia", 10}, {"hambre", 100},
    {"sed", 100}, {"oro", 0}, {"muerto", 0}, {"desnudo", 0}, {"danoMin", 1}, {"danoMax", 1},
    {"nivel", 1}, {"experiencia", 0}, {"envenenado", 0}, {"veneno", 0}, {"roomRuna", 83},
    {"xRuna", 1296}, {"yRuna", 1808}, {"encerrado", 0}, {"inmovilizado", 0}, {"puntosPK", 0},
    {"criaturasHijas[0, 1]", -1}, {"criaturasHijas[0, 2]", -1}, {"criaturasHijas[0, 3]", -1},
    {"criaturasHijas[1, 1]", -1}, {"criaturasHijas[1, 2]", -1}, {"criaturasHijas[1, 3]", -1},
    {"criaturasHijas[2, 1]", -1}, {"criaturasHijas[2, 2]", -1}, {"criaturasHijas[2, 3]", -1},
    {"teletransporta", 0},
};
const Clave kClavesPJ4[] = {{"esArmada", 0}, {"esLegion", 0}, {"rangoFaccion", 0}, {"estaEnPolo", 0}};
// The player's other alarms are not read from the save, and keep what creation gave them unless
// leerPJ sets them.
constexpr int kTimersGuardados[] = {0, 2, 4, 7, 9, 10, 11};

void leerClaves(rt::Instance& i, const char* seccion, std::span<const Clave> claves) {
  for (const Clave& c : claves) {
    auto campo = rt::findField(i, c.nombre);
    // A key with no matching field is passed over without being read, so a misspelt name in a
    // table loses that value silently.
    if (!campo) continue;
    if (c.textoDefecto)
      campo->setText(readS(seccion, c.nombre, c.textoDefecto));
    else
      campo->setNumber(read(seccion, c.nombre, c.defecto));
  }
}

void leerPJ(pj& p) {
  const char* s = "obj_pj";
  // The place given at creation is only provisional; the saved one replaces it here, with the same
  // coordinates as default.
  p.x = read(s, "x", kXCarga);
  p.y = read(s, "y", kYCarga);
  const rt::SpriteBank& sprites = p.rt().sprites();
  // A sprite name the game does not know gives the default picture.
  auto dibujo = [&](const char* clave, const char* defecto) {
    std::string nombre = readS(s, clave, defecto);
    return sprites.number(sprites.has(nombre) ? nombre : defecto);
  };
  p.sprite_index = dibujo("sprite_index", "spr_cuerpo_alto_h");
  // A missing key gives 1 and not "stopped", so with an empty save all seven of these alarms are
  // left running.
  for (int t : kTimersGuardados)
    p.alarm[t] = read(s, "alarm[" + std::to_string(t) + "]", 1);
  leerClaves(p, s, kClavesPJ);
  for (int k = 0; k < 18; ++k) p.skills[k] = read(s, "skills[" + std::to_string(k) + "]", 0);
  leerClaves(p, s, kClavesPJ2);
  p.sprCabeza = dibujo("sprCabeza", "spr_cabeza_1");
  leerClaves(p, s, kClavesPJ3);
  // This is the alarm that a teleport also sets after moving the player. It comes after the loop
  // over the saved timers so that no stored value can win.
  p.alarm[kAlarmaReubicar] = 1;  // whatever the file held
  leerClaves(p, s, kClavesPJ4);
}

const Clave kClavesFlecha[] = {{"apretada", 0}, {"valido", 1}, {"PJTelep", 0}};

// The section follows from the kind's registered name: a kind called tecla_T reads from
// "obj_tecla_T". Renaming a kind would therefore cut it off from existing saves.
std::string seccionDe(const rt::Instance& i) {
  return "obj_" + std::string(i.rt().kinds().name(i.kindNumber()));
}

// The play set's members in creation order: kind, position, and how many of it.
struct Miembro {
  int kind;
  double x = 0, y = 0;
  int veces = 1;
};

// 57 rows, of which two stand for 18 instances each: 55 + 36 = 91. The order matters: items_mundo
// copies its room counts from npcs_mundo, and loading flecha_der writes to the player, so both
// sources must stand earlier. The player's row has no position because crearObjetosBasicos chooses
// it.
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

bool esIndiceDelManual(int kind) {
  // Holds only while the numbers from indice_manual_1 to indice_manual_12 form a block with no
  // other kind inside it.
  return kind >= kinds::indice_manual_1 && kind <= kinds::indice_manual_12;
}

// What a load reads right after a member exists.
void cargarMiembro(rt::Instance& i) {
  // Runs only while the save is open. A kind without a case below keeps the state its creation
  // gave it.
  std::string s = seccionDe(i);
  switch (i.kindNumber()) {
    case kinds::pj: leerPJ(static_cast<pj&>(i)); break;
    case kinds::flecha_arriba:
    case kinds::flecha_abajo:
    case kinds::flecha_izq:
    case kinds::flecha_der:
      leerClaves(i, s.c_str(), kClavesFlecha);
      // Done once, at the last of the four arrows, although the key belongs to the section of
      // flecha_arriba. The default -2 serves as a mark for "absent": a stored -1 or 0 sets
      // insigniaPionero to 1, a missing key sets it to 0.
      if (i.kindNumber() == kinds::flecha_der)
        if (auto* p = i.rt().the<pj>())
          p->insigniaPionero = read("obj_flecha_arriba", "deviceDefinido", -2) != -2 ? 1 : 0;
      break;
    case kinds::control_inmo_pj: i.alarm[0] = read(s, "alarm[0]", 1); break;
    case kinds::tecla_ctrl:
    case kinds::tecla_f6:
    case kinds::tecla_T: leerClaves(i, s.c_str(), std::array{Clave{"teclaApretada", 0}}); break;
    case kinds::seguro: leerClaves(i, s.c_str(), std::array{Clave{"activo", 1}}); break;
    case kinds::control_animacion_agua:
      i.alarm[0] = read(s, "alarm[0]", 1);
      leerClaves(i, s.c_str(), std::array{Clave{"direccionX", 0}, Clave{"direccionY", 0}});
      break;
    case kinds::hechizos: cargarHechizos(); break;
    case kinds::inventario:
      i.alarm[4] = read(s, "alarm[4]", 1);
      cargarInventario();
      break;
    case kinds::banco: cargarBanco(); break;
    case kinds::mapas_mundo:
      // Twelve numbered keys, mapas[0] to mapas[11], each 0 when the save lacks it.
      for (int k = 0; k < 12; ++k) {
        std::string clave = "mapas[" + std::to_string(k) + "]";
        if (auto f = rt::findField(i, clave)) f->setNumber(read(s, clave, 0));
      }
      break;
    default: break;
  }
}

}  // namespace

void registerPlaySetKinds(rt::KindRegistry& k) {
  // For kinds that exist once at most. The two skill buttons must go without it, since the play
  // set makes 18 of each.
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
  // From here on come kinds that kMiembros does not list: they are registered with the play set
  // but not created by it.
  k.add<arma_persona>();
  k.add<escudo_persona>();
  registerEfectosKinds(k);
  k.add<meditacion>();
  k.add<numpad>();
}

void crearObjetosBasicos(int nroPartida) {
  rt::Runtime& r = rt::Runtime::current();
  // Any number outside 1 to 9 builds a new game, not just -1.
  bool carga = nroPartida >= 1 && nroPartida <= 9;
  // A slot whose file went missing loads as a damaged one: every key at its default.
  bool abierta = carga && abrirPartida("partida" + std::to_string(nroPartida) + ".ini");
  if (carga && !abierta) iniActual().openText("");

  for (const Miembro& m : kMiembros) {
    for (int n = 0; n < m.veces; ++n) {
      double x = m.x, y = m.y;
      // The start depends on the kind of game, so it is chosen here and overrides the zeros in the
      // table.
      if (m.kind == kinds::pj) {
        x = carga ? kXCarga : kXNuevo;
        y = carga ? kYCarga : kYNuevo;
      }
      rt::Instance* i = r.createKind(m.kind, x, y);
      // A member that could not be made is skipped, and the rest of the set is still built.
      if (!i) continue;
      // The set is made while the calling screen is the current room; without this flag it would
      // not survive the change to the first map.
      i->persistent = true;
      // Copies are told apart by this number, 0 to 17 on each side.
      if (m.kind == kinds::boton_panel_skills_izq || m.kind == kinds::boton_panel_skills_der)
        rt::setFieldNumber(*i, "indice", n);
      if (esIndiceDelManual(m.kind)) {
        i->image_xscale = 5;
        i->image_yscale = 0.5;
      }
      // Only a new game starts this member with titilando set and its alarm about to fire; a
      // loaded game leaves both as creation made them.
      if (m.kind == kinds::ayuda && !carga) {
        rt::setFieldNumber(*i, "titilando", 1);
        i->alarm[0] = 1;
      }
      if (carga) cargarMiembro(*i);
    }
  }
  if (!carga) return;
  // The two ways of opening need their own way of closing. Neither may come earlier, because every
  // member reads from the save inside the loop.
  if (abierta)
    cerrarPartida();
  else
    iniActual().close();
  auto* p = r.the<pj>();
  if (!p) return;
  // A game saved while the dead player's bag was falling comes back with the player held and
  // no drop running to let it go: it is freed, and keeps what had not fallen yet.
  auto* inv = r.the<inventario>();
  // The bag's state has already been loaded at this point, so a running alarm here means the drop
  // will go on by itself.
  bool cayendo = inv && inv->alarm[inventario::kAlarmaMuerte] > 0;
  // A dead player held at 1 with the alarm stopped is freed; with the alarm at 20 the hold stays,
  // and so does that of a living player.
  if (p->muerto > 0.5 && p->inmovilizado > 0.5 && !cayendo) p->inmovilizado = 0;
  // Last of all, because it needs the loaded coordinates; it runs with the player as the acting
  // instance.
  r.runAs(p, [&] { alinearPJ(*p); });
}

}  // namespace game
