// The world's memories in the play set: of the creatures and the ground items of the rooms left
// behind, and the periodic wipe of ground items. They keep the room counts until the room
// memory fills them.
#pragma once

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/instance.h"

namespace game {

class npcs_mundo : public rt::Instance {
  RT_KIND(npcs_mundo, rt::Instance, kinds::npcs_mundo)
 public:
  double totalRooms = data::kTotalRooms, primerRoomDeMapa = data::kPrimerRoomDeMapa;
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa);
  }
};

// Copies the room counts from npcs_mundo, which the play set makes first.
class items_mundo : public rt::Instance {
  RT_KIND(items_mundo, rt::Instance, kinds::items_mundo)
 public:
  double totalRooms = 0, primerRoomDeMapa = 0;
  void onCreate() override;
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa);
  }
};

class limpieza_mundo : public rt::Instance {
  RT_KIND(limpieza_mundo, rt::Instance, kinds::limpieza_mundo)
 public:
  double contando = 0, segundos = 0;
  void fields(rt::Fields& f) override { f("contando", contando)("segundos", segundos); }
};

// The room counts of npcs_mundo, or the table's when there is none.
void copiarCuentasDeRooms(rt::Instance& self, double& totalRooms, double& primerRoomDeMapa);

}  // namespace game
