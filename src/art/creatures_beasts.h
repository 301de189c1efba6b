// The animals, the creatures of the cold lands and the creatures of the open sea.
//
// One sprite per kind, "spr_" + the kind's name, with 4 x N frames: frame N * d + f is frame f
// facing d (0 down, 1 up, 2 left, 3 right); frame 0 of a direction is the standing pose. The
// origin is the point between the feet (for fliers, their shadow; for the sea creatures, the
// middle of the body at the waterline) at the centre of the creature's cell, and the picture
// is as large as the creature. The yeti, the ice golem and the sea creatures walk on frames
// 0..3 only; their later frames are a rearing pose (roar, stomp, lunge).
//
// These sprites take the fixed numbers 10100 to 10199.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstBeastSprite = 10100;
constexpr int kLastBeastSprite = 10199;

constexpr int kSprHormiga = 10100;
constexpr int kSprRata = 10101;
constexpr int kSprCuervo = 10102;
constexpr int kSprAguila = 10103;
constexpr int kSprGallo = 10104;
constexpr int kSprLobo = 10105;
constexpr int kSprTortuga = 10106;
constexpr int kSprJabali = 10107;
constexpr int kSprOsoPardo = 10108;
constexpr int kSprTigre = 10109;
constexpr int kSprLoboInvernal = 10110;
constexpr int kSprOsoPolar = 10111;
constexpr int kSprYeti = 10112;
constexpr int kSprGolemHielo = 10113;
constexpr int kSprCalamar = 10114;
constexpr int kSprGaleonFantasmal = 10115;
constexpr int kSprLeviatan = 10116;

void paintBeastSprites(rt::SpriteBank& bank);

}  // namespace art
