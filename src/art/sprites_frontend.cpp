#include "art/sprites_frontend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "art/bitmap_font.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

// --- shared helpers ------------------------------------------------------------------------

rt::Sprite& addSprite(rt::SpriteBank& bank, const char* name, int number, int w, int h,
                      int frames, bool centred) {
  rt::Sprite& s = bank.add(name, number, w, h, centred ? w / 2 : 0, centred ? h / 2 : 0);
  s.maskLeft = 0;
  s.maskTop = 0;
  s.maskRight = w;
  s.maskBottom = h;
  for (int i = 0; i < frames; ++i) s.frames.emplace_back(w, h);
  return s;
}

// A colour ramp with its stops at chosen places (0..256), so bands need not be equal.
struct Stop {
  uint32_t colour;
  int at;
};

// The ramp's colour at t (0..256) for the pixel, dithered between the two stops around it.
uint32_t rampColour(std::span<const Stop> stops, int t, int x, int y) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const Stop &a = stops[i], &b = stops[i + 1];
    if (t > b.at) continue;
    int frac = (t - a.at) * 16 / std::max(1, b.at - a.at);
    return frac > bayer4(x, y) ? b.colour : a.colour;
  }
  return stops.back().colour;
}

// How deep each pixel lies inside the mask: 0 outside, 1 on its edge, up to `limit`.
std::vector<uint8_t> depthMap(const Mask& m, int limit) {
  std::vector<uint8_t> d(m.on.begin(), m.on.end());
  auto at = [&](int x, int y) -> int {
    return x >= 0 && y >= 0 && x < m.w && y < m.h ? d[size_t(y) * m.w + x] : 0;
  };
  for (int k = 2; k <= limit; ++k) {
    std::vector<uint8_t> next = d;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        if (at(x, y) == k - 1 && at(x - 1, y) >= k - 1 && at(x + 1, y) >= k - 1 &&
            at(x, y - 1) >= k - 1 && at(x, y + 1) >= k - 1)
          next[size_t(y) * m.w + x] = static_cast<uint8_t>(k);
    d.swap(next);
  }
  return d;
}

// Which way a pixel of a depth map faces: towards the top-left light, away from it, or neither.
enum class Facing { Flat, Lit, Shaded };
Facing facing(const std::vector<uint8_t>& d, int w, int h, int x, int y) {
  auto at = [&](int px, int py) -> int {
    return px >= 0 && py >= 0 && px < w && py < h ? d[size_t(py) * w + px] : 0;
  };
  int here = at(x, y);
  bool lit = at(x - 1, y) < here || at(x, y - 1) < here;
  bool shaded = at(x + 1, y) < here || at(x, y + 1) < here;
  if (lit && !shaded) return Facing::Lit;
  if (shaded && !lit) return Facing::Shaded;
  return Facing::Flat;
}

// One shade lighter, but never off the palette: the lightest shade stays as it is.
uint32_t lighterInFamily(uint32_t c) {
  Family f;
  int i;
  if (!findShade(c, f, i) || i + 1 >= static_cast<int>(shades(f).size())) return c;
  return withAlpha(shade(f, i + 1), alphaOf(c));
}

// --- lettering -----------------------------------------------------------------------------

struct Lettering {
  std::span<const Stop> fill;  // top to bottom across the letters
  uint32_t light, shade;       // bevel on the edges towards and away from the light
  int bevel;
  uint32_t rim;  // outline around the letters
  int rimWidth;
  uint32_t shadow;  // drop shadow under the outline; alpha 0 for none
  int drop;
};

// Paints the mask at (ox, oy); the mask needs rimWidth + drop pixels of room around its ink.
void paintLettering(rt::Image& img, const Mask& m, int ox, int oy, const Lettering& s) {
  Mask outer = s.rimWidth > 0 ? grown(m, s.rimWidth) : m;
  if (alphaOf(s.shadow))
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        if (outer.at(x, y) && !outer.at(x, y + s.drop))
          blendPixel(img, ox + x, oy + y + s.drop, s.shadow);
  int top = m.h, bottom = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  std::vector<uint8_t> depth = depthMap(m, s.bevel + 1);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (!m.at(x, y)) {
        if (outer.at(x, y)) blendPixel(img, ox + x, oy + y, s.rim);
        continue;
      }
      int t = (y - top) * 256 / std::max(1, bottom - top);
      uint32_t c = rampColour(s.fill, t, x, y);
      if (depth[size_t(y) * m.w + x] <= s.bevel) {
        Facing f = facing(depth, m.w, m.h, x, y);
        if (f == Facing::Lit) c = s.light;
        if (f == Facing::Shaded) c = s.shade;
      }
      blendPixel(img, ox + x, oy + y, c);
    }
  }
}

// A small four-pointed glint, the sparkle on gold and in the sky.
void glint(rt::Image& img, int x, int y, int arm, uint32_t core, uint32_t rays) {
  for (int i = 1; i <= arm; ++i) {
    setPixel(img, x - i, y, rays);
    setPixel(img, x + i, y, rays);
    setPixel(img, x, y - i, rays);
    setPixel(img, x, y + i, rays);
  }
  setPixel(img, x, y, core);
}

// --- studio logo ---------------------------------------------------------------------------

constexpr int kLogoW = 320, kLogoH = 160;

// Heater shield: straight sides that curve in to a point; half-width at row v of h rows.
double shieldHalf(double v, double h, double halfW) {
  double bend = 0.42 * h;
  if (v < bend) return halfW;
  double t = (v - bend) / (h - bend);
  return halfW * (1.0 - t * t);
}

// A flame tongue: a round belly at the bottom and a tip that leans by `sway` at the top.
bool inTongue(double px, double py, double cx, double tip, double base, double r, double sway) {
  double belly = base - r;
  if (py >= belly) {
    double dx = px - cx, dy = py - belly;
    return dx * dx + dy * dy <= r * r;
  }
  if (py < tip) return false;
  double v = (py - tip) / (belly - tip);
  double half = r * std::pow(v, 1.1);
  double centre = cx + sway * (1.0 - v) * (1.0 - v);
  return std::abs(px - centre) <= half;
}

// Three tongues, the middle one tallest; `grow` shrinks or swells them for the inner layers.
bool inFlame(double px, double py, double cx, double top, double base, double grow) {
  return inTongue(px, py, cx, top + 1 - grow, base, 7 + grow, -1.5) ||
         inTongue(px, py, cx - 6, top + 9 - grow, base, 4 + grow, -4) ||
         inTongue(px, py, cx + 6, top + 9 - grow, base, 4 + grow, 4);
}

void paintFlame(rt::Image& img, int cx, int top, int base) {
  struct Layer {
    double grow, lift;
    uint32_t colour;
  };
  const Layer layers[] = {{1, 0, pal::kClothRed[0]},
                          {0, 0, pal::kClothRed[2]},
                          {-2, 2, pal::kGold[1]},
                          {-4, 4, pal::kGold[2]},
                          {-5.5, 7, pal::kUiLight[2]}};
  for (const Layer& l : layers)
    for (int y = top - 2; y <= base; ++y)
      for (int x = cx - 14; x <= cx + 14; ++x)
        if (inFlame(x + 0.5, y + 0.5, cx, top + l.lift, base - l.lift / 2, l.grow))
          setPixel(img, x, y, l.colour);
}

void paintTower(rt::Image& img, int cx, int top) {
  const uint32_t edge = pal::kClothBlue[0];
  // Shaft, a plinth and a parapet, each ringed in the field's darkest blue so that the pale
  // stone stands off the shield.
  fillRect(img, cx - 9, top + 5, 18, 28, edge);
  shadedBox(img, cx - 8, top + 6, 16, 27, pal::kUiLight[1]);
  for (int row = 0; row < 4; ++row) {  // courses of stone
    int y = top + 11 + row * 5;
    fillRect(img, cx - 6, y, 12, 1, pal::kUiLight[0]);
    int joint = cx - 3 + (row % 2) * 4;
    setPixel(img, joint, y + 1, pal::kUiLight[0]);
    setPixel(img, joint, y + 2, pal::kUiLight[0]);
  }
  fillRect(img, cx - 13, top - 1, 26, 8, edge);
  shadedBox(img, cx - 12, top, 24, 6, pal::kUiLight[1]);
  for (int side : {-12, 8}) {  // merlons on both sides of the beacon
    fillRect(img, cx + side - 1, top - 6, 6, 7, edge);
    shadedBox(img, cx + side, top - 5, 4, 6, pal::kUiLight[1]);
  }
  fillRect(img, cx - 11, top + 32, 22, 5, edge);
  shadedBox(img, cx - 10, top + 32, 20, 4, pal::kUiLight[0]);
  // Door with a round head, and an arrow slit.
  fillRect(img, cx - 3, top + 23, 6, 9, edge);
  fillRect(img, cx - 2, top + 22, 4, 1, edge);
  fillRect(img, cx - 2, top + 24, 4, 8, pal::kUiDark[1]);
  fillRect(img, cx - 1, top + 13, 2, 5, edge);
}

void paintShield(rt::Image& img, int cx, int top, int w, int h) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m.set(x, y, std::abs(x + 0.5 - w / 2.0) <= shieldHalf(y + 0.5, h, w / 2.0));
  std::vector<uint8_t> d = depthMap(m, 7);
  const int left = cx - w / 2;
  const Stop field[] = {{pal::kClothBlue[2], 0},
                        {pal::kClothBlue[1], 90},
                        {pal::kClothBlue[1], 170},
                        {pal::kClothBlue[0], 256}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int depth = d[size_t(y) * w + x];
      if (depth == 0) continue;
      uint32_t c;
      if (depth == 1) {
        c = pal::kUiDark[0];
      } else if (depth <= 4) {
        Facing f = facing(d, w, h, x, y);
        c = f == Facing::Lit ? pal::kGold[2] : f == Facing::Shaded ? pal::kGold[0] : pal::kGold[1];
        if (depth == 4 && f == Facing::Flat) c = pal::kGold[1];
      } else if (depth == 5) {
        c = pal::kClothBlue[0];
      } else {
        c = rampColour(field, (x + y) * 256 / (w + h), x, y);
      }
      setPixel(img, left + x, top + y, c);
    }
  }
  // The beacon's glow on the field: one shade lighter, dithered out from the flame.
  const int gx = cx, gy = top + 22;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (d[size_t(y) * w + x] < 6) continue;
      double dist = std::hypot(left + x + 0.5 - gx, top + y + 0.5 - gy);
      int strength = static_cast<int>(16 * (1.0 - dist / 30.0));
      if (strength > bayer4(x, y))
        setPixel(img, left + x, top + y, lighterInFamily(img.at(left + x, top + y)));
    }
  }
}

void paintEmblem(rt::Image& img, int cx, int top) {
  const int w = 68, h = 82;
  paintShield(img, cx, top, w, h);
  paintFlame(img, cx, top + 9, top + 32);
  paintTower(img, cx, top + 33);
  glint(img, cx - 21, top + 17, 2, pal::kUiLight[2], pal::kGold[2]);
  glint(img, cx + 20, top + 17, 2, pal::kUiLight[2], pal::kGold[2]);
}

void paintWordmark(rt::Image& img, int cx, int top) {
  const int factor = 5, pad = 3;
  Mask m = padded(enlarge(textMask("VANTREL", 1), factor), pad);
  const Stop fill[] = {{pal::kMetal[3], 0},
                       {pal::kMetal[3], 70},
                       {pal::kMetal[2], 130},
                       {pal::kMetal[2], 190},
                       {pal::kMetal[1], 256}};
  Lettering style{fill, pal::kUiLight[2], pal::kMetal[0], 1, pal::kClothBlue[0], 2, 0, 0};
  int ox = cx - m.w / 2;
  paintLettering(img, m, ox, top - pad, style);
}

void paintSubtitle(rt::Image& img, int cx, int top) {
  Mask m = enlarge(textMask("estudio", 2), 2);
  int ox = cx - m.w / 2;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) setPixel(img, ox + x, top + y, y < 7 ? pal::kUiLight[2] : pal::kUiLight[1]);
  // Gold rules either side, each ending in a diamond.
  const int y = top + 8, gap = 10, len = 56;
  for (int side : {-1, 1}) {
    int inner = side < 0 ? ox - gap : ox + m.w + gap;
    int outer = inner + side * len;
    fillRect(img, std::min(inner, outer), y, len, 1, pal::kGold[1]);
    fillRect(img, std::min(inner, outer), y + 1, len, 1, pal::kGold[0]);
    int dx = outer;
    setPixel(img, dx, y - 2, pal::kGold[2]);
    fillRect(img, dx - 1, y - 1, 3, 1, pal::kGold[2]);
    fillRect(img, dx - 2, y, 5, 1, pal::kGold[1]);
    fillRect(img, dx - 1, y + 1, 3, 1, pal::kGold[0]);
    setPixel(img, dx, y + 2, pal::kGold[0]);
  }
}

void paintLogo(rt::Image& img) {
  paintEmblem(img, kLogoW / 2, 2);
  paintWordmark(img, kLogoW / 2, 94);
  paintSubtitle(img, kLogoW / 2, 140);
}

// --- title ---------------------------------------------------------------------------------

constexpr int kTitleW = 260, kTitleH = 64;

void paintTitle(rt::Image& img) {
  const int pad = 5;
  Mask m = padded(enlarge(smoothEnlarge3(textMask("Reinos", 1)), 2), pad);
  const Stop fill[] = {{pal::kUiLight[2], 0},
                       {pal::kGold[2], 40},
                       {pal::kGold[2], 120},
                       {pal::kGold[1], 136},
                       {pal::kGold[1], 210},
                       {pal::kGold[0], 256}};
  Lettering style{fill,          pal::kUiLight[2], pal::kGold[0],
                  1,             pal::kUiDark[0],  3,
                  withAlpha(pal::kUiDark[0], 0x90), 3};
  const int ox = (kTitleW - m.w) / 2, oy = 2;
  paintLettering(img, m, ox, oy, style);
  // An inner rim of dark gold between the letters and their outline, so the gold reads as
  // metal rather than paint.
  Mask ring = grown(m, 1);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (ring.at(x, y) && !m.at(x, y)) setPixel(img, ox + x, oy + y, pal::kEarth[0]);
  // A rule under the word with a gem in its middle.
  const int ry = kTitleH - 7, cx = kTitleW / 2;
  fillRect(img, cx - 90, ry - 1, 180, 4, pal::kUiDark[0]);
  fillRect(img, cx - 89, ry, 178, 1, pal::kGold[2]);
  fillRect(img, cx - 89, ry + 1, 178, 1, pal::kGold[0]);
  for (int i = 0; i <= 5; ++i) {
    fillRect(img, cx - i, ry - 5 + i, 2 * i + 1, 1, pal::kUiDark[0]);
    fillRect(img, cx - i, ry + 6 - i, 2 * i + 1, 1, pal::kUiDark[0]);
  }
  for (int i = 0; i <= 4; ++i) {
    fillRect(img, cx - i, ry - 4 + i, 2 * i + 1, 1, i < 2 ? pal::kClothRed[2] : pal::kClothRed[1]);
    fillRect(img, cx - i, ry + 5 - i, 2 * i + 1, 1, i < 2 ? pal::kClothRed[0] : pal::kClothRed[1]);
  }
  setPixel(img, cx - 1, ry - 1, pal::kUiLight[2]);
}

// --- menu landscape ------------------------------------------------------------------------

constexpr int kW = kFrontendWidth, kH = kFrontendHeight;
constexpr int kHorizon = 238;
constexpr int kSunX = 128, kSunY = 222;

void paintSky(rt::Image& img) {
  const Stop sky[] = {{pal::kUiDark[1], 0},       {pal::kClothBlue[0], 50},
                      {pal::kClothPurple[0], 110}, {pal::kClothPurple[1], 158},
                      {pal::kClothRed[1], 190},    {pal::kClothRed[2], 212},
                      {pal::kGold[1], 228},        {pal::kGold[2], 240}};
  for (int y = 0; y < kHorizon + 4; ++y) {
    for (int x = 0; x < kW; ++x) {
      // The sun's glow lifts the sky towards the horizon's colours around it.
      double d = std::hypot(x - kSunX, (y - kSunY) * 1.6);
      double glow = std::max(0.0, 1.0 - d / 170.0);
      int t = y + static_cast<int>(70 * glow * glow);
      img.at(x, y) = rampColour(sky, t, x, y);
    }
  }
}

void paintStars(rt::Image& img) {
  for (int y = 2; y < 130; ++y) {
    for (int x = 2; x < kW - 2; ++x) {
      uint32_t h = hash2(x, y, 0x57A25u);
      int density = 30 * (130 - y) / 130;  // per ten thousand, thinning towards the horizon
      if (static_cast<int>(h % 10000) >= density) continue;
      if ((h >> 20) % 9 == 0 && y < 100) {
        glint(img, x, y, 2, pal::kUiLight[2], pal::kMagic[1]);
      } else {
        setPixel(img, x, y, (h >> 16) % 3 ? pal::kUiLight[1] : pal::kUiLight[2]);
      }
    }
  }
}

void paintSun(rt::Image& img) {
  const int r = 15;
  for (int y = kSunY - r; y <= kSunY + r; ++y) {
    for (int x = kSunX - r; x <= kSunX + r; ++x) {
      int dx = x - kSunX, dy = y - kSunY;
      int dd = dx * dx + dy * dy;
      if (dd > r * r) continue;
      // Haze bands across its lower half, the old way of painting a setting sun.
      int band = y - kSunY;
      if (band > 2 && (band % 4 == 0 || (band > 8 && band % 4 == 1))) continue;
      setPixel(img, x, y, dd < (r - 4) * (r - 4) ? pal::kUiLight[2] : pal::kGold[2]);
    }
  }
}

void paintClouds(rt::Image& img) {
  struct Streak {
    int x, y, w, h;
  };
  const Streak streaks[] = {{10, 150, 150, 5},  {190, 176, 120, 4}, {60, 190, 90, 3},
                            {400, 132, 170, 6}, {470, 160, 110, 4}, {330, 196, 80, 3}};
  for (const Streak& s : streaks) {
    for (int y = s.y; y < s.y + s.h; ++y) {
      for (int x = s.x; x < s.x + s.w; ++x) {
        if (!insideEllipse(s.x, s.y, s.w, s.h, x, y)) continue;
        // Lit from below by the sun that has gone down: the underside warm, the top cool.
        bool under = !insideEllipse(s.x, s.y, s.w, s.h, x, y + 1);
        bool nearSun = x < kW / 2;
        uint32_t body = y < 170 ? pal::kClothPurple[0] : pal::kClothPurple[1];
        uint32_t lit = nearSun ? pal::kGold[2] : pal::kClothRed[2];
        setPixel(img, x, y, under ? lit : body);
      }
    }
  }
}

// A range of mountains as triangular peaks, roughened by noise; x < px is the face that looks
// to the light.
struct Peak {
  int x, y;
  double slope;
};

struct RangeColours {
  uint32_t shaded, lit, snowShaded, snowLit;
  int snowBelow;  // peaks higher than this row wear snow
};

void paintRange(rt::Image& img, std::span<const Peak> peaks, const RangeColours& c,
                uint32_t seed, int bottom) {
  const NoiseParams rough{seed, 8, 2, 0};
  for (int x = 0; x < kW; ++x) {
    const Peak* best = nullptr;
    double top = kH;
    for (const Peak& p : peaks) {
      double y = p.y + std::abs(x - p.x) * p.slope;
      if (y < top) top = y, best = &p;
    }
    int crest = static_cast<int>(top) + (valueNoise(x, 0, rough) - 128) * 5 / 128;
    bool litFace = x < best->x;
    for (int y = std::max(0, crest); y < bottom; ++y) {
      bool snow = best->y < c.snowBelow &&
                  y < best->y + 12 + (valueNoise(x, y, {seed + 7, 4, 2, 0}) - 128) / 20 &&
                  y < best->y + 18;
      uint32_t col = snow ? (litFace ? c.snowLit : c.snowShaded) : (litFace ? c.lit : c.shaded);
      // The lit face fades into shade further down, dithered.
      if (litFace && !snow) {
        int depth = (y - crest) * 16 / 40;
        if (depth > bayer4(x, y)) col = c.shaded;
      }
      setPixel(img, x, y, col);
    }
  }
}

void paintMountains(rt::Image& img) {
  const Peak far[] = {{20, 176, 0.8}, {100, 150, 0.75}, {190, 170, 0.9}, {275, 138, 0.7},
                      {365, 160, 0.8}, {440, 146, 0.7},  {525, 166, 0.85}, {595, 150, 0.8}};
  paintRange(img, far,
             {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[1],
              pal::kSkinLight[2], 165},
             0xFA12u, kHorizon + 4);
  const Peak near[] = {{50, 206, 0.55},  {170, 214, 0.45}, {320, 202, 0.5},
                       {470, 190, 0.42}, {575, 208, 0.5}};
  paintRange(img, near, {pal::kUiDark[1], pal::kUiDark[2], 0, 0, 0}, 0x4EA2u, kHorizon + 4);
}

// --- the castle on its hill ----------------------------------------------------------------

constexpr uint32_t kCastle = pal::kUiDark[1];
constexpr uint32_t kCastleLit = pal::kUiDark[2];

// A wall block: its left edge catches the last light, crenels along the top when asked.
void castleBlock(rt::Image& img, int x, int y, int w, int h, bool crenels) {
  fillRect(img, x, y, w, h, kCastle);
  fillRect(img, x, y, 1, h, kCastleLit);
  if (!crenels) return;
  for (int cx = x; cx + 2 < x + w; cx += 5) {
    fillRect(img, cx, y - 3, 3, 3, kCastle);
    setPixel(img, cx, y - 3, kCastleLit);
  }
}

// A pointed roof over a tower of width w whose top is at y.
void castleRoof(rt::Image& img, int x, int y, int w, int h) {
  for (int r = 0; r < h; ++r) {
    int half = (r * (w + 2) / 2) / h;
    int cx = x + w / 2;
    for (int px = cx - half - 1; px <= cx + half; ++px)
      setPixel(img, px, y - h + r,
               px < cx ? pal::kClothRed[1] : px == cx ? pal::kClothRed[1] : pal::kClothRed[0]);
    setPixel(img, cx - half - 1, y - h + r, pal::kClothRed[2]);
  }
}

void castleWindow(rt::Image& img, int x, int y) {
  fillRect(img, x, y, 2, 3, pal::kGold[2]);
  fillRect(img, x, y + 2, 2, 1, pal::kGold[1]);
}

void castleFlag(rt::Image& img, int x, int y) {
  fillRect(img, x, y, 1, 12, pal::kUiDark[0]);
  const int rows[] = {7, 8, 8, 7, 6};
  for (int r = 0; r < 5; ++r) {
    int wave = (r == 1 || r == 2) ? 1 : 0;
    fillRect(img, x + 1, y + r + wave, rows[r], 1, r < 2 ? pal::kGold[2] : pal::kGold[1]);
  }
}

void paintCastle(rt::Image& img) {
  // Hill under the castle.
  for (int x = 380; x < 580; ++x) {
    double t = (x - 478) / 92.0;
    int top = 200 + static_cast<int>(36 * t * t);
    for (int y = top; y < kHorizon + 4; ++y)
      setPixel(img, x, y, x < 478 && y < top + 3 ? kCastleLit : pal::kUiDark[1]);
  }
  castleBlock(img, 428, 186, 100, 20, true);  // curtain wall
  castleBlock(img, 420, 166, 16, 42, true);   // outer towers
  castleBlock(img, 518, 170, 16, 38, true);
  castleRoof(img, 420, 163, 16, 16);
  castleRoof(img, 518, 167, 16, 16);
  castleBlock(img, 452, 160, 44, 30, true);  // keep
  castleBlock(img, 466, 128, 18, 33, false);  // high tower
  castleRoof(img, 466, 128, 18, 22);
  castleFlag(img, 475, 94);
  fillRect(img, 469, 197, 10, 11, pal::kUiDark[0]);  // gate, lit from inside
  fillRect(img, 470, 196, 8, 1, pal::kUiDark[0]);
  fillRect(img, 471, 199, 6, 9, pal::kGold[0]);
  fillRect(img, 472, 200, 4, 8, pal::kGold[1]);
  const int windows[][2] = {{426, 174}, {426, 186}, {524, 178}, {458, 168}, {466, 168},
                            {482, 168}, {490, 168}, {474, 136}, {474, 146}, {440, 194},
                            {508, 194}, {524, 192}};
  for (const auto& w : windows) castleWindow(img, w[0], w[1]);
}

// --- trees, lake, meadow, road -------------------------------------------------------------

struct PineColours {
  uint32_t body, lit, dark;
};

// A pine of tiers that widen downwards; the left edge of each tier catches the light.
void pine(rt::Image& img, int cx, int base, int height, const PineColours& c) {
  const int tiers = std::max(2, height / 12);
  const int trunk = std::max(2, height / 10);
  const int crown = height - trunk;
  fillRect(img, cx - std::max(1, height / 30), base - trunk, std::max(2, height / 15), trunk,
           c.dark);
  for (int r = 0; r < crown; ++r) {
    double v = double(r) / crown;                 // 0 at the tip
    double inTier = std::fmod(v * tiers, 1.0);    // tiers flare at their bottoms
    int tier = static_cast<int>(v * tiers);
    double half = height * 0.22 * (0.25 + 0.75 * (tier + 1) / tiers) * (0.45 + 0.55 * inTier);
    int hw = std::max(0, static_cast<int>(half));
    int y = base - height + r;
    for (int x = cx - hw; x <= cx + hw; ++x) {
      uint32_t col = c.body;
      if (x <= cx - hw + 1) col = c.lit;
      else if (x >= cx + hw - 1 || inTier > 0.85) col = c.dark;
      setPixel(img, x, y, col);
    }
  }
}

void paintTreeLine(rt::Image& img, int y, int from, int to, int minH, int maxH, uint32_t seed,
                   const PineColours& c) {
  for (int x = from; x < to;) {
    uint32_t h = hash2(x, y, seed);
    int height = minH + static_cast<int>(h % (maxH - minH + 1));
    pine(img, x, y + static_cast<int>((h >> 12) % 3), height, c);
    x += std::max(3, height / 3) + static_cast<int>((h >> 8) % 3);
  }
}

bool inLake(int x, int y) {
  return insideEllipse(-40, 250, 300, 30, x, y) || insideEllipse(60, 258, 220, 26, x, y);
}

void paintGround(rt::Image& img) {
  const NoiseParams grass{0x6A55Eu, 16, 3, 0};
  const uint32_t shades[] = {pal::kUiDark[1], pal::kFoliage[0], pal::kFoliage[1]};
  for (int y = kHorizon; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Lighter nearer the light in the west and further off; darkening towards the viewer.
      int v = valueNoise(x, y, grass) - (y - kHorizon) * 110 / (kH - kHorizon) +
              (kW - x) * 40 / kW + 10;
      int level = ditherLevel(std::clamp(v, 0, 255), 3, x, y, 10);
      img.at(x, y) = shades[level];
    }
  }
}

void paintLake(rt::Image& img) {
  const Stop mirrored[] = {{pal::kClothRed[1], 0},
                           {pal::kClothPurple[1], 90},
                           {pal::kClothPurple[0], 180},
                           {pal::kClothBlue[0], 256}};
  for (int y = 244; y < 290; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (!inLake(x, y)) continue;
      bool bank = !inLake(x, y - 1);
      int t = (y - 246) * 256 / 36;
      uint32_t c = bank ? pal::kFoliage[0] : rampColour(mirrored, t, x, y);
      setPixel(img, x, y, c);
    }
  }
  // Ripples, and the sun's road of light across the water.
  for (int i = 0; i < 40; ++i) {
    uint32_t h = hash2(i, 0, 0x1A4Eu);
    int x = static_cast<int>(h % 280), y = 250 + static_cast<int>((h >> 10) % 34);
    int len = 3 + static_cast<int>((h >> 20) % 8);
    for (int k = 0; k < len; ++k)
      if (inLake(x + k, y) && inLake(x + k, y - 1)) setPixel(img, x + k, y, pal::kClothPurple[2]);
  }
  for (int y = 247; y < 284; y += 2) {
    int half = 14 - (y - 247) / 3;
    uint32_t h = hash2(y, 1, 0x5017u);
    int shift = static_cast<int>(h % 5) - 2;
    for (int x = kSunX - half + shift; x <= kSunX + half + shift; ++x) {
      if (!inLake(x, y) || !inLake(x, y - 1)) continue;
      uint32_t c = std::abs(x - kSunX - shift) < half / 2 ? pal::kGold[2] : pal::kGold[1];
      if ((x + y / 2) % 7 == 0) continue;  // broken by the ripples
      setPixel(img, x, y, c);
    }
  }
}

void paintRoad(rt::Image& img) {
  // From the viewer up to the castle gate, narrowing with distance.
  for (int y = kH - 1; y >= 208; --y) {
    double t = double(kH - 1 - y) / (kH - 1 - 208);
    double cx = 372 + 102 * t + 36 * std::sin(t * 3.3);
    double half = 2 + 34 * (1 - t) * (1 - t);
    int x0 = static_cast<int>(cx - half), x1 = static_cast<int>(cx + half);
    for (int x = x0; x <= x1; ++x) {
      uint32_t c = pal::kEarth[1];
      if (x == x0 || x == x1) c = pal::kEarth[0];
      else if (x < cx - half * 0.3 && hash2(x, y, 0x20ADu) % 4) c = pal::kEarth[2];
      else if (x > cx + half * 0.5) c = pal::kEarth[0];
      setPixel(img, x, y, c);
    }
  }
}

void paintForests(rt::Image& img) {
  const PineColours distant{pal::kFoliage[0], pal::kFoliage[1], pal::kUiDark[1]};
  paintTreeLine(img, kHorizon + 6, 240, 600, 10, 18, 0x7EE1u, distant);
  paintTreeLine(img, kHorizon + 4, 0, 60, 8, 14, 0x7EE2u, distant);
  const PineColours mid{pal::kFoliage[0], pal::kFoliage[1], pal::kUiDark[1]};
  paintTreeLine(img, 300, 180, 330, 24, 40, 0x3ED1u, mid);
  paintTreeLine(img, 292, 470, 560, 24, 38, 0x3ED2u, mid);
}

void paintForegroundTrees(rt::Image& img) {
  const PineColours near{pal::kUiDark[1], pal::kFoliage[0], pal::kUiDark[0]};
  pine(img, 18, kH + 6, 250, near);
  pine(img, 70, kH + 10, 170, near);
  pine(img, 586, kH + 6, 240, near);
  pine(img, 536, kH + 12, 150, near);
  // Shrubs along the bottom edge frame the menu's corner buttons.
  for (int x = 0; x < kW; x += 2) {
    int top = kH - 14 + (valueNoise(x, 0, {0xB05Eu, 16, 2, 0}) - 128) * 10 / 128;
    for (int y = top; y < kH; ++y) {
      setPixel(img, x, y, y == top ? pal::kFoliage[0] : pal::kUiDark[1]);
      setPixel(img, x + 1, y, pal::kUiDark[1]);
    }
  }
}

void paintBirds(rt::Image& img) {
  const int birds[][2] = {{196, 150}, {208, 144}, {186, 141}};
  for (const auto& b : birds) {
    setPixel(img, b[0] - 2, b[1] - 1, pal::kUiDark[1]);
    setPixel(img, b[0] - 1, b[1], pal::kUiDark[1]);
    setPixel(img, b[0], b[1] - 1, pal::kUiDark[1]);
    setPixel(img, b[0] + 1, b[1], pal::kUiDark[1]);
    setPixel(img, b[0] + 2, b[1] - 1, pal::kUiDark[1]);
  }
}

void paintMenuBackground(rt::Image& img) {
  paintSky(img);
  paintStars(img);
  paintClouds(img);
  paintSun(img);
  paintBirds(img);
  paintMountains(img);
  paintCastle(img);
  paintGround(img);
  paintLake(img);
  paintRoad(img);
  paintForests(img);
  paintForegroundTrees(img);
}

// --- buttons -------------------------------------------------------------------------------

// Colours of a plate at rest and lit.
struct PlateLook {
  uint32_t frameLight, frame, frameDark;  // the gold border, lit to shaded
  uint32_t bodyTop, body;                 // the translucent inside
  uint8_t alpha;
};
constexpr PlateLook kRest{pal::kGold[1], pal::kGold[0], pal::kEarth[0], pal::kUiDark[2],
                          pal::kUiDark[1], 0xD8};
constexpr PlateLook kLit{pal::kUiLight[2], pal::kGold[2], pal::kGold[0], pal::kClothPurple[1],
                         pal::kClothPurple[0], 0xE8};

// Any plate shape given by a mask: dark outline, a two-pixel gold border lit from the top left,
// and a translucent body with its top rows lighter.
void paintPlate(rt::Image& img, const Mask& m, const PlateLook& look) {
  std::vector<uint8_t> d = depthMap(m, 4);
  int top = m.h, bottom = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      int depth = d[size_t(y) * m.w + x];
      if (depth == 0) continue;
      Facing f = facing(d, m.w, m.h, x, y);
      uint32_t c;
      if (depth == 1) {
        c = pal::kUiDark[0];
      } else if (depth <= 3) {
        c = f == Facing::Lit ? look.frameLight : f == Facing::Shaded ? look.frameDark : look.frame;
      } else if (depth == 4) {
        c = f == Facing::Shaded ? withAlpha(look.bodyTop, look.alpha) : pal::kUiDark[0];
      } else {
        int t = (y - top) * 16 / std::max(1, bottom - top);
        bool upper = t * 3 < bayer4(x, y) + 4;  // the top third, dithered into the body
        c = withAlpha(upper ? look.bodyTop : look.body, look.alpha);
      }
      setPixel(img, x, y, c);
    }
  }
}

Mask roundedRect(int w, int h, int corner) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int cx = std::max({corner - x, x - (w - 1 - corner), 0});
      int cy = std::max({corner - y, y - (h - 1 - corner), 0});
      m.set(x, y, cx * cx + cy * cy <= corner * corner);
    }
  }
  return m;
}

Mask disc(int size) {
  Mask m(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) m.set(x, y, insideEllipse(0, 0, size, size, x, y));
  return m;
}

// A small gold diamond stud, the plates' only ornament.
void stud(rt::Image& img, int cx, int cy, bool lit) {
  setPixel(img, cx, cy - 2, pal::kUiDark[0]);
  fillRect(img, cx - 1, cy - 1, 3, 3, pal::kUiDark[0]);
  fillRect(img, cx - 2, cy, 5, 1, pal::kUiDark[0]);
  setPixel(img, cx, cy + 2, pal::kUiDark[0]);
  setPixel(img, cx, cy - 1, lit ? pal::kUiLight[2] : pal::kGold[2]);
  setPixel(img, cx - 1, cy, lit ? pal::kGold[2] : pal::kGold[1]);
  setPixel(img, cx, cy, lit ? pal::kGold[2] : pal::kGold[1]);
  setPixel(img, cx + 1, cy, pal::kGold[0]);
  setPixel(img, cx, cy + 1, pal::kGold[0]);
}

void paintMenuButton(rt::Image& img, bool lit) {
  paintPlate(img, roundedRect(img.w, img.h, 5), lit ? kLit : kRest);
  stud(img, 12, img.h / 2, lit);
  stud(img, img.w - 13, img.h / 2, lit);
}

// The round plate of the small buttons and switches.
void paintRoundPlate(rt::Image& img, bool lit) { paintPlate(img, disc(img.w), lit ? kLit : kRest); }

// An icon drawn as a mask: outlined one pixel in deep shadow, lit on its top-left edges.
void paintIcon(rt::Image& img, const Mask& m, int ox, int oy, uint32_t fill) {
  Mask outer = grown(m, 1);
  std::vector<uint8_t> d = depthMap(m, 2);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (!outer.at(x, y)) continue;
      uint32_t c = pal::kUiDark[0];
      if (m.at(x, y)) {
        Facing f = d[size_t(y) * m.w + x] == 1 ? facing(d, m.w, m.h, x, y) : Facing::Flat;
        c = f == Facing::Lit ? lighterInFamily(fill) : f == Facing::Shaded ? outlineOf(fill) : fill;
      }
      setPixel(img, ox + x, oy + y, c);
    }
  }
}

Mask heartMask() {
  Mask m(19, 17);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      bool lobes = insideEllipse(1, 1, 9, 9, x, y) || insideEllipse(9, 1, 9, 9, x, y);
      bool point = y >= 5 && std::abs(x - 9) <= (16 - y) * 9 / 11;
      m.set(x, y, lobes || point);
    }
  }
  return m;
}

void paintDonate(rt::Image& img, bool lit) {
  paintRoundPlate(img, lit);
  Mask heart = heartMask();
  int ox = (img.w - heart.w) / 2, oy = (img.h - heart.h) / 2 + 1;
  paintIcon(img, padded(heart, 1), ox - 1, oy - 1, lit ? pal::kClothRed[2] : pal::kClothRed[1]);
  fillRect(img, ox + 3, oy + 3, 2, 2, pal::kUiLight[2]);  // the shine on its left lobe
}

// A loudspeaker facing right, its cone opening from a small box.
Mask speakerMask() {
  Mask m(11, 14);
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 11; ++x) {
      bool box = x < 4 && y >= 4 && y < 10;
      int spread = (x - 3) * 6 / 7;
      bool cone = x >= 3 && y >= 4 - spread && y < 10 + spread;
      m.set(x, y, box || cone);
    }
  }
  return m;
}

// Two beamed quavers.
Mask noteMask() {
  Mask m(14, 16);
  auto head = [&](int x0, int y0) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        if (insideEllipse(0, 0, 5, 4, x, y)) m.set(x0 + x, y0 + y);
  };
  head(0, 11);
  head(8, 9);
  for (int y = 1; y < 13; ++y) m.set(4, y);  // stems
  for (int y = 0; y < 11; ++y) m.set(12, y);
  for (int x = 4; x <= 12; ++x) {  // the beam, rising to the right
    int y = 1 - (x - 4) / 4;
    m.set(x, y + 1);
    m.set(x, y + 2);
  }
  return m;
}

// The waves of an active speaker: arcs around its mouth.
void soundWaves(rt::Image& img, int cx, int cy) {
  for (int r : {4, 8}) {
    for (int y = -r; y <= r; ++y) {
      for (int x = 0; x <= r + 1; ++x) {
        int dd = x * x + y * y;
        if (dd >= r * r && dd < (r + 2) * (r + 2) && std::abs(y) * 10 < r * 8) {
          setPixel(img, cx + x, cy + y, pal::kUiLight[2]);
          setPixel(img, cx + x + 1, cy + y + 1, pal::kUiDark[0]);
        }
      }
    }
  }
}

// The red stroke of a switch that is off, top left to bottom right.
void strike(rt::Image& img) {
  const int a = 9, b = img.w - 10;
  for (int i = a; i <= b; ++i) {
    for (int k = -2; k <= 2; ++k) {
      uint32_t c = std::abs(k) == 2 ? pal::kUiDark[0] : k == -1 ? pal::kClothRed[2] : pal::kClothRed[1];
      setPixel(img, i + k, i, c);
    }
  }
}

void paintSoundSwitch(rt::Image& img, bool on) {
  paintRoundPlate(img, on);
  Mask sp = padded(speakerMask(), 1);
  int ox = on ? 8 : 12, oy = (img.h - sp.h) / 2;
  paintIcon(img, sp, ox, oy, on ? pal::kUiLight[1] : pal::kStone[1]);
  if (on) soundWaves(img, ox + sp.w + 1, img.h / 2);
  if (!on) strike(img);
}

void paintMusicSwitch(rt::Image& img, bool on) {
  paintRoundPlate(img, on);
  Mask note = padded(noteMask(), 1);
  int ox = (img.w - note.w) / 2, oy = (img.h - note.h) / 2;
  paintIcon(img, note, ox, oy, on ? pal::kGold[2] : pal::kStone[1]);
  if (!on) strike(img);
}

Mask leftArrowMask() {
  Mask m(22, 15);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 22; ++x) {
      bool head = x < 9 && std::abs(y - 7) <= x;
      bool shaft = x >= 8 && y >= 4 && y <= 10;
      m.set(x, y, head || shaft);
    }
  }
  return m;
}

void paintBack(rt::Image& img, bool lit) {
  paintPlate(img, roundedRect(img.w, img.h, 6), lit ? kLit : kRest);
  Mask arrow = padded(leftArrowMask(), 1);
  paintIcon(img, arrow, (img.w - arrow.w) / 2 - 1, (img.h - arrow.h) / 2,
            lit ? pal::kUiLight[2] : pal::kUiLight[1]);
}

// --- credits -------------------------------------------------------------------------------

// A square knot of gold at a corner of the frame, with a gem in it.
void cornerPiece(rt::Image& img, int cx, int cy) {
  fillRect(img, cx - 9, cy - 9, 19, 19, pal::kUiDark[0]);
  shadedBox(img, cx - 8, cy - 8, 17, 17, pal::kGold[1]);
  fillRect(img, cx - 5, cy - 5, 11, 11, pal::kGold[0]);
  for (int i = 0; i <= 4; ++i) {  // diamond gem
    fillRect(img, cx - i, cy - 4 + i, 2 * i + 1, 1, i < 2 ? pal::kMagic[2] : pal::kMagic[1]);
    fillRect(img, cx - i, cy + 4 - i, 2 * i + 1, 1, i < 2 ? pal::kMagic[0] : pal::kMagic[1]);
  }
  setPixel(img, cx - 1, cy - 2, pal::kUiLight[2]);
}

void paintCreditsBackground(rt::Image& img) {
  // Behind the frame, a dark dusk cloth: the menu's sky colours kept very low.
  noiseFill(img, 0, 0, kW, kH, std::span(pal::kUiDark).first(2), {0xC4ED17u, 24, 3, 0, 10});
  const Stop vignette[] = {{pal::kClothPurple[0], 0}, {pal::kUiDark[1], 120}, {pal::kUiDark[0], 256}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      double dx = (x - kW / 2.0) / (kW / 2.0), dy = (y - kH / 2.0) / (kH / 2.0);
      int t = static_cast<int>(std::sqrt(dx * dx + dy * dy) * 200);
      if (t < 120 && (hash2(x, y, 0x41u) & 1)) continue;  // keep the cloth's grain at the middle
      img.at(x, y) = rampColour(vignette, t, x, y);
    }
  // The panel: outline, gold band lit from the top left, a dark line, then a calm middle.
  const int inset = 14;
  Mask frame = roundedRect(kW - 2 * inset, kH - 2 * inset, 6);
  std::vector<uint8_t> d = depthMap(frame, 8);
  const Stop inside[] = {{pal::kUiDark[2], 0}, {pal::kUiDark[1], 40}, {pal::kUiDark[1], 220},
                         {pal::kUiDark[0], 256}};
  for (int y = 0; y < frame.h; ++y) {
    for (int x = 0; x < frame.w; ++x) {
      int depth = d[size_t(y) * frame.w + x];
      if (depth == 0) continue;
      Facing f = facing(d, frame.w, frame.h, x, y);
      uint32_t c;
      if (depth == 1 || depth == 5) c = pal::kUiDark[0];
      else if (depth <= 4)
        c = f == Facing::Lit ? pal::kGold[2] : f == Facing::Shaded ? pal::kGold[0] : pal::kGold[1];
      else if (depth == 6) c = f == Facing::Shaded ? pal::kUiDark[2] : pal::kGold[0];
      else c = rampColour(inside, y * 256 / frame.h, x, y);
      img.at(inset + x, inset + y) = c;
    }
  }
  for (int cy : {inset + 2, kH - inset - 3})
    for (int cx : {inset + 2, kW - inset - 3}) cornerPiece(img, cx, cy);
  // A crest of gold at the middle of the top and bottom edges.
  for (int cy : {inset + 2, kH - inset - 3}) {
    for (int i = 0; i <= 8; ++i) {
      fillRect(img, kW / 2 - 14 + i, cy - 8 + i, 29 - 2 * i, 1, pal::kUiDark[0]);
      fillRect(img, kW / 2 - 14 + i, cy + 8 - i, 29 - 2 * i, 1, pal::kUiDark[0]);
    }
    for (int i = 0; i <= 6; ++i) {
      fillRect(img, kW / 2 - 12 + i, cy - 6 + i, 25 - 2 * i, 1, i < 3 ? pal::kGold[2] : pal::kGold[1]);
      fillRect(img, kW / 2 - 12 + i, cy + 6 - i, 25 - 2 * i, 1, pal::kGold[0]);
    }
    fillRect(img, kW / 2 - 3, cy - 2, 7, 5, pal::kUiDark[0]);
    fillRect(img, kW / 2 - 2, cy - 1, 5, 3, pal::kClothRed[1]);
    setPixel(img, kW / 2 - 1, cy - 1, pal::kClothRed[2]);
  }
}

}  // namespace

void paintFrontendSprites(rt::SpriteBank& bank) {
  paintLogo(addSprite(bank, "spr_Vantrel", kSprVantrel, kLogoW, kLogoH, 1, true).frames[0]);
  paintMenuBackground(
      addSprite(bank, "spr_fondo_menu", kSprFondoMenu, kW, kH, 1, false).frames[0]);
  paintTitle(addSprite(bank, "spr_titulo", kSprTitulo, kTitleW, kTitleH, 1, true).frames[0]);

  using Painter = void (*)(rt::Image&, bool);
  struct Button {
    const char* name;
    int number, w, h;
    Painter paint;
  };
  const Button buttons[] = {
      {"spr_boton_menu", kSprBotonMenu, 200, 36, paintMenuButton},
      {"spr_boton_donar", kSprBotonDonar, 40, 40, paintDonate},
      {"spr_opcion_sonido", kSprOpcionSonido, 40, 40, paintSoundSwitch},
      {"spr_opcion_musica", kSprOpcionMusica, 40, 40, paintMusicSwitch},
      {"spr_volver", kSprVolver, 48, 32, paintBack},
  };
  for (const Button& b : buttons) {
    rt::Sprite& s = addSprite(bank, b.name, b.number, b.w, b.h, 2, true);
    b.paint(s.frames[kFrameNormal], false);
    b.paint(s.frames[kFrameLit], true);
  }
  paintCreditsBackground(
      addSprite(bank, "spr_fondo_creditos", kSprFondoCreditos, kW, kH, 1, false).frames[0]);
}

}  // namespace art
