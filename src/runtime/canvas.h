// Drawing: draw handlers record commands in room coordinates; each shown view then renders the
// same list through its own mapping and clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace rt {

// The game's fonts: DejaVu Sans Bold at 5, 6, 7, 8 and 11, DejaVu Sans at 18.
enum class Font { Bold5, Bold6, Bold7, Bold8, Bold11, Regular18 };
constexpr int kFontCount = 6;
int fontPointSize(Font f);
bool fontBold(Font f);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Blend { Normal, Additive };

// Measures text; the font set implements it.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double width(Font f, std::string_view utf8) const = 0;
  virtual double lineHeight(Font f) const = 0;
};

struct DrawCmd {
  enum Type { Sprite, Rect, Text, TileLayer, Background } type = Sprite;
  // Sprite: sprite number and frame; TileLayer / Background: the layer index.
  int sprite = -1, frame = 0;
  double x = 0, y = 0;
  double x2 = 0, y2 = 0;                     // Rect: the opposite corner, both included
  double xscale = 1, yscale = 1, angle = 0;  // Text: xscale below 1 narrows the line
  Color color = kWhite;
  double alpha = 1;
  Blend blend = Blend::Normal;
  bool outline = false;
  // Text: one line, already placed (x, y is its top-left in room pixels), in this font.
  Font font = Font::Bold8;
  std::string text;
  InstanceId owner = kNoone;  // the instance whose draw handler made it
  bool operator==(const DrawCmd&) const = default;
};

class Canvas {
 public:
  void setMetrics(const TextMetrics* m) { metrics_ = m; }

  // --- state, reset at the start of each draw handler -------------------------------------
  void resetState();
  void setColor(Color c) { color_ = c; }
  void setAlpha(double a) { alpha_ = a; }
  void setFont(Font f) { font_ = f; }
  void setHAlign(HAlign h) { halign_ = h; }
  void setVAlign(VAlign v) { valign_ = v; }
  void setBlend(Blend b) { blend_ = b; }
  Color color() const { return color_; }
  double alpha() const { return alpha_; }
  Font font() const { return font_; }

  // --- primitives ------------------------------------------------------------------------
  void sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Color tint = kWhite, double alpha = 1);
  // Filled or outline rectangle including both corners (a width of 0 is a 1 px sliver).
  void rect(double x1, double y1, double x2, double y2, bool outline = false);
  // Text at the current font, colour, alpha and alignment; "\n" breaks lines.
  void text(double x, double y, std::string_view utf8);
  // One line no wider than `maxWidth`: a wider one is drawn narrowed to that width, the last
  // resort of a label that must stand in a fixed box whatever its length.
  void textNarrowed(double x, double y, std::string_view utf8, double maxWidth);
  // Wrapped at `width` px (-1: no wrap), lines `sep` px apart (-1: the font's line height).
  void textExt(double x, double y, std::string_view utf8, double sep, double width);
  double textWidth(std::string_view utf8) const;
  double textHeight(std::string_view utf8) const;
  // Lines of `utf8` wrapped at `width` in the current font (words kept whole where they fit).
  std::vector<std::string> wrap(std::string_view utf8, double width) const;

  // --- used by the runtime ---------------------------------------------------------------
  void layer(DrawCmd::Type type, int index);
  void setOwner(InstanceId id) { owner_ = id; }
  void clear() { cmds_.clear(); }
  const std::vector<DrawCmd>& commands() const { return cmds_; }

 private:
  // A text command in the current font, colour, alpha, blend and owner.
  DrawCmd textCommand() const;
  const TextMetrics* metrics_ = nullptr;
  std::vector<DrawCmd> cmds_;
  Color color_ = kWhite;
  double alpha_ = 1;
  Font font_ = Font::Bold8;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  Blend blend_ = Blend::Normal;
  InstanceId owner_ = kNoone;
};

}  // namespace rt
