// The free skill points panel's art and layout: the overlay button that opens it, the panel's
// plate with its eighteen rows, and the minus and plus buttons of each row.
//
// They take the fixed numbers 10270 to 10289. The layout lives here, next to the pictures,
// because the plate's row bands, the number wells and the buttons must line up with the places
// where the game draws the levels and looks for touches.
#pragma once

#include <array>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstSkillsSprite = 10270;
constexpr int kLastSkillsSprite = 10289;

// "spr_skills_libres", 20 x 20, origin (0, 0): the overlay button. Frame 0 with no free
// points, frame 1 (the star lit) while points wait to be spent.
constexpr int kSprSkillsLibres = 10270;
// "spr_panel_skills", origin at its centre: the plate, its title, the free points line and
// the eighteen row bands with a well for each level.
constexpr int kSprPanelSkills = 10271;
// "spr_boton_panel_skills_izq" / "_der", 7 x 8, origin (3, 4): minus and plus. Frame 0 ready,
// frame 1 dimmed (nothing to take back, or nothing to spend). Both frames are opaque over the
// whole button, which is its touch area.
constexpr int kSprBotonSkillsIzq = 10272;
constexpr int kSprBotonSkillsDer = 10273;

namespace skills {
constexpr int kRows = 18;

// The overlay button's place from the view's top-left corner.
constexpr int kBotonX = 65, kBotonY = 9;
constexpr int kBotonSize = 20;

// Everything below is measured from the view's centre.
// Each row's offset; the levels sit at kNivelY + offset, the buttons at kBotonFilaY + offset.
inline constexpr std::array<int, kRows> kFilas = {43,  53,  63,  73,  83,  92,  101, 111, 120,
                                                  130, 139, 148, 159, 168, 178, 188, 198, 207};
constexpr int kNivelX = 45, kNivelY = -108;
constexpr int kMenosX = 34, kMasX = 57, kBotonFilaY = -107;
// The free points: their right edge and their middle.
constexpr int kLibresX = 31, kLibresY = -75;
// Where the row names start, and the title's middle.
constexpr int kNombreX = -64, kTituloY = -97;

constexpr int kPanelW = 144, kPanelH = 222;
constexpr int kPanelOrigenX = kPanelW / 2, kPanelOrigenY = kPanelH / 2;
constexpr int kBotonW = 7, kBotonH = 8, kBotonOrigenX = 3, kBotonOrigenY = 4;
// The well behind a level: wide enough for "100" in the small font, and clear of both buttons.
constexpr int kPozoW = 15, kPozoH = 9;
}  // namespace skills

// Paints every sprite above into the bank.
void paintSkillsSprites(rt::SpriteBank& bank);

}  // namespace art
