// The ghost of a dead character: a pale, see-through body in a shroud that tapers to a
// wisp. It floats rather than walks: the frames bob it a pixel and sway the wisp.
#include <algorithm>
#include <cmath>

#include "art/character_bodies.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::bodies {

namespace {

using Point = Canvas::Point;
using cloth::kSpirit;
constexpr uint8_t kBodyAlpha = 0xB8, kWispAlpha = 0x88;
constexpr int kShoulder = kGhostNeckRow + 2, kWaist = kGhostNeckRow + 8, kTip = 43;

}  // namespace

void paintGhost(rt::Image& img, int dir, int step) {
  static thread_local Canvas cv(kBodyW, kBodyH);
  static constexpr int kBob[5] = {0, 1, 1, 0, 0};
  static constexpr int kSway[5] = {0, 2, 3, 1, -2}, kDrift[5] = {0, 1, 2, 1, -1};
  const int bob = kBob[step], sway = kSway[step], drift = kDrift[step];
  const bool profile = dir >= 2;
  cv.clear(dir == 3);
  // A faint shadow: it floats above the ground.
  for (int x = kBodyX - 5; x < kBodyX + 5; ++x)
    if (bayer4(x, 45) < 10) setPixel(img, x, 45, withAlpha(pal::kUiDark[0], 0x30));

  const int neck = cv.add({.ramp = kSpirit, .shade = -0.1f, .alpha = kBodyAlpha, .group = 2});
  for (int y = kGhostNeckRow + bob; y <= kShoulder + bob; ++y)
    cv.span(y, kBodyX - 2, kBodyX + 2, neck);
  const int far = cv.add({.ramp = kSpirit, .shade = -0.2f, .alpha = kBodyAlpha});
  const int body = cv.add({.ramp = kSpirit, .alpha = kBodyAlpha, .group = 2});
  const int wisp = cv.add({.ramp = kSpirit, .shade = 0.05f, .alpha = kWispAlpha, .group = 2});
  for (int y = kShoulder + bob; y <= kTip; ++y) {
    const int t = y - bob;
    int x0, x1;
    if (t <= kWaist) {
      int hw = t == kShoulder ? 5 : 6 - (t > kWaist - 2);
      x0 = kBodyX - (profile ? 4 : hw), x1 = kBodyX + (profile ? 4 : hw);
    } else {
      // The shroud narrows to a wisp that trails behind and sways.
      const double k = double(t - kWaist) / (kTip - kWaist);
      const double hw = (profile ? 4.5 : 6.0) * (1 - k) + 0.8 * k;
      const double c = kBodyX + sway * k + (profile ? 5 * k * k : 0);
      x0 = int(std::lround(c - hw)), x1 = int(std::lround(c + hw));
    }
    cv.span(y, x0, x1, t > kWaist + 3 ? wisp : body);
  }
  // A torn hem of the shroud.
  for (int x = 0; x < kBodyW; ++x)
    for (int y = kWaist + 4; y <= kTip; ++y)
      if (cv.shapeAt(x, y) == wisp && cv.shapeAt(x, y + 1) != wisp && hash2(x, y, 0x6057u) % 3 == 0)
        cv.set(x, y, -1);
  // Arms hang loose and drift with the bob; in profile one reaches forward.
  const int armRow = kShoulder + 1 + bob;
  for (int i = 0; i < 2; ++i) {
    const int layer =
        profile && i == 0
            ? far
            : cv.add({.ramp = kSpirit, .shade = i ? -0.08f : 0.04f, .alpha = kBodyAlpha});
    Point pts[3];
    if (profile) {
      const double reach = i ? -6 - bob : 3;
      pts[0] = {kBodyX + 0.5, double(armRow)};
      pts[1] = {kBodyX + reach / 2, armRow + 3.5};
      pts[2] = {kBodyX + reach, armRow + 6.0 - drift};
    } else {
      const double s = i ? -1 : 1, x = kBodyX - s * 6.5;
      pts[0] = {x + s * 0.5, double(armRow)};
      pts[1] = {x - s * 0.5, armRow + 4.0};
      pts[2] = {x - s * (1.0 + 0.5 * drift), armRow + 7.0 - 0.5 * drift};
    }
    cv.limb(pts, 3, layer);
    cv.ellipse(pts[2].x, pts[2].y + 1, 1.6, 1.6, layer);
  }
  cv.shade(img);
  // Facing the viewer a dim glow shows through the chest.
  if (dir == 0) {
    setPixel(img, kBodyX - 1, kShoulder + 3 + bob, withAlpha(pal::kUiLight[2], 0xC8));
    setPixel(img, kBodyX, kShoulder + 4 + bob, withAlpha(pal::kMagic[2], 0xC8));
  }
}

}  // namespace art::bodies
