/*
 * Answers yes-or-no questions by reading the current runtime afresh at each call: room number,
 * player fields or tiles. The room and tile tests need a current runtime, while the player tests
 * go through jugador, which copes with having none.
 */
#include "map/map_predicates.h"

#include <algorithm>
#include <array>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "game/pj.h"
#include "map/capas.h"
#include "runtime/runtime.h"

namespace game {

namespace {
constexpr std::array<int, 10> kMapasPolo = {8, 9, 10, 11, 12, 13, 14, 16, 19, 21};
constexpr std::array<int, 3> kRopaInvernal = {
    data::item::kRopaInvernal, data::item::kRopaInvernalMujer, data::item::kRopaInvernalEG};
constexpr std::array<double, 5> kCapasAgua = {kCapaMarcaAguaBaja, kCapaMarcaAgua, kCapaPisos,
                                              kCapaCosta, kCapaSuelo};

// The list's integers are compared as doubles, exactly, so 8.5 would match no room.
bool contiene(const auto& lista, double v) {
  return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// The player, or nullptr when there is none (or no game at all).
const pj* jugador() {
  return rt::Runtime::hasCurrent() ? rt::Runtime::current().the<pj>() : nullptr;
}
}  // namespace

bool esMapaJugable() { return !data::isFrontEndRoom(rt::Runtime::current().room()); }

bool esMapaDescubierto() { return !data::isUndergroundRoom(rt::Runtime::current().room()); }

bool esMapaPolo() { return contiene(kMapasPolo, rt::Runtime::current().room()); }

bool esPolo() {
  const pj* p = jugador();
  return p && p->estaEnPolo;
}

bool estaAbrigado() {
  const pj* p = jugador();
  return contiene(kRopaInvernal, p ? p->ropaActual : -1);
}

bool hayAguaEn(double xPos, double yPos) {
  const rt::Runtime& r = rt::Runtime::current();
  // One empty layer is enough for false: a point with only a ground tile is not water to fish.
  return std::all_of(kCapasAgua.begin(), kCapasAgua.end(),
                     [&](double capa) { return r.tileAt(xPos, yPos, capa); });
}

}  // namespace game
