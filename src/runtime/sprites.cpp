#include "runtime/sprites.h"

#include "runtime/log.h"

namespace rt {

Sprite& SpriteBank::add(std::string name, int number, int w, int h, int xorigin, int yorigin) {
  if (number < 0) {
    while (sprites_.count(nextFree_)) ++nextFree_;
    number = nextFree_++;
  }
  auto old = sprites_.find(number);
  if (old != sprites_.end()) {
    // Replacing: the old name no longer leads here unless the new sprite keeps it.
    auto byOld = byName_.find(old->second.name);
    if (byOld != byName_.end() && byOld->second == number) byName_.erase(byOld);
  } else {
    order_.push_back(number);
  }
  Sprite& s = sprites_[number];
  s = Sprite{};
  s.number = number;
  s.name = name;
  s.w = w;
  s.h = h;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.maskRight = w;
  s.maskBottom = h;
  byName_[std::move(name)] = number;
  ++version_;
  if (index_.built && number < kIndexed) {
    if (static_cast<size_t>(number) >= index_.byNumber.size()) index_.byNumber.resize(number + 1);
    index_.byNumber[number] = &s;
  }
  return s;
}

void SpriteBank::reindex() const {
  index_.byNumber.clear();
  for (const auto& [n, s] : sprites_) {
    if (n >= kIndexed) continue;
    if (static_cast<size_t>(n) >= index_.byNumber.size()) index_.byNumber.resize(n + 1);
    index_.byNumber[n] = &s;
  }
  index_.built = true;
}

const Sprite* SpriteBank::get(int number) const {
  if (!index_.built) reindex();
  if (number < 0) return nullptr;
  if (static_cast<size_t>(number) < index_.byNumber.size()) return index_.byNumber[number];
  if (number < kIndexed) return nullptr;
  auto it = sprites_.find(number);
  return it == sprites_.end() ? nullptr : &it->second;
}

int SpriteBank::number(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it != byName_.end()) return it->second;
  if (log_ && reportedUnknown_.insert(std::string(name)).second)
    log_->line("sprite desconocido: " + std::string(name));
  return placeholder_;
}

bool SpriteBank::has(std::string_view name) const { return byName_.count(std::string(name)) > 0; }

std::string_view SpriteBank::name(int number) const {
  const Sprite* s = get(number);
  return s ? std::string_view(s->name) : std::string_view();
}

}  // namespace rt
