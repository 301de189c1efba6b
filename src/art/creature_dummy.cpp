// A burlap sack stuffed with straw, tied onto a post with a crossbar for arms, a painted target
// on its chest and stitched eyes; the post stands in a small mound of earth.
#include "art/creature_dummy.h"

#include "art/masks.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr uint32_t kWood = pal::kEarth[1], kWoodLight = pal::kEarth[2];
constexpr uint32_t kSack = pal::kSand[1], kSackLight = pal::kSand[2];
constexpr uint32_t kStraw = pal::kGold[2];

void straw(rt::Image& img, int x, int y, int dir) {
  for (int i = 0; i < 3; ++i) line(img, x, y + i, x + dir * (2 + i), y + i + 2, kStraw);
}

void paintDummy(rt::Image& img) {
  flatEllipse(img, 8, 42, 16, 6, withAlpha(pal::kUiDark[0], 0x60));  // shadow
  ellipse(img, 10, 40, 12, 6, pal::kEarth[2]);                       // mound
  shadedBox(img, 14, 24, 4, 19, kWood);                              // post
  line(img, 15, 25, 15, 41, kWoodLight);
  shadedBox(img, 3, 17, 26, 4, kWood);  // crossbar
  line(img, 4, 18, 27, 18, kWoodLight);
  straw(img, 3, 17, -1);
  straw(img, 28, 17, 1);
  ellipse(img, 8, 14, 16, 17, kSack);  // body
  ellipse(img, 10, 16, 12, 12, kSackLight);
  ellipse(img, 11, 18, 10, 10, pal::kClothRed[1]);  // target
  ellipse(img, 13, 20, 6, 6, pal::kUiLight[2]);
  flatEllipse(img, 15, 22, 2, 2, pal::kClothRed[2]);
  line(img, 11, 29, 21, 29, pal::kEarth[1]);  // the rope round its waist
  ellipse(img, 9, 2, 14, 13, kSack);          // head
  line(img, 12, 7, 14, 9, pal::kEarth[0]);    // stitched eyes
  line(img, 14, 7, 12, 9, pal::kEarth[0]);
  line(img, 18, 7, 20, 9, pal::kEarth[0]);
  line(img, 20, 7, 18, 9, pal::kEarth[0]);
  line(img, 13, 11, 19, 11, pal::kEarth[1]);  // mouth
  straw(img, 12, 1, -1);
  straw(img, 19, 1, 1);
}

}  // namespace

void paintCreatureDummy(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_muneco_prueba", kSprMunecoPrueba, 32, 48, 16, 46);
  s.frames.emplace_back(32, 48);
  paintDummy(s.frames[0]);
  cajaDePersonaje(s);
}

}  // namespace art
