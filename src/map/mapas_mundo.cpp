#include "map/mapas_mundo.h"

#include "data/room_filas.h"
#include "runtime/runtime.h"

namespace game {

void mapas_mundo::onCreate() {
  persistent = true;  // lives with the play set across room changes
  totalRooms = data::kTotalRooms;
  primerRoomDeMapa = data::kPrimerRoomDeMapa;
  mapas.fill(false);
  // The towns Greage, Lotch, Ringville and Duhmundorth and the imperial temple; ports and the
  // legion's temple are not.
  for (const data::FilaRoom& f : data::kFilasRoom)
    if (f.zonaSegura && f.indice < static_cast<int>(mapas.size())) mapas[size_t(f.indice)] = true;
}

void mapas_mundo::fields(rt::Fields& f) {
  f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa)("mapas", mapas);
}

bool esZonaSegura() {
  rt::Runtime& r = rt::Runtime::current();
  auto* m = r.the<mapas_mundo>();
  int room = r.room();
  if (!m || room < 0 || room >= static_cast<int>(m->mapas.size())) return false;
  return m->mapas[room];
}

}  // namespace game
