#include "art/creatures_summons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/creatures_beasts_kit.h"
#include "art/creatures_monsters_kit.h"
#include "art/masks.h"
#include "art/painter.h"
#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

namespace {

// A called creature is its wild kin washed towards `tint`, with a soft halo of it around the
// outline, so the player tells it from a wild one at a glance.
void spiritWash(rt::Image& img, uint32_t tint, double amount) {
  rt::Image src = img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint32_t c = src.at(x, y);
      if (alphaOf(c) > 0) {
        img.at(x, y) = withAlpha(mix(c | 0xFF000000u, tint, amount), alphaOf(c));
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < img.w && ny < img.h && alphaOf(src.at(nx, ny)) > 0;
        }
      if (near) img.at(x, y) = withAlpha(tint, 0x70);
    }
}

constexpr uint32_t kSpiritBlue = 0xFF9FD8FF, kGraveGreen = 0xFFB6F0A0;

void paintSpiritWolf(rt::Image& img, const CreaturePose& p) {
  beasts::paintWolf(img, p);
  spiritWash(img, kSpiritBlue, 0.45);
}

void paintRisenZombie(rt::Image& img, const CreaturePose& p) {
  monsters::paintZombie(img, p);
  spiritWash(img, kGraveGreen, 0.35);
}

// An elemental: a column of its element that sways and churns, wider at the shoulders, with
// two eyes of light looking the way it faces.
struct Element {
  const uint32_t* ramp;  // four shades, dark to light
  uint32_t eye;
  double roughness;  // how ragged the edge is: water smooth, earth blocky, fire licking
  bool rising;       // fire's tongues climb over the frames
};

void paintElemental(rt::Image& img, const CreaturePose& p, const Element& e) {
  const double cx = img.w / 2.0, sole = img.h - 3;
  const double phase = double(p.f) / std::max(1, p.n) * 2 * kPi;
  const double top = 8;
  for (int y = 0; y < img.h; ++y) {
    double t = (y - top) / (sole - top);  // 0 at the crown, 1 at the base
    if (t < 0 || t > 1) continue;
    double body = std::sin(std::min(1.0, t * 1.3) * kPi * 0.85 + 0.2);
    double sway = std::sin(phase + t * 4) * 2 * (1 - t);
    double ragged = e.roughness * std::sin(y * 1.7 + phase * (e.rising ? 3 : 1));
    double half = 3 + body * (img.w / 2.0 - 5) + ragged;
    for (int x = 0; x < img.w; ++x) {
      double d = std::abs(x + 0.5 - cx - sway) / half;
      if (d > 1) continue;
      double light = (1 - d) * 0.7 + (1 - t) * 0.3 + 0.15 * std::sin(phase + x * 0.9 + y * 0.4);
      int shade = std::clamp(static_cast<int>(light * 4), 0, 3);
      if (d > 0.86) shade = 0;  // the outline
      uint8_t a = e.rising && t < 0.25 ? static_cast<uint8_t>(150 + 400 * t) : 0xFF;
      img.at(x, y) = withAlpha(e.ramp[shade], a);
    }
  }
  if (p.back()) return;
  const int ey = static_cast<int>(top + (sole - top) * 0.22);
  const int ex = static_cast<int>(cx + (p.dir == 2 ? -2 : p.dir == 3 ? 2 : 0));
  const int eyes[] = {-3, 2};
  for (int i = p.side() ? 1 : 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k) img.at(ex + (p.side() ? 0 : eyes[i]) + k, ey) = e.eye;
}

constexpr uint32_t kWaterRamp[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2], pal::kWater[3]};
constexpr uint32_t kEarthRamp[] = {pal::kEarth[0], pal::kEarth[1], pal::kStone[1], pal::kEarth[3]};
constexpr uint32_t kFireRamp[] = {pal::kClothRed[0], pal::kClothRed[2], pal::kGold[1],
                                  pal::kGold[2]};

void paintWater(rt::Image& img, const CreaturePose& p) {
  paintElemental(img, p, {kWaterRamp, 0xFFE8FCFF, 0.6, false});
}
void paintEarth(rt::Image& img, const CreaturePose& p) {
  paintElemental(img, p, {kEarthRamp, 0xFF9CF2A0, 1.6, false});
}
void paintFire(rt::Image& img, const CreaturePose& p) {
  paintElemental(img, p, {kFireRamp, 0xFFFFFFE0, 1.2, true});
}

struct SummonKind {
  const char* name;
  int number, w, h, xo, yo, n;
  void (*paint)(rt::Image&, const CreaturePose&);
};

constexpr SummonKind kSummonKinds[] = {
    {"npc_lobo_invocado", kSprLoboInvocado, 40, 32, 20, 30, 4, paintSpiritWolf},
    {"npc_zombie_invocado", kSprZombieInvocado, 32, 48, 16, 46, 4, paintRisenZombie},
    {"npc_ele_agua_invocado", kSprEleAgua, 40, 56, 20, 54, 8, paintWater},
    {"npc_ele_tierra_invocado", kSprEleTierra, 44, 58, 22, 56, 8, paintEarth},
    {"npc_ele_fuego_invocado", kSprEleFuego, 40, 60, 20, 58, 8, paintFire},
};

}  // namespace

void paintSummonSprites(rt::SpriteBank& bank) {
  for (const SummonKind& k : kSummonKinds) addCreatureKind(bank, k, k.n);
}

}  // namespace art
