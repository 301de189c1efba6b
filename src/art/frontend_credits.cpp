// The credits' background: a gold-framed dark panel over a vignette, calm where the text goes.
#include <cmath>
#include <vector>

#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/sprites_frontend.h"

namespace art::frontend {

namespace {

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

}  // namespace

void paintCreditsBackground(rt::Image& img) {
  // Behind the frame the dark deepens towards the corners.
  const Stop vignette[] = {
      {pal::kClothPurple[0], 0}, {pal::kUiDark[1], 120}, {pal::kUiDark[0], 256}};
  const int inset = 14;
  for (int y = 0; y < kFrontendHeight; ++y)
    for (int x = 0; x < kFrontendWidth; ++x) {
      bool underPanel = x >= inset + 4 && y >= inset + 4 && x < kFrontendWidth - inset - 4 &&
                        y < kFrontendHeight - inset - 4;
      if (underPanel) continue;
      int dx = (x - kFrontendWidth / 2) * 256 / (kFrontendWidth / 2),
          dy = (y - kFrontendHeight / 2) * 256 / (kFrontendHeight / 2);
      int t = static_cast<int>(std::sqrt(double(dx * dx + dy * dy))) * 200 / 256;
      img.at(x, y) = rampColour(vignette, t, x, y);
    }
  // The panel: outline, gold band lit from the top left, a dark line, then a calm middle.
  // Along the straight edges the depth only depends on the distance to the edge, so it is
  // worked out on a small panel of the same corners and folded out to the full size.
  const int pw = kFrontendWidth - 2 * inset, ph = kFrontendHeight - 2 * inset, core = 48;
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
  for (int cy : {inset + 2, kFrontendHeight - inset - 3})
    for (int cx : {inset + 2, kFrontendWidth - inset - 3}) cornerPiece(img, cx, cy);
  // A crest of gold at the middle of the top and bottom edges.
  for (int cy : {inset + 2, kFrontendHeight - inset - 3}) {
    for (int i = 0; i <= 8; ++i) {
      fillRect(img, kFrontendWidth / 2 - 14 + i, cy - 8 + i, 29 - 2 * i, 1, pal::kUiDark[0]);
      fillRect(img, kFrontendWidth / 2 - 14 + i, cy + 8 - i, 29 - 2 * i, 1, pal::kUiDark[0]);
    }
    for (int i = 0; i <= 6; ++i) {
      fillRect(img, kFrontendWidth / 2 - 12 + i, cy - 6 + i, 25 - 2 * i, 1,
               i < 3 ? pal::kGold[2] : pal::kGold[1]);
      fillRect(img, kFrontendWidth / 2 - 12 + i, cy + 6 - i, 25 - 2 * i, 1, pal::kGold[0]);
    }
    fillRect(img, kFrontendWidth / 2 - 3, cy - 2, 7, 5, pal::kUiDark[0]);
    fillRect(img, kFrontendWidth / 2 - 2, cy - 1, 5, 3, pal::kClothRed[1]);
    setPixel(img, kFrontendWidth / 2 - 1, cy - 1, pal::kClothRed[2]);
  }
}

}  // namespace art::frontend
