// The bottom strip's plate: a dark bar with a gold trim along its top edge and recessed wells
// for what stands on it (the gold on the left, the bottom bar in the middle, the keys on the
// right), each key spot with its own socket so the keys sit in the bar rather than on it.
#include "art/hud_teclas.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::keys {

namespace {

// The wells, in the plate's own pixels.
struct Well {
  int x, y, w, h;
};
constexpr Well kWells[] = {
    {4, 7, 110, 69},    // the gold and the bar's own buttons
    {117, 7, 327, 69},  // the inventory or spell bar
    {447, 7, 124, 69},  // the keys
    {574, 7, 62, 69},   // spare room on the right
};

void bar(rt::Image& img) {
  const uint32_t ramp[] = {pal::kUiDark[2], pal::kUiDark[1], pal::kUiDark[1], pal::kUiDark[0]};
  ditherGradient(img, 0, 0, kStripW, kStripH, ramp);
  // A faint grain, so the bar reads as a material and not as a flat fill.
  NoiseParams grain{0xBA5Eu, 8, 2, 0, 16};
  for (int py = 4; py < kStripH; ++py)
    for (int px = 0; px < kStripW; ++px)
      if (valueNoise(px, py, grain) > 200 && bayer4(px, py) < 6)
        setPixel(img, px, py, pal::kUiDark[2]);
  // The top edge: a dark line against the map, the gold trim, then its shadow.
  fillRect(img, 0, 0, kStripW, 1, pal::kUiDark[0]);
  fillRect(img, 0, 1, kStripW, 1, pal::kGold[1]);
  fillRect(img, 0, 2, kStripW, 1, pal::kGold[0]);
  fillRect(img, 0, 3, kStripW, 1, pal::kUiDark[0]);
  for (int px = 3; px < kStripW; px += 8) setPixel(img, px, 1, pal::kGold[2]);
  fillRect(img, 0, kStripH - 1, kStripW, 1, pal::kUiDark[0]);
}

// A sunken panel: shadow along its top and left inner edges, a faint light along the bottom
// and right ones.
void well(rt::Image& img, const Well& w) {
  auto corner = [&](int px, int py) {
    int cx = std::min(px - w.x, w.x + w.w - 1 - px), cy = std::min(py - w.y, w.y + w.h - 1 - py);
    return cx + cy < 2;
  };
  for (int py = w.y; py < w.y + w.h; ++py) {
    for (int px = w.x; px < w.x + w.w; ++px) {
      if (corner(px, py)) continue;
      bool top = py <= w.y + 1 || px <= w.x + 1;
      bool low = py == w.y + w.h - 1 || px == w.x + w.w - 1;
      uint32_t c = top ? pal::kUiDark[0] : low ? pal::kUiDark[2] : withAlpha(pal::kUiDark[0], 0x78);
      blendPixel(img, px, py, c);
    }
  }
}

void socket(rt::Image& img, int x, int y) {
  // One pixel wider than a key all round: the rim that shows around a key at rest.
  for (int py = y - 1; py <= y + kKeyH; ++py)
    for (int px = x - 1; px <= x + kKeyW; ++px) {
      bool rim = py == y - 1 || px == x - 1;
      blendPixel(img, px, py, rim ? pal::kUiDark[0] : withAlpha(pal::kUiDark[0], 0xC0));
    }
  fillRect(img, x - 1, y + kKeyH, kKeyW + 2, 1, pal::kUiDark[2]);
}

void rivet(rt::Image& img, int x, int y) {
  setPixel(img, x, y, pal::kMetal[2]);
  setPixel(img, x + 1, y, pal::kMetal[1]);
  setPixel(img, x, y + 1, pal::kMetal[1]);
  setPixel(img, x + 1, y + 1, pal::kMetal[0]);
}

}  // namespace

void paintStrip(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_franja_hud", kSprFranjaHud, kStripW, kStripH, 0, 0);
  rt::Image& img = s.frames.emplace_back(kStripW, kStripH);
  bar(img);
  for (const Well& w : kWells) well(img, w);
  for (const Spot& k : kKeySpots) socket(img, k.x - kStripX, k.y - kStripY);
  // Rivets in the gaps between the wells.
  for (int gx : {1, 114, 444, 571, 637})
    for (int gy : {10, 40, 70}) rivet(img, gx, gy);
}

}  // namespace art::keys
