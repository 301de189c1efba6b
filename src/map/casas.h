// Town houses: the marker a house is built around, its shell and roofs, and the low-detail
// town pass that strips furniture, trees and marked pieces from the safe zones.
//
// A house is built around its marker (x, y), x a multiple of 32 and y too: nine cells wide
// (x - 192 to x + 96) and seven rows deep (the back wall's row from y - 176 to the front face's
// from y + 16), with its door at the two cells left and right of x on the front wall's row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "map/capas.h"
#include "map/props.h"

namespace rt {
struct RoomDef;
class SpriteBank;
}  // namespace rt

namespace game {

// The upper part of a timber town house: its walls and front as seen when the roof is off.
class casa_p2 : public prop_basic {
  RT_KIND(casa_p2, rt::Instance, kinds::casa_p2)
 public:
  void onCreate() override;
};

// Roofs: drawn over everything at one fixed depth; whether they fade over the player comes
// with the player's step.
class techo_basic : public rt::Instance {
  RT_KIND(techo_basic, rt::Instance, kinds::techo_basic)
 public:
  double optimizable = 1;
  void onCreate() override;
  void fields(rt::Fields& f) override { f("optimizable", optimizable); }
};
class techo_1 : public techo_basic {
  RT_KIND(techo_1, techo_basic, kinds::techo_1)
};
class techo_2 : public techo_basic {
  RT_KIND(techo_2, techo_basic, kinds::techo_2)
};
class techo_3 : public techo_basic {
  RT_KIND(techo_3, techo_basic, kinds::techo_3)
};
class techo_4 : public techo_basic {
  RT_KIND(techo_4, techo_basic, kinds::techo_4)
};

// The marker of a house in the room data; the room builds the house around it as it is placed.
class casa : public rt::Instance {
  RT_KIND(casa, rt::Instance, kinds::casa)
 public:
  double tipoTecho = 1;
  std::string tipoCasa;
  void fields(rt::Fields& f) override { f("tipoTecho", tipoTecho)("tipoCasa", tipoCasa); }
};

// One piece a house places, relative to its marker; walls are stretched `ancho` cells wide and
// `alto` cells tall.
struct PiezaCasa {
  int kind;
  double dx, dy;
  int ancho = 1, alto = 1;
};

// The seven walls every house has.
std::span<const PiezaCasa> murosDeCasa();
// The floor: a 224 x 154 piece of the floor picture from its point (4, 4), laid from
// (x - 160, y - 144) on the floors-and-bridges layer.
constexpr double kPisoDx = -160, kPisoDy = -144, kPisoAncho = 224, kPisoAlto = 154;
constexpr double kPisoDesdeX = 4, kPisoDesdeY = 4;

// Builds a house around `marcador`: shell, roof of style 1 to 4, walls, hearth, floor, and
// the contents of its shop kind (keepers only, and the smithy's forge, in low-detail towns).
void crearCasa(rt::Instance& marcador, int tipoTecho, std::string_view tipoCasa);

// Adds to a room's data a house that is part of the layout: the stone shell, the roof of
// style 1 to 4, the walls, the hearth and the floor, around (x, y) like a built house.
void agregarCasaDeRoom(rt::RoomDef& def, double x, double y, int tipoTecho,
                       const rt::SpriteBank& sprites);

// The low-detail pass over the current room: trees, furniture, lights, church pieces, and the
// columns, roofs and walls marked optimizable go.
void optimizarCiudad();

}  // namespace game
