#include "art/creatures_kit.h"

#include <vector>

namespace art {

void creatureShadow(rt::Image& img, const CreaturePose& pose, double cx, double cy, double rx,
                    double ry, uint8_t alpha) {
  const double mx = pose.dir == 3 ? img.w - cx : cx;
  flatEllipse(img, int(std::lround(mx - rx)), int(std::lround(cy - ry)), int(std::lround(2 * rx)),
              int(std::lround(2 * ry)), withAlpha(pal::kUiDark[0], alpha));
}

void inkCreatureRim(rt::Image& img) {
  // Decided on the painted picture before any pixel changes, so the rim stays one pixel wide.
  std::vector<size_t> rim;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (onRim(img, x, y, kSolidAlpha)) rim.push_back(size_t(y) * img.w + x);
  for (size_t i : rim) img.px[i] = withAlpha(pal::kUiDark[0], alphaOf(img.px[i]));
}

}  // namespace art
