// Sprites by name and by number: frames of RGBA pixels, an origin and a collision mask.
// The art painters fill the bank at start-up; renderers upload it to textures.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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
  // Every pixel of every frame fully opaque (frames all of one size), so a renderer may copy it
  // without blending. The bank works it out once a family is painted; a sprite filled by hand
  // keeps false (always safe) unless its maker sets it with allOpaque().
  bool opaque = false;
  int frameCount() const { return static_cast<int>(frames.size()); }
};

// Whether the sprite has frames, all of its size, with every pixel fully opaque.
bool allOpaque(const Sprite& s);

class Log;

// Copies of a bank share its sprites: a copy costs a pointer, not the pixels. The first add()
// to a bank whose sprites are shared gives it its own, so neither side ever sees the other's
// later additions. Fill a sprite from add() before copying the bank.
//
// Sprites can also be declared by name and number alone, in families: a family is painted,
// whole and by its painter, the first time one of its sprites is looked up by number, so a
// program pays only for the pictures it shows. Painting a declared sprite changes nothing that
// a look-up could tell apart from a bank painted at once (not even version()), and copies that
// share the sprites share what any of them painted.
class SpriteBank {
 public:
  // Adds family `family`'s sprites to the bank, with add(); see declare().
  using FamilyPainter = std::function<void(SpriteBank& bank, int family)>;

  SpriteBank();
  // Adds a sprite under a fixed number (or the next free one when number < 0); returns it.
  Sprite& add(std::string name, int number, int w, int h, int xorigin, int yorigin);
  // Declares the sprite that the painter's family `family` adds as `name` under `number`.
  void declare(std::string name, int number, int family);
  void setFamilyPainter(FamilyPainter painter);
  // Paints every declared family not painted yet.
  void paintDeclared();
  // Paints one declared family now, unless it is painted already.
  void paintFamily(int family) const;
  int familyCount() const { return static_cast<int>(store_->familyPainted.size()); }
  bool familyPainted(int family) const;
  // Takes in a declared family's sprites painted elsewhere (by another bank, on another
  // thread), as if this bank had painted them; nothing happens when it has already.
  void adoptFamily(int family, std::vector<Sprite> sprites);
  // Every sprite drawn is looked up here, so the usual numbers take one index, no hashing.
  const Sprite* get(int number) const {
    const Store& s = *store_;
    if (number >= 0 && number < static_cast<int>(s.byNumber.size()) && s.byNumber[number])
      return s.byNumber[number];
    return getSlow(number);
  }
  // The sprite when it is painted already, else null: for a look that can do without it, and
  // must not paint a family for it.
  const Sprite* ifPainted(int number) const {
    const Store& s = *store_;
    return number >= 0 && number < static_cast<int>(s.byNumber.size()) ? s.byNumber[number]
                                                                       : nullptr;
  }
  // Number of the sprite with this name; an unknown name gives the placeholder (and a log line).
  int number(std::string_view name) const;
  bool has(std::string_view name) const;
  std::string_view name(int number) const;  // "" when unknown
  int placeholder() const { return placeholder_; }
  void setPlaceholder(int n) { placeholder_ = n; }
  void setLog(Log* log) { log_ = log; }
  const std::vector<int>& numbers() const { return store_->order; }
  // Bumped whenever a sprite is added, so renderers know to refresh their textures.
  uint64_t version() const { return version_; }

 private:
  // Numbers below this are looked up by index; the art's fixed numbers and the first free ones
  // all lie below it.
  static constexpr int kIndexedNumbers = 1 << 15;
  struct Store {
    std::deque<Sprite> sprites;     // a deque, so adding never moves a sprite
    std::vector<Sprite*> byNumber;  // kIndexedNumbers entries, null where none
    std::unordered_map<int, Sprite*> outsideIndex;
    std::unordered_map<std::string, int> byName;
    std::vector<int> order;
    int nextFree = 30000;  // above every fixed number the art gives
    // Declared sprites not painted yet: their family and name.
    struct Declared {
      int family;
      std::string name;
    };
    std::unordered_map<int, Declared> declared;
    std::vector<bool> familyPainted;
    FamilyPainter painter;
    int painting = 0;  // families being painted now (one may look up another's sprites)
    // Sprites added while a family paints, whose opacity is worked out once painting ends.
    std::vector<Sprite*> freshlyPainted;
    Sprite* find(int number) const;
  };
  const Sprite* getSlow(int number) const;
  Store& ownStore();
  // Called as a painting ends: the sprites it added learn whether they are opaque.
  static void markPainted(Store& st);

  std::shared_ptr<Store> store_;
  int placeholder_ = -1;
  Log* log_ = nullptr;
  uint64_t version_ = 0;
  // Unknown names already logged: one line per name, not one per lookup.
  mutable std::unordered_set<std::string> reportedUnknown_;
};

}  // namespace rt
