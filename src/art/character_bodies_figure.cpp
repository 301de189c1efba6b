// The pose every body is drawn in: the rows and widths of each build, and where the legs and
// arms are for each direction and walk step. Shapes are given facing the viewer, away, or to
// the left; the right profile is the left one mirrored before it is lit.
#include <algorithm>
#include <cmath>

#include "art/character_bodies.h"

namespace art::bodies::figure {

namespace {

int lerpi(int a, int b, double t) {
  return int(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

}  // namespace

Rows rowsFor(const Build& b) {
  if (b.shortBuild) return {kBodyShortNeckRow, 28, 31, 34, 38, 40, 42, 45};
  return {kBodyTallNeckRow, 19, 23, 29, 35, 39, 42, 45};
}

Widths widthsFor(const Build& b) {
  if (b.shortBuild) return b.woman ? Widths{7, 5, 7, 6, 4} : Widths{8, 7, 7, 6, 4};
  if (b.lean) return b.woman ? Widths{5, 4, 5, 4, 3} : Widths{6, 4, 4, 4, 3};
  return b.woman ? Widths{6, 4, 6, 5, 3} : Widths{7, 5, 5, 5, 4};
}

int Figure::frontHalf(int t) const {
  if (t < r_.shoulder) return 0;
  if (t == r_.shoulder) return w_.shoulder - 1;
  if (t <= r_.chest) return w_.shoulder;
  if (t <= r_.waist)
    return lerpi(w_.shoulder, w_.waist, double(t - r_.chest) / (r_.waist - r_.chest));
  return lerpi(w_.waist, w_.hip, double(t - r_.waist) / (r_.crotch - r_.waist));
}

std::pair<int, int> Figure::sideEdges(int t) const {
  const int d = b_.shortBuild ? 6 : 5, back = b_.lean ? d - 1 : d;
  if (t <= r_.shoulder) return {-d + 1, back - 1};
  if (t <= r_.chest) return {-d - (b_.woman && t >= r_.chest - 2 ? 1 : 0), back};
  if (t <= r_.waist) return {-d + (t > r_.chest + 2), back - (t > r_.chest + 2)};
  return {-d + 1, back - 1 + (b_.woman || t > r_.waist + 2)};
}

std::pair<int, int> Figure::torsoSpan(int y) const {
  const int t = y - bob_;
  if (!profile_) {
    int hw = frontHalf(t);
    return {kBodyX - hw, kBodyX + hw};
  }
  auto [f, bk] = sideEdges(t);
  return {kBodyX + f, kBodyX + bk};
}

void Figure::frontPose() {
  // The lifted foot by the character's side, then turned to the screen: facing the viewer the
  // character's right is on the left of the picture.
  static constexpr int kLift[5][2] = {{0, 0}, {0, 2}, {0, 1}, {2, 0}, {1, 0}};  // left, right
  static constexpr int kSwing[5][2] = {{0, 0}, {-1, 1}, {0, 0}, {1, -1}, {0, 0}};
  const bool flip = dir_ == 0;
  const double legX = kBodyX - (w_.leg + 1) / 2.0;
  const int handRow = r_.waist + (b_.shortBuild ? 1 : 2) + bob_;
  for (int i = 0; i < 2; ++i) {
    const int side = flip ? 1 - i : i;
    const double sgn = i == 0 ? 1 : -1;  // mirrors the left shapes onto the right
    auto mx = [&](double x) { return i == 0 ? x : 2 * kBodyX - x; };
    Leg& l = legs_[i];
    l.lift = kLift[step_][side];
    l.hip = {mx(legX), double(r_.crotch - 2 + bob_)};
    l.ankle = {mx(legX), double(r_.ankle - l.lift)};
    l.knee = {mx(legX), (l.hip.y + l.ankle.y) / 2};
    // An arm swinging forward comes a little in and down, one swinging back rises.
    const int swing = kSwing[step_][side];
    const double s = w_.shoulder;
    Arm& a = arms_[i];
    a.shoulder = {mx(kBodyX - s + 0.5), double(r_.shoulder + bob_)};
    a.elbow = {mx(kBodyX - s - 0.5), double(r_.chest + 2 + bob_)};
    double hx = kBodyX - s - 1.5 + (swing > 0 ? 1 : 0), hy = handRow + (swing > 0   ? 1
                                                                        : swing < 0 ? -1
                                                                                    : 0);
    a.wrist = {mx(hx + 0.5 * sgn * 0), hy - 1.5};
    a.hand = {mx(hx), hy + 0.5};
  }
}

void Figure::sidePose() {
  struct Foot {
    int dx, lift;
    bool bent;
  };
  static constexpr Foot kFar[5] = {
      {1, 0, false}, {4, 1, false}, {0, 2, true}, {-5, 0, false}, {-1, 0, false}};
  static constexpr Foot kNear[5] = {
      {-1, 0, false}, {-5, 0, false}, {-1, 0, false}, {4, 1, false}, {0, 2, true}};
  static constexpr int kNearHand[5] = {0, 6, 3, -2, 3}, kFarHand[5] = {0, -8, -4, 2, -4};
  for (int i = 0; i < 2; ++i) {
    const Foot f = (i ? kNear : kFar)[step_];
    Leg& l = legs_[i];
    l.lift = f.lift;
    l.hip = {kBodyX + (i ? -0.5 : 0.5), double(r_.crotch - 2 + bob_)};
    l.ankle = {kBodyX + f.dx + 0.0, double(r_.ankle - f.lift)};
    if (f.bent) {
      l.knee = {l.hip.x - 2.5, double(r_.knee - 1)};
      l.ankle.x = l.hip.x + 0.5;
    } else {
      l.knee = {(l.hip.x + l.ankle.x) / 2, (l.hip.y + l.ankle.y) / 2};
    }
    Arm& a = arms_[i];
    const double hx = i ? kBodyX - 5 + kNearHand[step_] : kBodyX + 3 + kFarHand[step_];
    const double hy = (b_.shortBuild ? 36 : 32) - std::abs(hx - kBodyX) / 4.0 + bob_ - (i ? 0 : 3);
    a.shoulder = {kBodyX + 0.5, double(r_.shoulder + 1 + bob_)};
    a.elbow = {(kBodyX + 0.5 + hx) / 2 + 1, double(r_.chest + 2 + bob_)};
    a.wrist = {hx, hy - 1.5};
    a.hand = {hx, hy + 0.5};
  }
}

}  // namespace art::bodies::figure
