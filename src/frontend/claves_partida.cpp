/*
 * Builds the table of save keys and moves values between the open slot file and live instances by
 * it. Small builders give each key its default, bounds and reader, and the keys are gathered into
 * sections, one per kind. Writing walks a section and stores number fields as they stand, with no
 * bounds applied. Reading walks the same list, filtered by the caller, and passes numbers through
 * acotarValor, so the bounds guard what comes in from the file. Both find fields by key name in a
 * field table, except sprite_index, which is reached directly.
 */
#include "frontend/claves_partida.h"

#include <algorithm>
#include <cmath>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/niveles.h"
#include "data/room_table.h"
#include "game/ini_access.h"
#include "runtime/field_access.h"
#include "runtime/runtime.h"

namespace game {

namespace {

using T = TipoClave;
using L = LectorClave;

constexpr double kMaxTimer = 1e7;  // no timer of the game waits this long
constexpr int kPrimerAnimal = 181, kUltimoAnimal = 190;

ClavePartida numero(std::string n, double def, double min, double max, bool entero = false,
                    L lector = L::Carga) {
  ClavePartida c;
  c.nombre = std::move(n);
  c.defecto = def;
  c.min = min;
  c.max = max;
  c.entero = entero;
  c.lector = lector;
  return c;
}
ClavePartida entero(std::string n, double def, double min, double max, L lector = L::Carga) {
  return numero(std::move(n), def, min, max, true, lector);
}
ClavePartida de(T tipo, std::string n, double def, L lector = L::Carga) {
  ClavePartida c;
  c.nombre = std::move(n);
  c.tipo = tipo;
  c.defecto = def;
  c.lector = lector;
  return c;
}
ClavePartida texto(T tipo, std::string n, std::string def) {
  ClavePartida c;
  c.nombre = std::move(n);
  c.tipo = tipo;
  c.textoDefecto = std::move(def);
  return c;
}
ClavePartida bandera(std::string n, double def, L lector = L::Carga) {
  return de(T::Bandera, std::move(n), def, lector);
}
// The default of 1 leaves an alarm whose key is absent with one frame to go; a default of -1 would
// switch it off instead.
ClavePartida timer(int t, double def = 1, L lector = L::Carga) {
  return de(T::Timer, "alarm[" + std::to_string(t) + "]", def, lector);
}

// The equipped item of one kind and the inventory slot that holds it.
void equipo(std::vector<ClavePartida>& v, const char* item, const char* slot, L lector = L::Carga) {
  // The two keys are separate records: an unknown item turns into -1 on reading without touching
  // its slot key, which is only held to -1 (none) up to 19.
  v.push_back(de(T::Item, item, -1, lector));
  v.push_back(entero(slot, -1, -1, 19, lector));
}

// The names here must match the field names of the player character exactly, since a key with no
// such field is skipped silently both on writing and on reading. The order of the calls is the
// order of the keys in the file.
std::vector<ClavePartida> clavesPJ() {
  constexpr double W = data::kMapWidth, H = data::kMapHeight;
  std::vector<ClavePartida> v;
  v.push_back(numero("x", 464, 0, W));
  v.push_back(numero("y", 1008, 0, H));
  v.push_back(texto(T::Dibujo, "sprite_index", "spr_cuerpo_alto_h"));
  for (int t : {0, 2, 4, 7, 9, 10, 11}) v.push_back(timer(t));
  v.push_back(texto(T::Texto, "nombre", "RESTAURAR_PERSONAJE"));
  v.push_back(numero("idCuadroDestino", 0, -1e12, 1e12));
  v.push_back(bandera("puedeMoverse", 1));
  v.push_back(numero("xInicio", 0, 0, W));
  v.push_back(numero("yInicio", 0, 0, H));
  v.push_back(numero("alinear", 0, -1e12, 1e12));
  v.push_back(bandera("navega", 0));
  v.push_back(bandera("pk", 0));
  v.push_back(bandera("genero", 0));
  v.push_back(entero("nroRaza", 0, 0, 4));
  v.push_back(texto(T::Texto, "raza", "Humano"));
  v.push_back(entero("clase", 0, 0, 8));
  for (int a = 0; a < 5; ++a) v.push_back(entero(claveIndexada("atributos", a), 18, 1, 99));
  v.push_back(entero("ciudadanosMatados", 0, 0, 1e9));
  v.push_back(entero("criminalesMatados", 0, 0, 1e9));
  v.push_back(entero("skillsLibres", 0, 0, 1e6));
  for (int s = 0; s < 18; ++s) v.push_back(entero(claveIndexada("skills", s), 0, 0, 100));
  for (const char* m : {"modDanoLvl", "modEvasion", "modEvasionEscu", "modProbCuerpoACuerpo",
                        "modDanoCuerpoACuerpo", "modProbArco", "modDanoArco"})
    v.push_back(numero(m, 1, 0, 10));
  v.push_back(texto(T::Dibujo, "sprCabeza", "spr_cabeza_1"));
  v.push_back(entero("ultimaTecla", 0, 0, 3));
  v.push_back(entero("direccion", 0, 0, 3));
  // The weapon, and the clothes further down, are marked for the inventory loader: filling the
  // slots comes first there, and these keys are then read over the result.
  equipo(v, "armaActual", "armaEnInv", L::Inventario);
  equipo(v, "flechaActual", "flechaEnInv");
  equipo(v, "escudoActual", "escudoEnInv");
  equipo(v, "cascoActual", "cascoEnInv");
  equipo(v, "laudActual", "laudEnInv");
  v.push_back(bandera("laudEquipado", 0));
  equipo(v, "trabajoActual", "trabajoEnInv");
  v.push_back(bandera("trabajoEquipado", 0));
  for (const char* n : {"saludMax", "salud", "manaMax", "mana", "energiaMax", "energia"})
    v.push_back(numero(n, 10, 0, 1e6));
  v.push_back(numero("hambre", 100, 0, 100));
  v.push_back(numero("sed", 100, 0, 100));
  v.push_back(entero("oro", 0, 0, 99999999));
  v.push_back(bandera("muerto", 0));
  v.push_back(bandera("desnudo", 0));
  equipo(v, "ropaActual", "ropaEnInv", L::Inventario);
  v.push_back(bandera("ropaIndexada", 1, L::Inventario));
  v.push_back(numero("danoMin", 1, 0, 1e5));
  v.push_back(numero("danoMax", 1, 0, 1e5));
  v.push_back(entero("nivel", 1, 1, data::kNivelMax));
  v.push_back(numero("experiencia", 0, 0, 1e15));
  v.push_back(bandera("envenenado", 0));
  v.push_back(numero("veneno", 0, 0, 1e5));
  v.push_back(de(T::Room, "roomRuna", data::kRmRingville));
  v.push_back(numero("xRuna", 1296, 0, W));
  v.push_back(numero("yRuna", 1808, 0, H));
  v.push_back(bandera("encerrado", 0));
  v.push_back(bandera("inmovilizado", 0));
  v.push_back(entero("puntosPK", 0, -1, 1e9));  // -1: a citizen killed, never worked off
  // Each pet slot gives three keys with the row and column in one pair of brackets, such as
  // "criaturasHijas[0, 1]" for the animal of the first slot. The space after the comma is part of
  // the name. The room's default of -1 lies outside the map rooms, so a bad room here ends as -1,
  // while a bad roomRuna ends as Ringville.
  for (int j = 0; j < 3; ++j) {
    std::string fila = "criaturasHijas[" + std::to_string(j) + ", ";
    v.push_back(de(T::Mascota, fila + "1]", -1));
    v.push_back(numero(fila + "2]", -1, -1, 1e6));
    v.push_back(de(T::Room, fila + "3]", -1));
  }
  v.push_back(bandera("teletransporta", 0));
  v.push_back(bandera("esArmada", 0));
  v.push_back(bandera("esLegion", 0));
  v.push_back(entero("rangoFaccion", 0, 0, 3));
  v.push_back(bandera("estaEnPolo", 0));
  v.push_back(numero("insigniaPionero", 0, 0, 1, false, L::Nadie));
  return v;
}

// An arrow's touch state is written but read back as released, so a held arrow saved with the
// game cannot block the walk after a load.
std::vector<ClavePartida> clavesFlecha() {
  return {bandera("apretada", 0, L::Nadie), bandera("valido", 1), bandera("PJTelep", 0, L::Nadie)};
}

// A member without a section here is not saved through this table. One vector of overlay keys
// serves both arma and escudo, each section taking its own copy.
std::vector<SeccionPartida> armarSecciones() {
  std::vector<ClavePartida> mapas;
  for (int m = 0; m < 12; ++m) mapas.push_back(bandera(claveIndexada("mapas", m), 0));
  std::vector<ClavePartida> overlay = {numero("frame", 0, 0, 1e6, false, L::Nadie),
                                       timer(0, 1, L::Nadie)};
  return {
      {kinds::control_inmo_pj, {timer(0)}},
      {kinds::control_animacion_agua,
       {timer(0), bandera("direccionX", 0), bandera("direccionY", 0)}},
      {kinds::mapas_mundo, mapas},
      {kinds::arma, overlay},
      {kinds::escudo, overlay},
      {kinds::flecha_abajo, clavesFlecha()},
      {kinds::flecha_arriba, clavesFlecha()},
      {kinds::flecha_der, clavesFlecha()},
      {kinds::flecha_izq, clavesFlecha()},
      // The attack key and the drop hold are touch state too; the meditation switch is not.
      {kinds::tecla_ctrl, {bandera("teclaApretada", 0, L::Nadie)}},
      {kinds::tecla_T, {bandera("teclaApretada", 0, L::Nadie)}},
      {kinds::tecla_f6, {bandera("teclaApretada", 0)}},
      {kinds::seguro, {bandera("activo", 1)}},
      {kinds::pj, clavesPJ()},
      {kinds::inventario, {timer(4)}},
  };
}

bool esItem(double v) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well. The
  // range test has to come before the cast, because turning an out-of-range double into an int is
  // undefined.
  if (!(v >= 0 && v < data::kItems)) return false;
  int k = static_cast<int>(v);
  return k == v && !data::nombreItem(k).empty();
}

}  // namespace

std::string claveIndexada(const char* nombre, int i) {
  return std::string(nombre) + "[" + std::to_string(i) + "]";
}

const std::vector<SeccionPartida>& seccionesPartida() {
  // Built on the first call and constant afterwards, so the pointers seccionDeKind hands out stay
  // valid for the rest of the run.
  static const std::vector<SeccionPartida> secciones = armarSecciones();
  return secciones;
}

const SeccionPartida* seccionDeKind(int kind) {
  for (const SeccionPartida& s : seccionesPartida())
    if (s.kind == kind) return &s;
  // A kind without a section gives null, which callers must test for.
  return nullptr;
}

double acotarValor(const ClavePartida& c, double v) {
  // NaN would slip through the clamp below, so it is caught first along with the infinities. A
  // timer goes to off (-1) here, not to its default of 1.
  if (!std::isfinite(v)) return c.tipo == T::Timer ? -1 : c.defecto;
  switch (c.tipo) {
    case T::Bandera: return v > 0.5 ? 1 : 0;
    // Zero is kept as it is; -3 becomes -1, and 2e7 is cut to 1e7.
    case T::Timer: return v < 0 ? -1 : std::min(v, kMaxTimer);
    case T::Item: return esItem(v) ? v : -1;
    case T::Room:
      return v == std::floor(v) && v >= data::kPrimerRoomDeMapa && v <= data::kTotalRooms
                 ? v
                 : c.defecto;
    case T::Mascota: return v == std::floor(v) && v >= kPrimerAnimal && v <= kUltimoAnimal ? v : -1;
    case T::Numero:
      // Rounding down comes before the clamp, so the result cannot fall below the minimum: an
      // attribute of 0.4 becomes 0 and then 1, and one of 120.9 becomes 120 and then 99.
      if (c.entero) v = std::floor(v);
      return std::clamp(v, c.min, c.max);
    case T::Texto:
    case T::Dibujo: break;
  }
  // Reached by the text and sprite kinds, whose real default is textoDefecto; leerClave handles
  // both before it would call this function.
  return c.defecto;
}

// Needs no player character instance, only the open file, so a value can be had before the player
// exists. It applies the same default and bounds as a full load; a name that is not in the list
// gives 0.
double leerClavePJ(rt::Runtime& r, std::string_view nombre) {
  if (const SeccionPartida* s = seccionDeKind(kinds::pj))
    for (const ClavePartida& c : s->claves)
      if (c.nombre == nombre) return acotarValor(c, read(r, "obj_pj", c.nombre, c.defecto));
  return 0;
}

namespace {

// The key's value as it stands in `i`, and storing a read value into `i`; `campos` is `i`'s
// field table, built once for all of its keys.
void escribirClave(rt::Instance& i, const rt::FieldTable& campos, const std::string& seccion,
                   const ClavePartida& c) {
  const rt::SpriteBank& sprites = i.rt().sprites();
  auto campo = campos.find(c.nombre);
  if (c.tipo == T::Dibujo) {
    // sprite_index is taken from the instance itself; the other sprite keys go through the field
    // table, and one without a number field counts as -1.
    double n = c.nombre == "sprite_index"   ? i.sprite_index
               : campo && campo->isNumber() ? campo->number()
                                            : -1;
    std::string_view nombre = sprites.name(static_cast<int>(n));
    // A number the bank has no name for is stored as the default picture's name, so the key is
    // never left blank by it.
    writeS(i.rt(), seccion, c.nombre, nombre.empty() ? std::string_view(c.textoDefecto) : nombre);
    return;
  }
  if (!campo) return;
  if (c.tipo == T::Texto)
    writeS(i.rt(), seccion, c.nombre, campo->text());
  else
    write(i.rt(), seccion, c.nombre, campo->number());
}

void leerClave(rt::Instance& i, const rt::FieldTable& campos, const std::string& seccion,
               const ClavePartida& c) {
  auto campo = campos.find(c.nombre);
  if (c.tipo == T::Dibujo) {
    const rt::SpriteBank& sprites = i.rt().sprites();
    std::string nombre = readS(i.rt(), seccion, c.nombre, c.textoDefecto);
    // The name is checked first, so a sprite that no longer exists loads as the default picture.
    int n = sprites.number(sprites.has(nombre) ? nombre : c.textoDefecto);
    if (c.nombre == "sprite_index")
      i.sprite_index = n;
    else if (campo && campo->isNumber())
      campo->setNumber(n);
    return;
  }
  if (!campo) return;
  if (c.tipo == T::Texto)
    campo->setText(readS(i.rt(), seccion, c.nombre, c.textoDefecto));
  else
    campo->setNumber(acotarValor(c, read(i.rt(), seccion, c.nombre, c.defecto)));
}

std::string seccionDe(const rt::Instance& i, const SeccionPartida& s) {
  // The name comes from the section's kind, not from the instance, so the caller must pair the two
  // correctly.
  return "obj_" + std::string(i.rt().kinds().name(s.kind));
}

}  // namespace

void escribirClaves(rt::Instance& i, const SeccionPartida& s) {
  const std::string seccion = seccionDe(i, s);
  const rt::FieldTable campos(i);
  // Keys marked Nadie are written too; the marker matters only to a load.
  for (const ClavePartida& c : s.claves) escribirClave(i, campos, seccion, c);
}

void leerClaves(rt::Instance& i, const SeccionPartida& s,
                const std::function<bool(const ClavePartida&)>& elegida) {
  const std::string seccion = seccionDe(i, s);
  const rt::FieldTable campos(i);
  // The reader marker is not looked at here: `elegida` alone decides, so a caller that must
  // respect it has to test c.lector itself. cargarInventario picks by name instead.
  for (const ClavePartida& c : s.claves)
    if (elegida(c)) leerClave(i, campos, seccion, c);
}

}  // namespace game
