// The manual's print: the painted lettering of the pixel font, with what a Spanish guide needs
// besides (capital accents, the diaeresis, brackets, signs), set in lines and wrapped paragraphs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "art/bitmap_font.h"
#include "runtime/sprites.h"

namespace art::manual {

// Rows above the cap line that capital accents use; a line's mask is this much taller.
constexpr int kAccentRows = 2;
constexpr int kLineRows = kAccentRows + kGlyphRows;

// A line as a mask, the cap line at row kAccentRows. Bold doubles every stroke.
Mask lineMask(std::string_view utf8, bool bold = false);
int lineWidth(std::string_view utf8, bool bold = false);
// Splits a paragraph into lines no wider than `width` pixels, breaking at spaces (a word wider
// than the line stands alone on its own line).
std::vector<std::string> wrap(std::string_view utf8, int width, bool bold = false);
// The longest start of the line that fits in `width`, with "..." when cut.
std::string fitted(std::string_view utf8, int width, bool bold = false);

// Paints the line with its cap line at `capY`, `scale` times larger.
void drawText(rt::Image& img, int x, int capY, std::string_view utf8, uint32_t colour,
              bool bold = false, int scale = 1);

}  // namespace art::manual
