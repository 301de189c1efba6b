// Small value types shared by every part of the runtime.
#pragma once

#include <cstdint>

namespace rt {

// Instances refer to each other by id; -1 means none. Ids start at 100001 and are never reused,
// so no id collides with -1, the player's kind number 30 or any other kind number.
using InstanceId = int32_t;
constexpr InstanceId kNoone = -1;
constexpr InstanceId kFirstInstanceId = 100001;

// A reference that can instead mean the player (a creature's target). Saves and the driver see
// it as one number: kPlayerRef for the player, kNoone for none, else the instance's id.
constexpr double kPlayerRef = 30;
struct InstanceOrPlayer {
  InstanceId id = kNoone;
  bool player = false;

  static constexpr InstanceOrPlayer none() { return {}; }
  static constexpr InstanceOrPlayer thePlayer() { return {kNoone, true}; }
  static constexpr InstanceOrPlayer instance(InstanceId i) { return {i, false}; }
  constexpr bool isNone() const { return !player && id == kNoone; }
  constexpr bool operator==(const InstanceOrPlayer&) const = default;

  double toNumber() const;
  // kPlayerRef the player; any other number the id it truncates to, and none for a number no
  // id can be (not finite, or beyond the id's range).
  static InstanceOrPlayer fromNumber(double v);
};

constexpr int kTimerCount = 12;
constexpr int kTouchPoints = 5;
constexpr int kFramesPerSecond = 60;

struct Color {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color&) const = default;
};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

// Half-open rectangle [left, right) x [top, bottom) in room pixels.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool empty() const { return right <= left || bottom <= top; }
};

// Gap between two boxes: 0 when they touch or overlap.
double boxGap(const Box& a, const Box& b);

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectI&) const = default;
};

}  // namespace rt
