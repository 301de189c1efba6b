// Registers the house sprites. The walls are painted in houses_shell.cpp, the roofs in
// houses_roof.cpp and the floor in houses_floor.cpp.
#include "art/houses.h"

#include "art/painter.h"

namespace art {

namespace {

// The game asks "is there a roof over the player" with this box: the interior and the door
// row, from the inside of the west wall to the inside of the east wall.
void setRoofMask(rt::Sprite& s) {
  constexpr int kLeft = -192, kRight = 96, kTop = -160, kBottom = 16;  // from the marker
  s.maskLeft = kLeft - kRoofLeft;
  s.maskRight = kRight - kRoofLeft;
  s.maskTop = kTop - kRoofTop;
  s.maskBottom = kBottom - kRoofTop;
}

}  // namespace

void paintHouseSprites(rt::SpriteBank& bank) {
  rt::Sprite& stone = addBoxedSprite(bank, "spr_casa_p1", kSprCasaP1, kShellW, kShellH,
                                     kShellXOrigin, kShellYOrigin, kCasaP1Frames);
  houses::paintShell(stone.frames[0], houses::Build::Planks);
  houses::paintShell(stone.frames[kCasaStoneFrame], houses::Build::Stone);
  rt::Sprite& timber = addBoxedSprite(bank, "spr_casa_p2", kSprCasaP2, kShellW, kShellH,
                                      kShellXOrigin, kShellYOrigin, 1);
  houses::paintShell(timber.frames[0], houses::Build::Timber);

  const char* roofNames[kRoofStyles] = {"spr_techo_1", "spr_techo_2", "spr_techo_3", "spr_techo_4"};
  for (int r = 0; r < kRoofStyles; ++r) {
    rt::Sprite& roof = addBoxedSprite(bank, roofNames[r], kSprTecho1 + r, kRoofW, kRoofH,
                                      kRoofXOrigin, kRoofYOrigin, 1);
    setRoofMask(roof);
    houses::paintRoof(roof.frames[0], static_cast<houses::Roof>(r));
  }

  rt::Sprite& floor =
      addBoxedSprite(bank, "spr_piso_casa", kSprPisoCasa, kFloorW, kFloorH, 0, 0, 1);
  houses::paintFloor(floor.frames[0]);
}

}  // namespace art
