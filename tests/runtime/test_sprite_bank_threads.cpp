// Families of sprites painted on a worker thread into a bank of its own and handed over to the
// game's bank, while the game's thread paints other families on demand: the painters take turns
// on one lock (they share a cache, as the art's painters share their made-once pictures), and
// the game's bank ends exactly as if it had painted everything itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sprites.h"

namespace {

constexpr int kFamilies = 8, kPerFamily = 3;

int spriteNumber(int family, int k) { return 100 + family * 10 + k; }

// Synthetic painters. Each paints its family's sprites from a shade kept in a cache the painters
// share, and the last family is drawn from a sprite of the first, so painting it on demand
// paints that one too.
class Painters {
 public:
  void declare(rt::SpriteBank& bank) {
    for (int f = 0; f < kFamilies; ++f)
      for (int k = 0; k < kPerFamily; ++k)
        bank.declare("spr_" + std::to_string(f) + "_" + std::to_string(k), spriteNumber(f, k), f);
    bank.setFamilyPainter([this](rt::SpriteBank& b, int family) { paint(b, family); });
  }
  std::recursive_mutex& lock() { return painting_; }

 private:
  void paint(rt::SpriteBank& b, int family) {
    std::lock_guard hold(painting_);
    uint32_t base = shade(family);
    if (family == kFamilies - 1) base ^= b.get(spriteNumber(0, 0))->frames[0].px[0];
    for (int k = 0; k < kPerFamily; ++k) {
      rt::Sprite& s = b.add("spr_" + std::to_string(family) + "_" + std::to_string(k),
                            spriteNumber(family, k), 16, 16, 8, 8);
      s.frames.assign(2, rt::Image(16, 16, base + static_cast<uint32_t>(k)));
    }
  }
  uint32_t shade(int family) {
    auto [it, made] = shades_.try_emplace(family, 0);
    if (made) it->second = 0xFF000000u | static_cast<uint32_t>(family * 0x010305);
    return it->second;
  }
  std::recursive_mutex painting_;
  std::map<int, uint32_t> shades_;
};

TEST(SpriteBankThreads, FamiliesPaintedOnAWorkerAndHandedOverMatchTheOnesPaintedOnDemand) {
  Painters painters;
  rt::SpriteBank game;
  painters.declare(game);
  const uint64_t version = game.version();

  struct Family {
    int family;
    std::vector<rt::Sprite> sprites;
  };
  std::mutex handOver;
  std::vector<Family> painted;
  std::thread worker([&] {
    for (int f = 0; f < kFamilies; ++f) {
      rt::SpriteBank mine;
      painters.declare(mine);
      {
        std::lock_guard hold(painters.lock());
        mine.paintFamily(f);
      }
      Family done{f, {}};
      for (int k = 0; k < kPerFamily; ++k) done.sprites.push_back(*mine.get(spriteNumber(f, k)));
      std::lock_guard hold(handOver);
      painted.push_back(std::move(done));
    }
  });
  auto collect = [&] {
    std::vector<Family> ready;
    {
      std::lock_guard hold(handOver);
      ready.swap(painted);
    }
    for (Family& f : ready) game.adoptFamily(f.family, std::move(f.sprites));
  };
  // The game's thread asks for the families from the far end, meeting the worker on the way.
  for (int f = kFamilies - 1; f >= 0; --f) {
    collect();
    ASSERT_NE(game.get(spriteNumber(f, 1)), nullptr);
  }
  worker.join();
  collect();

  Painters alone;
  rt::SpriteBank reference;
  alone.declare(reference);
  reference.paintDeclared();
  for (int f = 0; f < kFamilies; ++f)
    for (int k = 0; k < kPerFamily; ++k) {
      const rt::Sprite* a = game.get(spriteNumber(f, k));
      const rt::Sprite* b = reference.get(spriteNumber(f, k));
      ASSERT_TRUE(a && b) << f << " " << k;
      EXPECT_EQ(a->name, b->name);
      EXPECT_EQ(a->frames.size(), b->frames.size());
      EXPECT_EQ(a->frames[0].px, b->frames[0].px) << f << " " << k;
    }
  EXPECT_EQ(game.numbers(), reference.numbers());
  EXPECT_EQ(game.version(), version) << "painting or adopting is no change a renderer must see";
}

}  // namespace
