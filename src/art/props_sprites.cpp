// Registers the prop sprites with their origins at their feet and their masks on the grid,
// and picks the look of a tree from where it stands. The painters live in props_trees.cpp,
// props_town.cpp and props_lights.cpp.
#include <tuple>

#include "art/masks.h"
#include "art/props.h"

namespace art {

namespace {

// Frames start as blank w by h images, one for each painter call to fill, so a count of 0 would
// leave the callers' frames[0] out of range.
rt::Sprite& addProp(rt::SpriteBank& bank, const char* name, int number, int w, int h, int xo,
                    int yo, int frames, int cells) {
  rt::Sprite& s = bank.add(name, number, w, h, xo, yo);
  cajaDeBase(s, cells);
  for (int i = 0; i < frames; ++i) s.frames.emplace_back(w, h);
  return s;
}

}  // namespace

void paintPropSprites(rt::SpriteBank& bank) {
  paintVeinSprites(bank);
  // The origin sits 4 pixels above the bottom edge here (80 - 76) and 6 for the wide tree, while
  // the props below put it at their full height.
  rt::Sprite& tree = addProp(bank, "spr_arbol_1", kSprArbol1, 48, 80, 24, 76, kTreeLooks, 1);
  for (int f = 0; f < kTreeLooks; ++f) props::paintTree(tree.frames[f], f);
  rt::Sprite& wide =
      addProp(bank, "spr_arbol_20", kSprArbol20, 160, 112, 80, 106, kWideTreeLooks, 4);
  for (int f = 0; f < kWideTreeLooks; ++f) props::paintWideTree(wide.frames[f], f);
  // Runs after both trees are painted, because each outline is drawn from the finished frame of
  // the same index. It also needs the references to outlive the later adds to the bank.
  for (auto [number, name, of] :
       {std::tuple{kSprArbol1Contorno, "spr_arbol_1_contorno", &tree},
        std::tuple{kSprArbol20Contorno, "spr_arbol_20_contorno", &wide}}) {
    const rt::Sprite& t = *of;
    // Size, origin and frame count are copied so that outline and tree line up. The cell count
    // comes back from the mask by whole division: a difference of 128 gives 4, but 127 would give
    // 3.
    rt::Sprite& s = addProp(bank, name, number, t.w, t.h, t.xorigin, t.yorigin, t.frameCount(),
                            (t.maskRight - t.maskLeft) / 32);
    for (int f = 0; f < t.frameCount(); ++f)
      props::paintTreeOutline(s.frames[f], t.frames[f], t.maskLeft, t.maskTop, t.maskRight,
                              t.maskBottom);
  }
  rt::Sprite& rock = addProp(bank, "spr_roca", kSprRoca, 32, 32, 16, 32, kRockLooks, 1);
  for (int f = 0; f < kRockLooks; ++f) props::paintRock(rock.frames[f], f);
  props::paintSign(
      addProp(bank, "spr_cartel_Ringville", kSprCartelRingville, 48, 48, 24, 48, 1, 1).frames[0]);
  props::paintColumn(addProp(bank, "spr_columna", kSprColumna, 32, 64, 16, 64, 1, 1).frames[0]);
  rt::Sprite& hearth = addProp(bank, "spr_hogar", kSprHogar, 64, 48, 32, 48, kHearthFrames, 2);
  for (int f = 0; f < kHearthFrames; ++f) props::paintHearth(hearth.frames[f], f);
  props::paintCandle(addProp(bank, "spr_vela", kSprVela, 16, 24, 8, 24, 1, 1).frames[0]);
  // The painter picks glass, flame and halo by frame % 4, so a fifth frame would repeat the first.
  rt::Sprite& lantern = addProp(bank, "spr_farol", kSprFarol, 24, 64, 12, 64, kLanternFrames, 1);
  for (int f = 0; f < kLanternFrames; ++f) props::paintLantern(lantern.frames[f], f);
}

// Gives -1 for a sprite that has no outline, which callers must check before using the result as a
// sprite number.
int treeOutlineSprite(int treeSprite) {
  return treeSprite == kSprArbol1    ? kSprArbol1Contorno
         : treeSprite == kSprArbol20 ? kSprArbol20Contorno
                                     : -1;
}

// Terrain decides first, so ':' gives a palm even in a jungle region.
int treeFrameForTerrain(char terrain, std::string_view regionName) {
  switch (terrain) {
    case '*': return kTreeSnowyPine;
    case ':': return kTreePalm;
    case '%': return kTreeJungle;
    default: break;
  }
  // Matches a case-sensitive part of the name, and the first hit below wins: a name holding both
  // "Selva" and "Islas" gets jungle trees.
  auto named = [&](std::string_view word) {
    return regionName.find(word) != std::string_view::npos;
  };
  // In the frozen woods the forest floor keeps its dark pines; out in the open they carry snow.
  if (named("Helados")) return terrain == ',' ? kTreePine : kTreeSnowyPine;
  if (named("Selva")) return kTreeJungle;
  if (named("Bruma")) return kTreeMisty;
  if (named("Místicos")) return kTreeMystic;
  if (named("Islas") || named("Desierto")) return kTreePalm;
  return kTreeBroadleaf;
}

}  // namespace art
