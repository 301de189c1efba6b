// The art of the pause screen: its background (panels, the three buttons with their labels),
// the world map picture with its two frames and the marker drawn around one map cell.
//
// They take the fixed numbers 10650 to 10699. The screen reads its places from the layout
// below, so the picture and the hit areas cannot drift apart.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstPauseSprite = 10650;
constexpr int kLastPauseSprite = 10699;

constexpr int kSprFondoPausa = 10650;  // "bck_pausa", 600 x 360, origin (0, 0)
constexpr int kSprMapaPausa = 10651;   // "spr_mapa", 276 x 212, two frames, origin (0, 3)
constexpr int kSprBordeMapa = 10652;   // "spr_borde_mapa", 17 x 19, origin (1, 1)

// Frame 0 shows the world, frame 1 the picture shown under ground.
constexpr int kFrameMapaMundo = 0;
constexpr int kFrameMapaDesconocido = 1;

namespace pause {
constexpr int kW = 600, kH = 360;
// The buttons, as boxes on the screen (the hit areas include both bounds).
struct Area {
  int x0, y0, x1, y1;
};
constexpr Area kResume{16, 6, 69, 29};
// The save result stands at the top edge, in a bay of the frame: its inside.
constexpr Area kMessageBay{108, 0, 491, 15};
constexpr Area kSave{229, 315, 357, 346};
constexpr Area kExit{409, 315, 537, 346};
// The map picture is drawn here; its grid covers the screen box below.
constexpr int kMapX = 230, kMapY = 96;
constexpr int kMapOriginY = 3;  // so the picture's grid rows meet the screen grid exactly
constexpr double kGridX0 = 326, kGridY0 = 95, kGridX1 = 503, kGridY1 = 302;
constexpr double kCellW = 14.75, kCellH = 17.25;
// The grid inside the picture.
constexpr int kPictureW = 276, kPictureH = 212;
constexpr int kPictureGridX = 96, kPictureGridY = 2, kPictureGridW = 177, kPictureGridH = 207;
// Where the statistics stand: the panel behind them.
constexpr int kStatsLeft = 96, kSkillsTop = 88, kStatusTop = 264, kLineStep = 8;
}  // namespace pause

void paintPauseSprites(rt::SpriteBank& bank);

// The world frame of the map picture: `overview` (the maps side by side, any size) scaled into
// the grid, framed, with the compass beside it. An empty overview leaves the grid as open sea.
void paintPauseWorldMap(rt::Image& frame, const rt::Image& overview);

}  // namespace art
