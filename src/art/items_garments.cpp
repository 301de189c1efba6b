// Every piece of clothing and armour as the garment laid flat, made from the very look the
// body pictures wear, so an item shows the colours the player will be dressed in. A short
// build's garment is drawn shorter, a woman's narrower at the waist; the faction garments add
// one to three pips of rank on the chest.
#include <algorithm>
#include <span>
#include <string_view>

#include "art/character_bodies.h"
#include "art/items.h"
#include "art/painter.h"
#include "data/items.h"

namespace art::items {

namespace {

using bodies::Entry;
using bodies::Look;
using bodies::Surface;

// The look of a garment item: the body its row names for the icon. A faction garment also
// gives its rank (0 for none): the faction bodies run three ranks at a time.
const Entry& entryFor(int item, int& rank, bool& armada) {
  const data::FilaItem& fila = data::filaItem(item);
  const std::string_view cuerpo = *fila.prendaIcono ? fila.prendaIcono : fila.cuerpo;
  rank = 0;
  armada = false;
  struct Tabla {
    std::span<const Entry> bodies;
    bool faccion, armada;
  };
  for (const Tabla& t :
       {Tabla{bodies::robeBodies(), false, false}, Tabla{bodies::clothesBodies(), false, false},
        Tabla{bodies::armourBodies(), false, false}, Tabla{bodies::armadaBodies(), true, true},
        Tabla{bodies::legionBodies(), true, false}})
    for (size_t k = 0; k < t.bodies.size(); ++k)
      if (t.bodies[k].name == cuerpo) {
        if (t.faccion) rank = static_cast<int>(k % 3) + 1;
        armada = t.armada;
        return t.bodies[k];
      }
  return bodies::clothesBodies()[0];  // every garment's row names a body
}

struct Frame {
  double top, shoulder, waist, hip;  // half widths
  double neckY, waistY, hemY, wristY, legY;
  double x(double dx) const { return 16 + dx; }
};

Frame frameFor(const bodies::Build& b) {
  Frame f{3, 7.5, b.woman ? 4.6 : 5.6, b.woman ? 6.8 : 6.2, 4, 16, 29, 17, 29};
  if (b.lean) f.shoulder -= 0.8, f.waist -= 0.5, f.hip -= 0.5;
  if (b.shortBuild)
    f.shoulder += 0.8, f.waist += 1.0, f.hip += 1.0, f.neckY = 7, f.waistY = 17, f.hemY = 27,
                                                     f.wristY = 17, f.legY = 27;
  return f;
}

bool has(Ramp r) { return !r.empty(); }

// Where the skirt ends, from the look's rows above the soles.
double hemFor(const Look& k, const Frame& f) {
  if (!has(k.skirt)) return f.waistY + 2;
  return std::max(f.waistY + 3, f.hemY - k.hem * (f.hemY - f.waistY) / 22.0);
}

void texture(rt::Image& img, Surface s, int x0, int y0, int x1, int y1, const rt::Image& before) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Only the inside of the piece, not its outline.
      if (!solid(before, x - 1, y) || !solid(before, x + 1, y) || !solid(before, x, y + 1) ||
          !solid(before, x, y - 1))
        continue;
      bool mark = false;
      switch (s) {
        case Surface::Mail: mark = (x + y) % 2 == 0 && y % 2 == 0; break;
        case Surface::Scale: mark = y % 3 == 0 && (x + (y / 3) * 2) % 4 != 0; break;
        case Surface::Plate: mark = (y - y0) % 5 == 4; break;
        case Surface::Fur: mark = (x * 7 + y * 3) % 5 == 0; break;
        case Surface::Leather: mark = (x + y * 3) % 11 == 0; break;
        default: break;
      }
      if (mark) darken(img, x, y);
    }
}

}  // namespace

void paintGarment(rt::Image& img, int item) {
  int rank = 0;
  bool armada = false;
  const Entry& e = entryFor(item, rank, armada);
  const Look& k = e.look;
  const Frame f = frameFor(e.build);
  const Ramp body = has(k.shirt) ? k.shirt : has(k.top) ? k.top : k.skirt;
  const bool robe = has(k.skirt) && k.hem <= 4;
  const double hem = hemFor(k, f);
  Model m;
  // The cape, spread behind the shoulders.
  if (has(k.cape))
    m.parts.push_back(shape({{f.x(-f.shoulder + 1), f.neckY + 1},
                             {f.x(f.shoulder - 1), f.neckY + 1},
                             {f.x(std::min(f.shoulder + 2.5, 14.0)), f.hemY - k.capeHem * 0.5},
                             {f.x(-std::min(f.shoulder + 2.5, 14.0)), f.hemY - k.capeHem * 0.5}},
                            k.cape, -0.1));
  // Trousers, when the garment leaves the legs to show.
  if (!robe && has(k.legs) && k.legs.data() != bodies::cloth::kSkin) {
    for (int s : {-1, 1}) {
      m.parts.push_back(shape({{f.x(s * 0.4), f.waistY},
                               {f.x(s * f.hip), f.waistY},
                               {f.x(s * (f.hip - 0.5)), f.legY},
                               {f.x(s * 1.2), f.legY}},
                              k.legs, s < 0 ? 0.05 : -0.1));
      if (has(k.boots) && k.bootRows >= 2 && k.boots.data() != k.legs.data())
        m.parts.push_back(shape({{f.x(s * 1.0), f.legY - 3},
                                 {f.x(s * (f.hip - 0.2)), f.legY - 3},
                                 {f.x(s * (f.hip + 0.2)), f.legY + 1},
                                 {f.x(s * 0.8), f.legY + 1}},
                                k.boots));
    }
  }
  // The skirt: a robe's or dress's flare, a coat's tails, tassets.
  if (has(k.skirt)) {
    const double flare = std::min(f.hip + 1 + k.flare * 12, 14.0);
    m.parts.push_back(shape({{f.x(-f.waist), f.waistY - 1},
                             {f.x(f.waist), f.waistY - 1},
                             {f.x(flare), hem},
                             {f.x(-flare), hem}},
                            k.skirt));
    if (has(k.trim) && k.hemBand > 0)
      m.parts.push_back(shape({{f.x(-flare + 0.3), hem - 1.6},
                               {f.x(flare - 0.3), hem - 1.6},
                               {f.x(flare), hem},
                               {f.x(-flare), hem}},
                              k.trim));
  }
  // Sleeves, spread out from the shoulders.
  if (has(k.sleeves)) {
    const double wrist = k.shortSleeves ? f.neckY + 7 : f.wristY;
    // Spread as far as the slot allows, a pixel short of its edge.
    const double reach = std::min(k.shortSleeves ? f.shoulder + 3.5 : f.shoulder + 5.5, 12.4);
    for (int s : {-1, 1}) {
      m.parts.push_back(capsule({f.x(s * (f.shoulder - 1.5)), f.neckY + 2.5}, 2.3,
                                {f.x(s * reach), wrist}, 1.8, k.sleeves, Finish::Round,
                                s < 0 ? 0.05 : -0.05));
      Ramp cuff = has(k.bracers) ? k.bracers : robe && has(k.trim) ? k.trim : Ramp{};
      if (has(cuff)) m.parts.push_back(ball({f.x(s * reach), wrist}, 1.9, cuff));
    }
  }
  // The body.
  m.parts.push_back(shape({{f.x(-f.top), f.neckY},
                           {f.x(f.top), f.neckY},
                           {f.x(f.shoulder), f.neckY + 1.5},
                           {f.x(f.waist), f.waistY},
                           {f.x(f.hip - 0.3), f.waistY + 2.5},
                           {f.x(-f.hip + 0.3), f.waistY + 2.5},
                           {f.x(-f.waist), f.waistY},
                           {f.x(-f.shoulder), f.neckY + 1.5}},
                          body));
  if (has(k.top) && has(k.shirt))
    m.parts.push_back(shape({{f.x(-f.waist + 0.5), f.neckY + 5},
                             {f.x(f.waist - 0.5), f.neckY + 5},
                             {f.x(f.waist - 1), f.waistY},
                             {f.x(-f.waist + 1), f.waistY}},
                            k.top));
  if (has(k.tabard)) {
    const double bottom = std::min(f.hemY - 1.0, f.waistY + (22 - k.tabardHem) * 0.45);
    m.parts.push_back(shape({{f.x(-k.tabardHalf), f.neckY + 2},
                             {f.x(k.tabardHalf), f.neckY + 2},
                             {f.x(k.tabardHalf), bottom},
                             {f.x(-k.tabardHalf), bottom}},
                            k.tabard));
  }
  if (k.frontBand > 0 && has(k.trim))
    m.parts.push_back(shape({{f.x(-k.frontBand), f.neckY + 1},
                             {f.x(k.frontBand), f.neckY + 1},
                             {f.x(k.frontBand), hem},
                             {f.x(-k.frontBand), hem}},
                            k.trim));
  if (has(k.sash))
    m.parts.push_back(capsule({f.x(f.shoulder - 2), f.neckY + 1.5}, 1.1,
                              {f.x(-f.waist + 0.5), f.waistY}, 1.1, k.sash));
  if (has(k.belt))
    m.parts.push_back(shape({{f.x(-f.waist - 0.3), f.waistY - 1},
                             {f.x(f.waist + 0.3), f.waistY - 1},
                             {f.x(f.waist + 0.3), f.waistY + 1},
                             {f.x(-f.waist - 0.3), f.waistY + 1}},
                            k.belt));
  if (has(k.buckle)) m.parts.push_back(ball({16, f.waistY}, 1.1, k.buckle, 0.2));
  if (has(k.pauldrons) && k.pauldronSize > 0)
    for (int s : {-1, 1})
      m.parts.push_back(oval({f.x(s * (f.shoulder - 0.8)), f.neckY + 2.2}, k.pauldronSize * 0.95,
                             k.pauldronSize * 0.75, k.pauldrons, 0.1));
  if (has(k.collar))
    m.parts.push_back(shape({{f.x(-f.top - 1), f.neckY - 1},
                             {f.x(f.top + 1), f.neckY - 1},
                             {f.x(f.top), f.neckY + k.collarRows * 0.8 + 0.6},
                             {f.x(-f.top), f.neckY + k.collarRows * 0.8 + 0.6}},
                            k.collar));
  renderFlat(img, m);
  const rt::Image before = img;
  texture(img, k.shirtSurface, 8, int(f.neckY), 24, int(f.waistY), before);
  if (has(k.skirt)) texture(img, k.skirtSurface, 4, int(f.waistY) + 2, 27, int(hem), before);
  // The neck opening.
  if (!has(k.collar))
    for (int dx = -1; dx <= 1; ++dx) {
      dotOnPaint(img, 16 + dx, int(f.neckY), pal::kUiDark[1]);
      if (dx == 0) dotOnPaint(img, 16, int(f.neckY) + 1, pal::kUiDark[1]);
    }
  if (k.emblem != bodies::Emblem::None)
    bodies::paintEmblem(img, k.emblem, 16, int(f.neckY) + 6, k.emblemRamp);
  // Rank: a pip of the accent per rank, in a row on the left breast.
  for (int i = 0; i < rank; ++i) {
    const int x = 9 + i * 3, y = int(f.neckY) + 3;
    for (int dx = 0; dx < 2; ++dx) {
      dotOnPaint(img, x + dx, y, armada ? pal::kGold[2] : pal::kUiLight[2]);
      dotOnPaint(img, x + dx, y + 1, armada ? pal::kGold[1] : pal::kUiLight[0]);
    }
  }
}

}  // namespace art::items
