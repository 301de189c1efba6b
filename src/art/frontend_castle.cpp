// The castle on its hill, a dark silhouette against the sunset with lit windows.
#include "art/frontend_landscape.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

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

}  // namespace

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

}  // namespace art::frontend
