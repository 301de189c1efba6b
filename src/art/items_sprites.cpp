// Registers spr_items and sends each item to the painter of its family.
#include "art/items.h"

#include "art/painter.h"
#include "data/items.h"

namespace art {

namespace items {

ItemFamily familyOf(int item) {
  using D = data::FamiliaDibujo;
  switch (data::filaItem(item).familia) {
    case D::Arma: return ItemFamily::Weapon;
    case D::Flecha: return ItemFamily::Arrow;
    case D::Prenda: return ItemFamily::Garment;
    case D::Tocado: return ItemFamily::Headgear;
    case D::Escudo: return ItemFamily::Shield;
    case D::Herramienta: return ItemFamily::Tool;
    case D::Comida: return ItemFamily::Food;
    case D::Pocion: return ItemFamily::Potion;
    case D::Pergamino: return ItemFamily::Scroll;
    case D::Material: return ItemFamily::Material;
    case D::Ninguna: break;
  }
  return ItemFamily::None;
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
