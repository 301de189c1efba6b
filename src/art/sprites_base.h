// The sprites the runtime foundation needs before any game art exists: the placeholder that
// stands in for unknown names, test shapes for the runtime's own tests, and the particle pixel.
//
// They take the fixed numbers 9000 to 9099, a range the game's own sprites never use.
#pragma once

#include <span>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstBaseSprite = 9000;
constexpr int kLastBaseSprite = 9099;

// Centred on its point like a character, since most lookups by name are for characters.
constexpr int kSprPlaceholder =
    9000;  // "spr_placeholder", 32 x 32 checker with a "?", origin (16, 16)
constexpr int kSprTestBlock = 9001;  // "spr_test_block", 32 x 32 stone wall block
constexpr int kSprTestMover = 9002;  // "spr_test_mover", 32 x 32 figure, origin (16, 16)
constexpr int kSprTestTiles = 9003;  // "spr_test_tiles", 128 x 128 terrain tile picture
constexpr int kSprPixel = 9004;      // "spr_pixel", 1 x 1 white, for particles

// In spr_test_tiles each row is one terrain and each column a variant of it. All variants of a
// terrain share their edges, so any mix of them tiles seamlessly.
enum class TestTerrain { Grass = 0, Earth = 1, Water = 2, Sand = 3 };
constexpr int kTileSize = 32;
constexpr int kTileVariants = 4;

// Registers the sprites above and makes spr_placeholder the bank's placeholder.
void paintBaseSprites(rt::SpriteBank& bank);

// The families of sprites, in the order paintAll paints them. Each adds its own sprites, under
// numbers no other family uses, and may look up another family's (the manual shows items).
using FamilyPainter = void (*)(rt::SpriteBank& bank);
std::span<const FamilyPainter> spriteFamilies();

// Paints every family of sprites into the bank, the base ones first.
void paintAll(rt::SpriteBank& bank);

}  // namespace art
