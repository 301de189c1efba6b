#include "map/map_predicates.h"

#include <algorithm>
#include <array>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/runtime.h"
#include "game/pj_fields.h"

namespace game {

namespace {
constexpr std::array<int, 10> kMapasPolo = {8, 9, 10, 11, 12, 13, 14, 16, 19, 21};
constexpr std::array<int, 3> kRopaInvernal = {
    data::item::kRopaInvernal, data::item::kRopaInvernalMujer, data::item::kRopaInvernalEG};
constexpr std::array<double, 5> kCapasAgua = {1000, 10000, 100000, 1000000, 10000000};

bool contiene(const auto& lista, double v) {
  return std::find(lista.begin(), lista.end(), v) != lista.end();
}
}  // namespace

bool esMapaJugable() { return !data::isFrontEndRoom(rt::Runtime::current().room()); }

bool esMapaDescubierto() { return !data::isUndergroundRoom(rt::Runtime::current().room()); }

bool esMapaPolo() { return contiene(kMapasPolo, rt::Runtime::current().room()); }

bool esPolo() { return campoPJ(rt::Runtime::current(), "estaEnPolo", 0) == 1; }

bool estaAbrigado() {
  return contiene(kRopaInvernal, campoPJ(rt::Runtime::current(), "ropaActual", -1));
}

bool hayAguaEn(double xPos, double yPos) {
  const rt::Runtime& r = rt::Runtime::current();
  return std::all_of(kCapasAgua.begin(), kCapasAgua.end(),
                     [&](double capa) { return r.tileAt(xPos, yPos, capa); });
}

}  // namespace game
