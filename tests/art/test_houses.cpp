// The town houses: the shells' walls stand exactly on the wall cells and leave the floor and
// the doorway clear, the roofs cover the house, the floor piece is solid. Besides the checks it
// writes composed scenes of a house for a human to review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art/houses.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/terrain.h"
#include "harness/images.h"
#include "runtime/sprites.h"

namespace {

using harness::blit;
using harness::saveAndReload;

class HousesSprites : public ::testing::Test {
 protected:
  void SetUp() override { art::paintHouseSprites(bank); }
  const rt::Sprite& sprite(int number) { return *bank.get(number); }
  rt::SpriteBank bank;
};

uint8_t alphaOf(uint32_t p) { return static_cast<uint8_t>(p >> 24); }

// A shell's pixel at a point given from the house's marker.
uint32_t shellAt(const rt::Image& img, int dx, int dy) {
  return img.at(dx - art::kShellLeft, dy - art::kShellTop);
}

// What stands on each cell of the house, column i = -6..+2, row j = -5..+1.
enum class Cell { Wall, Interior, Door, Steps, Open };

Cell cellKind(int i, int j) {
  if (j == -5) return Cell::Wall;
  if (j <= -1) return i == -6 || i == 2 ? Cell::Wall : Cell::Interior;
  if (j == 0) return i == -1 || i == 0 ? Cell::Door : Cell::Wall;
  if (i == -6 || i == 2) return Cell::Open;
  return i >= -2 && i <= 0 ? Cell::Steps : Cell::Wall;
}

using harness::SpriteShape;

const SpriteShape kHouseTable[] = {
    {"spr_casa_p1", art::kSprCasaP1, 288, 272, 192, 64, 2, 0, 0, 288, 272},
    {"spr_casa_p2", art::kSprCasaP2, 288, 272, 192, 64, 1, 0, 0, 288, 272},
    {"spr_techo_1", art::kSprTecho1, 304, 232, 200, 200, 1, 8, 56, 296, 232},
    {"spr_techo_2", art::kSprTecho2, 304, 232, 200, 200, 1, 8, 56, 296, 232},
    {"spr_techo_3", art::kSprTecho3, 304, 232, 200, 200, 1, 8, 56, 296, 232},
    {"spr_techo_4", art::kSprTecho4, 304, 232, 200, 200, 1, 8, 56, 296, 232},
    {"spr_piso_casa", art::kSprPisoCasa, 256, 192, 0, 0, 1, 0, 0, 256, 192},
};

TEST_F(HousesSprites, HaveTheirNumbersSizesOriginsFramesAndMasks) {
  ASSERT_EQ(bank.numbers().size(), std::size(kHouseTable));
  for (const SpriteShape& e : kHouseTable) {
    SCOPED_TRACE(e.name);
    harness::expectSpriteShape(bank, e);
    EXPECT_GE(e.number, art::kFirstHouseSprite);
    EXPECT_LE(e.number, art::kLastHouseSprite);
  }
}

// The roof's box, placed at (x, y - 16), is the house's interior and door row on the map.
TEST_F(HousesSprites, RoofMaskIsTheInteriorAndDoorRowOnTheMap) {
  const rt::Sprite& s = sprite(art::kSprTecho1);
  const int placedY = -16;
  EXPECT_EQ(s.maskLeft - s.xorigin, -192);
  EXPECT_EQ(s.maskRight - s.xorigin, 96);
  EXPECT_EQ(placedY + s.maskTop - s.yorigin, -160);
  EXPECT_EQ(placedY + s.maskBottom - s.yorigin, 16);
}

TEST_F(HousesSprites, PaintTheSamePixelsEveryTime) {
  rt::SpriteBank again;
  art::paintHouseSprites(again);
  harness::expectSamePixels(bank, again);
}

TEST_F(HousesSprites, EveryPaintedPixelIsAPaletteColour) {
  for (int n : bank.numbers())
    for (int f = 0; f < sprite(n).frameCount(); ++f)
      EXPECT_EQ(harness::paletteStrays(sprite(n).frames[f], false), 0)
          << bank.name(n) << " frame " << f;
}

// Every shell, cell by cell: walls solid on their ground, the interior and the open corners
// clear, the doorway clear where someone stands in it.
TEST_F(HousesSprites, ShellsStandOnTheWallCellsAndLeaveTheRestClear) {
  const std::pair<int, int> shells[] = {
      {art::kSprCasaP1, 0}, {art::kSprCasaP1, 1}, {art::kSprCasaP2, 0}};
  for (auto [number, f] : shells) {
    const rt::Image& img = sprite(number).frames[f];
    for (int j = -5; j <= 1; ++j)
      for (int i = -6; i <= 2; ++i) {
        SCOPED_TRACE(testing::Message()
                     << bank.name(number) << " frame " << f << " cell " << i << "," << j);
        // The 8 x 8 pixels round the cell's centre, where whoever stands there has their feet.
        int opaque = 0, clear = 0;
        for (int dy = 32 * j + 12; dy < 32 * j + 20; ++dy)
          for (int dx = 32 * i + 12; dx < 32 * i + 20; ++dx) {
            opaque += alphaOf(shellAt(img, dx, dy)) == 0xFF;
            clear += alphaOf(shellAt(img, dx, dy)) == 0;
          }
        switch (cellKind(i, j)) {
          case Cell::Wall: EXPECT_EQ(opaque, 64); break;
          case Cell::Interior:
          case Cell::Door: EXPECT_EQ(clear, 64); break;
          case Cell::Steps: EXPECT_EQ(opaque, 64) << "stone steps"; break;
          case Cell::Open:
            for (int dy = 32 * j; dy < 32 * j + 32; ++dy)
              for (int dx = 32 * i; dx < 32 * i + 32; ++dx)
                ASSERT_EQ(alphaOf(shellAt(img, dx, dy)), 0) << dx << "," << dy;
            break;
        }
      }
  }
}

// Over the floor only the walls' shadows are painted: translucent, dark, and hugging the
// walls; the back wall's face rises solid from its foot at dy -128 to its top at dy -208.
TEST_F(HousesSprites, OverTheFloorOnlyTheWallsShadowsFall) {
  const std::pair<int, int> shells[] = {
      {art::kSprCasaP1, 0}, {art::kSprCasaP1, 1}, {art::kSprCasaP2, 0}};
  for (auto [number, f] : shells) {
    SCOPED_TRACE(testing::Message() << bank.name(number) << " frame " << f);
    const rt::Image& img = sprite(number).frames[f];
    int shaded = 0;
    for (int dy = -128; dy < 0; ++dy)
      for (int dx = -160; dx < 64; ++dx) {
        uint32_t p = shellAt(img, dx, dy);
        if (alphaOf(p) == 0) continue;
        ASSERT_LT(alphaOf(p), 0xC0) << "at " << dx << "," << dy;
        ASSERT_EQ(p & 0xFFFFFF, art::pal::kUiDark[0] & 0xFFFFFF);
        int nearWall = std::min({dy + 128, dx + 160, -dy - 1, 63 - dx});
        ASSERT_LT(nearWall, 14) << "a shadow away from the walls, at " << dx << "," << dy;
        ++shaded;
      }
    EXPECT_GT(shaded, 1000) << "the walls cast their shade";
    for (int dx = -176; dx < 80; dx += 4)
      for (int dy = -206; dy < -128; ++dy)
        ASSERT_EQ(alphaOf(shellAt(img, dx, dy)), 0xFF) << "back wall at " << dx << "," << dy;
  }
}

// The roof is one solid piece over its box and ends at the eave: nothing hangs below dy +16.
TEST_F(HousesSprites, RoofsCoverTheirMaskSolidlyAndEndAtTheEave) {
  for (int n = art::kSprTecho1; n <= art::kSprTecho4; ++n) {
    const rt::Sprite& s = sprite(n);
    const rt::Image& img = s.frames[0];
    EXPECT_EQ(art::kRoofTop + img.h, 16) << s.name << ": the picture stops at the eave";
    for (int y = s.maskTop; y < s.maskBottom; ++y)
      for (int x = s.maskLeft; x < s.maskRight; ++x)
        ASSERT_EQ(alphaOf(img.at(x, y)), 0xFF) << s.name << " at " << x << "," << y;
  }
}

// Each house and roof is told by its material: the share of its solid pixels in a family.
TEST_F(HousesSprites, EachStyleShowsItsMaterial) {
  struct Case {
    int number, frame;
    art::Family family;
    double atLeast;
  };
  const Case table[] = {
      {art::kSprCasaP1, art::kCasaStoneFrame, art::Family::Stone, 0.55},
      {art::kSprCasaP1, 0, art::Family::Earth, 0.3},
      {art::kSprCasaP2, 0, art::Family::Earth, 0.2},
      {art::kSprCasaP2, 0, art::Family::UiLight, 0.15},  // the plaster between the beams
      {art::kSprTecho1, 0, art::Family::ClothRed, 0.5},
      {art::kSprTecho2, 0, art::Family::ClothBlue, 0.15},
      {art::kSprTecho2, 0, art::Family::Water, 0.15},
      {art::kSprTecho3, 0, art::Family::Stone, 0.6},
      {art::kSprTecho4, 0, art::Family::Sand, 0.55},
      {art::kSprPisoCasa, 0, art::Family::Earth, 0.7},
  };
  for (const Case& c : table) {
    const rt::Image& img = sprite(c.number).frames[c.frame];
    int solid = 0, of = 0;
    for (uint32_t p : img.px) {
      if (alphaOf(p) != 0xFF) continue;
      ++solid;
      art::Family f;
      int i;
      of += art::findShade(p, f, i) && f == c.family;
    }
    ASSERT_GT(solid, 0);
    EXPECT_GE(double(of) / solid, c.atLeast)
        << bank.name(c.number) << " frame " << c.frame << " " << art::familyName(c.family);
  }
}

TEST_F(HousesSprites, FloorPieceIsSolid) {
  const rt::Image& img = sprite(art::kSprPisoCasa).frames[0];
  for (int y = art::kFloorCutY; y < art::kFloorCutY + art::kFloorCutH; ++y)
    for (int x = art::kFloorCutX; x < art::kFloorCutX + art::kFloorCutW; ++x)
      ASSERT_EQ(alphaOf(img.at(x, y)), 0xFF) << x << "," << y;
}

// --- review pictures -----------------------------------------------------------------------

constexpr int kSquareCols = 13, kSquareRows = 12;
constexpr int kMarkX = 8 * art::kTerrainTile, kMarkY = 8 * art::kTerrainTile;

// The ground of a small town square: grass behind, a cobbled street in front of the house.
void ground(rt::Image& target, const rt::SpriteBank& bank) {
  const rt::Image& atlas = bank.get(art::kSprTerreno)->frames[0];
  for (int r = 0; r < kSquareRows; ++r)
    for (int c = 0; c < kSquareCols; ++c) {
      char t = r >= 10 || c == 11 ? '+' : '.';
      art::TileCut cut = art::terrainCut(t, art::terrainVariant(c, r));
      blit(target, atlas, cut.sx, cut.sy, art::kTerrainTile, art::kTerrainTile,
           c * art::kTerrainTile, r * art::kTerrainTile);
    }
}

struct Drawn {
  int depthY;  // who is drawn later stands lower on the screen
  const rt::Image* img;
  int x, y;  // top-left
};

void figure(rt::Image& target, int feetX, int feetY, uint32_t colour) {
  for (int y = feetY - 40; y < feetY; ++y)
    for (int x = feetX - 8; x < feetX + 8; ++x) {
      bool rim = y == feetY - 40 || y == feetY - 1 || x == feetX - 8 || x == feetX + 7;
      target.at(x, y) = rim ? art::outlineOf(colour) : colour;
    }
}

// A house at the marker, as the game composes it: the ground, the floor piece, then the
// shell, the hearth and the people by their feet, and last the roof (when given).
rt::Image scene(const rt::SpriteBank& bank, int shell, int shellFrame, int roof) {
  rt::Image out(kSquareCols * art::kTerrainTile, kSquareRows * art::kTerrainTile, 0xFF000000);
  ground(out, bank);
  blit(out, bank.get(art::kSprPisoCasa)->frames[0], art::kFloorCutX, art::kFloorCutY,
       art::kFloorCutW, art::kFloorCutH, kMarkX - 160, kMarkY - 144);
  const rt::Sprite& s = *bank.get(shell);
  const rt::Sprite& h = *bank.get(art::kSprHogar);
  std::vector<Drawn> list = {
      {kMarkY - 144, &s.frames[shellFrame], kMarkX - s.xorigin, kMarkY - 144 - s.yorigin},
      {kMarkY - 112, &h.frames[0], kMarkX - 112 - h.xorigin, kMarkY - 112 - h.yorigin}};
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.depthY < b.depthY; });
  for (const Drawn& d : list) blit(out, *d.img, 0, 0, d.img->w, d.img->h, d.x, d.y);
  const struct {
    int dx, dy;
    uint32_t c;
  } people[] = {{-16, -112, art::pal::kClothRed[1]},  {-48, -112, art::pal::kClothBlue[1]},
                {16, -112, art::pal::kClothGreen[1]}, {-48, -80, art::pal::kClothPurple[1]},
                {-16, -80, art::pal::kGold[1]},       {-16, 16, art::pal::kSkinLight[1]},
                {80, 48, art::pal::kMagic[1]}};
  for (const auto& p : people) figure(out, kMarkX + p.dx, kMarkY + p.dy, p.c);
  if (roof >= 0) {
    const rt::Sprite& r = *bank.get(roof);
    blit(out, r.frames[0], 0, 0, r.w, r.h, kMarkX - r.xorigin, kMarkY - 16 - r.yorigin);
  }
  return out;
}

// The grid and the wall cells, faintly, to check the walls sit on their cells.
void overlayGrid(rt::Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      int i = (x - kMarkX) >> 5, j = (y - kMarkY) >> 5;
      bool inHouse = i >= -6 && i <= 2 && j >= -5 && j <= 1;
      if (x % art::kTerrainTile == 0 || y % art::kTerrainTile == 0)
        img.at(x, y) = harness::over(0x60FFFFFF, img.at(x, y));
      else if (inHouse && cellKind(i, j) == Cell::Wall && (x + y) % 6 == 0)
        img.at(x, y) = harness::over(0xA0FF0000, img.at(x, y));
    }
}

rt::Image zoom(const rt::Image& img, int scale) {
  rt::Image out(img.w * scale, img.h * scale, 0xFF000000);
  blit(out, img, 0, 0, img.w, img.h, 0, 0, scale);
  return out;
}

// Pictures for a person to look at, run apart from the checks (the `review` label).
using HousesSpritesReview = HousesSprites;

TEST_F(HousesSpritesReview, Scenes) {
  art::paintTerrainSprites(bank);
  art::paintPropSprites(bank);
  const std::string dir = ::testing::TempDir();
  struct Shot {
    const char* file;
    int shell, frame, roof;
    bool grid;
  };
  const Shot shots[] = {
      {"houses_timber.png", art::kSprCasaP2, 0, -1, false},
      {"houses_timber_grid.png", art::kSprCasaP2, 0, -1, true},
      {"houses_stone.png", art::kSprCasaP1, art::kCasaStoneFrame, -1, false},
      {"houses_planks.png", art::kSprCasaP1, 0, -1, false},
      {"houses_roof_1.png", art::kSprCasaP2, 0, art::kSprTecho1, false},
      {"houses_roof_2.png", art::kSprCasaP2, 0, art::kSprTecho2, false},
      {"houses_roof_3.png", art::kSprCasaP1, art::kCasaStoneFrame, art::kSprTecho3, false},
      {"houses_roof_4.png", art::kSprCasaP2, 0, art::kSprTecho4, false},
  };
  for (const Shot& s : shots) {
    rt::Image img = scene(bank, s.shell, s.frame, s.roof);
    if (s.grid) overlayGrid(img);
    ASSERT_TRUE(saveAndReload(zoom(img, 2), dir + s.file)) << dir + s.file;
  }
  // Close-ups at four times: the front with its door and steps, and the back wall's corner.
  rt::Image timber = scene(bank, art::kSprCasaP2, 0, -1);
  struct Part {
    const char* file;
    int dx, dy, w, h;
  } parts[] = {{"houses_front_zoom.png", -200, -8, 304, 72},
               {"houses_back_zoom.png", -200, -212, 180, 120}};
  for (const Part& p : parts) {
    rt::Image piece(p.w * 4, p.h * 4);
    blit(piece, timber, kMarkX + p.dx, kMarkY + p.dy, p.w, p.h, 0, 0, 4);
    ASSERT_TRUE(saveAndReload(piece, dir + p.file));
  }
  rt::Image floor = zoom(sprite(art::kSprPisoCasa).frames[0], 2);
  ASSERT_TRUE(saveAndReload(floor, dir + "houses_floor.png"));
  std::printf("house review pictures in %s\n", dir.c_str());
}

}  // namespace
