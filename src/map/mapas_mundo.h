// The play set's per-room flags: 1 marks a safe zone, where nobody may attack a simulated
// player, summon or tame, and where simulated players keep the peace.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/instance.h"

namespace game {

class mapas_mundo : public rt::Instance {
  RT_KIND(mapas_mundo, rt::Instance, kinds::mapas_mundo)
 public:
  double totalRooms = data::kTotalRooms;
  double primerRoomDeMapa = data::kPrimerRoomDeMapa;
  std::array<bool, data::kTotalRooms + 1> mapas{};
  void onCreate() override;
  void fields(rt::Fields& f) override;
};

// The current room's safe-zone flag; false when there is no play set.
bool esZonaSegura();

}  // namespace game
