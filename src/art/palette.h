// The game's one palette. Every painter takes its colours from here so that all sprites belong
// to one picture: 16 families of 3 or 4 shades (54 colours), each ordered dark to light.
//
// Colours are 0xAARRGGBB, like rt::Image. The darkest shade of a family doubles as the outline
// of its middle shades, so outlines are never pure black; only the ui dark plate's first shade
// comes close, and it is kept for the deepest shadows.
#pragma once

#include <cstdint>
#include <span>

namespace art {

enum class Family {
  Earth,
  Sand,
  Foliage,
  Water,
  Stone,
  SkinLight,
  SkinDark,
  ClothRed,
  ClothBlue,
  ClothGreen,
  ClothPurple,
  Metal,
  Gold,
  Magic,
  UiDark,
  UiLight
};
constexpr int kFamilyCount = 16;

namespace pal {
inline constexpr uint32_t kEarth[] = {0xFF3B2417, 0xFF5E3B24, 0xFF86583A, 0xFFAE7E55};
inline constexpr uint32_t kSand[] = {0xFF8A6C3C, 0xFFB8975C, 0xFFD9BF80, 0xFFF0E0AC};
inline constexpr uint32_t kFoliage[] = {0xFF1E3B22, 0xFF2F5E2C, 0xFF4A8A36, 0xFF78B84A};
inline constexpr uint32_t kWater[] = {0xFF17305E, 0xFF22508E, 0xFF3379BA, 0xFF5FA8DC};
inline constexpr uint32_t kStone[] = {0xFF3A3A46, 0xFF5A5A68, 0xFF80808C, 0xFFAAAAB2};
inline constexpr uint32_t kSkinLight[] = {0xFFB5755A, 0xFFE0A07A, 0xFFF6CDA6};
inline constexpr uint32_t kSkinDark[] = {0xFF5A3422, 0xFF87523A, 0xFFB07A56};
inline constexpr uint32_t kClothRed[] = {0xFF6A1A1E, 0xFFA02A2A, 0xFFD04A3C};
inline constexpr uint32_t kClothBlue[] = {0xFF1C2A6A, 0xFF2E46A4, 0xFF4E72D6};
inline constexpr uint32_t kClothGreen[] = {0xFF1E4A30, 0xFF2E7246, 0xFF4EA064};
inline constexpr uint32_t kClothPurple[] = {0xFF3E1E5A, 0xFF643290, 0xFF9256C0};
inline constexpr uint32_t kMetal[] = {0xFF4A505A, 0xFF7A828E, 0xFFAEB6C0, 0xFFE2E8EE};
inline constexpr uint32_t kGold[] = {0xFF7A5410, 0xFFC08A1E, 0xFFF0C848};
inline constexpr uint32_t kMagic[] = {0xFF16607A, 0xFF2EB4D0, 0xFF9CF2FF};
inline constexpr uint32_t kUiDark[] = {0xFF0E0C14, 0xFF1E1A2A, 0xFF322C44};
inline constexpr uint32_t kUiLight[] = {0xFFB8B0A0, 0xFFE0D8C4, 0xFFFFF8E8};

// Plain white is outside the families: it is the neutral base that tinted sprites start from.
inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr uint32_t kTransparent = 0x00000000;
}  // namespace pal

// The shades of a family, dark to light.
std::span<const uint32_t> shades(Family f);
// Shade i of the family, clamped to the ones it has.
uint32_t shade(Family f, int i);
const char* familyName(Family f);

// Where a colour sits in the palette (alpha ignored); false when it is not a palette colour.
bool findShade(uint32_t colour, Family& family, int& index);

// One shade darker within the colour's family, keeping its alpha. The darkest shade of a family,
// and any colour outside the palette, is darkened towards the deep shadow instead.
uint32_t outlineOf(uint32_t colour);
// One shade lighter within its family (for the top-left light), or lightened off-palette.
uint32_t highlightOf(uint32_t colour);

// Per-channel blend from a (t = 0) to b (t = 1), alpha included; t is clamped to [0, 1].
uint32_t mix(uint32_t a, uint32_t b, double t);
uint32_t withAlpha(uint32_t colour, uint8_t alpha);
constexpr uint8_t alphaOf(uint32_t c) { return static_cast<uint8_t>(c >> 24); }

}  // namespace art
