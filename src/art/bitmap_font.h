// Our own pixel lettering for painted titles and logos (the run-time text uses the TTF fonts).
// Glyphs are 5 x 7 at most, with descenders two rows below the baseline; words become a mask
// that the painters enlarge, outline and shade as they need.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

constexpr int kGlyphCapHeight = 7;  // rows from the cap line to the baseline
constexpr int kGlyphRows = 9;       // with the descenders of g, j, p, q, y

// A one-bit picture; reads outside it are off, so shapes may be probed past their edges.
struct Mask {
  int w = 0, h = 0;
  std::vector<uint8_t> on;
  Mask() = default;
  Mask(int w_, int h_) : w(w_), h(h_), on(size_t(w_ > 0 ? w_ : 0) * (h_ > 0 ? h_ : 0), 0) {}
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x];
  }
  void set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < w && y < h) on[size_t(y) * w + x] = v ? 1 : 0;
  }
};

// Width in font pixels of a UTF-8 line, `spacing` blank columns between letters. Letters the
// font lacks count as a space, so a stray character never breaks a layout.
// The code point starting at byte i of UTF-8 text; i moves past it. A cut-off sequence reads
// as its first byte.
char32_t nextCode(std::string_view utf8, size_t& i);
int textWidth(std::string_view utf8, int spacing = 1);
// The line as a mask kGlyphRows tall, cap line at row 0.
Mask textMask(std::string_view utf8, int spacing = 1);

// One column heavier: every stroke doubled to the right (leave spacing 2 between letters).
Mask emboldened(const Mask& m);
// Every pixel as a factor x factor block: the chunky look.
Mask enlarge(const Mask& m, int factor);
// Three times larger with the stair-steps of diagonals filled in (the classic pixel-art
// 3x rule), so big letters read as drawn rather than as blown-up squares.
Mask smoothEnlarge3(const Mask& m);
// The mask moved by `pad` pixels into a larger one, leaving room for outlines and shadows.
Mask padded(const Mask& m, int pad);
// Grown by `radius` pixels in every direction (a rounded square brush).
Mask grown(const Mask& m, int radius);

}  // namespace art
