#include "art/sprites_frontend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "art/bitmap_font.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

// --- shared helpers ------------------------------------------------------------------------

rt::Sprite& addSprite(rt::SpriteBank& bank, const char* name, int number, int w, int h, int frames,
                      bool centred) {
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

// The same ramp worked out once for every t in [0, size), for painters that fill whole screens.
class RampTable {
 public:
  RampTable(std::span<const Stop> stops, int size) : entries_(size_t(std::max(1, size))) {
    for (int t = 0; t < size; ++t) {
      Entry& e = entries_[t];
      e.low = e.high = t <= stops.front().at ? stops.front().colour : stops.back().colour;
      for (size_t i = 0; i + 1 < stops.size() && t > stops.front().at; ++i) {
        if (t > stops[i + 1].at) continue;
        e.low = stops[i].colour;
        e.high = stops[i + 1].colour;
        e.frac = (t - stops[i].at) * 16 / std::max(1, stops[i + 1].at - stops[i].at);
        break;
      }
    }
  }
  uint32_t at(int t, int x, int y) const {
    const Entry& e = entries_[std::clamp<size_t>(t < 0 ? 0 : t, 0, entries_.size() - 1)];
    return e.frac > bayer4(x, y) ? e.high : e.low;
  }

 private:
  struct Entry {
    uint32_t low = 0, high = 0;
    int frac = 0;
  };
  std::vector<Entry> entries_;
};

// How deep each pixel lies inside the mask: 0 outside, 1 on its edge, up to `limit`. Peeling
// the edge off again and again is a city-block distance to the outside, so two sweeps do it.
std::vector<uint8_t> depthMap(const Mask& m, int limit) {
  const int w = m.w, h = m.h;
  std::vector<uint8_t> d(size_t(w) * h, 0);
  auto at = [&](int x, int y) -> int {
    return x >= 0 && y >= 0 && x < w && y < h ? d[size_t(y) * w + x] : 0;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (m.at(x, y))
        d[size_t(y) * w + x] =
            static_cast<uint8_t>(std::min({limit, at(x - 1, y) + 1, at(x, y - 1) + 1}));
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      uint8_t& v = d[size_t(y) * w + x];
      if (v) v = static_cast<uint8_t>(std::min({int(v), at(x + 1, y) + 1, at(x, y + 1) + 1}));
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
  shadedBox(img, cx - 10, top + 32, 20, 4, pal::kStone[2]);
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
  Mask m = padded(enlarge(emboldened(textMask("VANTREL", 2)), factor), pad);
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
  Mask m = padded(enlarge(smoothEnlarge3(emboldened(textMask("Reinos", 2))), 2), pad);
  const Stop fill[] = {{pal::kUiLight[2], 0}, {pal::kGold[2], 40},  {pal::kGold[2], 120},
                       {pal::kGold[1], 136},  {pal::kGold[1], 210}, {pal::kGold[0], 256}};
  Lettering style{fill,
                  pal::kUiLight[2],
                  pal::kGold[0],
                  1,
                  pal::kUiDark[0],
                  3,
                  withAlpha(pal::kUiDark[0], 0x90),
                  3};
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
constexpr int kSunX = 146, kSunY = 202;

void paintSky(rt::Image& img) {
  const Stop sky[] = {{pal::kUiDark[1], 0},        {pal::kClothBlue[0], 50},
                      {pal::kClothPurple[0], 110}, {pal::kClothPurple[1], 158},
                      {pal::kClothRed[1], 190},    {pal::kClothRed[2], 212},
                      {pal::kGold[1], 228},        {pal::kGold[2], 240}};
  const RampTable table(sky, 320);
  for (int y = 0; y < kHorizon + 4; ++y) {
    for (int x = 0; x < kW; ++x) {
      // The sun's glow lifts the sky towards the horizon's colours around it.
      float dx = float(x - kSunX), dy = float(y - kSunY) * 1.6f;
      float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 170.0f);
      int t = y + static_cast<int>(70 * glow * glow);
      img.at(x, y) = table.at(t, x, y);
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

// A cloud as a long belly with a few rounded heads on top.
bool inCloud(int cx, int cy, int w, int px, int py) {
  return insideEllipse(cx, cy, w, 10, px, py) ||
         insideEllipse(cx + w * 15 / 100, cy - 5, w * 35 / 100, 12, px, py) ||
         insideEllipse(cx + w * 40 / 100, cy - 9, w * 30 / 100, 16, px, py) ||
         insideEllipse(cx + w * 62 / 100, cy - 4, w * 26 / 100, 11, px, py);
}

void paintClouds(rt::Image& img) {
  struct Cloud {
    int x, y, w;
  };
  const Cloud clouds[] = {{24, 132, 120}, {210, 176, 70}, {404, 118, 150}, {536, 168, 60}};
  for (const Cloud& k : clouds) {
    for (int y = k.y - 12; y < k.y + 10; ++y) {
      for (int x = k.x; x < k.x + k.w; ++x) {
        if (!inCloud(k.x, k.y, k.w, x, y)) continue;
        // Lit from below by the sun near the horizon: the underside warm, the tops cool.
        bool under = !inCloud(k.x, k.y, k.w, x, y + 1);
        bool under2 = !inCloud(k.x, k.y, k.w, x, y + 3);
        bool top = !inCloud(k.x, k.y, k.w, x, y - 1);
        bool nearSun = std::abs(x - kSunX) < 160;
        uint32_t c = pal::kClothPurple[1];
        if (top) c = pal::kClothPurple[2];
        if (under2) c = nearSun ? pal::kClothRed[2] : pal::kClothRed[1];
        if (under) c = nearSun ? pal::kGold[2] : pal::kClothRed[2];
        setPixel(img, x, y, c);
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

void paintRange(rt::Image& img, std::span<const Peak> peaks, const RangeColours& c, uint32_t seed,
                int bottom) {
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
      bool snow = best->y < c.snowBelow && y < best->y + 18 &&
                  y < best->y + 12 + (valueNoise(x, y, {seed + 7, 4, 2, 0}) - 128) / 20;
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
  const Peak far[] = {{10, 170, 0.8},  {78, 156, 0.8},  {216, 168, 0.9},  {285, 140, 0.7},
                      {365, 160, 0.8}, {440, 146, 0.7}, {525, 166, 0.85}, {595, 150, 0.8}};
  paintRange(
      img, far,
      {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[1], pal::kSkinLight[2], 165},
      0xFA12u, kHorizon + 4);
  const Peak near[] = {
      {40, 206, 0.55}, {190, 214, 0.45}, {320, 202, 0.5}, {470, 190, 0.42}, {575, 208, 0.5}};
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
               px < cx    ? pal::kClothRed[1]
               : px == cx ? pal::kClothRed[1]
                          : pal::kClothRed[0]);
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
  castleBlock(img, 452, 160, 44, 30, true);   // keep
  castleBlock(img, 466, 128, 18, 33, false);  // high tower
  castleRoof(img, 466, 128, 18, 22);
  castleFlag(img, 475, 94);
  fillRect(img, 469, 197, 10, 11, pal::kUiDark[0]);  // gate, lit from inside
  fillRect(img, 470, 196, 8, 1, pal::kUiDark[0]);
  fillRect(img, 471, 199, 6, 9, pal::kGold[0]);
  fillRect(img, 472, 200, 4, 8, pal::kGold[1]);
  const int windows[][2] = {{426, 174}, {426, 186}, {524, 178}, {458, 168}, {466, 168}, {482, 168},
                            {490, 168}, {474, 136}, {474, 146}, {440, 194}, {508, 194}, {524, 192}};
  for (const auto& w : windows) castleWindow(img, w[0], w[1]);
}

// --- trees, lake, meadow, road -------------------------------------------------------------

struct PineColours {
  uint32_t body, lit, dark;
};

// A pine of drooping tiers, each wider than the one above and casting a shadow on it; the
// left side of every tier catches the light.
void pine(rt::Image& img, int cx, int base, int height, const PineColours& c) {
  const int trunk = std::max(2, height / 10);
  const int crown = height - trunk;
  const int tiers = std::clamp(crown / 14, 2, 8);
  const int maxHalf = std::max(3, height / 4);
  const int top = base - height;
  const int w = 2 * maxHalf + 1;
  fillRect(img, cx - std::max(1, height / 40), base - trunk - 2, std::max(2, height / 20),
           trunk + 2, c.dark);
  // Which tier covers each pixel of the crown, the upper tiers hanging over the lower ones.
  std::vector<int8_t> tierOf(size_t(w) * crown, -1);
  const uint32_t seed = hash2(cx, base, 0x9178u);
  for (int k = tiers - 1; k >= 0; --k) {
    int y0 = k * crown / (tiers + 1), y1 = (k + 1) * crown / tiers;
    double wide = maxHalf * (0.3 + 0.7 * (k + 1) / tiers);
    for (int x = -maxHalf; x <= maxHalf; ++x) {
      // The branch tips droop: the outer part of the tier's bottom edge hangs lower.
      int tooth = static_cast<int>(hash2(x, k, seed) % 3);
      int hang = static_cast<int>(3 * std::abs(x) / std::max(1.0, wide));
      int last = std::min(y1 - 1, y1 - 4 + hang - tooth);
      for (int y = y0; y <= last; ++y) {
        double v = double(y - y0) / std::max(1, y1 - y0 - 1);
        if (std::abs(x) > wide * (0.2 + 0.8 * v)) continue;
        tierOf[size_t(y) * w + x + maxHalf] = static_cast<int8_t>(k);
      }
    }
  }
  for (int y = 0; y < crown; ++y) {
    // The row's edges, to light the left of it and shade the right.
    int left = maxHalf, right = -maxHalf;
    for (int x = -maxHalf; x <= maxHalf; ++x)
      if (tierOf[size_t(y) * w + x + maxHalf] >= 0) left = std::min(left, x), right = x;
    for (int x = left; x <= right; ++x) {
      int k = tierOf[size_t(y) * w + x + maxHalf];
      if (k < 0) continue;
      int above = y > 0 ? tierOf[size_t(y - 1) * w + x + maxHalf] : -1;
      int above2 = y > 1 ? tierOf[size_t(y - 2) * w + x + maxHalf] : -1;
      int span = std::max(1, right - left);
      int u = (x - left) * 16 / span;  // 0 at the left edge, 16 at the right
      uint32_t col = c.body;
      if (u < 4 || (u < 7 && bayer4(cx + x, y) < 7 - u)) col = c.lit;
      if (u > 11 || (u > 8 && bayer4(cx + x, y) < u - 8)) col = c.dark;
      if ((above >= 0 && above < k) || (above2 >= 0 && above2 < k && x % 2 == 0)) col = c.dark;
      setPixel(img, cx + x, top + y, col);
    }
  }
}

void paintTreeLine(rt::Image& img, int y, int from, int to, int minH, int maxH, uint32_t seed,
                   const PineColours& c) {
  for (int x = from; x < to;) {
    uint32_t h = hash2(x, y, seed);
    int height = minH + static_cast<int>(h % (maxH - minH + 1));
    pine(img, x, y + static_cast<int>((h >> 12) % 3), height, c);
    x += std::max(2, height / 5) + static_cast<int>((h >> 8) % 3);
  }
}

bool inLake(int x, int y) {
  return insideEllipse(-40, 250, 300, 30, x, y) || insideEllipse(60, 258, 220, 26, x, y);
}

// Smooth noise sampled every `step` pixels and interpolated between: the finest octave is
// still several samples wide, so it looks the same at a fraction of the cost.
class CoarseNoise {
 public:
  CoarseNoise(int w, int h, int step, const NoiseParams& p)
      : cols_(w / step + 2), step_(step), values_(size_t(cols_) * (h / step + 2)) {
    for (size_t i = 0; i < values_.size(); ++i)
      values_[i] = valueNoise(int(i % cols_) * step, int(i / cols_) * step, p);
  }
  // At (x, y) measured from the area's own corner.
  int at(int x, int y) const {
    int cx = x / step_, cy = y / step_, fx = x % step_, fy = y % step_;
    auto v = [&](int i, int j) { return values_[size_t(cy + j) * cols_ + cx + i]; };
    int top = v(0, 0) * (step_ - fx) + v(1, 0) * fx;
    int bottom = v(0, 1) * (step_ - fx) + v(1, 1) * fx;
    return (top * (step_ - fy) + bottom * fy) / (step_ * step_);
  }

 private:
  int cols_, step_;
  std::vector<int> values_;
};

void paintGround(rt::Image& img) {
  const CoarseNoise grass(kW, kH - kHorizon, 4, {0x6A55Eu, 24, 3, 0});
  const Stop shades[] = {{pal::kUiDark[1], 40}, {pal::kFoliage[0], 128}, {pal::kFoliage[1], 216}};
  const RampTable table(shades, 256);
  for (int y = kHorizon; y < kH; ++y) {
    const int far = 170 - (y - kHorizon) * 170 / (kH - kHorizon);
    for (int x = 0; x < kW; ++x) {
      // Lit far off and towards the sun in the west, darkening towards the viewer.
      int v = far + (grass.at(x, y - kHorizon) - 128) / 2 - std::abs(x - kSunX) * 40 / kW;
      img.at(x, y) = table.at(v, x, y);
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
    int half = std::max(1, 13 - (y - 247) / 3);
    int shift = static_cast<int>(hash2(y, 1, 0x5017u) % 5) - 2;
    for (int x = kSunX - half + shift; x <= kSunX + half + shift; ++x) {
      if (!inLake(x, y) || !inLake(x, y - 1) || hash2(x, y, 0x5018u) % 6 == 0) continue;
      setPixel(img, x, y, std::abs(x - kSunX - shift) * 2 < half ? pal::kGold[2] : pal::kGold[1]);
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
      if (x == x0 || x == x1)
        c = pal::kEarth[0];
      else if (x < cx - half * 0.3 && hash2(x, y, 0x20ADu) % 4)
        c = pal::kEarth[2];
      else if (x > cx + half * 0.5)
        c = pal::kEarth[0];
      setPixel(img, x, y, c);
    }
  }
}

void paintForests(rt::Image& img) {
  const PineColours distant{pal::kFoliage[0], pal::kFoliage[0], pal::kUiDark[1]};
  fillRect(img, 236, kHorizon + 2, kW - 236, 5, pal::kUiDark[1]);
  paintTreeLine(img, kHorizon + 6, 238, 600, 12, 22, 0x7EE1u, distant);
  paintTreeLine(img, kHorizon + 4, 0, 60, 10, 16, 0x7EE2u, distant);
  const PineColours mid{pal::kFoliage[0], pal::kFoliage[1], pal::kUiDark[1]};
  paintTreeLine(img, 296, 190, 300, 30, 54, 0x3ED1u, mid);
  paintTreeLine(img, 290, 486, 556, 30, 50, 0x3ED2u, mid);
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
constexpr PlateLook kRest{pal::kGold[1],   pal::kGold[0],   pal::kEarth[0],
                          pal::kUiDark[2], pal::kUiDark[1], 0xD8};
constexpr PlateLook kLit{pal::kUiLight[2],     pal::kGold[2],        pal::kGold[0],
                         pal::kClothPurple[1], pal::kClothPurple[0], 0xE8};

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
      uint32_t c = std::abs(k) == 2 ? pal::kUiDark[0]
                   : k == -1        ? pal::kClothRed[2]
                                    : pal::kClothRed[1];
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
  // Behind the frame the dark deepens towards the corners.
  const Stop vignette[] = {
      {pal::kClothPurple[0], 0}, {pal::kUiDark[1], 120}, {pal::kUiDark[0], 256}};
  const int inset = 14;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool underPanel =
          x >= inset + 4 && y >= inset + 4 && x < kW - inset - 4 && y < kH - inset - 4;
      if (underPanel) continue;
      int dx = (x - kW / 2) * 256 / (kW / 2), dy = (y - kH / 2) * 256 / (kH / 2);
      int t = static_cast<int>(std::sqrt(double(dx * dx + dy * dy))) * 200 / 256;
      img.at(x, y) = rampColour(vignette, t, x, y);
    }
  // The panel: outline, gold band lit from the top left, a dark line, then a calm middle.
  // Along the straight edges the depth only depends on the distance to the edge, so it is
  // worked out on a small panel of the same corners and folded out to the full size.
  const int pw = kW - 2 * inset, ph = kH - 2 * inset, core = 48;
  Mask small = roundedRect(core, core, 6);
  std::vector<uint8_t> d = depthMap(small, 8);
  auto fold = [&](int v, int n) {
    return v < core / 2 ? v : v >= n - core / 2 ? v - (n - core) : core / 2 - 1;
  };
  const Stop inside[] = {
      {pal::kUiDark[2], 0}, {pal::kUiDark[1], 40}, {pal::kUiDark[1], 220}, {pal::kUiDark[0], 256}};
  for (int y = 0; y < ph; ++y) {
    const int sy = fold(y, ph);
    uint32_t calm[4];  // the middle's colours along this row, one per dither column
    for (int i = 0; i < 4; ++i) calm[i] = rampColour(inside, y * 256 / ph, i, y);
    for (int x = 0; x < pw; ++x) {
      const int sx = fold(x, pw);
      int depth = d[size_t(sy) * core + sx];
      if (depth == 0) continue;
      uint32_t c;
      if (depth > 6) {
        c = calm[x & 3];
      } else if (depth == 1 || depth == 5) {
        c = pal::kUiDark[0];
      } else {
        Facing f = facing(d, core, core, sx, sy);
        if (depth <= 4)
          c = f == Facing::Lit      ? pal::kGold[2]
              : f == Facing::Shaded ? pal::kGold[0]
                                    : pal::kGold[1];
        else
          c = f == Facing::Shaded ? pal::kUiDark[2] : pal::kGold[0];
      }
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
      fillRect(img, kW / 2 - 12 + i, cy - 6 + i, 25 - 2 * i, 1,
               i < 3 ? pal::kGold[2] : pal::kGold[1]);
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
  paintMenuBackground(addSprite(bank, "spr_fondo_menu", kSprFondoMenu, kW, kH, 1, false).frames[0]);
  paintTitle(addSprite(bank, "spr_titulo", kSprTitulo, kTitleW, kTitleH, 1, true).frames[0]);

  using Painter = void (*)(rt::Image&, bool);
  struct Button {
    const char* name;
    int number, w, h;
    Painter paint;
    bool onFirst = false;
  };
  const Button buttons[] = {
      {"spr_boton_menu", kSprBotonMenu, 200, 36, paintMenuButton},
      {"spr_boton_donar", kSprBotonDonar, 40, 40, paintDonate},
      {"spr_opcion_sonido", kSprOpcionSonido, 40, 40, paintSoundSwitch, true},
      {"spr_opcion_musica", kSprOpcionMusica, 40, 40, paintMusicSwitch, true},
      {"spr_volver", kSprVolver, 48, 32, paintBack},
  };
  for (const Button& b : buttons) {
    rt::Sprite& s = addSprite(bank, b.name, b.number, b.w, b.h, 2, true);
    // The switches show frame 0 while on and frame 1 while off; buttons 0 at rest, 1 lit.
    b.paint(s.frames[0], b.onFirst);
    b.paint(s.frames[1], !b.onFirst);
  }
  paintCreditsBackground(
      addSprite(bank, "spr_fondo_creditos", kSprFondoCreditos, kW, kH, 1, false).frames[0]);
}

}  // namespace art
