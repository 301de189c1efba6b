// Props standing on the maps: trees and their blockers, the town sign, house pieces, columns,
// hearths, candles and lanterns. They sort their depth against the player every frame.
#pragma once

#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "map/obstacles.h"

namespace game {

// Moves the calling prop onto a cell centre: up by 0 to 31 pixels, then right by 0 to 31.
void alinearObjeto(rt::Instance& self);

// While the tree option is on, the trees whose picture covers the player's box turn half
// transparent and those it has left turn whole; `velados` keeps the transparent ones. The
// player asks at the end of its step, so the trees need not each look at it every frame.
void velarArboles(const rt::Instance& jugador, std::vector<rt::InstanceId>& velados);

// A prop that draws itself behind or in front of the player by its feet.
class prop_basic : public rt::Instance {
 public:
  void onStep() override { profundidadPorY(*this, y); }
};

// A tree's blocker is also where a tap starts woodcutting (its step lives with the jobs).
class bloqueo_arboles : public bloque_basic {
  RT_KIND(bloqueo_arboles, bloque_basic, kinds::bloqueo_arboles)
 public:
  void onStep() override;
};

// Trees: their crowns can be walked under (only their blockers stop a walk), and they turn
// half transparent while the player is under them when the tree option is on (velarArboles).
class arbol_basic : public prop_basic {
  RT_KIND(arbol_basic, rt::Instance, kinds::arbol_basic)
 public:
  // Faded, a tree keeps the outline of its foot and of its blocked cells drawn whole.
  void onDraw() override;
};

class arbol_1 : public arbol_basic {
  RT_KIND(arbol_1, arbol_basic, kinds::arbol_1)
 public:
  void onCreate() override;
};

// The wide tree stands on the line between two cells, over four cells of blockers.
class arbol_20 : public arbol_basic {
  RT_KIND(arbol_20, arbol_basic, kinds::arbol_20)
 public:
  void onCreate() override;
};

class cartel_Ringville : public prop_basic {
  RT_KIND(cartel_Ringville, rt::Instance, kinds::cartel_Ringville)
 public:
  void onCreate() override;
  void onDraw() override;
};

class casa_p1 : public prop_basic {
  RT_KIND(casa_p1, rt::Instance, kinds::casa_p1)
 public:
  void onCreate() override;
};

class columna : public prop_basic {
  RT_KIND(columna, rt::Instance, kinds::columna)
 public:
  double optimizable = 1;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("optimizable", optimizable); }
};

class hogar : public prop_basic {
  RT_KIND(hogar, rt::Instance, kinds::hogar)
 public:
  void onCreate() override;
};

class vela : public prop_basic {
  RT_KIND(vela, rt::Instance, kinds::vela)
 public:
  void onCreate() override;
};

class farol : public prop_basic {
  RT_KIND(farol, rt::Instance, kinds::farol)
 public:
  void onCreate() override;
};

// An ore vein of the mines: its metal and look come from the room data; one frame later it
// places its blocker (two cells tall for look 0) and shows its look.
class minas : public prop_basic {
  RT_KIND(minas, rt::Instance, kinds::minas)
 public:
  std::string tipo = "hierro";
  double indice = 0;
  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("tipo", tipo)("indice", indice); }
};

// A vein's blocker is also where a tap starts mining its ore (its step lives with the jobs).
class bloqueo_minas : public bloque_basic {
  RT_KIND(bloqueo_minas, bloque_basic, kinds::bloqueo_minas)
 public:
  std::string tipo;
  void onStep() override;
  void fields(rt::Fields& f) override { f("tipo", tipo); }
};

}  // namespace game
