// The shared shapes of the prop painters: covers shaded from a ramp and outlined, shadows on
// the ground and halos of light.
#include <algorithm>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::props {

void Cover::ellipse(double cx, double cy, double rx, double ry, int part) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) set(x, y, part);
    }
}

void Cover::rect(int x, int y, int w, int h, int part) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) set(px, py, part);
}

int litIndex(int rampSize, double light, int x, int y, int dither) {
  if (rampSize <= 1) return 0;
  int v = static_cast<int>(std::lround(std::clamp(light, 0.0, 1.0) * 255));
  return 1 + ditherLevel(v, rampSize - 1, x, y, dither);
}

void shadeCover(rt::Image& img, const Cover& cover, std::span<const uint32_t> ramp,
                const LightFn& light, int dither) {
  const int n = static_cast<int>(ramp.size());
  for (int y = 0; y < cover.h(); ++y)
    for (int x = 0; x < cover.w(); ++x) {
      int part = cover.at(x, y);
      if (part < 0) continue;
      int i = litIndex(n, light(x, y, part), x, y, dither);
      // The rim facing away from the light is the darkest shade; the lit rim only one step
      // darker than its fill, so the light still reads at the silhouette.
      if (!cover.on(x + 1, y) || !cover.on(x, y + 1))
        i = 0;
      else if (!cover.on(x - 1, y) || !cover.on(x, y - 1))
        i = std::max(0, i - 1);
      setPixel(img, x, y, ramp[i]);
    }
}

void groundShadow(rt::Image& img, int cx, int cy, int rx, int ry) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      // The ring's outer edge is dithered, so the shadow softens into the ground.
      if (d > 0.8 && bayer4(x, y) < 8) continue;
      uint8_t a = d < 0.45 ? 0x68 : 0x40;
      if (x >= 0 && y >= 0 && x < img.w && y < img.h && alphaOf(img.at(x, y)) < a)
        setPixel(img, x, y, withAlpha(pal::kUiDark[0], a));
    }
}

void glow(rt::Image& img, double cx, double cy, double radius, uint32_t colour, int alpha) {
  int r = static_cast<int>(std::ceil(radius));
  for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
    for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
      if (x < 0 || y < 0 || x >= img.w || y >= img.h || alphaOf(img.at(x, y))) continue;
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1.0) continue;
      // Three rings of falling strength, their borders dithered.
      int ring = ditherLevel(static_cast<int>((1.0 - d) * 255), 4, x, y, 12);
      if (ring == 0) continue;
      setPixel(img, x, y, withAlpha(colour, static_cast<uint8_t>(alpha * ring / 3)));
    }
}

}  // namespace art::props
