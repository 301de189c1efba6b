// The monsters that are people under a head the game draws: the bandit, the assassin, the
// evil mage and the witch. Their bodies are the player's figure in their own clothes, so the
// heads sit on them as on the player, with their weapons laid over the hands.
#include <cmath>

#include "art/character_bodies.h"
#include "art/creatures_monsters_kit.h"

namespace art::monsters {

namespace {

using bodies::Build;
using bodies::Look;
namespace cloth = bodies::cloth;

// Where the player figure's hands are: the screen-left one facing the viewer, the near one in
// profile (facing left; the pen mirrors it), the screen-right one from behind.
Pt handOf(const Build& b, const Pose& p) {
  const int step = p.dir == 3 && p.f > 0 ? (p.f + 1) % 4 + 1 : p.f;
  const int bob = step == 1 || step == 3 ? 1 : 0;
  if (p.side()) {
    static constexpr int kNearHand[5] = {0, 6, 3, -2, 3};
    const double hx = 16 - 5 + kNearHand[step];
    return {hx, (b.shortBuild ? 36 : 32) - std::abs(hx - 16) / 4.0 + bob + 0.5};
  }
  static constexpr int kSwing[5][2] = {{0, 0}, {-1, 1}, {0, 0}, {1, -1}, {0, 0}};
  const int side = p.front() ? 1 : 0;
  const int swing = kSwing[step][side];
  const int waist = b.shortBuild ? 34 : 29;
  const int shoulder = bodies::figure::widthsFor(b).shoulder;
  const double hx = 16 - shoulder - 1.5 + (swing > 0 ? 1 : 0);
  const double hy = waist + (b.shortBuild ? 1 : 2) + bob +
                    (swing > 0   ? 1
                     : swing < 0 ? -1
                                 : 0) +
                    0.5;
  return {p.back() ? 32 - hx : hx, hy};
}

enum class Carry { Blade, Daggers, Staff, Wand };

void carry(rt::Image& img, const Pose& p, const Build& b, Carry c) {
  Pen pen(img, p);
  const Pt h = handOf(b, p);
  switch (c) {
    case Carry::Blade:
      blade(pen, h, {h.x - (p.side() ? 6 : 3), h.y - 7}, 1.6, ramps::kSteel, ramps::kDarkLeather);
      break;
    case Carry::Daggers: {
      blade(pen, h, {h.x - (p.side() ? 4 : 1), h.y + 5}, 1.2, ramps::kSteel, ramps::kBlack);
      if (!p.side()) {
        const Pt o{32 - h.x, h.y};
        blade(pen, o, {o.x + 1, o.y + 5}, 1.2, ramps::kSteel, ramps::kBlack);
      }
      break;
    }
    case Carry::Staff: {
      // Held out in front in profile, so it never crosses the head.
      const double x = p.side() ? std::min(h.x - 2, 10.0) : h.x;
      const int s = pen.part(ramps::kBlack, Surface::Wood);
      pen.seg({x, 12}, {x, std::min(44.0, h.y + 10)}, 1.6, s);
      const int orb = pen.part(ramps::kRed, Surface::Silk);
      pen.ellipse(x, 10, 2.2, 2.2, orb);
      break;
    }
    case Carry::Wand: {
      const int s = pen.part(ramps::kWood, Surface::Wood);
      pen.seg(h, {h.x - (p.side() ? 5 : 2), h.y - 5}, 1.2, s);
      break;
    }
  }
  pen.shade();
  if (c == Carry::Staff)
    pen.glow(p.side() ? std::min(h.x - 2, 10.0) : h.x, 10, 2.4, pal::kClothRed[2]);
  if (c == Carry::Wand) pen.glow(h.x - (p.side() ? 5 : 2), h.y - 6, 1.8, pal::kMagic[2]);
}

// The body, with the thing carried behind it from the back and over it otherwise.
void dressed(rt::Image& img, const Pose& p, const Build& b, const Look& k, Carry c) {
  if (p.back()) {
    carry(img, p, b, c);
    rt::Image body(img.w, img.h);
    bodies::paintBody(body, b, k, p.dir, p.f);
    for (size_t i = 0; i < img.px.size(); ++i)
      if (alphaOf(body.px[i]) == 0xFF || alphaOf(img.px[i]) == 0) img.px[i] = body.px[i];
    return;
  }
  bodies::paintBody(img, b, k, p.dir, p.f);
  carry(img, p, b, c);
}

}  // namespace

void paintBandit(rt::Image& img, const Pose& p) {
  static const Look k = [] {
    Look l = bodies::clothes(ramps::kRags, ramps::kWorn, cloth::kBoots);
    l.shortSleeves = true;
    l.belt = cloth::kDarkLeather;
    l.sash = ramps::kWorn;
    l.seed = 31;
    return l;
  }();
  dressed(img, p, bodies::builds::kTallMan, k, Carry::Blade);
}

void paintAssassin(rt::Image& img, const Pose& p) {
  static const Look k = [] {
    Look l = bodies::clothes(cloth::kBlack, cloth::kBlack, cloth::kBoots);
    l.shirtSurface = Surface::Leather;
    l.legSurface = Surface::Leather;
    l.gloves = cloth::kDarkLeather;
    l.bootRows = 4;
    l.belt = cloth::kCrimson;
    l.collar = cloth::kBlack;
    l.collarRows = 2;
    l.seed = 33;
    return l;
  }();
  dressed(img, p, bodies::builds::kTallMan, k, Carry::Daggers);
}

void paintEvilMage(rt::Image& img, const Pose& p) {
  static const Look k = [] {
    Look l = bodies::robe(cloth::kBlack, cloth::kCrimson);
    l.frontBand = 1;
    l.collar = cloth::kCrimson;
    l.collarRows = 2;
    l.belt = cloth::kCrimson;
    l.seed = 53;
    return l;
  }();
  dressed(img, p, bodies::builds::kShortMan, k, Carry::Staff);
}

void paintWitch(rt::Image& img, const Pose& p) {
  static const Look k = [] {
    Look l = bodies::robe(cloth::kSwamp, ramps::kPurple);
    l.shirt = l.sleeves = ramps::kPurple;
    l.belt = cloth::kBlack;
    l.hem = 2;
    l.flare = 0.35f;
    l.seed = 47;
    return l;
  }();
  dressed(img, p, bodies::builds::kTallWoman, k, Carry::Wand);
}

}  // namespace art::monsters
