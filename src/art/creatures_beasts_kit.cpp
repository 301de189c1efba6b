// The pen, the sprite maker, the blended hues and the waterline every beast painter uses.
#include "art/creatures_beasts_kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/masks.h"
#include "art/painter.h"

namespace art::beasts {

Pen::Pen(rt::Image& img, const Pose& pose) : img_(img), pose_(pose), cv_(img.w, img.h) {
  // The facing is handed to the canvas once, here. Shapes are mirrored by it and the marks go
  // through its mapX, so both land on the same side.
  cv_.clear(pose.dir == 3);
}

int Pen::part(Ramp ramp, Surface s, float shade, int group, uint8_t alpha) {
  bodies::Part p;
  p.ramp = ramp;
  p.surface = s;
  p.shade = shade;
  p.group = group;
  p.alpha = alpha;
  // The number returned is the layer to pass to the shape calls; several shapes may share one, as
  // a leg and its foot do.
  return cv_.add(p);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, int layer) {
  cv_.ellipse(cx + dx_, cy + dy_, rx, ry, layer);
}

void Pen::seg(Pt a, Pt b, double thick, int layer) {
  // The upper end goes to the canvas first, so callers may give the two ends in either order.
  if (a.y > b.y) std::swap(a, b);
  const Pt pts[2] = {at(a), at(b)};
  cv_.limb(pts, thick, layer);
}

void Pen::path(std::initializer_list<Pt> pts, double thick, int layer) {
  const Pt* p = pts.begin();
  // Writing i + 1 < size avoids size() - 1, which would wrap round on an empty list. With fewer
  // than two points nothing is drawn.
  for (size_t i = 0; i + 1 < pts.size(); ++i) seg(p[i], p[i + 1], thick, layer);
}

void Pen::taper(std::initializer_list<Pt> pts, double thick0, double thick1, int layer) {
  const Pt* p = pts.begin();
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // Each segment has one width, stepping from thick0 on the first to thick1 on the last: three
    // points from 5.5 to 4.5 give one segment of each. Two points make a single segment of thick0,
    // and the test keeps n - 2 from dividing by zero.
    const double t = n > 2 ? double(i) / double(n - 2) : 0.0;
    seg(p[i], p[i + 1], thick0 + (thick1 - thick0) * t, layer);
  }
}

void Pen::span(int y, int x0, int x1, int layer) { cv_.span(y + dy_, x0 + dx_, x1 + dx_, layer); }

void Pen::poly(std::initializer_list<Pt> pts, int layer) {
  std::vector<Pt> v;
  for (const Pt& p : pts) v.push_back(at(p));
  cv_.polygon(v, layer);
}

void Pen::shade() { cv_.shade(img_); }

// The shift is added before the mirroring, as it is for shapes, so a shifted mark stays on its
// shape in both profiles.
void Pen::dot(int x, int y, uint32_t colour) { setPixel(img_, cv_.mapX(x + dx_), y + dy_, colour); }

void Pen::blend(int x, int y, uint32_t colour) {
  blendPixel(img_, cv_.mapX(x + dx_), y + dy_, colour);
}

void Pen::touch(int x, int y, uint32_t colour) {
  const int px = cv_.mapX(x + dx_);
  y += dy_;
  if (px < 0 || y < 0 || px >= img_.w || y >= img_.h) return;
  // The colour is replaced but the pixel keeps its own alpha. Clear pixels are left alone, so a
  // mark that runs past the body vanishes there; before shade the shapes are not on the picture
  // yet and would not be found.
  if (alphaOf(img_.at(px, y)) != 0) img_.at(px, y) = withAlpha(colour, alphaOf(img_.at(px, y)));
}

uint32_t Pen::at(int x, int y) const {
  const int px = cv_.mapX(x + dx_);
  y += dy_;
  if (px < 0 || y < 0 || px >= img_.w || y >= img_.h) return 0;
  return img_.at(px, y);
}

void Pen::shadow(double cx, double cy, double rx, double ry, uint8_t alpha) {
  creatureShadow(img_, pose_, cx + dx_, cy + dy_, rx, ry, alpha);
}

void Pen::eyes(double cx, int y, int gap, uint32_t colour, bool glowing) {
  creatureEyes(*this, cx, y, gap, colour, glowing);
}

void addKind(rt::SpriteBank& bank, const Kind& k) { addCreatureKind(bank, k, k.cycle); }

namespace {

Blends makeBlends() {
  Blends b{};
  const uint32_t orange = mix(pal::kClothRed[2], pal::kGold[2], 0.45);
  b.tiger[0] = pal::kEarth[0];
  b.tiger[1] = mix(pal::kClothRed[1], pal::kGold[0], 0.5);
  b.tiger[2] = orange;
  b.tiger[3] = mix(orange, pal::kSand[3], 0.4);
  b.squid[0] = pal::kClothPurple[0];
  b.squid[1] = mix(pal::kClothPurple[1], pal::kClothRed[1], 0.45);
  b.squid[2] = mix(pal::kClothPurple[2], pal::kClothRed[2], 0.45);
  b.squid[3] = mix(pal::kClothPurple[2], pal::kSkinLight[1], 0.45);
  b.ghost[0] = pal::kUiDark[1];
  b.ghost[1] = mix(pal::kStone[0], pal::kFoliage[0], 0.5);
  b.ghost[2] = mix(pal::kStone[1], pal::kFoliage[1], 0.45);
  b.ghost[3] = mix(pal::kStone[2], pal::kClothGreen[2], 0.4);
  b.ghostSail[0] = mix(pal::kStone[1], pal::kFoliage[1], 0.4);
  b.ghostSail[1] = mix(pal::kStone[2], pal::kFoliage[2], 0.35);
  b.ghostSail[2] = mix(pal::kStone[3], pal::kFoliage[3], 0.3);
  b.ghostSail[3] = mix(pal::kUiLight[1], pal::kFoliage[3], 0.2);
  b.teal[0] = pal::kUiDark[1];
  b.teal[1] = mix(pal::kWater[0], pal::kMagic[0], 0.5);
  b.teal[2] = pal::kMagic[0];
  b.teal[3] = mix(pal::kMagic[0], pal::kMagic[1], 0.45);
  b.tealBelly[0] = mix(pal::kMagic[0], pal::kSand[0], 0.5);
  b.tealBelly[1] = pal::kSand[1];
  b.tealBelly[2] = pal::kSand[2];
  return b;
}

}  // namespace

const Blends& blends() {
  // Built on the first call and kept until the program ends, so a Ramp, which only points at its
  // colours, can safely refer to these arrays.
  static const Blends b = makeBlends();
  return b;
}

void submerge(rt::Image& img, int waterRow) {
  for (int y = std::max(0, waterRow); y < img.h; ++y) {
    // Depth runs from 1/7 on the first row under water to 1 from the seventh row on. An opaque
    // pixel falls to alpha 158 on the first row and to 38 at full depth.
    const double depth = std::min(1.0, (y - waterRow + 1) / 7.0);
    for (int x = 0; x < img.w; ++x) {
      uint32_t& c = img.at(x, y);
      const uint8_t a = alphaOf(c);
      // Clear pixels stay clear, so only the body is tinted and no sheet of water appears around
      // it.
      if (a == 0) continue;
      const uint32_t sunk = mix(c, pal::kWater[1], 0.35 + 0.4 * depth);
      c = withAlpha(sunk, uint8_t(a * (0.7 - 0.55 * depth)));
    }
  }
}

void ripple(rt::Image& img, double cx, double cy, double rx, double ry, const Pose& p) {
  const double grow = 1.0 + 0.08 * std::sin(p.phase() * kTau);
  const double ax = rx * grow, ay = ry * grow;
  // Two rings: a bright one hugging the body and a faint one spreading out.
  for (int ring = 0; ring < 2; ++ring) {
    const double sx = ax * (1 + 0.15 * ring), sy = ay * (1 + 0.3 * ring);
    const uint32_t foam =
        ring == 0 ? withAlpha(pal::kUiLight[2], 0xC0) : withAlpha(pal::kWater[3], 0x90);
    // Eight steps per pixel of radius is more than the 6.28 of a full turn, so on a ring no taller
    // than wide neighbouring points are under a pixel apart.
    const int steps = int(sx * 8);
    // Steps share their hash in threes, which makes the dashes. The frame number is part of the
    // hash, so the gaps move from frame to frame.
    for (int i = 0; i < steps; ++i) {
      const double a = kTau * i / steps;
      const int x = int(std::lround(cx + sx * std::cos(a)));
      const int y = int(std::lround(cy + sy * std::sin(a)));
      // Broken into dashes so it reads as moving water, not a drawn hoop.
      if ((hash2(i / 3 + ring * 7, p.f, 0x51A7u) & 3) == 0) continue;
      // A negative sine is the upper, far half of the ring, and there foam is dropped over fully
      // opaque pixels. The clamp only keeps this lookup inside the picture.
      if (alphaOf(img.at(std::clamp(x, 0, img.w - 1), std::clamp(y, 0, img.h - 1))) == 0xFF &&
          std::sin(a) < 0)
        continue;  // behind the body: hidden by it
      blendPixel(img, x, y, foam);
    }
  }
}

}  // namespace art::beasts
