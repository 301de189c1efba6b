// The furniture of houses, shops and temples, and the smithy's forge.
//
// They take the fixed numbers 9410 to 9449. Things that stand on the floor have their origin
// at their feet, the bottom centre of their base, and their mask is the footprint of that base
// on the grid: one cell deep above the feet, as wide as the cells it spans, clipped to the
// picture. Things hung on the back wall have their origin on the wall's ground line below
// them, and their picture is empty there.
#pragma once

#include <cstdint>
#include <span>

#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstFurnitureSprite = 9410;
constexpr int kLastFurnitureSprite = 9449;

// Bookcases against the back wall, one cell wide: many-coloured books, arcane tomes with a
// skull and a crystal, potion bottles and flasks.
constexpr int kSprBiblioteca1 = 9410;
constexpr int kSprBiblioteca2 = 9411;
constexpr int kSprBiblioteca3 = 9412;
// Chests banded with iron, closed and open on its gold.
constexpr int kSprCofreCerrado = 9413;
constexpr int kSprCofreAbierto = 9414;
constexpr int kSprOlla = 9415;     // a cooking cauldron
constexpr int kSprBalde = 9416;    // a wooden bucket
constexpr int kSprBarril1 = 9417;  // a standing barrel
constexpr int kSprBarril2 = 9418;  // a barrel lying on a cradle
// Shop counters, three cells wide. The origin is the keeper's feet behind the counter, which
// stands one row further south: the picture reaches 40 pixels below the origin and the mask
// is the counter's row, [origin - 48, origin + 48) x [origin, origin + 32).
constexpr int kSprMesa1 = 9419;  // bank
constexpr int kSprMesa2 = 9420;  // magic
constexpr int kSprMesa3 = 9421;  // potions
constexpr int kSprMesa4 = 9422;  // tailor
constexpr int kSprMesa5 = 9423;  // carpenter
// The provisions bar: origin like the counters, five cells wide ([origin - 80, origin + 80)),
// with a leg of two cells going one row further south at its west end.
constexpr int kSprMesa6 = 9424;
constexpr int kSprArmas = 9425;   // a rack of weapons
constexpr int kSprCanias = 9426;  // fishing rods in a stand, and a net
// Wall shelves, 64 wide, centred on a cell boundary, hanging 28 to 52 pixels above the origin.
constexpr int kSprRepisaCopas = 9427;
constexpr int kSprRepisaOllas = 9428;
// Dried fish hanging on the back wall, 24 to 56 pixels above the origin: three small ones
// centred on a cell, one big one centred on a cell boundary.
constexpr int kSprColgantePez1 = 9429;
constexpr int kSprColgantePez2 = 9430;
constexpr int kSprCruz = 9431;          // a stone cross on a plinth
constexpr int kSprPlanta = 9432;        // a potted plant
constexpr int kSprBancoIglesia = 9433;  // a church pew, three cells wide
constexpr int kSprAltar = 9434;         // two cells wide, its feet on a cell boundary
constexpr int kSprOrgano = 9435;        // a pipe organ, two cells wide
// The smithy's furnace and anvil. The fireplace spr_hogar, placed 16 left of and 16 below
// this origin, is drawn over it and becomes the furnace's mouth.
constexpr int kSprFragua = 9436;

void paintFurnitureSprites(rt::SpriteBank& bank);

// --- the painters behind paintFurnitureSprites, one file per family ------------------------
namespace furniture {

// Where a painter's origin sits in its picture.
struct Feet {
  int x, y;
};

// The ramps the furniture is shaded from, dark to light; shade 0 outlines.
inline constexpr uint32_t kWood[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                     pal::kEarth[3]};
inline constexpr uint32_t kDarkWood[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                         pal::kEarth[2]};
inline constexpr uint32_t kPaleWood[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1],
                                         pal::kSand[2]};
inline constexpr uint32_t kIron[] = {pal::kUiDark[1], pal::kUiDark[2], pal::kMetal[0],
                                     pal::kMetal[1]};
// The rows of a shop's counter and the bar's, relative to the keeper's feet: the top of the
// board, its front edge and the foot of the front.
inline constexpr int kCounterTop = -10, kCounterFront = 12, kCounterBottom = 40;
inline constexpr uint32_t kSteel[] = {pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                      pal::kMetal[3]};
inline constexpr uint32_t kBrass[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kStone[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                      pal::kStone[3]};
inline constexpr uint32_t kRed[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
inline constexpr uint32_t kBlue[] = {pal::kClothBlue[0], pal::kClothBlue[1], pal::kClothBlue[2]};
inline constexpr uint32_t kGreen[] = {pal::kClothGreen[0], pal::kClothGreen[1],
                                      pal::kClothGreen[2]};
inline constexpr uint32_t kPurple[] = {pal::kClothPurple[0], pal::kClothPurple[1],
                                       pal::kClothPurple[2]};
inline constexpr uint32_t kMagicGlass[] = {pal::kMagic[0], pal::kMagic[1], pal::kMagic[2],
                                           pal::kWhite};
inline constexpr uint32_t kLeaf[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                     pal::kFoliage[3]};
inline constexpr uint32_t kClay[] = {pal::kEarth[0], pal::kClothRed[0], pal::kEarth[2],
                                     pal::kEarth[3]};
inline constexpr uint32_t kLinen[] = {pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2]};
inline constexpr uint32_t kBread[] = {pal::kEarth[1], pal::kEarth[2], pal::kSand[1], pal::kSand[2]};
// The potions' coloured glass, one ramp a colour.
inline constexpr uint32_t kPotionGlass[][3] = {
    {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]},
    {pal::kClothBlue[0], pal::kClothBlue[1], pal::kClothBlue[2]},
    {pal::kClothGreen[0], pal::kClothGreen[1], pal::kClothGreen[2]},
    {pal::kMagic[0], pal::kMagic[1], pal::kMagic[2]},
    {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[2]},
    {pal::kGold[0], pal::kGold[1], pal::kGold[2]},
};
using Ramp = std::span<const uint32_t>;

// furniture_shapes.cpp
// Grain of wood or stone at a pixel, -0.5 to 0.5: streaks along x when `along`, down y else.
double grain(int x, int y, uint32_t seed, bool along = true);
// A block seen from the south, lit from the top left: its top face `top` rows deep, then its
// front face `front` rows tall, outlined, the top's front edge catching the light.
void block(rt::Image& img, int x, int y, int w, int top, int front, Ramp ramp, uint32_t seed,
           bool along = true);
// A rounded thing (ball, pot, fruit) inscribed in the ellipse, shaded and outlined.
void blob(rt::Image& img, double cx, double cy, double rx, double ry, Ramp ramp, int dither = 8);
// A bottle standing on `bottom`: a round body or a tall flask, a neck and a cork.
void bottle(rt::Image& img, int cx, int bottom, int body, int height, Ramp glass, bool flask);
// A short lit candle standing on `bottom`, with its halo.
void candle(rt::Image& img, int cx, int bottom, int height);
// A row of book spines from x0 to x1 standing on `bottom`, at most `height` tall.
void books(rt::Image& img, int x0, int x1, int bottom, int height, uint32_t seed, bool arcane);
// A soft shadow on the floor round the feet.
void floorShadow(rt::Image& img, Feet f, int rx, int ry);

// furniture_shelves.cpp
void paintBookcase(rt::Image& img, Feet f, int look);  // look 0..2
void paintWallShelf(rt::Image& img, Feet f, bool pots);
void paintHangingFish(rt::Image& img, Feet f, bool big);
// furniture_storage.cpp
void paintChest(rt::Image& img, Feet f, bool open);
void paintCauldron(rt::Image& img, Feet f);
void paintBucket(rt::Image& img, Feet f);
void paintBarrel(rt::Image& img, Feet f, bool lying);
// furniture_counters.cpp
void paintCounter(rt::Image& img, Feet f, int look);  // look 0..4
// furniture_bar.cpp
void paintBar(rt::Image& img, Feet f);
// furniture_racks.cpp
void paintWeaponRack(rt::Image& img, Feet f);
void paintFishingRods(rt::Image& img, Feet f);
void paintPlant(rt::Image& img, Feet f);
// furniture_temple.cpp
void paintCross(rt::Image& img, Feet f);
void paintPew(rt::Image& img, Feet f);
void paintAltar(rt::Image& img, Feet f);
void paintOrgan(rt::Image& img, Feet f);
// furniture_forge.cpp
void paintForge(rt::Image& img, Feet f);

}  // namespace furniture

}  // namespace art
