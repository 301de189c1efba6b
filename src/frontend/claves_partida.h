// The keys of a save slot, in the order the writer writes them: one list for the writer and for
// the load, so the two cannot drift apart. Each key names the field it holds, what a load does
// with it and the values a load accepts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Instance;
class Runtime;
}  // namespace rt

namespace game {

enum class TipoClave {
  Numero,   // a number, clamped to [min, max]; whole numbers when `entero`
  Bandera,  // 0 or 1: set only above 0.5
  Timer,    // frames left, or -1 off; key "alarm[N]"
  Texto,    // text as stored
  Dibujo,   // a sprite stored by name; an unknown name gives the default picture
  Item,     // an item index, -1 none; an index the catalogue does not know gives -1
  Room,     // a map room; anything else gives the default
  Mascota,  // a tameable animal's kind, -1 a free pet slot; anything else gives -1
};

// Who reads a key back.
enum class LectorClave {
  Carga,       // the play set's load, right after the member exists
  Inventario,  // the inventory loader (the load leaves it alone)
  Nadie,       // written only; a load leaves the field as a new game starts it
};

struct ClavePartida {
  std::string nombre;  // the key, which is also the field's name
  TipoClave tipo = TipoClave::Numero;
  double defecto = 0;
  std::string textoDefecto;
  LectorClave lector = LectorClave::Carga;
  double min = -1e12, max = 1e12;
  bool entero = false;
};

// One section of the file and the play-set member whose fields it holds: "obj_" + the kind's
// name.
struct SeccionPartida {
  int kind;
  std::vector<ClavePartida> claves;
};

// "indiceInv[3]": the key of one element of an array field.
std::string claveIndexada(const char* nombre, int i);

// The small sections (not "room"), then "obj_pj", then the inventory's timer, in writing order.
const std::vector<SeccionPartida>& seccionesPartida();
const SeccionPartida* seccionDeKind(int kind);

// A value read from the file, made fit for its field (clamped, or the default).
double acotarValor(const ClavePartida& c, double leido);

// One number key of "obj_pj" read from the open slot file, brought into its domain.
double leerClavePJ(rt::Runtime& r, std::string_view nombre);

// Every key of `i`'s section written from `i` into the open slot file.
void escribirClaves(rt::Instance& i, const SeccionPartida& s);
// The keys of `i`'s section that `elegida` picks, read from the open slot file into `i`.
void leerClaves(rt::Instance& i, const SeccionPartida& s,
                const std::function<bool(const ClavePartida&)>& elegida);

}  // namespace game
