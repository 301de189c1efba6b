// The small symbols on chests and capes, five pixels square so they read at 1x.
#include <cstddef>

#include "art/character_bodies.h"
#include "art/painter.h"

namespace art::bodies {

namespace {

// '#' the symbol's colour, '+' its light, 'o' its dark.
constexpr const char* kShapes[][5] = {
    {".....", ".....", ".....", ".....", "....."},  // none
    {"..#..", ".#+#.", "..#..", "..#..", "....."},  // cross
    {"..+..", "#####", ".###.", ".#.#.", "....."},  // star
    {"#.#.#", ".###.", "##+##", ".###.", "#.#.#"},  // sun
    {".###.", "#o#o#", "#####", ".#.#.", "....."},  // skull
    {"...##", "..#+#", ".###.", "##...", "#...."},  // leaf
    {".....", ".###.", "#o+o#", ".###.", "....."},  // eye
    {"..#..", ".##..", ".#+#.", "##+##", ".###."},  // flame
    {".##..", "##...", "#+...", "##...", ".##.."},  // moon
    {"#.#.#", "#####", "#+#+#", "#####", "....."},  // crown
    {"####.", "#++#.", ".#...", ".#...", ".#..."},  // hammer
};

}  // namespace

void paintEmblem(rt::Image& img, Emblem e, int cx, int cy, Ramp ramp) {
  if (ramp.empty()) return;
  const auto& shape = kShapes[size_t(e)];
  const uint32_t body = ramp[ramp.size() >= 3 ? ramp.size() - 2 : 0];
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      const char c = shape[row][col];
      if (c == '.') continue;
      const int x = cx - 2 + col, y = cy - 2 + row;
      if (x < 0 || y < 0 || x >= img.w || y >= img.h || alphaOf(img.at(x, y)) != 0xFF) continue;
      setPixel(img, x, y, c == '+' ? ramp.back() : c == 'o' ? ramp[0] : body);
    }
}

}  // namespace art::bodies
