// What stands or hangs against the back wall: bookcases, wall shelves and dried fish.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr uint32_t kBone[] = {pal::kSand[0], pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2]};
constexpr uint32_t kSmoked[] = {pal::kEarth[0], pal::kEarth[1], pal::kGold[0], pal::kGold[1],
                                pal::kSand[2]};
constexpr uint32_t kSilver[] = {pal::kStone[0], pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                pal::kMetal[3]};

// The dark back of a shelf's compartment, in the shadow of the board above and the side.
void compartment(rt::Image& img, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int lit = (y - y0 > 2 && x - x0 > 1) ? 1 : 0;
      lit += grain(x, y, 0xB0C5u, false) > 0.15 && lit;
      const uint32_t back[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1]};
      setPixel(img, x, y, back[std::min(lit, 2)]);
    }
}

void skull(rt::Image& img, int x, int bottom) {
  props::Cover c(img.w, img.h);
  c.ellipse(x + 3.5, bottom - 4.5, 3.6, 3.4, 0);
  c.rect(x + 2, bottom - 2, 4, 2, 0);
  props::shadeCover(
      img, c, kBone,
      [&](int px, int py, int) { return 0.85 - 0.12 * (px - x) - 0.05 * (py - bottom + 8); }, 6);
  setPixel(img, x + 2, bottom - 4, pal::kUiDark[1]);  // the eyes and the nose
  setPixel(img, x + 5, bottom - 4, pal::kUiDark[1]);
  setPixel(img, x + 3, bottom - 2, pal::kEarth[0]);
  setPixel(img, x + 4, bottom - 1, pal::kSand[0]);
}

// A cluster of crystal points on a small brass stand.
void crystal(rt::Image& img, int cx, int bottom) {
  fillRect(img, cx - 3, bottom - 2, 7, 2, pal::kGold[1]);
  for (int x = cx - 3; x <= cx + 3; ++x) setPixel(img, x, bottom - 1, pal::kGold[0]);
  const int points[][3] = {{cx - 2, 4, 1}, {cx + 2, 5, 1}, {cx, 7, 1}};
  for (const auto& p : points)
    for (int y = 0; y < p[1]; ++y)
      for (int dx = -p[2]; dx <= p[2]; ++dx) {
        int half = std::min(p[2], y / 2);
        if (std::abs(dx) > half) continue;
        int shade = dx < 0 ? 2 : dx == 0 ? 1 : 0;
        if (y == 0) shade = 3;
        setPixel(img, p[0] + dx, bottom - 2 - p[1] + y, kMagicGlass[shade]);
      }
  props::glow(img, cx + 0.5, bottom - 7, 8, pal::kMagic[1], 0x50);
}

void potionRow(rt::Image& img, int x0, int x1, int bottom, int height, uint32_t seed) {
  int x = x0 + 2, i = 0;
  while (x < x1 - 2) {
    uint32_t h = hash2(i++, 3, seed);
    bool flask = h % 3 == 0;
    int body = flask ? 5 : 3 + static_cast<int>((h >> 3) % 2);
    int tall = height - static_cast<int>((h >> 5) % 4);
    if (x + body / 2 + 1 >= x1) break;
    bottle(img, x + body / 2, bottom, body, tall, kPotionGlass[(h >> 9) % 6], flask);
    x += body + 1 + static_cast<int>((h >> 12) % 2);
  }
}

// A fish seen from the side along the axis from its tail (tx, ty) to its head (hx, hy).
void fish(rt::Image& img, double tx, double ty, double hx, double hy, double girth, Ramp ramp) {
  const double len = std::hypot(hx - tx, hy - ty);
  const double ax = (hx - tx) / len, ay = (hy - ty) / len;
  props::Cover c(img.w, img.h);
  auto uv = [&](int x, int y, double& u, double& v) {
    double px = x + 0.5 - tx, py = y + 0.5 - ty;
    u = (px * ax + py * ay) / len;
    v = (-px * ay + py * ax);
  };
  int x0 = int(std::min(tx, hx) - girth - 2), x1 = int(std::max(tx, hx) + girth + 2);
  int y0 = int(std::min(ty, hy) - girth - 2), y1 = int(std::max(ty, hy) + girth + 2);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double u, v;
      uv(x, y, u, v);
      if (u < 0 || u > 1) continue;
      double half = u < 0.18 ? girth * (0.75 - u * 3.4)  // the forked tail fin
                             : girth * std::sqrt(std::sin((u - 0.18) / 0.82 * 3.1416) * 0.9 + 0.1) *
                                   (u > 0.9 ? (1 - u) * 8 + 0.2 : 1.0);
      if (u < 0.18 && std::abs(v) < girth * 0.35 * (1 - u * 5)) continue;  // the fork's notch
      if (u >= 0.16 && u < 0.22) half = std::max(half, girth * 0.2);
      if (std::abs(v) <= half) c.set(x, y, u < 0.18 ? 1 : 0);
    }
  const double sv = ay >= 0 ? 1 : -1;  // which side is its back (up on the screen)
  props::shadeCover(
      img, c, ramp,
      [&](int x, int y, int part) {
        double u, v;
        uv(x, y, u, v);
        double back = -v * sv / girth;  // 1 along the back, -1 along the belly
        double l =
            part ? 0.45
                 : 0.55 + 0.3 * (-back) * (ax > 0 ? 1 : -1) * 0.5 + 0.2 * (1 - std::abs(back));
        if (part == 0 && int(u * len) % 3 == 0 && std::abs(back) < 0.6) l -= 0.15;  // scales
        return l;
      },
      8);
  // The eye and the gill behind it.
  double ex = tx + ax * len * 0.86 - ay * girth * 0.25 * sv,
         ey = ty + ay * len * 0.86 + ax * girth * 0.25 * sv;
  setPixel(img, int(ex), int(ey), pal::kUiDark[0]);
  setPixel(img, int(ex - ax * 2.5), int(ey - ay * 2.5), ramp[1]);
}

}  // namespace

void paintBookcase(rt::Image& img, Feet f, int look) {
  floorShadow(img, f, 16, 3);
  const int x0 = f.x - 15, top = f.y - 56, w = 30;
  block(img, x0, top, w, 4, 52, kWood, 0xB0C1u + look, false);
  // The cornice: a moulding across the top of the front.
  for (int x = x0 + 1; x < x0 + w - 1; ++x) {
    setPixel(img, x, top + 5, pal::kEarth[3]);
    setPixel(img, x, top + 7, pal::kEarth[0]);
  }
  const int shelfTop[] = {top + 8, top + 20, top + 32, top + 44};
  const int depth = 10;
  for (int s = 0; s < 4; ++s) {
    int y0 = shelfTop[s], y1 = y0 + depth;
    compartment(img, x0 + 3, y0, x0 + w - 3, y1);
    // The board the things stand on: its lit top and a dark front edge.
    for (int x = x0 + 3; x < x0 + w - 3; ++x) {
      setPixel(img, x, y1, pal::kEarth[3]);
      setPixel(img, x, y1 + 1, pal::kEarth[1]);
    }
    const int a = x0 + 3, b = x0 + w - 3;
    uint32_t seed = 0xB00Cu + look * 16 + s;
    switch (look) {
      case 0: books(img, a, b - (s == 1 ? 6 : 0), y1, depth - 1, seed, false); break;
      case 1:
        if (s == 0) {
          books(img, a, a + 12, y1, depth - 1, seed, true);
          skull(img, a + 14, y1);
        } else if (s == 2) {
          crystal(img, a + 6, y1);
          books(img, a + 12, b, y1, depth - 2, seed, true);
        } else {
          books(img, a, b, y1, depth - (s == 3 ? 1 : 2), seed, true);
        }
        break;
      default:
        if (s == 3) {
          books(img, a, a + 9, y1, depth - 3, seed, false);
          potionRow(img, a + 9, b, y1, depth - 2, seed);
        } else {
          potionRow(img, a, b, y1, depth - 1 - s % 2, seed);
        }
        break;
    }
  }
  // Its plinth.
  for (int x = x0 + 1; x < x0 + w - 1; ++x) setPixel(img, x, f.y - 3, pal::kEarth[0]);
}

void paintWallShelf(rt::Image& img, Feet f, bool pots) {
  const int board = f.y - 36;  // its top face; the brackets end 28 above the origin
  // The brackets under it, and their shadow on the wall.
  for (int side : {-24, 22}) {
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k <= 3 - i; ++k)
        setPixel(img, f.x + side + k, board + 5 + i,
                 i == 3 - 0 ? pal::kEarth[0] : pal::kEarth[1 + (k == 0)]);
      setPixel(img, f.x + side + 4 - i, board + 5 + i, withAlpha(pal::kUiDark[0], 0x50));
    }
  }
  block(img, f.x - 32, board, 64, 2, 3, kWood, pots ? 0x5E1Fu : 0x5E1Eu, true);
  const int on = board + 1;  // things stand on the top face's middle
  if (!pots) {
    // Mugs, goblets and jugs.
    const int xs[] = {-27, -19, -11, -3, 5, 14, 22};
    for (int i = 0; i < 7; ++i) {
      int x = f.x + xs[i];
      switch (i % 3) {
        case 0:  // a clay jug with a handle
          blob(img, x + 2.5, on - 5, 3.5, 4.5, kClay, 6);
          fillRect(img, x + 1, on - 12, 3, 3, pal::kEarth[2]);
          setPixel(img, x + 1, on - 12, pal::kEarth[3]);
          setPixel(img, x + 6, on - 8, pal::kEarth[1]);
          setPixel(img, x + 6, on - 6, pal::kEarth[1]);
          setPixel(img, x + 7, on - 7, pal::kEarth[0]);
          break;
        case 1:  // a wooden mug bound with iron
          block(img, x, on - 7, 5, 1, 6, kPaleWood, 0x3A6u + i, false);
          for (int k = 0; k < 5; ++k) setPixel(img, x + k, on - 3, pal::kMetal[1]);
          setPixel(img, x + 5, on - 5, pal::kEarth[1]);
          setPixel(img, x + 6, on - 4, pal::kEarth[1]);
          break;
        default:  // a brass goblet
          blob(img, x + 2.5, on - 8, 3, 2.5, kBrass, 6);
          setPixel(img, x + 2, on - 5, pal::kGold[1]);
          setPixel(img, x + 2, on - 4, pal::kGold[1]);
          fillRect(img, x + 1, on - 3, 3, 1, pal::kGold[0]);
          setPixel(img, x + 1, on - 10, pal::kGold[0]);
          break;
      }
    }
  } else {
    // Pans stood on their edge against the wall, iron pots in front of them.
    blob(img, f.x - 20, on - 10, 8, 8, kIron, 6);
    blob(img, f.x - 20, on - 10, 5.5, 5.5, kIron, 6);
    fillRect(img, f.x - 21, on - 21, 2, 4, pal::kEarth[1]);  // its handle up the wall
    blob(img, f.x + 12, on - 9, 7, 7, kBrass, 6);
    blob(img, f.x + 12, on - 9, 4.5, 4.5, kBrass, 6);
    fillRect(img, f.x + 11, on - 19, 2, 3, pal::kEarth[1]);
    blob(img, f.x - 7, on - 4.5, 6, 4.5, kIron, 6);
    fillRect(img, f.x - 12, on - 8, 11, 1, pal::kUiDark[1]);  // its rim
    fillRect(img, f.x - 11, on - 9, 9, 1, pal::kMetal[0]);
    blob(img, f.x + 23, on - 4, 4.5, 4, kClay, 6);
    fillRect(img, f.x + 20, on - 8, 7, 1, pal::kEarth[0]);
  }
}

void paintHangingFish(rt::Image& img, Feet f, bool big) {
  const int nail = f.y - 55;
  setPixel(img, f.x, nail, pal::kMetal[2]);
  setPixel(img, f.x, nail + 1, pal::kMetal[0]);
  if (!big) {
    // Three smoked fish hung by their tails from one nail, the middle one lowest.
    const double tails[][2] = {{-6, -42}, {0, -44}, {6, -42}};
    const double heads[][2] = {{-7, -26}, {0, -25}, {7, -26}};
    for (int i = 0; i < 3; ++i) {
      line(img, f.x, nail + 1, f.x + int(tails[i][0]), f.y + int(tails[i][1]), pal::kSand[1]);
      fish(img, f.x + tails[i][0] + 0.5, f.y + tails[i][1], f.x + heads[i][0] + 0.5,
           f.y + heads[i][1], 3.2, kSmoked);
    }
  } else {
    // One big fish on a cord tied at its mouth and its tail.
    line(img, f.x, nail + 1, f.x - 14, f.y - 38, pal::kSand[1]);
    line(img, f.x, nail + 1, f.x + 13, f.y - 37, pal::kSand[1]);
    fish(img, f.x + 18, f.y - 34, f.x - 17, f.y - 34, 6.5, kSilver);
    // A darker, bluish back.
    for (int x = f.x - 12; x < f.x + 10; ++x)
      if (alphaOf(img.at(x, f.y - 39)) == 0xFF && alphaOf(img.at(x, f.y - 40)) == 0xFF)
        setPixel(img, x, f.y - 39, (x + f.y) % 2 ? pal::kWater[1] : pal::kStone[1]);
  }
}

}  // namespace art::furniture
