#include "app/background_sprites.h"

#include "app/sprite_catalogue.h"
#include "art/manual.h"
#include "art/sprites_base.h"

namespace game {

BackgroundSprites::BackgroundSprites(rt::SpriteBank& bank) : bank_(bank) {
  declareSprites(bank_);
  bank_.setFamilyPainter([this](rt::SpriteBank& b, int family) {
    std::lock_guard lock(painting_);
    art::spriteFamilies()[family](b);
  });
}

BackgroundSprites::~BackgroundSprites() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void BackgroundSprites::start() {
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

void BackgroundSprites::work() {
  const auto families = art::spriteFamilies();
  for (int f = 0; f < static_cast<int>(families.size()) && !stop_; ++f) {
    // The manual's pages are the biggest pictures of all: they wait until it first opens.
    if (families[f] == art::paintManualSprites) continue;
    // A bank of the worker's own for each family, so it holds one family's pixels at a time;
    // the game's bank is only ever touched on the game's thread.
    rt::SpriteBank mine;
    declareSprites(mine);
    {
      std::lock_guard lock(painting_);
      mine.paintFamily(f);
    }
    Family done{f, {}};
    for (const SpriteEntry& e : spriteCatalogue())
      if (e.family == f)
        if (const rt::Sprite* s = mine.get(e.number)) done.sprites.push_back(*s);
    std::lock_guard lock(handOver_);
    painted_.push_back(std::move(done));
  }
  workerDone_ = true;
}

bool BackgroundSprites::done() const {
  if (!workerDone_) return false;
  std::lock_guard lock(handOver_);
  return painted_.empty();
}

void BackgroundSprites::collect() {
  std::vector<Family> ready;
  {
    std::lock_guard lock(handOver_);
    ready.swap(painted_);
  }
  for (Family& f : ready) bank_.adoptFamily(f.family, std::move(f.sprites));
}

}  // namespace game
