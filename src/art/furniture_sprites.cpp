// Registers the furniture with its origins and its masks on the grid; the painters live in the
// other furniture_*.cpp files, one per family.
#include <algorithm>
#include <functional>

#include "art/furniture.h"
#include "art/masks.h"

namespace art {

namespace {

using furniture::Feet;

// How a piece's mask sits on the grid.
enum class Base {
  Feet,     // `cells` wide, centred on the origin, one cell deep above it
  Counter,  // the row in front of the origin: one cell deep below it
};

struct Piece {
  const char* name;
  int number, w, h, xo, yo, cells;
  Base base;
  std::function<void(rt::Image&, Feet)> paint;
};

void setMask(rt::Sprite& s, int cells, Base base) {
  cajaDeBase(s, cells);
  if (base != Base::Counter) return;
  // A counter stands one row south of its keeper, whose feet are the origin; the box of that
  // row is half a cell above its tile, so it starts right at the origin.
  s.maskTop = std::max(0, s.yorigin);
  s.maskBottom = std::min(s.h, s.yorigin + 32);
}

std::vector<Piece> pieces() {
  using namespace furniture;
  auto counter = [](int look) {
    return [look](rt::Image& img, Feet f) { paintCounter(img, f, look); };
  };
  auto bookcase = [](int look) {
    return [look](rt::Image& img, Feet f) { paintBookcase(img, f, look); };
  };
  return {
      {"spr_biblioteca_1", kSprBiblioteca1, 32, 62, 16, 59, 1, Base::Feet, bookcase(0)},
      {"spr_biblioteca_2", kSprBiblioteca2, 32, 62, 16, 59, 1, Base::Feet, bookcase(1)},
      {"spr_biblioteca_3", kSprBiblioteca3, 32, 62, 16, 59, 1, Base::Feet, bookcase(2)},
      {"spr_cofre_cerrado", kSprCofreCerrado, 32, 36, 16, 33, 1, Base::Feet,
       [](rt::Image& img, Feet f) { paintChest(img, f, false); }},
      {"spr_cofre_abierto", kSprCofreAbierto, 32, 36, 16, 33, 1, Base::Feet,
       [](rt::Image& img, Feet f) { paintChest(img, f, true); }},
      {"spr_olla", kSprOlla, 32, 32, 16, 29, 1, Base::Feet, paintCauldron},
      {"spr_balde", kSprBalde, 20, 20, 10, 17, 1, Base::Feet, paintBucket},
      {"spr_barril_1", kSprBarril1, 28, 36, 14, 33, 1, Base::Feet,
       [](rt::Image& img, Feet f) { paintBarrel(img, f, false); }},
      {"spr_barril_2", kSprBarril2, 32, 30, 16, 27, 1, Base::Feet,
       [](rt::Image& img, Feet f) { paintBarrel(img, f, true); }},
      {"spr_mesa_1", kSprMesa1, 100, 72, 50, 28, 3, Base::Counter, counter(0)},
      {"spr_mesa_2", kSprMesa2, 100, 72, 50, 28, 3, Base::Counter, counter(1)},
      {"spr_mesa_3", kSprMesa3, 100, 72, 50, 28, 3, Base::Counter, counter(2)},
      {"spr_mesa_4", kSprMesa4, 100, 72, 50, 28, 3, Base::Counter, counter(3)},
      {"spr_mesa_5", kSprMesa5, 100, 72, 50, 28, 3, Base::Counter, counter(4)},
      {"spr_mesa_6", kSprMesa6, 164, 104, 82, 28, 5, Base::Counter, paintBar},
      {"spr_armas", kSprArmas, 32, 56, 16, 53, 1, Base::Feet, paintWeaponRack},
      {"spr_canias", kSprCanias, 32, 64, 16, 61, 1, Base::Feet, paintFishingRods},
      {"spr_repisa_copas", kSprRepisaCopas, 64, 56, 32, 56, 2, Base::Feet,
       [](rt::Image& img, Feet f) { paintWallShelf(img, f, false); }},
      {"spr_repisa_ollas", kSprRepisaOllas, 64, 56, 32, 56, 2, Base::Feet,
       [](rt::Image& img, Feet f) { paintWallShelf(img, f, true); }},
      {"spr_colgante_pez_1", kSprColgantePez1, 24, 58, 12, 58, 1, Base::Feet,
       [](rt::Image& img, Feet f) { paintHangingFish(img, f, false); }},
      {"spr_colgante_pez_2", kSprColgantePez2, 40, 58, 20, 58, 2, Base::Feet,
       [](rt::Image& img, Feet f) { paintHangingFish(img, f, true); }},
      {"spr_cruz", kSprCruz, 28, 46, 14, 43, 1, Base::Feet, paintCross},
      {"spr_planta", kSprPlanta, 28, 40, 14, 37, 1, Base::Feet, paintPlant},
      {"spr_banco_iglesia", kSprBancoIglesia, 100, 38, 50, 35, 3, Base::Feet, paintPew},
      {"spr_altar", kSprAltar, 68, 46, 34, 43, 2, Base::Feet, paintAltar},
      {"spr_organo", kSprOrgano, 68, 94, 34, 91, 2, Base::Feet, paintOrgan},
      {"spr_fragua", kSprFragua, 132, 132, 68, 112, 4, Base::Feet, paintForge},
  };
}

}  // namespace

void paintFurnitureSprites(rt::SpriteBank& bank) {
  for (const Piece& p : pieces()) {
    rt::Sprite& s = bank.add(p.name, p.number, p.w, p.h, p.xo, p.yo);
    setMask(s, p.cells, p.base);
    s.frames.emplace_back(p.w, p.h);
    p.paint(s.frames[0], Feet{p.xo, p.yo});
  }
}

}  // namespace art
