#include "runtime/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// Point sizes open at 4/3 of their value in pixels; see art/fonts.h for why.
double pixelSize(Font f) { return std::round(fontPointSize(f) * 4.0 / 3.0); }

size_t codePoints(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte length of the UTF-8 sequence starting at utf8[i] (1 for a stray byte).
size_t sequenceLength(std::string_view utf8, size_t i) {
  size_t n = 1;
  while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::vector<std::string_view> splitLines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = utf8.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back(utf8.substr(start));
      return lines;
    }
    lines.push_back(utf8.substr(start, nl - start));
    start = nl + 1;
  }
}

// Measures in one font, with the font set when there is one and fixed metrics otherwise
// (headless runs without font files still lay text out the same way every time).
struct Measure {
  const TextMetrics* metrics;
  Font font;
  double width(std::string_view line) const {
    if (metrics) return metrics->width(font, line);
    return 0.6 * pixelSize(font) * static_cast<double>(codePoints(line));
  }
  double lineHeight() const { return metrics ? metrics->lineHeight(font) : pixelSize(font); }
};

// Words kept whole where they fit; a word wider than the whole width is cut between code
// points, so no line ever runs past the width unless one code point already does.
void wrapParagraph(const Measure& m, std::string_view para, double width,
                   std::vector<std::string>& out) {
  std::string line;
  auto flush = [&] {
    out.push_back(line);
    line.clear();
  };
  size_t pos = 0;
  for (;;) {
    size_t sp = para.find(' ', pos);
    std::string_view word = para.substr(pos, sp == std::string_view::npos ? para.npos : sp - pos);
    std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (line.empty() || m.width(joined) <= width) {
      line = std::move(joined);
    } else {
      flush();
      line = std::string(word);
    }
    while (m.width(line) > width && codePoints(line) > 1) {
      size_t cut = sequenceLength(line, 0);
      while (cut < line.size()) {
        size_t next = cut + sequenceLength(line, cut);
        if (m.width(std::string_view(line).substr(0, next)) > width) break;
        cut = next;
      }
      if (cut >= line.size()) break;
      std::string rest = line.substr(cut);
      line.resize(cut);
      flush();
      line = std::move(rest);
    }
    if (sp == std::string_view::npos) break;
    pos = sp + 1;
  }
  flush();
}

// Places each line by the alignment: the block of lines is aligned vertically as a whole, and
// each line horizontally on its own. Empty lines keep their place but record nothing.
template <class Lines>
void layOut(const Measure& m, HAlign h, VAlign v, double x, double y, const Lines& lines,
            double step, const DrawCmd& proto, std::vector<DrawCmd>& out) {
  double total = step * static_cast<double>(lines.size());
  double top = y;
  if (v == VAlign::Middle) top = y - total / 2;
  if (v == VAlign::Bottom) top = y - total;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    DrawCmd c = proto;
    c.x = x;
    if (h != HAlign::Left) {
      double w = m.width(lines[i]) * proto.xscale;
      c.x = h == HAlign::Center ? x - w / 2 : x - w;
    }
    c.y = top + step * static_cast<double>(i);
    c.text = lines[i];
    out.push_back(std::move(c));
  }
}

int frameNumber(double frame) {
  // The usual frame, a small non-negative count, truncates to its floor.
  if (frame >= 0 && frame < 1e9) return static_cast<int>(frame);
  if (!std::isfinite(frame)) return 0;
  constexpr double lim = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::floor(frame), -lim, lim));
}

}  // namespace

int fontPointSize(Font f) {
  switch (f) {
    case Font::Bold5: return 5;
    case Font::Bold6: return 6;
    case Font::Bold7: return 7;
    case Font::Bold8: return 8;
    case Font::Bold11: return 11;
    case Font::Regular18: return 18;
  }
  return 8;
}

bool fontBold(Font f) { return f != Font::Regular18; }

void Canvas::resetState() {
  color_ = kWhite;
  alpha_ = 1;
  font_ = Font::Bold8;
  halign_ = HAlign::Left;
  valign_ = VAlign::Top;
  blend_ = Blend::Normal;
}

void Canvas::sprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color tint, double alpha) {
  // Built in place: a busy frame records about a thousand of these.
  DrawCmd& c = cmds_.emplace_back();
  c.type = DrawCmd::Sprite;
  c.sprite = sprite;
  c.frame = frameNumber(frame);
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.color = tint;
  c.alpha = alpha;
  c.blend = blend_;
  c.owner = owner_;
}

void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
  DrawCmd& c = cmds_.emplace_back();
  c.type = DrawCmd::Rect;
  // Corners may come in any order; the renderer relies on x <= x2, y <= y2.
  c.x = std::min(x1, x2);
  c.y = std::min(y1, y2);
  c.x2 = std::max(x1, x2);
  c.y2 = std::max(y1, y2);
  c.outline = outline;
  c.color = color_;
  c.alpha = alpha_;
  c.blend = blend_;
  c.owner = owner_;
}

DrawCmd Canvas::textCommand() const {
  DrawCmd proto;
  proto.type = DrawCmd::Text;
  proto.font = font_;
  proto.color = color_;
  proto.alpha = alpha_;
  proto.blend = blend_;
  proto.owner = owner_;
  return proto;
}

void Canvas::text(double x, double y, std::string_view utf8) { textExt(x, y, utf8, -1, -1); }

void Canvas::textExt(double x, double y, std::string_view utf8, double sep, double width) {
  Measure m{metrics_, font_};
  DrawCmd proto = textCommand();
  double step = sep < 0 ? m.lineHeight() : sep;
  // Most text is one line without wrapping: laid out in place, without building a list of lines.
  if (width < 0 && utf8.find('\n') == std::string_view::npos)
    layOut(m, halign_, valign_, x, y, std::array<std::string_view, 1>{utf8}, step, proto, cmds_);
  else
    layOut(m, halign_, valign_, x, y, wrap(utf8, width), step, proto, cmds_);
}

void Canvas::textNarrowed(double x, double y, std::string_view utf8, double maxWidth) {
  Measure m{metrics_, font_};
  DrawCmd proto = textCommand();
  const double w = m.width(utf8);
  if (w > maxWidth && maxWidth > 0) proto.xscale = maxWidth / w;
  layOut(m, halign_, valign_, x, y, std::array<std::string_view, 1>{utf8}, m.lineHeight(), proto,
         cmds_);
}

double Canvas::textWidth(std::string_view utf8) const {
  Measure m{metrics_, font_};
  double w = 0;
  for (std::string_view l : splitLines(utf8)) w = std::max(w, m.width(l));
  return w;
}

double Canvas::textHeight(std::string_view utf8) const {
  return Measure{metrics_, font_}.lineHeight() * static_cast<double>(splitLines(utf8).size());
}

std::vector<std::string> Canvas::wrap(std::string_view utf8, double width) const {
  Measure m{metrics_, font_};
  std::vector<std::string> out;
  for (std::string_view para : splitLines(utf8)) {
    if (width < 0)
      out.emplace_back(para);
    else
      wrapParagraph(m, para, width, out);
  }
  return out;
}

void Canvas::layer(DrawCmd::Type type, int index) {
  DrawCmd c;
  c.type = type;
  c.sprite = index;
  c.owner = owner_;
  cmds_.push_back(std::move(c));
}

}  // namespace rt
