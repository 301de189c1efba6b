// The simulated players' side of the play set: the world record of the five players and the
// clock that brings them back.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class personas_mundo : public rt::Instance {
  RT_KIND(personas_mundo, rt::Instance, kinds::personas_mundo)
 public:
  double totalRooms = 0, primerRoomDeMapa = 0;
  double roomAnterior = -1, direccionPJ = 0, PJInvi = 0;
  void onCreate() override;
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa)("roomAnterior", roomAnterior)(
        "direccionPJ", direccionPJ)("PJInvi", PJInvi);
  }
};

// Notes, when it is made, whether the players keep their hours and the room that asked for the
// play set.
class respawn_personas : public rt::Instance {
  RT_KIND(respawn_personas, rt::Instance, kinds::respawn_personas)
 public:
  bool simularHorarios = false;
  double roomCreacion = -1;
  void onCreate() override;
  void fields(rt::Fields& f) override {
    f("simularHorarios", simularHorarios)("roomCreacion", roomCreacion);
  }
};

}  // namespace game
