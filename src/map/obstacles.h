// Walls, water and shore blockers, teleports and ground markers: what the room data places on
// cells. All are invisible: the terrain tiles show what they are.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Every wall for every walk: placed walls, tree blockers, vein blockers.
class bloque_basic : public rt::Instance {
  RT_KIND(bloque_basic, rt::Instance, kinds::bloque_basic)
 public:
  void onCreate() override;
};

// A solid block, stretched by whole factors.
class bloqueo : public bloque_basic {
  RT_KIND(bloqueo, bloque_basic, kinds::bloqueo)
 public:
  double optimizable = 0;
  void fields(rt::Fields& f) override { f("optimizable", optimizable); }
};

// A single loose block (not a wall of the room data).
class bloque : public rt::Instance {
  RT_KIND(bloque, rt::Instance, kinds::bloque)
 public:
  void onCreate() override;
};

// Open water, which only boats cross; and the shore, which boats do not cross.
class bloqueo_agua : public rt::Instance {
  RT_KIND(bloqueo_agua, rt::Instance, kinds::bloqueo_agua)
 public:
  void onCreate() override;
};
class bloqueo_tierra : public rt::Instance {
  RT_KIND(bloqueo_tierra, rt::Instance, kinds::bloqueo_tierra)
 public:
  void onCreate() override;
};

// An edge teleport: a strip along a map edge leading to the neighbouring map; without a
// destination it turns into a wall after its first frame.
class telep : public rt::Instance {
  RT_KIND(telep, rt::Instance, kinds::telep)
 public:
  double roomTP = -1;
  double nivelRequerido = 0;
  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("roomTP", roomTP)("nivelRequerido", nivelRequerido); }
};

// A tile teleport: a hidden cell with a fixed arrival point; it never becomes a wall.
class tp : public telep {
  RT_KIND(tp, telep, kinds::tp)
 public:
  double xTP = 0, yTP = 0;
  void onCreate() override;
  void onAlarm(int) override {}
  void onStep() override;
  void fields(rt::Fields& f) override {
    telep::fields(f);
    f("xTP", xTP)("yTP", yTP);
  }
};

// A cell where nothing may be dropped.
class tile_invalido : public rt::Instance {
  RT_KIND(tile_invalido, rt::Instance, kinds::tile_invalido)
 public:
  void onCreate() override;
};

// The polar zone's entry and exit markers, walked over.
class bloqueo_polo_entrada : public rt::Instance {
  RT_KIND(bloqueo_polo_entrada, rt::Instance, kinds::bloqueo_polo_entrada)
 public:
  void onCreate() override;
};
class bloqueo_polo_salida : public rt::Instance {
  RT_KIND(bloqueo_polo_salida, rt::Instance, kinds::bloqueo_polo_salida)
 public:
  void onCreate() override;
};

// Sorts a thing standing at height y against the player's feet: higher on the screen draws
// behind, lower in front, and level by `aNivel` (in front by default). Does nothing while there
// is no player.
void profundidadPorY(rt::Instance& self, double y, double aNivel = -1);

}  // namespace game
