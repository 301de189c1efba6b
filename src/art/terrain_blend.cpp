// The transition quarters. Where a ground meets one of lower rank, it spills over the shared
// edge into the lower cell by two to twelve pixels along a wavering, dithered line, and rounds off
// where its region's corner sits diagonally. The spilled pixels are the ground's own plain tile
// at the same place, and every tile wraps, so the spill runs on from its neighbour unbroken.
#include <array>
#include <cmath>

#include "art/painter.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

constexpr int kQ = kTransitionQuarter;
constexpr double kDepth = 7.0;  // at a cell's corner, where edges and corners meet
constexpr double kPi = 3.14159265358979323846;

// How far a spill reaches in along an edge, at a place t along it: periodic over the tile and
// kDepth at its ends, so it continues into the next cell's spill and into a corner's.
double reach(double t, int side) {
  const double u = 2 * kPi * t / kT;
  switch (side) {
    case 0:  // from the north
      return kDepth + 3.5 * std::sin(u) + 1.5 * std::sin(3 * u);
    case 1:  // from the south
      return kDepth - 3.0 * std::sin(u) + 2.0 * std::sin(2 * u);
    case 2:  // from the west
      return kDepth + 2.5 * std::sin(2 * u) - 2.5 * std::sin(u);
    default:  // from the east
      return kDepth - 3.5 * std::sin(u) - 1.5 * std::sin(3 * u);
  }
}

// Whether a pixel at `inside` pixels from the edge lies in a spill reaching `r`: solid well
// inside, dithered over the last two pixels so the line is ragged, not drawn.
bool within(double inside, double r, int x, int y) {
  const double d = r - inside;
  if (d >= 1.0) return true;
  if (d <= -1.0) return false;
  return bayer4(x, y) < int((d + 1.0) * 8.0);
}

}  // namespace

void paintTransitions(rt::Image& quarters, const rt::Image& atlas) {
  // Each quarter's shape, painted once and cut from every row: the reaches along the four
  // sides and the corner's distances, then which pixels of each kind the spill covers.
  std::array<std::array<double, kT>, 4> reaches{};
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < kT; ++i) reaches[size_t(side)][size_t(i)] = reach(i + 0.5, side);
  std::array<std::array<std::array<bool, kQ * kQ>, 4>, 4> shape{};
  for (int q = 0; q < 4; ++q) {
    const bool right = q % 2 == 1, bottom = q / 2 == 1;
    for (int qy = 0; qy < kQ; ++qy)
      for (int qx = 0; qx < kQ; ++qx) {
        const int x = qx + (right ? kQ : 0), y = qy + (bottom ? kQ : 0);
        // Distances in from the quarter's two outer edges, to the pixel's middle.
        const double fromEdgeY = bottom ? kT - 0.5 - y : y + 0.5;
        const double fromEdgeX = right ? kT - 0.5 - x : x + 0.5;
        const bool vertical = within(fromEdgeY, reaches[bottom ? 1 : 0][size_t(x)], x, y);
        const bool beside = within(fromEdgeX, reaches[right ? 3 : 2][size_t(y)], x, y);
        const bool corner =
            within(std::sqrt(fromEdgeX * fromEdgeX + fromEdgeY * fromEdgeY), kDepth, x, y);
        const size_t at = size_t(qy * kQ + qx);
        shape[size_t(q)][0][at] = vertical;
        shape[size_t(q)][1][at] = beside;
        shape[size_t(q)][2][at] = vertical || beside;
        shape[size_t(q)][3][at] = corner;
      }
  }
  for (int row = 0; row < kTerrainRowCount; ++row)
    for (int q = 0; q < 4; ++q)
      for (int kind = 0; kind < 4; ++kind) {
        const TileCut to = transitionCut(row, q, kind);
        const int ox = q % 2 ? kQ : 0, oy = q / 2 ? kQ : 0;
        for (int qy = 0; qy < kQ; ++qy)
          for (int qx = 0; qx < kQ; ++qx)
            quarters.at(to.sx + qx, to.sy + qy) =
                shape[size_t(q)][size_t(kind)][size_t(qy * kQ + qx)]
                    ? atlas.at(ox + qx, row * kT + oy + qy)
                    : 0;
      }
}

}  // namespace art::terrain
