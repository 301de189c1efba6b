/*
 * Looks colours up by family and position, and derives darker and lighter neighbours from them.
 * outlineOf and highlightOf share one path: findShade locates the colour, the next shade in its
 * family is taken, and mix stands in when there is none.
 */
#include "art/palette.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct FamilyInfo {
  const char* name;
  std::span<const uint32_t> shades;
};

// Indexed by the Family value, so the rows must keep the enum's order, and each needs at least one
// shade for the clamp in shade().
const FamilyInfo kFamilies[kFamilyCount] = {
    {"earth", pal::kEarth},
    {"sand", pal::kSand},
    {"foliage", pal::kFoliage},
    {"water", pal::kWater},
    {"stone", pal::kStone},
    {"skin light", pal::kSkinLight},
    {"skin dark", pal::kSkinDark},
    {"cloth red", pal::kClothRed},
    {"cloth blue", pal::kClothBlue},
    {"cloth green", pal::kClothGreen},
    {"cloth purple", pal::kClothPurple},
    {"metal", pal::kMetal},
    {"gold", pal::kGold},
    {"magic", pal::kMagic},
    {"ui dark", pal::kUiDark},
    {"ui light", pal::kUiLight},
};

// The deep shadow that off-palette and darkest shades lean towards: near black, slightly violet
// so that shadows stay part of the picture.
constexpr uint32_t kShadow = pal::kUiDark[0];
// The lightest ui shade, which highlights lean towards when a family has no lighter one.
constexpr uint32_t kLight = pal::kUiLight[2];

uint32_t rgbOf(uint32_t c) { return c & 0x00FFFFFFu; }

}  // namespace

std::span<const uint32_t> shades(Family f) {
  // Values outside the enum's range fall to the first or last family instead of reading past the
  // table.
  int i = std::clamp(static_cast<int>(f), 0, kFamilyCount - 1);
  return kFamilies[i].shades;
}

uint32_t shade(Family f, int i) {
  auto s = shades(f);
  return s[std::clamp(i, 0, static_cast<int>(s.size()) - 1)];
}

const char* familyName(Family f) {
  return kFamilies[std::clamp(static_cast<int>(f), 0, kFamilyCount - 1)].name;
}

// The first match in table order wins; without a match both outputs are left untouched.
bool findShade(uint32_t colour, Family& family, int& index) {
  for (int f = 0; f < kFamilyCount; ++f) {
    const auto& s = kFamilies[f].shades;
    for (size_t i = 0; i < s.size(); ++i) {
      if (rgbOf(s[i]) == rgbOf(colour)) {
        family = static_cast<Family>(f);
        index = static_cast<int>(i);
        return true;
      }
    }
  }
  return false;
}

uint32_t withAlpha(uint32_t colour, uint8_t alpha) {
  return rgbOf(colour) | (uint32_t(alpha) << 24);
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Rounds to nearest, so going from 16 to 19 at t = 0.5 gives 18, not 17.
    auto c = static_cast<uint32_t>(std::lround(ca + (cb - ca) * t));
    out |= std::min<uint32_t>(c, 255) << shift;
  }
  return out;
}

uint32_t outlineOf(uint32_t colour) {
  Family f;
  int i;
  if (findShade(colour, f, i) && i > 0) return withAlpha(shade(f, i - 1), alphaOf(colour));
  // mix blends alpha too, so the original alpha is put back afterwards. Red 0x3B of the darkest
  // earth becomes 59 - 45 * 0.45, rounded to 39.
  return withAlpha(mix(colour, kShadow, 0.45), alphaOf(colour));
}

uint32_t highlightOf(uint32_t colour) {
  Family f;
  int i;
  if (findShade(colour, f, i) && i + 1 < static_cast<int>(shades(f).size()))
    return withAlpha(shade(f, i + 1), alphaOf(colour));
  // The lightest ui light shade is mixed with itself here and stays as it is.
  return withAlpha(mix(colour, kLight, 0.35), alphaOf(colour));
}

}  // namespace art
