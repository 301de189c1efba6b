// The arrow pad: a translucent base disc and four ring segments with chevrons, so the map
// stays readable under the thumb's corner.
#include <cmath>

#include "art/hud_teclas.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::keys {

namespace {

// The pad's frames in arrow order: down, up, left, right. Each maps a pixel's offset from the
// centre to (along, across): `along` grows outwards in the arrow's direction.
struct Axis {
  int ax, ay;  // the outward unit vector, in image axes (y down)
};
constexpr Axis kAxes[kArrowFrames] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

struct Local {
  double along, across, r;
};

Local localOf(int frame, int px, int py) {
  double dx = px + 0.5 - kPadOrigin, dy = py + 0.5 - kPadOrigin;
  const Axis& a = kAxes[frame];
  double along = dx * a.ax + dy * a.ay;
  double across = a.ax != 0 ? dy : dx;
  return {along, across, std::sqrt(dx * dx + dy * dy)};
}

// The segment: the quarter of the ring facing the arrow, with a thin gap on the diagonals so
// the four read as separate buttons.
constexpr double kGap = 1.6;
bool inSegment(const Local& l) {
  return l.r >= kPadHub && l.r <= kPadRim && l.along > std::abs(l.across) + kGap;
}

// The chevron: a solid triangle pointing outwards, its base towards the hub.
constexpr double kTipAlong = 45, kBaseAlong = 25, kHalfBase = 13;
bool inChevron(double along, double across, double shrink) {
  if (along < kBaseAlong + shrink || along > kTipAlong - shrink) return false;
  double half = (kTipAlong - along) * kHalfBase / (kTipAlong - kBaseAlong) - shrink;
  return std::abs(across) <= half;
}

struct SegmentLook {
  uint32_t body, rimOuter, rimInner;
  uint32_t chevron, chevronEdge, chevronLight;
};

void paintSegment(rt::Image& img, int frame, const SegmentLook& look) {
  for (int py = 0; py < img.h; ++py) {
    for (int px = 0; px < img.w; ++px) {
      Local l = localOf(frame, px, py);
      if (!inSegment(l)) continue;
      bool edge = l.r > kPadRim - 1.5 || l.along <= std::abs(l.across) + kGap + 1.2;
      bool inner = l.r < kPadHub + 1.5;
      uint32_t c = edge ? look.rimOuter : inner ? look.rimInner : look.body;
      // Lighter towards the rim, dithered, so the segment reads as a curved surface.
      if (!edge && !inner && (l.r - kPadHub) * 16 / (kPadRim - kPadHub) > bayer4(px, py) + 9)
        c = mix(c, look.rimInner, 0.5);
      setPixel(img, px, py, c);
      if (inChevron(l.along, l.across, 0)) {
        bool rim = !inChevron(l.along, l.across, 1.3);
        // In every frame `across` runs left to right or top to bottom, so its negative half
        // is the side that faces the top-left light.
        bool lit = l.across < -0.5;
        blendPixel(img, px, py, rim ? look.chevronEdge : lit ? look.chevronLight : look.chevron);
      }
    }
  }
}

rt::Sprite& addPadSprite(rt::SpriteBank& bank, const char* name, int number, int frames) {
  rt::Sprite& s = bank.add(name, number, kPadSize, kPadSize, kPadOrigin, kPadOrigin);
  for (int f = 0; f < frames; ++f) s.frames.emplace_back(kPadSize, kPadSize);
  return s;
}

void paintBase(rt::Image& img) {
  const double outer = kPadRim + 1.5;
  for (int py = 0; py < img.h; ++py) {
    for (int px = 0; px < img.w; ++px) {
      double dx = px + 0.5 - kPadOrigin, dy = py + 0.5 - kPadOrigin;
      double r = std::sqrt(dx * dx + dy * dy);
      if (r > outer) continue;
      uint32_t c =
          r > outer - 1.5 ? withAlpha(pal::kUiDark[0], 0xB0) : withAlpha(pal::kUiDark[1], 0x58);
      // The hub: a small metal boss that marks the centre the arrows turn around.
      if (r < kPadHub - 3)
        c = r < kPadHub - 4.5 ? (dx + dy < -2 ? pal::kMetal[2] : pal::kMetal[1]) : pal::kMetal[0];
      setPixel(img, px, py, c);
    }
  }
}

}  // namespace

void paintPad(rt::SpriteBank& bank) {
  const SegmentLook normal{withAlpha(pal::kUiDark[2], 0xA8), withAlpha(pal::kUiDark[0], 0xE0),
                           withAlpha(pal::kStone[1], 0xB0),  withAlpha(pal::kUiLight[1], 0xE8),
                           withAlpha(pal::kUiDark[0], 0xF0), pal::kUiLight[2]};
  const SegmentLook lit{withAlpha(pal::kGold[0], 0xC0),
                        withAlpha(pal::kGold[0], 0xF0),
                        withAlpha(pal::kGold[1], 0xD0),
                        pal::kGold[2],
                        pal::kGold[0],
                        pal::kUiLight[2]};
  rt::Sprite& arrows = addPadSprite(bank, "spr_flechas", kSprFlechas, kArrowFrames);
  rt::Sprite& pressed =
      addPadSprite(bank, "spr_flechas_apretada", kSprFlechasApretada, kArrowFrames);
  for (int f = 0; f < kArrowFrames; ++f) {
    paintSegment(arrows.frames[f], f, normal);
    paintSegment(pressed.frames[f], f, lit);
  }
  paintBase(addPadSprite(bank, "spr_area_flechas", kSprAreaFlechas, 1).frames[0]);
}

}  // namespace art::keys
