// The art of the character creation screen and the name screen: their backgrounds (panels,
// the attribute and skill labels, the keyboard's keys), the selector arrows, the dice, the
// name field, the create button and the nine class portraits.
//
// They take the fixed numbers 9500 to 9519. Every mask is the whole picture, so a press
// anywhere on a control counts. The screens' controls stand where these pictures expect
// them; the positions below are the one place both sides read them from.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstCreationSprite = 9500;
constexpr int kLastCreationSprite = 9519;

constexpr int kSprFondoCrearPJ = 9500;    // "spr_fondo_crearPJ", 600 x 360, origin (0, 0)
constexpr int kSprFondoNombrePJ = 9501;   // "spr_fondo_nombrePJ", 600 x 360, origin (0, 0)
constexpr int kSprFlechaIzq = 9502;       // "spr_flecha_crear_izq", 16 x 18, origin centre
constexpr int kSprFlechaDer = 9503;       // "spr_flecha_crear_der", 16 x 18, origin centre
constexpr int kSprFlechaSkillIzq = 9504;  // "spr_flecha_skill_izq", 10 x 12, origin centre
constexpr int kSprFlechaSkillDer = 9505;  // "spr_flecha_skill_der", 10 x 12, origin centre
constexpr int kSprDados = 9506;           // "spr_dados", 44 x 26, origin centre
constexpr int kSprCampoNombre = 9507;     // "spr_campo_nombre", 200 x 28, origin centre
constexpr int kSprBotonCrear = 9508;      // "spr_boton_crear", 120 x 30, origin centre
constexpr int kSprFotoClase = 9509;       // "spr_foto_clase", 166 x 180, nine frames, origin (0, 0)

// Two frames each for the arrows, the dice, the name field and the create button: 0 at rest,
// 1 lit (the create button lights while a press would create).
constexpr int kCreationFrames = 2;

namespace creation {
// --- the creation screen ---------------------------------------------------------------------
constexpr int kPortraitX = 419, kPortraitY = 107;  // where spr_foto_clase is drawn
constexpr int kPortraitW = 166, kPortraitH = 180;
// The left column's selectors: the left arrow's and the right arrow's centres.
constexpr int kArrowLeftX = 28, kArrowRightX = 188;
constexpr int kRaceRowY = 89, kGenderRowY = 180;
// The head picker: the picker stands here and draws its head 8 pixels lower, between arrows.
constexpr int kHeadX = 108, kHeadY = 126;
constexpr int kHeadArrowLeftX = 72, kHeadArrowRightX = 144;
constexpr int kHeadRowY = kHeadY + 8;
// The class: arrows on either side of its name, under the portrait.
constexpr int kClassArrowLeftX = 430, kClassArrowRightX = 574, kClassArrowY = 302;
// The dice button, above the five attribute rows.
constexpr int kDiceX = 108, kDiceY = 232;
// The skill rows' arrows flank the points drawn at x 360.
constexpr int kSkillMinusX = 345, kSkillPlusX = 375;
constexpr int kSkillRowY[18] = {88,  103, 118, 133, 148, 163, 179, 194, 209,
                                224, 240, 255, 270, 285, 301, 316, 331, 346};
constexpr int kAttributeRowY0 = 254, kAttributeRowStep = 20;
constexpr int kNameFieldX = 305, kNameFieldY = 29;
constexpr int kCreateX = 502, kCreateY = 336;
constexpr int kBackX = 40, kBackY = 28;

// --- the name screen ---------------------------------------------------------------------------
constexpr int kKeysLeft = 92, kKeysTop = 92, kKeySize = 32, kKeyColumns = 13, kKeyRows = 5;
// The name screen's refusal stands at the bottom edge, in a bay of the frame: its inside, both
// corners included.
constexpr int kRefusalX0 = 150, kRefusalY0 = 342, kRefusalX1 = 449, kRefusalY1 = 359;
}  // namespace creation

void paintCreationSprites(rt::SpriteBank& bank);

// --- the painters, for the registration in frontend_creation_sprites.cpp ---------------------
namespace frontend {

void paintCreationBackground(rt::Image& img);              // frontend_creation_panels.cpp
void paintNameBackground(rt::Image& img);                  // frontend_creation_keyboard.cpp
void paintClassPortrait(rt::Image& img, int classNumber);  // frontend_creation_portraits.cpp

// frontend_creation_controls.cpp: frame 0 at rest, frame 1 lit.
void paintSelectorArrow(rt::Image& img, bool pointsRight, bool lit);
void paintSkillArrow(rt::Image& img, bool pointsRight, bool lit);
void paintDice(rt::Image& img, bool lit);
void paintNameField(rt::Image& img, bool lit);
void paintCreateButton(rt::Image& img, bool lit);

// Shared by the backgrounds (frontend_creation_panels.cpp).
// The dark screen with its thin gold border, as every creation screen shows it.
void paintScreenFrame(rt::Image& img);
// A bay of that border at the screen's top or bottom edge, whose inside (both corners
// included) reaches the edge: the border runs around it, so a message standing at the edge
// lies within the frame instead of across it.
void paintEdgeBay(rt::Image& img, int x0, int y0, int x1, int y1);
// A recessed panel: a dark inset plate with a gold rule along its top.
void paintInsetPanel(rt::Image& img, int x, int y, int w, int h);
// Small pixel lettering: the 7-pixel font with a one-pixel drop shadow. `align` is -1 left,
// 0 centred, 1 right about x; y is the cap line.
void paintLabel(rt::Image& img, std::string_view text, int x, int y, uint32_t colour, int align);
// A panel title: bold gold letters, outlined, centred on x; `scale` times the font's size.
void paintHeading(rt::Image& img, std::string_view text, int cx, int y, int scale = 1);

}  // namespace frontend

}  // namespace art
