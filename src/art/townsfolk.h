// The people of the towns: the shopkeepers' bodies and the merchants' head.
//
// How every character is drawn, the player's bodies and heads included:
//
// - A character is a BODY sprite with a HEAD sprite drawn over it at an offset. Some
//   characters have no separate head: their body sprite paints its own.
// - Body sprite: 32 x 48, origin (16, 46), the feet. The feet point is the centre of the tile
//   the character stands on; the soles are on picture rows 44-45, over a soft translucent
//   shadow on the ground. A person of a tall race is clothed up to the neck, about 28 pixels
//   above the feet (picture row 18); a body that paints its own head puts it above that, the
//   top of the hair about 46 pixels above the feet. A body for a small race (dwarf, gnome)
//   is shorter: its neck is about 19 pixels above the feet (picture row 27).
// - Head sprite: 24 x 24, origin (12, 12), the middle of the head; frame 0 faces the viewer
//   (south). Over a tall body with its feet at (x, y) the head is drawn at (x, y - 36) or
//   (x + 1, y - 36); over a small race's body at (x + 1, y - 27). The chin is on the head's
//   row 20, so it meets the neck at either height.
// - The collision box of a character is the cell box [x - 16, x + 16) x [y - 32, y): every
//   body's mask is left 0, right 32, top 14, bottom 46.
// - The shopkeepers face the viewer, standing, one frame each: they never move.
//
// These sprites take the fixed numbers 9450 to 9479.
#pragma once

#include <cstdint>
#include <span>

#include "art/material_ramps.h"
#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstTownsfolkSprite = 9450;
constexpr int kLastTownsfolkSprite = 9479;

// "spr_cabeza_comerciantes": a friendly middle-aged man with brown hair and a moustache.
constexpr int kSprCabezaComerciantes = 9450;
// "spr_cuerpo_<role>", one per shopkeeper. Those marked (own head) paint their head; the
// others end at the neck.
constexpr int kSprCuerpoBanquero = 9451;        // banker, dark coat, gold chain (own head)
constexpr int kSprCuerpoMago = 9452;            // staffs and hats: blue robe with stars
constexpr int kSprCuerpoHechizos = 9453;        // spell scrolls: purple robe, scroll in hand
constexpr int kSprCuerpoCarpintero = 9454;      // carpenter: leather apron, green shirt
constexpr int kSprCuerpoArmas = 9455;           // weapons: bald strong man, red tunic (own head)
constexpr int kSprCuerpoArmaduras = 9456;       // armour: chain mail and tabard
constexpr int kSprCuerpoCascosEscudos = 9457;   // helmets and shields: plate breastplate
constexpr int kSprCuerpoSastre = 9458;          // tailor: red and gold doublet
constexpr int kSprCuerpoSastreTunicas = 9459;   // robes: long green and white robe
constexpr int kSprCuerpoSastreBajos = 9460;     // small races' tailor: short, patchwork
constexpr int kSprCuerpoComidas = 9461;         // food: white apron over brown clothes
constexpr int kSprCuerpoBebidas = 9462;         // tavern keeper, braided hair (own head)
constexpr int kSprCuerpoPociones = 9463;        // herbalist in a green hood (own head)
constexpr int kSprCuerpoHerrero = 9464;         // miner and smith: sooty apron, hammer
constexpr int kSprCuerpoPescador = 9465;        // fisherman: oilskin coat, boots
constexpr int kSprCuerpoCura = 9466;            // priest: white robe, gold stole and cross
constexpr int kSprCuerpoRey = 9467;             // king: red robe, ermine collar, sceptre
constexpr int kSprCuerpoLordThek = 9468;        // dark lord: black plate, horned helm (own head)
constexpr int kSprCuerpoHerreroExperto = 9469;  // master smith: red shirt, gold-trimmed apron

constexpr int kTownsfolkBodyW = 32, kTownsfolkBodyH = 48;
constexpr int kTownsfolkBodyX = 16, kTownsfolkBodyY = 46;
constexpr int kTownsfolkHeadSize = 24, kTownsfolkHeadCentre = 12;
// Where a head is drawn over a body, from the feet.
constexpr int kTallHeadDy = -36, kSmallHeadDx = 1, kSmallHeadDy = -27;
// The highest picture rows a body without its own head paints: the top of its neck.
constexpr int kTallNeckRow = 17, kSmallNeckRow = 26;

void paintTownsfolkSprites(rt::SpriteBank& bank);

// --- the painters behind paintTownsfolkSprites ---------------------------------------------
namespace townsfolk {

using Ramp = std::span<const uint32_t>;

// Where a tall body's head goes in its picture.
inline constexpr int kHeadX = kTownsfolkBodyX, kHeadY = kTownsfolkBodyY + kTallHeadDy;

// The cloths, leathers and skins the townsfolk wear, dark to light; shade 0 outlines.
namespace ramps {
using art::ramps::kSkin;
inline constexpr uint32_t kTan[] = {pal::kSkinDark[0], pal::kSkinDark[1], pal::kSkinDark[2],
                                    pal::kSkinLight[1]};
inline constexpr uint32_t kBrownHair[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
inline constexpr uint32_t kGreyHair[] = {pal::kStone[1], pal::kStone[3], pal::kMetal[3]};
inline constexpr uint32_t kAuburn[] = {pal::kClothRed[0], pal::kEarth[2], pal::kClothRed[2],
                                       pal::kSkinLight[0]};
using art::ramps::kLeather;
using art::ramps::kDarkLeather;
using art::ramps::kBoots;
inline constexpr uint32_t kSuit[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                     pal::kStone[0], pal::kStone[1]};
using art::ramps::kRed;
using art::ramps::kBlue;
using art::ramps::kGreen;
using art::ramps::kPurple;
using art::ramps::kHerb;
using art::ramps::kLinen;
inline constexpr uint32_t kOilskin[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2],
                                        pal::kSand[3]};
using art::ramps::kIron;
using art::ramps::kGold;
inline constexpr uint32_t kWool[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2]};
using art::ramps::kRope;
}  // namespace ramps

// How a head looks. Ramps run dark to light; shade 0 outlines.
struct HeadLook {
  enum class Hair { Short, Bald, WhiteFringe, Braids, Hood };
  Ramp skin;
  Ramp hair;
  Hair style = Hair::Short;
  Ramp hood = {};  // the cloth of a hood
  bool moustache = false;
  bool stubble = false;
  bool spectacles = false;
  bool wrinkles = false;
  bool woman = false;
  bool smile = true;
};

// Paints a head with its middle at picture pixel (cx, cy) of `img` (the boundary between
// the two middle columns and rows, as a head sprite's origin).
void paintHead(rt::Image& img, const HeadLook& look, int cx, int cy);
const HeadLook& merchantHead();

enum class Arms { Sides, Clasped, Bare };

// The clothes a figure is built from. Every ramp runs dark to light, shade 0 outlining.
struct Outfit {
  Ramp shoes, legs, coat, sleeves, skin;
  int hem = 33;        // last row of the coat: above the knees, past them, or to the floor
  double flare = 0.0;  // how much wider the coat grows per row below the waist
  int shoulders = 7;   // half the width of the shoulders
  Arms arms = Arms::Sides;
  bool shortBody = false;
  uint32_t seed = 1;  // for the weave of the cloth
};

// The rows of a figure, tall or short.
struct Rows {
  int neck, shoulder, waist, crotch, ankle, sole;
};
Rows rowsOf(bool shortBody);
// Half the width of the coat at a row.
int coatHalfWidth(const Outfit& o, int y);

// Shadow, shoes, legs, coat and arms with hands: a person standing facing the viewer.
void paintFigure(rt::Image& img, const Outfit& o);

// Shading helpers for the details painted over a figure.
// Fills the w x h box, lit from the top left, outlined; `seed` weaves the noise.
void clothBox(rt::Image& img, int x, int y, int w, int h, Ramp ramp, uint32_t seed);
// An apron tied at the waist: a bib from `top` (none when top == waist), a skirt to `bottom`,
// and straps over the shoulders when it has a bib.
struct Apron {
  int top, waist, bottom;
  int bibHalf, skirtHalf;
  Ramp ramp;
  uint32_t seed = 1;
};
void paintApron(rt::Image& img, const Apron& a);
// A belt across the coat at row y, two pixels high, with a buckle in the middle.
void paintBelt(rt::Image& img, const Outfit& o, int y, Ramp strap, Ramp buckle);
// A pixel one shade darker (delta < 0) or lighter within `ramp`, where it is of that ramp.
void shiftShade(rt::Image& img, int x, int y, Ramp ramp, int delta);
// A pixel of `from` repainted in the shade at the same place of `to` (clamped to its size).
void recolour(rt::Image& img, int x, int y, Ramp from, Ramp to);
// Sets the pixel only where the picture already has paint, so details never spill off the
// figure's silhouette.
void touch(rt::Image& img, int x, int y, uint32_t colour);

// townsfolk_bodies_*.cpp
void paintBanker(rt::Image& img);
void paintStaffsAndHats(rt::Image& img);
void paintSpells(rt::Image& img);
void paintCarpenter(rt::Image& img);
void paintWeapons(rt::Image& img);
void paintArmour(rt::Image& img);
void paintHelmetsAndShields(rt::Image& img);
void paintTailor(rt::Image& img);
void paintRobes(rt::Image& img);
void paintSmallTailor(rt::Image& img);
void paintFood(rt::Image& img);
void paintTavern(rt::Image& img);
void paintPotions(rt::Image& img);
void paintSmith(rt::Image& img);
void paintMasterSmith(rt::Image& img);
void paintFisherman(rt::Image& img);
void paintPriest(rt::Image& img);
void paintKing(rt::Image& img);
void paintLordThek(rt::Image& img);

}  // namespace townsfolk

}  // namespace art
