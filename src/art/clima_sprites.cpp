/*
 * Registers the weather sprites in the bank and has their frames painted straight away. Blank
 * frames of the final size are made first, because the painters draw into the image they are given
 * and read its size from it. The frame index then tells a painter which drawing to make.
 */
#include <string>

#include "art/clima.h"
#include "art/clima_painters.h"

namespace art {

namespace {

rt::Sprite& addCentred(rt::SpriteBank& bank, const char* name, int number, int w, int h,
                       int frames) {
  rt::Sprite& s = bank.add(name, number, w, h, w / 2, h / 2);
  for (int i = 0; i < frames; ++i) s.frames.emplace_back(w, h);
  return s;
}

template <class Painter>
void paintFrames(rt::Sprite& s, Painter&& paint) {
  for (int f = 0; f < s.frameCount(); ++f) paint(s.frames[f], f);
}

}  // namespace

void paintClimaSprites(rt::SpriteBank& bank) {
  paintFrames(addCentred(bank, "spr_lluvia", kSprLluvia, 8, 16, 4), clima::paintRainStreak);
  rt::Sprite& splash = addCentred(bank, "spr_salpicadura", kSprSalpicadura, 16, 10, 5);
  // Centring would give 5 for a height of 10, but paintSplash draws its rings round y = 7.
  splash.yorigin = 7;  // the impact point, low in the picture
  paintFrames(splash, clima::paintSplash);
  paintFrames(addCentred(bank, "spr_particula", kSprParticula, 8, 8, 3), clima::paintMote);
  clima::paintCloud(addCentred(bank, "spr_nube", kSprNube, 64, 64, 1).frames[0]);
  paintFrames(addCentred(bank, "spr_pez", kSprPez, 32, 14, 4), clima::paintFish);
  // Each stage is a sprite of its own, not a frame, so stage 3 gets number 10508.
  for (int f = 0; f < kAguaAnimadaFases; ++f) {
    std::string name = f == 0 ? "spr_agua_animada" : "spr_agua_animada_" + std::to_string(f);
    rt::Sprite& s = bank.add(name, kSprAguaAnimada + f, kAguaAnimadaSize, kAguaAnimadaSize, 0, 0);
    s.frames.emplace_back(kAguaAnimadaSize, kAguaAnimadaSize);
    clima::paintAnimatedWater(s.frames[0], f);
  }
}

}  // namespace art
