#include "art/creatures_kit.h"

namespace art {

void creatureShadow(rt::Image& img, const CreaturePose& pose, double cx, double cy, double rx,
                    double ry, uint8_t alpha) {
  const double mx = pose.dir == 3 ? img.w - cx : cx;
  flatEllipse(img, int(std::lround(mx - rx)), int(std::lround(cy - ry)), int(std::lround(2 * rx)),
              int(std::lround(2 * ry)), withAlpha(pal::kUiDark[0], alpha));
}

}  // namespace art
