// The meditation glows, one per rank of the player's level, and the invisibility shimmer.
// They are light laid over the character, so they are built in the effects' glow buffer: the
// faint rims come out translucent and the character under them stays readable.
#include "art/meditacion.h"

#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

using fx::Glow;
using fx::progress;
using fx::sparkle;

// One canvas for every glow, so the higher ranks have room to spread: the feet at (40, 84),
// the head's top near y 38, the chest near y 62.
constexpr int kW = 80, kH = 96, kXo = 40, kYo = 84;
constexpr double kCx = kXo, kFeet = kYo, kChest = kYo - 22, kCrown = kYo - 50;
constexpr int kLoop = 16;  // frames of one seamless loop

// Light colours only: the glow is drawn half transparent, and dark shades would only muddy
// the ground under it.
constexpr uint32_t kBlueLight[] = {pal::kWater[2], pal::kWater[3], pal::kMagic[2], pal::kWhite};
constexpr uint32_t kTealLight[] = {pal::kMagic[1], pal::kWater[3], pal::kMagic[2], pal::kWhite};
constexpr uint32_t kVioletLight[] = {pal::kClothPurple[2], pal::kMagic[1], pal::kMagic[2],
                                     pal::kWhite};
constexpr uint32_t kGoldLight[] = {pal::kGold[1], pal::kGold[2], pal::kUiLight[2], pal::kWhite};
constexpr uint32_t kRadiant[] = {pal::kGold[1], pal::kGold[2], pal::kUiLight[2], pal::kWhite};
constexpr uint32_t kVeil[] = {pal::kClothPurple[2], pal::kStone[3], pal::kMagic[2], pal::kWhite};

double frac(double v) { return v - std::floor(v); }

// A slow breath of the whole glow: 1 at its fullest, `low` at its faintest, once per loop.
double breath(double t, double low) { return low + (1 - low) * (0.5 + 0.5 * std::cos(kTau * t)); }

// A ring on the ground: the half behind the character is fainter, as light seen through it.
void groundRing(Glow& g, double rx, double ry, double width, double v) {
  g.ring(kCx, kFeet, rx, ry, width, 0.45 * v, 0.5, 1.0);
  g.ring(kCx, kFeet, rx, ry, width, v, 0.0, 0.5);
}

// Motes that rise from the ring and fade out on the way up; each is back at the ground when
// the loop starts again.
void risingMotes(Glow& g, double t, int count, double spread, double height, double r, double v,
                 uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    uint32_t h = hash2(i, 0, seed);
    double phase = frac(t + double(i) / count + (h % 100) / 400.0);
    double x0 = kCx + (((h >> 8) % 1001) / 500.0 - 1.0) * spread;
    double x = x0 + std::sin(kTau * (phase + i * 0.37)) * 2.0;
    double y = kFeet - 2 - phase * height;
    g.dot(x, y, r, v * std::sin(kPi * phase));
  }
}

// Beads of light that orbit on the ground ring; `count` beads turn one step per loop.
void orbitingBeads(Glow& g, double t, int count, double rx, double ry, double r, double v) {
  for (int i = 0; i < count; ++i) {
    double a = kTau * (double(i) + t) / count;
    double behind = std::sin(a) < 0 ? 0.5 : 1.0;
    g.dot(kCx + std::cos(a) * rx, kFeet + std::sin(a) * ry, r, v * behind);
  }
}

// A dome of light over the body, lit at its rim and faint inside so the character under it
// stays readable; it thins out towards the top.
void aura(Glow& g, double halfWidth, double height, double v) {
  for (int y = int(kFeet - height) - 1; y <= int(kFeet); ++y) {
    double up = std::clamp((kFeet - y) / height, 0.0, 1.0);  // 0 at the feet, 1 at the top
    for (int x = int(kCx - halfWidth) - 1; x <= int(kCx + halfWidth) + 1; ++x) {
      double e = std::hypot((x + 0.5 - kCx) / halfWidth, (y + 0.5 - kFeet) / height);
      if (e >= 1) continue;
      double rim = std::pow(e, 6);
      g.add(x, y, v * rim * (1 - std::pow(e, 14)) * (1 - 0.75 * up));
    }
  }
}

// Straight rays rising from the ground ring, each swelling and ebbing in turn.
void rays(Glow& g, double t, int count, double rx, double ry, double length, double v) {
  for (int i = 0; i < count; ++i) {
    double a = kTau * (i + 0.5) / count;
    double x = kCx + std::cos(a) * rx, y = kFeet + std::sin(a) * ry;
    double swell = 0.5 + 0.5 * std::sin(kTau * (t + double(i) / count));
    double front = std::sin(a) < 0 ? 0.55 : 1.0;
    double top = y - length * (0.55 + 0.45 * swell);
    g.stroke(x, y, x, top, 1.3, v * swell * front);
    g.dot(x, top, 2.6, 1.2 * v * swell * front);  // a bead of light rides each ray's tip
  }
}

// Sparkles that orbit the body at chest height, the ones behind it dimmer and smaller.
void orbitingSparkles(rt::Image& img, double t, int count, double rx, double ry, double y0,
                      uint32_t tip) {
  for (int i = 0; i < count; ++i) {
    double a = kTau * (double(i) + t) / count;
    bool behind = std::sin(a) < 0;
    int x = int(std::lround(kCx + std::cos(a) * rx));
    int y = int(std::lround(y0 + std::sin(a) * ry - std::sin(kTau * t + i) * 2));
    sparkle(img, x, y, behind ? 1 : 2, tip);
  }
}

// The lowest rank: a quiet blue ring breathing at the feet and a few motes.
void paintRank1(rt::Image& img, int frame, int frames) {
  const double t = double(frame) / frames;
  Glow g(img.w, img.h);
  const double b = breath(t, 0.6);
  groundRing(g, 13, 4, 1.8, 1.4 * b);
  g.dot(kCx, kFeet, 11, 0.35 * b);
  risingMotes(g, t, 4, 9, 32, 2.4, 1.5, 0xED01u);
  g.paint(img, kBlueLight);
}

// A brighter double ring and an aura that climbs the body.
void paintRank2(rt::Image& img, int frame, int frames) {
  const double t = double(frame) / frames;
  Glow g(img.w, img.h);
  const double b = breath(t, 0.6);
  groundRing(g, 16, 5, 1.8, 1.5 * b);
  groundRing(g, 10, 3, 1.2, 0.9 * (1.6 - b));
  aura(g, 13, 40, 1.1 * b);
  risingMotes(g, t, 5, 11, 42, 2.4, 1.5, 0xED02u);
  g.paint(img, kTealLight);
}

// A violet circle with beads orbiting on it, an aura, motes and a few sparkles.
void paintRank3(rt::Image& img, int frame, int frames) {
  const double t = double(frame) / frames;
  Glow g(img.w, img.h);
  const double b = breath(t, 0.65);
  groundRing(g, 19, 6, 1.8, 1.5 * b);
  groundRing(g, 13, 4, 1.3, 1.0);
  orbitingBeads(g, t, 6, 19, 6, 3, 1.6);
  aura(g, 15, 44, 1.2 * b);
  risingMotes(g, t, 6, 13, 48, 2.4, 1.5, 0xED03u);
  g.paint(img, kVioletLight);
  orbitingSparkles(img, t, 2, 15, 4, kChest, pal::kMagic[2]);
}

// A golden sigil: two rings with turning marks between them, rays of light and a halo.
void paintRank4(rt::Image& img, int frame, int frames) {
  const double t = double(frame) / frames;
  Glow g(img.w, img.h);
  const double b = breath(t, 0.7);
  groundRing(g, 23, 7, 1.9, 1.6 * b);
  groundRing(g, 16, 5, 1.4, 1.2);
  for (int i = 0; i < 8; ++i) {
    double a = kTau * (i + t) / 8;
    double c = std::cos(a), s = std::sin(a);
    double front = s < 0 ? 0.55 : 1.0;
    g.stroke(kCx + c * 16, kFeet + s * 5, kCx + c * 23, kFeet + s * 7, 1.2, 1.3 * front);
  }
  rays(g, t, 6, 20, 6, 30, 0.9);
  aura(g, 17, 48, 1.3 * b);
  g.ring(kCx, kCrown + 2, 8, 2.5, 1.4, 1.3 * b);
  risingMotes(g, t, 7, 15, 54, 2.4, 1.5, 0xED04u);
  g.paint(img, kGoldLight);
  orbitingSparkles(img, t, 3, 17, 5, kChest, pal::kGold[2]);
}

// The highest rank: a wide white-gold sigil with a turning star, a pillar of light, a crown
// of light over the head and sparkles all around.
void paintRank5(rt::Image& img, int frame, int frames) {
  const double t = double(frame) / frames;
  Glow g(img.w, img.h);
  const double b = breath(t, 0.75);
  groundRing(g, 30, 9, 2.0, 1.7 * b);
  groundRing(g, 22, 7, 1.5, 1.3);
  // An eight-pointed star drawn between the rings, turning one point per loop.
  for (int i = 0; i < 8; ++i) {
    double a0 = kTau * (i + t) / 8, a1 = kTau * (i + 3 + t) / 8;
    double front = std::sin((a0 + a1) / 2) < 0 ? 0.55 : 1.0;
    g.stroke(kCx + std::cos(a0) * 22, kFeet + std::sin(a0) * 7, kCx + std::cos(a1) * 22,
             kFeet + std::sin(a1) * 7, 1.0, 1.1 * front);
  }
  orbitingBeads(g, t, 8, 30, 9, 2.8, 1.6);
  rays(g, t, 10, 26, 8, 44, 1.0);
  aura(g, 20, 52, 1.4 * b);
  // The crown: a halo with a bright spot that runs around it.
  g.ring(kCx, kCrown, 10, 3, 1.6, 1.5);
  double a = kTau * t;
  g.dot(kCx + std::cos(a) * 10, kCrown + std::sin(a) * 3, 3.5, 1.5);
  risingMotes(g, t, 10, 20, 66, 2.4, 1.5, 0xED05u);
  g.paint(img, kRadiant);
  orbitingSparkles(img, t, 4, 21, 6, kChest, pal::kWhite);
  orbitingSparkles(img, frac(t + 0.5), 3, 12, 3, kCrown - 4, pal::kGold[2]);
}

// The shimmer of turning invisible: a veil of pale light sweeps up over the body in wavering
// streaks, and the last of it scatters in sparkles.
void paintInvisibility(rt::Image& img, int frame, int frames) {
  constexpr double cx = 24, feet = 56;
  const double t = progress(frame, frames);
  const double fade = t < 0.75 ? std::min(1.0, t * 5) : std::max(0.0, 1 - (t - 0.75) / 0.25);
  Glow g(img.w, img.h);
  // The veil's edge climbs from the feet over the head; below it the body wavers.
  double edge = feet - 54 * std::min(1.0, t * 1.4);
  for (int y = std::max(0, int(edge) - 3); y <= int(feet) + 1; ++y) {
    double up = (feet - y) / 50.0;
    double half = 12 * (1 - 0.3 * up);
    double wave = std::sin(y * 0.9 + frame * 1.7) * 2.2;
    double streak = 0.5 + 0.5 * std::sin(y * 1.3 - frame * 2.1);
    for (int x = int(cx - half - 3); x <= int(cx + half + 3); ++x) {
      double d = std::abs(x + 0.5 - cx - wave) / half;
      if (d >= 1) continue;
      double atEdge = std::max(0.0, 1 - std::abs(y - edge) / 4);
      g.add(x, y, fade * ((1 - d) * 0.22 * streak + (1 - d * d) * 0.7 * atEdge));
    }
  }
  g.ring(cx, feet, 13, 4, 1.3, 0.7 * fade * (1 - t));
  g.paint(img, kVeil);
  // Sparkles thrown off by the veil, more of them as it ends.
  for (int s = 0; s < 7; ++s) {
    uint32_t h = hash2(s, frame, 0x1A71u);
    if (h % 10 >= static_cast<uint32_t>(3 + t * 7)) continue;
    int x = int(cx - 15 + h % 31);
    int y = int(std::max(edge, 6.0) + ((h >> 8) % 20) - 4);
    sparkle(img, x, std::min(y, int(feet)), 1 + int((h >> 16) % 2), pal::kMagic[2]);
  }
}

constexpr AnimatedSprite kSprites[] = {
    {"spr_meditacion_1", kSprMeditacion1, kW, kH, kXo, kYo, kLoop, paintRank1},
    {"spr_meditacion_2", kSprMeditacion2, kW, kH, kXo, kYo, kLoop, paintRank2},
    {"spr_meditacion_3", kSprMeditacion3, kW, kH, kXo, kYo, kLoop, paintRank3},
    {"spr_meditacion_4", kSprMeditacion4, kW, kH, kXo, kYo, kLoop, paintRank4},
    {"spr_meditacion_5", kSprMeditacion5, kW, kH, kXo, kYo, kLoop, paintRank5},
    {"spr_invisibilidad", kSprInvisibilidad, 48, 64, 24, 56, 12, paintInvisibility},
};

}  // namespace

void paintMeditationSprites(rt::SpriteBank& bank) { addAnimatedSprites(bank, kSprites); }

}  // namespace art
