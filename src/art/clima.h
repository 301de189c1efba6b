// Weather and ambience pictures: rain streaks and their splashes, floating motes, the soft
// cloud shadow, the fish shadow and the animated water.
//
// They take the fixed numbers 10500 to 10549. Small pictures are centred on their point; the
// water stages are tiles with their origin at the top-left corner, like the still
// water they replace.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstClimaSprite = 10500;
constexpr int kLastClimaSprite = 10549;

constexpr int kSprLluvia = 10500;       // "spr_lluvia", 8 x 16, four slanted streaks
constexpr int kSprSalpicadura = 10501;  // "spr_salpicadura", 16 x 10, five frames of a splash
constexpr int kSprParticula = 10502;    // "spr_particula", 8 x 8, three motes
constexpr int kSprNube = 10503;         // "spr_nube", 64 x 64 soft dark blot, drawn stretched
constexpr int kSprPez = 10504;          // "spr_pez", 32 x 14, four tail beats, facing east
// The animated water: four stages of its ripples, shown in turn, a slow slosh.
// "spr_agua_animada" then "spr_agua_animada_1" to "_3", each 256 x 256.
constexpr int kSprAguaAnimada = 10505;
constexpr int kAguaAnimadaFases = 4;
constexpr int kAguaAnimadaSize = 256;

void paintClimaSprites(rt::SpriteBank& bank);

}  // namespace art
