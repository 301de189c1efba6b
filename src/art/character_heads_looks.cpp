// Who the 65 heads are: skin, hair, cut, beard and the marks that tell them apart. The runs
// follow kHeadRuns, so a race is always a block of numbers.
#include <iterator>

#include "art/character_heads.h"
#include "art/palette.h"

namespace art::heads {

namespace {

// Skins, dark to light; shade 0 outlines.
constexpr uint32_t kPorcelain[] = {pal::kSkinLight[0], pal::kSkinLight[1], pal::kSkinLight[2],
                                   pal::kUiLight[2]};
// Each shade sits one step below its neighbour in kPorcelain: shades 1 to 3 here are shades 0 to 2
// there, with an earth tone added for the rim. Shade 1 does extra work in every skin: paintEars
// dots it inside the ear and paintHair uses it for the stubble beside a mohawk, so a skin needs at
// least two shades.
constexpr uint32_t kFair[] = {pal::kEarth[2], pal::kSkinLight[0], pal::kSkinLight[1],
                              pal::kSkinLight[2]};
// Differs from kFair in shade 0 alone, so the red shows in the rim while the ear hollow and the
// scalp shine stay the same as on fair skin.
constexpr uint32_t kRuddy[] = {pal::kClothRed[0], pal::kSkinLight[0], pal::kSkinLight[1],
                               pal::kSkinLight[2]};
// Shares its two lightest shades with kTan; the earth tones in shades 0 and 1 are what set the two
// skins apart.
constexpr uint32_t kOlive[] = {pal::kEarth[1], pal::kEarth[2], pal::kSkinDark[2],
                               pal::kSkinLight[1]};
// The next two skins step down from this one: shades 0 to 2 here return as shades 1 to 3 of
// kBrown, and kBrown's shades 0 to 2 as shades 1 to 3 of kDark. A change to one palette colour
// therefore shows in several skins.
constexpr uint32_t kTan[] = {pal::kSkinDark[0], pal::kSkinDark[1], pal::kSkinDark[2],
                             pal::kSkinLight[1]};
constexpr uint32_t kBrown[] = {pal::kEarth[0], pal::kSkinDark[0], pal::kSkinDark[1],
                               pal::kSkinDark[2]};
// The last shade is also the second pixel of the scalp shine. Head 21 is bald with this skin, so
// from the front paintSkin sets a white pixel at column 9, row 6 and kSkinDark[1] at column 10,
// row 5.
constexpr uint32_t kDark[] = {pal::kUiDark[1], pal::kEarth[0], pal::kSkinDark[0],
                              pal::kSkinDark[1]};
// The dark elves: a cold blue-grey and a dusky violet.
constexpr uint32_t kAsh[] = {pal::kUiDark[0], pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                             pal::kStone[2]};
// Five shades, as in kAsh, where the skins above have four. Code that wants the lightest one has
// to ask for size() - 1, as paintSkin does; a fixed index 3 would give kStone[1] here instead of
// kStone[2]. Only shades 1 and 2 differ from kAsh.
constexpr uint32_t kDusk[] = {pal::kUiDark[0], pal::kClothPurple[0], pal::kClothPurple[1],
                              pal::kStone[1], pal::kStone[2]};

// Hair.
constexpr uint32_t kBlack[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2], pal::kStone[0]};
// Shade 0 of a hair ramp also draws the parting of the Parted cut, as on head 20, so it must stand
// out against the lighter shades around it.
constexpr uint32_t kDarkBrown[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
// One step lighter than kDarkBrown: shades 1 to 3 there are shades 0 to 2 here.
constexpr uint32_t kBrownHair[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kEarth[3]};
// Shares shades 0 and 2 with kGinger; the earth tone in shade 1 and the skin tone in shade 3 keep
// it duller than ginger's pure red and gold.
constexpr uint32_t kAuburn[] = {pal::kClothRed[0], pal::kEarth[2], pal::kClothRed[2],
                                pal::kSkinLight[0]};
constexpr uint32_t kGinger[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2],
                                pal::kGold[1]};
constexpr uint32_t kBlond[] = {pal::kSand[0], pal::kSand[1], pal::kSand[2], pal::kSand[3]};
// The same four colours as kStar in paintBadge. The lightest shade comes from the sand ramp, so
// golden and blond hair share their highlight.
constexpr uint32_t kGolden[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2], pal::kSand[3]};
// kBlond moved down one step, with a stone grey put in below it as shade 0.
constexpr uint32_t kAshBlond[] = {pal::kStone[1], pal::kSand[0], pal::kSand[1], pal::kSand[2]};
constexpr uint32_t kPlatinum[] = {pal::kStone[2], pal::kUiLight[0], pal::kUiLight[1],
                                  pal::kUiLight[2]};
// Also the beardHair of head 65, which sets a beard colour apart from its kSnow hair.
constexpr uint32_t kGrey[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3]};
constexpr uint32_t kSilverHair[] = {pal::kStone[1], pal::kMetal[1], pal::kMetal[2], pal::kMetal[3]};
// Only shade 1 separates this from kPlatinum: kMetal[3] here, kUiLight[0] there.
constexpr uint32_t kSnow[] = {pal::kStone[2], pal::kMetal[3], pal::kUiLight[1], pal::kUiLight[2]};

// Bands and circlets.
constexpr uint32_t kRedBand[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
constexpr uint32_t kGreenBand[] = {pal::kClothGreen[0], pal::kClothGreen[1], pal::kClothGreen[2]};
// Shades 0 and 1 are also shades 1 and 2 of kDusk, the skin of the one head that wears this band.
constexpr uint32_t kPurpleBand[] = {pal::kClothPurple[0], pal::kClothPurple[1],
                                    pal::kClothPurple[2]};
constexpr uint32_t kGoldBand[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
// Skips kMetal[1], which leaves a wider step between the dark shade and the middle one. Bands have
// three shades, so code written for the four of a hair ramp must not index them alike.
constexpr uint32_t kSilverBand[] = {pal::kMetal[0], pal::kMetal[2], pal::kMetal[3]};

// Single colours, not ramps. Red, violet and pale eyes appear only on dark elves, and each dark
// elf names its iris; a row that leaves .iris out takes the default set in Look.
constexpr uint32_t kBlueEyes = pal::kClothBlue[1], kGreenEyes = pal::kClothGreen[1],
                   kRedEyes = pal::kClothRed[2], kVioletEyes = pal::kClothPurple[2],
                   kPaleEyes = pal::kMagic[1];

using C = Cut;
using B = Beard;
using R = Race;

// clang-format off
const Look kLooks[kHeadCount] = {
    // Humans, men. The first is the hero everyone starts as.
    {.skin = kFair, .hair = kBrownHair, .cut = C::Swept, .iris = kBlueEyes},
    {.skin = kFair, .hair = kBlack, .cut = C::Cropped, .beard = B::Stubble},
    {.skin = kTan, .hair = kBlack, .cut = C::Curly, .beard = B::Short},
    {.skin = kDark, .hair = kBlack, .cut = C::Cropped, .beard = B::Goatee},
    {.skin = kFair, .hair = kBlond, .cut = C::Long, .iris = kBlueEyes},
    {.skin = kFair, .hair = kGinger, .cut = C::Spiky, .iris = kGreenEyes, .freckles = true},
    {.skin = kBrown, .hair = kBlack, .cut = C::Bald, .beard = B::Full},
    {.skin = kFair, .hair = kGrey, .cut = C::Balding, .beard = B::Moustache, .wrinkles = true},
    {.skin = kOlive, .hair = kDarkBrown, .cut = C::Ponytail, .beard = B::Goatee},
    {.skin = kFair, .hair = kAshBlond, .cut = C::Cropped, .band = kRedBand},
    {.skin = kTan, .hair = kDarkBrown, .cut = C::Swept, .scar = true},
    {.skin = kDark, .hair = kBlack, .cut = C::Mohawk, .earring = true},
    {.skin = kFair, .hair = kAuburn, .cut = C::Parted, .beard = B::Short},
    {.skin = kFair, .hair = kSnow, .cut = C::Long, .beard = B::Full, .wrinkles = true},
    {.skin = kOlive, .hair = kBlack, .cut = C::Long, .beard = B::Moustache},
    {.skin = kBrown, .hair = kBlack, .cut = C::Curly},
    {.skin = kFair, .hair = kBlond, .cut = C::Cropped, .beard = B::Stubble, .scar = true},
    {.skin = kFair, .hair = kBrownHair, .cut = C::Spiky, .iris = kGreenEyes},
    {.skin = kTan, .hair = kGrey, .cut = C::Cropped, .beard = B::Full},
    {.skin = kFair, .hair = kDarkBrown, .cut = C::Parted, .beard = B::Moustache,
     .spectacles = true},
    {.skin = kDark, .hair = kBlack, .cut = C::Bald, .beard = B::Moustache, .earring = true},
    {.skin = kFair, .hair = kGinger, .cut = C::Ponytail, .beard = B::Short},
    {.skin = kOlive, .hair = kBrownHair, .cut = C::Topknot, .band = kGreenBand},
    {.skin = kFair, .hair = kAuburn, .cut = C::Curly, .beard = B::Goatee},
    // Humans, women.
    {.woman = true, .skin = kFair, .hair = kBrownHair, .cut = C::Long, .iris = kGreenEyes},
    {.woman = true, .skin = kTan, .hair = kBlack, .cut = C::Braids},
    {.woman = true, .skin = kFair, .hair = kGolden, .cut = C::Bob, .iris = kBlueEyes},
    {.woman = true, .skin = kDark, .hair = kBlack, .cut = C::Bun, .earring = true},
    {.woman = true, .skin = kFair, .hair = kGinger, .cut = C::Ponytail, .freckles = true},
    // Elves, men: fine features and long hair.
    {.race = R::Elf, .skin = kPorcelain, .hair = kGolden, .cut = C::Long, .iris = kBlueEyes},
    {.race = R::Elf, .skin = kPorcelain, .hair = kPlatinum, .cut = C::Long, .band = kGreenBand},
    {.race = R::Elf, .skin = kFair, .hair = kBrownHair, .cut = C::Long, .iris = kGreenEyes},
    {.race = R::Elf, .skin = kPorcelain, .hair = kSilverHair, .cut = C::Ponytail},
    {.race = R::Elf, .skin = kFair, .hair = kBlack, .cut = C::Long, .band = kSilverBand},
    {.race = R::Elf, .skin = kPorcelain, .hair = kAuburn, .cut = C::Swept, .iris = kGreenEyes},
    {.race = R::Elf, .skin = kFair, .hair = kBlond, .cut = C::Braids, .iris = kBlueEyes},
    // Elves, women.
    {.race = R::Elf, .woman = true, .skin = kPorcelain, .hair = kGolden, .cut = C::Braids,
     .iris = kGreenEyes},
    {.race = R::Elf, .woman = true, .skin = kPorcelain, .hair = kPlatinum, .cut = C::Long,
     .iris = kBlueEyes, .band = kGoldBand},
    {.race = R::Elf, .woman = true, .skin = kFair, .hair = kAuburn, .cut = C::Long},
    {.race = R::Elf, .woman = true, .skin = kPorcelain, .hair = kBlack, .cut = C::Bun,
     .iris = kGreenEyes},
    {.race = R::Elf, .woman = true, .skin = kFair, .hair = kBlond, .cut = C::Ponytail,
     .iris = kBlueEyes},
    // Dark elves, men: blue-grey or violet skin, white or silver hair.
    {.race = R::DarkElf, .skin = kAsh, .hair = kSnow, .cut = C::Long, .iris = kRedEyes},
    {.race = R::DarkElf, .skin = kDusk, .hair = kSilverHair, .cut = C::Ponytail,
     .iris = kVioletEyes},
    {.race = R::DarkElf, .skin = kAsh, .hair = kSilverHair, .cut = C::Swept, .iris = kRedEyes,
     .scar = true},
    {.race = R::DarkElf, .skin = kDusk, .hair = kSnow, .cut = C::Long, .iris = kPaleEyes,
     .band = kPurpleBand},
    // Dark elves, women.
    {.race = R::DarkElf, .woman = true, .skin = kDusk, .hair = kSilverHair, .cut = C::Long,
     .iris = kVioletEyes, .earring = true},
    {.race = R::DarkElf, .woman = true, .skin = kAsh, .hair = kSilverHair, .cut = C::Braids,
     .iris = kRedEyes},
    {.race = R::DarkElf, .woman = true, .skin = kDusk, .hair = kSilverHair, .cut = C::Bob,
     .iris = kPaleEyes},
    {.race = R::DarkElf, .woman = true, .skin = kAsh, .hair = kSnow, .cut = C::Ponytail,
     .iris = kVioletEyes, .earring = true},
    {.race = R::DarkElf, .woman = true, .skin = kAsh, .hair = kSnow, .cut = C::Bun,
     .iris = kRedEyes, .band = kSilverBand},
    // Gnomes, men: big noses and ears, tufts of hair.
    {.race = R::Gnome, .skin = kRuddy, .hair = kSnow, .cut = C::Tufts, .beard = B::Moustache,
     .spectacles = true},
    {.race = R::Gnome, .skin = kFair, .hair = kGinger, .cut = C::Tufts, .beard = B::Goatee},
    {.race = R::Gnome, .skin = kTan, .hair = kBrownHair, .cut = C::Spiky, .spectacles = true},
    // Dwarves and gnomes, women: round faces, braids.
    {.race = R::Dwarf, .woman = true, .skin = kRuddy, .hair = kGinger, .cut = C::Braids},
    {.race = R::Gnome, .woman = true, .skin = kFair, .hair = kBlond, .cut = C::Braids,
     .freckles = true},
    {.race = R::Dwarf, .woman = true, .skin = kTan, .hair = kBrownHair, .cut = C::Bun},
    {.race = R::Dwarf, .woman = true, .skin = kRuddy, .hair = kBlack, .cut = C::Braids,
     .band = kGoldBand},
    {.race = R::Gnome, .woman = true, .skin = kRuddy, .hair = kGolden, .cut = C::Bob,
     .iris = kBlueEyes},
    {.race = R::Gnome, .woman = true, .skin = kFair, .hair = kAuburn, .cut = C::Braids,
     .spectacles = true},
    {.race = R::Dwarf, .woman = true, .skin = kBrown, .hair = kBlack, .cut = C::Bun,
     .earring = true},
    {.race = R::Dwarf, .woman = true, .skin = kFair, .hair = kGrey, .cut = C::Braids,
     .wrinkles = true},
    // Dwarves, men: great beards, ruddy faces.
    {.race = R::Dwarf, .skin = kRuddy, .hair = kGinger, .cut = C::Cropped, .beard = B::Big},
    {.race = R::Dwarf, .skin = kRuddy, .hair = kBrownHair, .cut = C::Balding,
     .beard = B::Braided},
    {.race = R::Dwarf, .skin = kFair, .hair = kBlack, .cut = C::Cropped, .beard = B::Forked,
     .earring = true},
    {.race = R::Dwarf, .skin = kRuddy, .hair = kSnow, .cut = C::Bald, .beard = B::Braided,
     .beardHair = kGrey, .wrinkles = true},
};
// clang-format on
static_assert(std::size(kLooks) == kHeadCount);

}  // namespace

// Head numbers start at 1 and follow the row order of kLooks, so a row inserted in the middle
// renumbers every head after it and breaks the match with kHeadRuns. The reference points into a
// constant table that lasts as long as the program, so callers may keep it and must not free it.
const Look& lookOf(int i) {
  // A number out of range gives the first head instead of failing: 0, -3 and kHeadCount + 1 all
  // become 1. This has to come before the lookup, which does no check of its own.
  if (i < 1 || i > kHeadCount) i = 1;
  // Head 1 is row 0; head 25 is row 24, the first of the human women, and head 30 is row 29, the
  // first elf.
  return kLooks[i - 1];
}

}  // namespace art::heads
