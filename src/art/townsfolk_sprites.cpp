// Registers the townsfolk: the merchants' head and one body per shopkeeper, every body
// standing on its feet with the collision box of a character.
#include <iterator>

#include "art/character_heads.h"
#include "art/creatures_kit.h"
#include "art/masks.h"
#include "art/painter.h"
#include "art/townsfolk.h"

namespace art {

namespace {

// One row of the table below. It holds no sprite number: a row's position gives it, so inserting
// or swapping rows renumbers the bodies.
struct Body {
  const char* name;
  void (*paint)(rt::Image&);
};

// In the order of their numbers, from kSprCuerpoBanquero.
constexpr Body kBodies[] = {
    {"spr_cuerpo_banquero", townsfolk::paintBanker},
    {"spr_cuerpo_mago", townsfolk::paintStaffsAndHats},
    {"spr_cuerpo_hechizos", townsfolk::paintSpells},
    {"spr_cuerpo_carpintero", townsfolk::paintCarpenter},
    {"spr_cuerpo_armas", townsfolk::paintWeapons},
    {"spr_cuerpo_armaduras", townsfolk::paintArmour},
    {"spr_cuerpo_cascos_escudos", townsfolk::paintHelmetsAndShields},
    {"spr_cuerpo_sastre", townsfolk::paintTailor},
    {"spr_cuerpo_sastre_tunicas", townsfolk::paintRobes},
    {"spr_cuerpo_sastre_bajos", townsfolk::paintSmallTailor},
    {"spr_cuerpo_comidas", townsfolk::paintFood},
    {"spr_cuerpo_bebidas", townsfolk::paintTavern},
    {"spr_cuerpo_pociones", townsfolk::paintPotions},
    {"spr_cuerpo_herrero", townsfolk::paintSmith},
    {"spr_cuerpo_pescador", townsfolk::paintFisherman},
    {"spr_cuerpo_cura", townsfolk::paintPriest},
    {"spr_cuerpo_rey", townsfolk::paintKing},
    {"spr_cuerpo_lord_thek", townsfolk::paintLordThek},
    {"spr_cuerpo_herrero_experto", townsfolk::paintMasterSmith},
};
// Ties the table's length to the sprite numbers: with 19 rows the last must be kSprCuerpoBanquero
// + 18. A missing or extra row stops the build, but two swapped rows still pass.
static_assert(kSprCuerpoBanquero + std::size(kBodies) - 1 == kSprCuerpoHerreroExperto);
static_assert(kSprCuerpoHerreroExperto <= kLastTownsfolkSprite);

}  // namespace

void paintTownsfolkSprites(rt::SpriteBank& bank) {
  rt::Sprite& head =
      addBoxedSprite(bank, "spr_cabeza_comerciantes", kSprCabezaComerciantes, kTownsfolkHeadSize,
                     kTownsfolkHeadSize, kTownsfolkHeadCentre, kTownsfolkHeadCentre, kHeadFrames);
  // Frame 0, the front view, has its own painter; the other directions come from the player-head
  // painter below.
  townsfolk::paintHead(head.frames[0], townsfolk::merchantHead(), kTownsfolkHeadCentre,
                       kTownsfolkHeadCentre);
  // The back and the profiles, as a player head of the same man: brown hair and a moustache.
  static const heads::Look kPerfil{.race = Race::Human,
                                   .skin = townsfolk::ramps::kSkin,
                                   .hair = townsfolk::ramps::kBrownHair,
                                   .cut = heads::Cut::Cropped,
                                   .beard = heads::Beard::Moustache};
  // Starts at 1 so that the front already painted in frame 0 is not overwritten; d is both the
  // frame index and the direction painted.
  for (int d = 1; d < kHeadFrames; ++d) heads::paintHead(head.frames[d], kPerfil, d);
  // Comes after the loop, when each frame of the head has its picture.
  addCreatureHeadCopy(bank, "spr_cabeza_comerciantes");

  for (size_t i = 0; i < std::size(kBodies); ++i) {
    // The number follows from the row: i = 0 gives kSprCuerpoBanquero and i = 18 gives
    // kSprCuerpoHerreroExperto.
    const int number = kSprCuerpoBanquero + static_cast<int>(i);
    rt::Sprite& s = bank.add(kBodies[i].name, number, kTownsfolkBodyW, kTownsfolkBodyH,
                             kTownsfolkBodyX, kTownsfolkBodyY);
    cajaDePersonaje(s);
    // The frame must exist before the painter runs, because the painter draws into frames[0] by
    // reference.
    s.frames.emplace_back(kTownsfolkBodyW, kTownsfolkBodyH);
    kBodies[i].paint(s.frames[0]);
  }
}

}  // namespace art
