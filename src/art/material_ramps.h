// Colour ramps of the materials characters wear, dark to light, shared by every painter of
// people: skin, cloth, leather, metal.
#pragma once

#include <cstdint>

#include "art/palette.h"

namespace art::ramps {

// Builds constant colour tables by mixing shades from several palette families, so a material's
// darkest tone is often borrowed from another family, as red cloth starts from an earth brown.
// Entries are palette values picked by index, with 0 the darkest, and a painter steps up the index
// for more light. Lengths differ: most ramps hold four shades, iron five and rope three, so an
// index has to be bounded by the ramp in use.
inline constexpr uint32_t kSkin[] = {pal::kEarth[2], pal::kSkinLight[0], pal::kSkinLight[1],
                                     pal::kSkinLight[2]};
inline constexpr uint32_t kLeather[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                        pal::kEarth[3]};
// The leather ramp moved one shade darker: entry 1 here equals entry 0 of kLeather, so the same
// index gives a darker material.
inline constexpr uint32_t kDarkLeather[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1],
                                            pal::kEarth[2]};
inline constexpr uint32_t kBoots[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2],
                                      pal::kStone[0]};
inline constexpr uint32_t kRed[] = {pal::kEarth[0], pal::kClothRed[0], pal::kClothRed[1],
                                    pal::kClothRed[2]};
inline constexpr uint32_t kBlue[] = {pal::kUiDark[1], pal::kClothBlue[0], pal::kClothBlue[1],
                                     pal::kClothBlue[2]};
inline constexpr uint32_t kGreen[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                      pal::kClothGreen[2]};
inline constexpr uint32_t kPurple[] = {pal::kUiDark[2], pal::kClothPurple[0], pal::kClothPurple[1],
                                       pal::kClothPurple[2]};
inline constexpr uint32_t kHerb[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                                     pal::kFoliage[3]};
inline constexpr uint32_t kLinen[] = {pal::kStone[2], pal::kUiLight[0], pal::kUiLight[1],
                                      pal::kUiLight[2]};
inline constexpr uint32_t kIron[] = {pal::kStone[0], pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                     pal::kMetal[3]};
inline constexpr uint32_t kGold[] = {pal::kEarth[0], pal::kGold[0], pal::kGold[1], pal::kGold[2]};
// Three shades only, so index 3, valid in the other ramps, is past the end here.
inline constexpr uint32_t kRope[] = {pal::kEarth[1], pal::kSand[1], pal::kSand[2]};

}  // namespace art::ramps
