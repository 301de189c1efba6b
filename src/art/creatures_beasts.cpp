// The table of the beasts: each kind's name, number, picture size, origin and frames.
#include "art/creatures_beasts.h"

#include "art/creatures_beasts_kit.h"

namespace art {

namespace {

// name, number, w, h, origin x, origin y, frames per direction, walk frames, painter.
constexpr beasts::Kind kBeastKinds[] = {
    {"npc_hormiga", kSprHormiga, 20, 16, 10, 14, 3, 3, beasts::paintAnt},
    {"npc_rata", kSprRata, 28, 20, 14, 18, 3, 3, beasts::paintRat},
    {"npc_cuervo", kSprCuervo, 28, 32, 14, 30, 2, 2, beasts::paintCrow},
    {"npc_aguila", kSprAguila, 44, 44, 22, 42, 2, 2, beasts::paintEagle},
    {"npc_gallo", kSprGallo, 28, 28, 14, 26, 8, 8, beasts::paintRooster},
    {"npc_lobo", kSprLobo, 40, 32, 20, 30, 4, 4, beasts::paintWolf},
    {"npc_tortuga", kSprTortuga, 48, 32, 24, 30, 6, 6, beasts::paintTurtle},
    {"npc_jabali", kSprJabali, 40, 32, 20, 30, 8, 8, beasts::paintBoar},
    {"npc_oso_pardo", kSprOsoPardo, 48, 48, 24, 46, 8, 8, beasts::paintBrownBear},
    {"npc_tigre", kSprTigre, 52, 36, 26, 34, 4, 4, beasts::paintTiger},
    {"npc_lobo_invernal", kSprLoboInvernal, 52, 38, 26, 36, 4, 4, beasts::paintWinterWolf},
    {"npc_oso_polar", kSprOsoPolar, 56, 52, 28, 50, 8, 8, beasts::paintPolarBear},
    {"npc_yeti", kSprYeti, 48, 64, 24, 62, 8, 4, beasts::paintYeti},
    {"npc_golem_hielo", kSprGolemHielo, 56, 64, 28, 62, 5, 4, beasts::paintIceGolem},
    {"npc_calamar", kSprCalamar, 64, 64, 32, 50, 5, 4, beasts::paintSquid},
    {"npc_galeon_fantasmal", kSprGaleonFantasmal, 80, 80, 40, 66, 5, 4, beasts::paintGalleon},
    {"npc_leviatan", kSprLeviatan, 80, 72, 40, 58, 5, 4, beasts::paintLeviathan},
};

}  // namespace

// Adds one sprite per table row, in number order from 10100 to 10116. A row is matched to its
// fields by position, and two swapped numbers would still compile, so keep the columns in the
// order of the heading above them. The origin x is half the width in every row; the origin y is
// the height less 2, or less 14 for the squid, the galleon and the leviathan, whose origin is at
// the waterline.
void paintBeastSprites(rt::SpriteBank& bank) {
  for (const beasts::Kind& k : kBeastKinds) beasts::addKind(bank, k);
}

}  // namespace art
