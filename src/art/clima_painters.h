// The painters of the weather pictures, one call per frame.
#pragma once

#include "runtime/sprites.h"

namespace art::clima {

void paintRainStreak(rt::Image& img, int frame);
void paintSplash(rt::Image& img, int frame);
void paintMote(rt::Image& img, int frame);
void paintCloud(rt::Image& img);
void paintFish(rt::Image& img, int frame);
// Stage `phase` of the animated water, kAguaAnimadaSize square, tiling seamlessly.
void paintAnimatedWater(rt::Image& img, int phase);

}  // namespace art::clima
