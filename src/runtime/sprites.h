// Sprites by name and by number: frames of RGBA pixels, an origin and a collision mask.
// The art painters fill the bank at start-up; renderers upload it to textures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/types.h"

namespace rt {

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xAARRGGBB, row-major
  Image() = default;
  Image(int w_, int h_, uint32_t fill = 0) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
  uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

struct Sprite {
  int number = -1;
  std::string name;
  int w = 0, h = 0;
  int xorigin = 0, yorigin = 0;
  // Collision mask rectangle in sprite pixels, half-open; the whole sprite unless set.
  int maskLeft = 0, maskTop = 0, maskRight = 0, maskBottom = 0;
  std::vector<Image> frames;
  int frameCount() const { return static_cast<int>(frames.size()); }
};

class Log;

class SpriteBank {
 public:
  // Adds a sprite under a fixed number (or the next free one when number < 0); returns it.
  Sprite& add(std::string name, int number, int w, int h, int xorigin, int yorigin);
  const Sprite* get(int number) const;
  // Number of the sprite with this name; an unknown name gives the placeholder (and a log line).
  int number(std::string_view name) const;
  bool has(std::string_view name) const;
  std::string_view name(int number) const;  // "" when unknown
  int placeholder() const { return placeholder_; }
  void setPlaceholder(int n) { placeholder_ = n; }
  void setLog(Log* log) { log_ = log; }
  const std::vector<int>& numbers() const { return order_; }
  // Bumped whenever a sprite is added, so renderers know to refresh their textures.
  uint64_t version() const { return version_; }

 private:
  std::unordered_map<int, Sprite> sprites_;
  std::unordered_map<std::string, int> byName_;
  std::vector<int> order_;
  int nextFree_ = 30000;  // above every fixed number the art gives
  int placeholder_ = -1;
  Log* log_ = nullptr;
  uint64_t version_ = 0;
  // Unknown names already logged: one line per name, not one per lookup.
  mutable std::unordered_set<std::string> reportedUnknown_;
  // A dense look-up by number in front of the map, whose nodes never move. A copy starts
  // without it (its pointers would lead into the other bank) and builds its own on first use.
  struct Index {
    std::vector<const Sprite*> byNumber;
    bool built = false;
    Index() = default;
    Index(const Index&) {}
    Index& operator=(const Index&) {
      byNumber.clear();
      built = false;
      return *this;
    }
  };
  static constexpr int kIndexed = 1 << 16;  // numbers below this are in the index
  mutable Index index_;
  void reindex() const;
};

}  // namespace rt
