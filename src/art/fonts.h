// The game's six fonts, opened once from the system's DejaVu files, measuring text for the
// canvas and handing the renderer the faces to draw with.
//
// A point size p opens at round(p * 4 / 3) pixels: the logical surface is only 640 x 384, and
// at one pixel per point the 5 to 8 point faces would be unreadable smudges; the surface is
// then scaled up to the window as a whole, so the text grows with everything else.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/canvas.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace art {

class FontSet : public rt::TextMetrics {
 public:
  // Opens the fonts from the system's DejaVu folder (or `dir`); a missing file is reported
  // once on stderr and its fonts then fall back to fixed metrics and draw nothing.
  FontSet();
  explicit FontSet(const std::string& dir);
  ~FontSet() override;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  static int pixelSize(rt::Font f);
  // The face for the font, or null when its file could not be opened.
  TTF_Font* get(rt::Font f) const { return faces_[index(f)]; }

  // The line in white on transparent (the renderer tints it), as wide as width() says; null
  // without a face or for an empty line. The caller frees it. At the small sizes the hinted
  // faces shrink an accent to a dot or to nothing, so there the plain letter is drawn and its
  // mark laid over it in whole pixels.
  SDL_Surface* render(rt::Font f, const std::string& utf8) const;
  // The sizes that draw their accents as pixel marks.
  static bool marksAccents(rt::Font f) { return pixelSize(f) <= kLargestMarkedSize; }

  double width(rt::Font f, std::string_view utf8) const override;
  double lineHeight(rt::Font f) const override;

 private:
  static constexpr int kLargestMarkedSize = 11;
  static size_t index(rt::Font f) { return static_cast<size_t>(f); }
  bool ttfStarted_ = false;
  std::array<TTF_Font*, rt::kFontCount> faces_{};
  // The canvas measures the same strings every frame; remember them (cleared when large).
  mutable std::unordered_map<std::string, int> widths_[rt::kFontCount];
};

}  // namespace art
