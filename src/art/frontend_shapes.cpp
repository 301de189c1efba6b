/*
 * Turns masks into shaded pixels for the painters that share these helpers. Ramps choose between
 * two neighbouring stops by an ordered dither, so no blended colour is ever made. Lettering ties
 * the pieces together: a grown mask gives the rim and shadow, a ramp fills the letters from top to
 * bottom, and a depth map with its facing test picks the bevel's colours.
 */
#include "art/frontend_shapes.h"

#include <algorithm>

#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

// Stops must be non-empty and in ascending order, since the first segment ending at or after t is
// taken.
uint32_t rampColour(std::span<const Stop> stops, int t, int x, int y) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const Stop &a = stops[i], &b = stops[i + 1];
    if (t > b.at) continue;
    // Sixteenths of the way from a to b: with stops at 40 and 120, t = 60 gives 4, so b's colour
    // shows only where the dither value is below 4.
    int frac = (t - a.at) * 16 / std::max(1, b.at - a.at);
    return frac > bayer4(x, y) ? b.colour : a.colour;
  }
  return stops.back().colour;
}

RampTable::RampTable(std::span<const Stop> stops, int size) : entries_(size_t(std::max(1, size))) {
  for (int t = 0; t < size; ++t) {
    Entry& e = entries_[t];
    // Entries outside the stops keep both colours equal, so the dither cannot change them.
    e.low = e.high = t <= stops.front().at ? stops.front().colour : stops.back().colour;
    for (size_t i = 0; i + 1 < stops.size() && t > stops.front().at; ++i) {
      if (t > stops[i + 1].at) continue;
      e.low = stops[i].colour;
      e.high = stops[i + 1].colour;
      e.frac = (t - stops[i].at) * 16 / std::max(1, stops[i + 1].at - stops[i].at);
      break;
    }
  }
}

uint32_t RampTable::at(int t, int x, int y) const {
  // Positions outside the table take its nearest end, so callers may add an offset to t unchecked.
  const Entry& e = entries_[std::clamp<size_t>(t < 0 ? 0 : t, 0, entries_.size() - 1)];
  return e.frac > bayer4(x, y) ? e.high : e.low;
}

// How deep each pixel lies inside the mask: 0 outside, 1 on its edge, up to `limit`. Peeling
// the edge off again and again is a city-block distance to the outside, so two sweeps do it.
std::vector<uint8_t> depthMap(const Mask& m, int limit) {
  const int w = m.w, h = m.h;
  std::vector<uint8_t> d(size_t(w) * h, 0);
  auto at = [&](int x, int y) -> int {
    return x >= 0 && y >= 0 && x < w && y < h ? d[size_t(y) * w + x] : 0;
  };
  // This sweep knows only the left and upper neighbours: a tall stroke five wide reads 1 2 3 4 5
  // across its middle, if the limit allows. The return sweep lowers that to 1 2 3 2 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (m.at(x, y))
        d[size_t(y) * w + x] =
            static_cast<uint8_t>(std::min({limit, at(x - 1, y) + 1, at(x, y - 1) + 1}));
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      uint8_t& v = d[size_t(y) * w + x];
      if (v) v = static_cast<uint8_t>(std::min({int(v), at(x + 1, y) + 1, at(x, y + 1) + 1}));
    }
  return d;
}

Facing facing(const std::vector<uint8_t>& d, int w, int h, int x, int y) {
  auto at = [&](int px, int py) -> int {
    return px >= 0 && py >= 0 && px < w && py < h ? d[size_t(py) * w + px] : 0;
  };
  // Pixels that drop away on both sides, such as one-pixel strokes and top-right corners, come out
  // flat.
  int here = at(x, y);
  bool lit = at(x - 1, y) < here || at(x, y - 1) < here;
  bool shaded = at(x + 1, y) < here || at(x, y + 1) < here;
  if (lit && !shaded) return Facing::Lit;
  if (shaded && !lit) return Facing::Shaded;
  return Facing::Flat;
}

uint32_t lighterInFamily(uint32_t c) {
  Family f;
  int i;
  // Colours outside the palette's families also come back unchanged.
  if (!findShade(c, f, i) || i + 1 >= static_cast<int>(shades(f).size())) return c;
  return withAlpha(shade(f, i + 1), alphaOf(c));
}

Mask roundedRect(int w, int h, int corner) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance past the corner's centre, zero along the straight sides. With corner 3, pixel (0,
      // 0) gives 9 + 9 > 9 and is cut, while (1, 1) gives 8 and stays.
      int cx = std::max({corner - x, x - (w - 1 - corner), 0});
      int cy = std::max({corner - y, y - (h - 1 - corner), 0});
      m.set(x, y, cx * cx + cy * cy <= corner * corner);
    }
  }
  return m;
}

void glint(rt::Image& img, int x, int y, int arm, uint32_t core, uint32_t rays) {
  for (int i = 1; i <= arm; ++i) {
    setPixel(img, x - i, y, rays);
    setPixel(img, x + i, y, rays);
    setPixel(img, x, y - i, rays);
    setPixel(img, x, y + i, rays);
  }
  setPixel(img, x, y, core);
}

void paintLettering(rt::Image& img, const Mask& m, int ox, int oy, const Lettering& s) {
  Mask outer = s.rimWidth > 0 ? grown(m, s.rimWidth) : m;
  // The shadow skips pixels the rim or letters will cover, so a translucent rim would not darken
  // over it.
  if (alphaOf(s.shadow))
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        if (outer.at(x, y) && !outer.at(x, y + s.drop))
          blendPixel(img, ox + x, oy + y + s.drop, s.shadow);
  int top = m.h, bottom = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  // One level beyond the bevel is enough to tell the interior from the edge.
  std::vector<uint8_t> depth = depthMap(m, s.bevel + 1);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (!m.at(x, y)) {
        if (outer.at(x, y)) blendPixel(img, ox + x, oy + y, s.rim);
        continue;
      }
      // Measured over the inked rows, not the mask's padding, so the ramp's ends meet the letters'
      // top and bottom.
      int t = (y - top) * 256 / std::max(1, bottom - top);
      uint32_t c = rampColour(s.fill, t, x, y);
      if (depth[size_t(y) * m.w + x] <= s.bevel) {
        Facing f = facing(depth, m.w, m.h, x, y);
        if (f == Facing::Lit) c = s.light;
        if (f == Facing::Shaded) c = s.shade;
      }
      blendPixel(img, ox + x, oy + y, c);
    }
  }
}

}  // namespace art::frontend
