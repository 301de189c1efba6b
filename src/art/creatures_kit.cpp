/*
 * Finishes creatures that are already painted: it lays their ground shadow, darkens their rim, and
 * stores rim-inked duplicates of certain heads beside the originals.
 */
#include "art/creatures_kit.h"

#include <vector>

#include "art/creatures_monsters.h"

namespace art {

void creatureShadow(rt::Image& img, const CreaturePose& pose, double cx, double cy, double rx,
                    double ry, uint8_t alpha) {
  // In a picture 64 wide, a cx of 20 becomes 44. The ellipse call takes a corner and a size, hence
  // the doubled radii.
  const double mx = pose.dir == 3 ? img.w - cx : cx;
  flatEllipse(img, int(std::lround(mx - rx)), int(std::lround(cy - ry)), int(std::lround(2 * rx)),
              int(std::lround(2 * ry)), withAlpha(pal::kUiDark[0], alpha));
}

void inkCreatureRim(rt::Image& img) {
  // Decided on the painted picture before any pixel changes, so the rim stays one pixel wide.
  std::vector<size_t> rim;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (onRim(img, x, y, kSolidAlpha)) rim.push_back(size_t(y) * img.w + x);
  for (size_t i : rim) img.px[i] = withAlpha(pal::kUiDark[0], alphaOf(img.px[i]));
}

void addCreatureHeadCopy(rt::SpriteBank& bank, std::string_view name) {
  // The number comes from the name's place in the list, so reordering kCreatureHeads renumbers the
  // copies. An unlisted name runs off the end, past the last number, and is turned away below.
  int number = kFirstCreatureHeadSprite;
  for (const char* head : kCreatureHeads) {
    if (head == name) break;
    ++number;
  }
  const rt::Sprite* painted = bank.has(name) ? bank.ifPainted(bank.number(name)) : nullptr;
  if (number > kLastCreatureHeadSprite || !painted) return;
  const rt::Sprite plain = *painted;  // adding to the bank may move the sprites it holds
  rt::Sprite& s =
      bank.add(cabezaDeCriatura(name), number, plain.w, plain.h, plain.xorigin, plain.yorigin);
  s.maskLeft = plain.maskLeft, s.maskTop = plain.maskTop;
  s.maskRight = plain.maskRight, s.maskBottom = plain.maskBottom;
  s.frames = plain.frames;
  for (rt::Image& f : s.frames) inkCreatureRim(f);
}

}  // namespace art
