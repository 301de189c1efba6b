// Things that hold things: chests, the cauldron, the bucket and barrels.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr uint32_t kStew[] = {pal::kEarth[0], pal::kEarth[1], pal::kClothRed[0], pal::kEarth[2]};
constexpr uint32_t kWaterTop[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2], pal::kWater[3]};

// A band of iron down a chest, two pixels wide, with a rivet on each face.
void band(rt::Image& img, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    setPixel(img, x, y, pal::kMetal[1]);
    setPixel(img, x + 1, y, pal::kMetal[0]);
  }
  setPixel(img, x, y1 - 3, pal::kMetal[3]);
  setPixel(img, x, y0 + 2, pal::kMetal[3]);
}

// A heap of coins: a gold mound dotted with bright glints and a few coins' dark edges.
void gold(rt::Image& img, double cx, double cy, double rx, double ry) {
  blob(img, cx, cy, rx, ry, kBrass, 12);
  for (int i = 0; i < 14; ++i) {
    uint32_t h = hash2(i, 1, 0x60D1u);
    int x = int(cx - rx + 1) + int(h % unsigned(2 * rx - 2)),
        y = int(cy - ry + 1) + int((h >> 8) % unsigned(2 * ry - 1));
    if (!insideEllipse(int(cx - rx), int(cy - ry), int(2 * rx), int(2 * ry), x, y)) continue;
    setPixel(img, x, y, i % 3 ? pal::kGold[2] : pal::kWhite);
    setPixel(img, x, y + 1, pal::kGold[0]);
  }
}

}  // namespace

void paintChest(rt::Image& img, Feet f, bool open) {
  floorShadow(img, f, 15, 3);
  const int x0 = f.x - 13, w = 26;
  if (open) {
    // The lid thrown back, its inside facing us, above the open box full of gold.
    block(img, x0 + 1, f.y - 31, w - 2, 2, 12, kDarkWood, 0xC0F1u, true);
    band(img, x0 + 5, f.y - 29, f.y - 19);
    band(img, x0 + w - 7, f.y - 29, f.y - 19);
    block(img, x0, f.y - 17, w, 4, 13, kWood, 0xC0F2u, true);
    fillRect(img, x0 + 2, f.y - 16, w - 4, 2, pal::kEarth[0]);  // the dark inside
    gold(img, f.x, f.y - 16, 10.5, 4.5);
    // A ruby and a sapphire in the heap.
    setPixel(img, f.x - 4, f.y - 17, pal::kClothRed[2]);
    setPixel(img, f.x - 4, f.y - 16, pal::kClothRed[0]);
    setPixel(img, f.x + 5, f.y - 15, pal::kClothBlue[2]);
    setPixel(img, f.x + 5, f.y - 14, pal::kClothBlue[0]);
  } else {
    block(img, x0, f.y - 22, w, 6, 5, kWood, 0xC0F3u, true);  // the lid, its top and front
    block(img, x0, f.y - 11, w, 0, 11, kWood, 0xC0F4u, true);
  }
  const int bodyTop = open ? f.y - 17 : f.y - 22;
  band(img, x0 + 4, bodyTop, f.y - 1);
  band(img, x0 + w - 6, bodyTop, f.y - 1);
  for (int x = x0 + 1; x < x0 + w - 1; ++x) setPixel(img, x, f.y - 2, pal::kEarth[0]);  // plinth
  // The lock plate, where lid meets box, with its keyhole.
  const int ly = open ? f.y - 12 : f.y - 13;
  fillRect(img, f.x - 2, ly, 5, 5, pal::kGold[1]);
  for (int y = ly; y < ly + 5; ++y) setPixel(img, f.x + 2, y, pal::kGold[0]);
  for (int x = f.x - 2; x < f.x + 3; ++x) setPixel(img, x, ly + 4, pal::kGold[0]);
  setPixel(img, f.x - 2, ly, pal::kGold[2]);
  setPixel(img, f.x, ly + 2, pal::kUiDark[0]);
  setPixel(img, f.x, ly + 3, pal::kUiDark[1]);
}

void paintCauldron(rt::Image& img, Feet f) {
  floorShadow(img, f, 13, 3);
  // Three stubby legs, the front one in the middle.
  fillRect(img, f.x - 9, f.y - 5, 3, 5, pal::kUiDark[1]);
  fillRect(img, f.x + 7, f.y - 5, 3, 5, pal::kUiDark[1]);
  fillRect(img, f.x - 2, f.y - 4, 4, 4, pal::kUiDark[2]);
  blob(img, f.x + 0.5, f.y - 11, 12, 8.5, kIron, 8);
  // The rim, thick and round, and the stew simmering inside.
  props::Cover rim(img.w, img.h);
  rim.ellipse(f.x + 0.5, f.y - 18, 11.5, 4, 0);
  props::shadeCover(
      img, rim, kIron, [&](int x, int, int) { return 0.9 - 0.03 * (x - f.x + 11); }, 6);
  blob(img, f.x + 0.5, f.y - 18, 9, 2.5, kStew, 10);
  const int bits[][2] = {{-4, -18}, {3, -19}, {1, -17}, {-1, -19}};
  for (int i = 0; i < 4; ++i)
    setPixel(img, f.x + bits[i][0], f.y + bits[i][1], i % 2 ? pal::kFoliage[2] : pal::kSand[2]);
  // A ladle leaning in it.
  line(img, f.x + 4, f.y - 18, f.x + 9, f.y - 27, pal::kEarth[2]);
  line(img, f.x + 5, f.y - 18, f.x + 10, f.y - 27, pal::kEarth[1]);
  // Wisps of steam, translucent.
  for (int i = 0; i < 9; ++i) {
    int y = f.y - 23 - i;
    int x = f.x - 3 + int(std::lround(std::sin(i * 0.9) * 2));
    setPixel(img, x, y, withAlpha(pal::kUiLight[2], uint8_t(0x90 - i * 8)));
    if (i % 3 == 0) setPixel(img, x + 1, y, withAlpha(pal::kUiLight[1], 0x50));
  }
}

void paintBucket(rt::Image& img, Feet f) {
  floorShadow(img, f, 8, 2);
  props::Cover c(img.w, img.h);
  for (int y = f.y - 11; y < f.y; ++y) {
    int half = 6 - (y - (f.y - 11)) / 5;  // wider at the mouth
    c.rect(f.x - half, y, 2 * half, 1, 0);
  }
  props::shadeCover(
      img, c, kWood,
      [&](int x, int y, int) {
        double l = 0.8 - 0.08 * (x - f.x + 6);
        if ((x - f.x) % 3 == 0) l -= 0.25;  // the staves
        return l + grain(x, y, 0xBA1Du, false) * 0.2;
      },
      6);
  for (int x = f.x - 6; x < f.x + 6; ++x) {
    if (c.on(x, f.y - 9)) setPixel(img, x, f.y - 9, x < f.x ? pal::kMetal[1] : pal::kMetal[0]);
    if (c.on(x, f.y - 3)) setPixel(img, x, f.y - 3, x < f.x ? pal::kMetal[1] : pal::kMetal[0]);
  }
  // The mouth: its rim and the water in it.
  props::Cover mouth(img.w, img.h);
  mouth.ellipse(f.x, f.y - 11.5, 6.5, 2.5, 0);
  props::shadeCover(
      img, mouth, kPaleWood, [](int, int, int) { return 0.8; }, 6);
  blob(img, f.x, f.y - 11.5, 4.5, 1.5, kWaterTop, 6);
  // The rope handle.
  for (int x = -5; x <= 5; ++x) {
    int y = f.y - 12 - int(std::lround(4.5 * std::sqrt(std::max(0.0, 1 - x * x / 30.0))));
    setPixel(img, f.x + x, y, x < 0 ? pal::kSand[1] : pal::kSand[0]);
  }
}

void paintBarrel(rt::Image& img, Feet f, bool lying) {
  if (!lying) {
    floorShadow(img, f, 12, 3);
    props::Cover c(img.w, img.h);
    const int top = f.y - 28;
    for (int y = top; y < f.y; ++y) {
      double t = (y - top) / 28.0;
      int half = 9 + int(std::lround(2 * std::sin(t * 3.1416)));  // the belly
      c.rect(f.x - half, y, 2 * half, 1, 0);
    }
    props::shadeCover(
        img, c, kWood,
        [&](int x, int y, int) {
          double u = (x + 0.5 - f.x) / 11.0;
          double l = 0.7 - 0.45 * u - 0.2 * u * u;
          if ((x - f.x + 20) % 4 == 0) l -= 0.2;  // the staves
          return l + grain(x, y, 0xBA77u, false) * 0.2;
        },
        8);
    for (int hoop : {top + 3, top + 9, f.y - 9, f.y - 3})
      for (int x = 0; x < img.w; ++x)
        if (c.on(x, hoop) && c.on(x - 1, hoop) && c.on(x + 1, hoop)) {
          setPixel(img, x, hoop, x < f.x - 3 ? pal::kMetal[1] : pal::kMetal[0]);
          setPixel(img, x, hoop + 1, pal::kUiDark[2]);
        }
    // The lid: its round top, with a bung.
    props::Cover lid(img.w, img.h);
    lid.ellipse(f.x, top + 1, 9.5, 3.5, 0);
    props::shadeCover(
        img, lid, kPaleWood,
        [&](int x, int y, int) {
          return 0.75 - 0.03 * (x - f.x) + grain(x, y, 0xBA78u, true) * 0.3;
        },
        6);
    setPixel(img, f.x + 3, top + 1, pal::kEarth[0]);
    setPixel(img, f.x + 4, top + 1, pal::kEarth[1]);
    return;
  }
  floorShadow(img, f, 14, 3);
  // Lying on its side along the wall: a bulging body, staves running its length, hoops round.
  const double cy = f.y - 12.5;
  props::Cover c(img.w, img.h);
  for (int x = f.x - 14; x < f.x + 14; ++x) {
    double t = (x + 0.5 - f.x) / 14.0;
    double half = 8.5 + 2.0 * (1 - t * t);
    c.rect(x, int(std::lround(cy - half)), 1, int(std::lround(2 * half)), 0);
  }
  props::shadeCover(
      img, c, kWood,
      [&](int x, int y, int) {
        double v = (y + 0.5 - cy) / 10.0;
        double l = 0.72 - 0.5 * v - 0.25 * v * v - 0.004 * (x - f.x);
        if ((y - f.y + 40) % 4 == 0) l -= 0.2;  // the staves
        return l + grain(x, y, 0xBA79u, true) * 0.2;
      },
      8);
  for (int hoop : {f.x - 11, f.x - 5, f.x + 4, f.x + 10})
    for (int y = 0; y < img.h; ++y)
      if (c.on(hoop, y) && c.on(hoop, y - 1) && c.on(hoop, y + 1)) {
        setPixel(img, hoop, y, y < cy - 2 ? pal::kMetal[2] : pal::kMetal[0]);
        setPixel(img, hoop + 1, y, pal::kUiDark[2]);
      }
  // The bung on top, and the cradle's chocks under it.
  setPixel(img, f.x, f.y - 22, pal::kEarth[0]);
  setPixel(img, f.x + 1, f.y - 22, pal::kEarth[1]);
  block(img, f.x - 11, f.y - 5, 6, 1, 4, kPaleWood, 0xC4Du, true);
  block(img, f.x + 5, f.y - 5, 6, 1, 4, kPaleWood, 0xC4Eu, true);
}

}  // namespace art::furniture
