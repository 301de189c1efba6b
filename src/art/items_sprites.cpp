// Registers spr_items and sends each item to the painter of its family.
#include "art/items.h"

#include "art/painter.h"

namespace art {

namespace items {

ItemFamily familyOf(int item) {
  if (item < 0 || item >= kItemCount) return ItemFamily::None;
  if (item <= 27 || item == 227) return ItemFamily::Weapon;
  if (item == 28 || (item >= 148 && item <= 153) || (item >= 160 && item <= 163))
    return ItemFamily::Material;
  if ((item >= 29 && item <= 32) || item == 217) return ItemFamily::Arrow;
  if (item <= 92 || (item >= 164 && item <= 216) || item >= 222) return ItemFamily::Garment;
  if (item <= 97) return ItemFamily::Headgear;
  if (item <= 100) return ItemFamily::Shield;
  if (item <= 119) return ItemFamily::Food;
  if (item <= 139) return ItemFamily::Scroll;
  if ((item >= 141 && item <= 143) || item >= 218) return ItemFamily::Potion;
  return ItemFamily::Tool;
}

}  // namespace items

void paintItemSprites(rt::SpriteBank& bank) {
  using namespace items;
  // Drawn standing on the middle of its cell's bottom edge: the point the bar draws a slot at,
  // and a pile's feet on the ground.
  rt::Sprite& s =
      addBoxedSprite(bank, "spr_items", kSprItems, kItemSize, kItemSize, 16, 32, kItemCount);
  for (int i = 0; i < kItemCount; ++i) {
    rt::Image& img = s.frames[size_t(i)];
    switch (familyOf(i)) {
      case ItemFamily::Weapon: paintWeapon(img, i); break;
      case ItemFamily::Arrow: paintArrow(img, i); break;
      case ItemFamily::Garment: paintGarment(img, i); break;
      case ItemFamily::Headgear: paintHeadgear(img, i); break;
      case ItemFamily::Shield: paintShield(img, i); break;
      case ItemFamily::Tool: paintTool(img, i); break;
      case ItemFamily::Food: paintFood(img, i); break;
      case ItemFamily::Potion: paintPotion(img, i); break;
      case ItemFamily::Scroll: paintScroll(img, i); break;
      case ItemFamily::Material: paintMaterial(img, i); break;
      case ItemFamily::None: break;
    }
    dropShadow(img);
  }
}

}  // namespace art
