#include "runtime/sprites.h"

#include "runtime/log.h"

namespace rt {

SpriteBank::SpriteBank() : store_(std::make_shared<Store>()) {
  store_->byNumber.assign(kIndexedNumbers, nullptr);
}

Sprite* SpriteBank::Store::find(int number) const {
  if (number >= 0 && number < static_cast<int>(byNumber.size())) return byNumber[number];
  auto it = outsideIndex.find(number);
  return it == outsideIndex.end() ? nullptr : it->second;
}

const Sprite* SpriteBank::getOutsideIndex(int number) const {
  if (number < 0) return nullptr;
  return store_->find(number);
}

SpriteBank::Store& SpriteBank::ownStore() {
  if (store_.use_count() > 1) {
    auto own = std::make_shared<Store>();
    own->byNumber.assign(kIndexedNumbers, nullptr);
    own->byName = store_->byName;
    own->order = store_->order;
    own->nextFree = store_->nextFree;
    for (int number : store_->order) {
      Sprite* copy = &own->sprites.emplace_back(*store_->find(number));
      if (number < kIndexedNumbers)
        own->byNumber[number] = copy;
      else
        own->outsideIndex[number] = copy;
    }
    store_ = std::move(own);
  }
  return *store_;
}

Sprite& SpriteBank::add(std::string name, int number, int w, int h, int xorigin, int yorigin) {
  Store& st = ownStore();
  if (number < 0) {
    while (st.find(st.nextFree)) ++st.nextFree;
    number = st.nextFree++;
  }
  Sprite* s = st.find(number);
  if (s) {
    // Replacing: the old name no longer leads here unless the new sprite keeps it.
    auto byOld = st.byName.find(s->name);
    if (byOld != st.byName.end() && byOld->second == number) st.byName.erase(byOld);
  } else {
    s = &st.sprites.emplace_back();
    if (number < kIndexedNumbers)
      st.byNumber[number] = s;
    else
      st.outsideIndex[number] = s;
    st.order.push_back(number);
  }
  *s = Sprite{};
  s->number = number;
  s->name = name;
  s->w = w;
  s->h = h;
  s->xorigin = xorigin;
  s->yorigin = yorigin;
  s->maskRight = w;
  s->maskBottom = h;
  st.byName[std::move(name)] = number;
  ++version_;
  return *s;
}

int SpriteBank::number(std::string_view name) const {
  auto it = store_->byName.find(std::string(name));
  if (it != store_->byName.end()) return it->second;
  if (log_ && reportedUnknown_.insert(std::string(name)).second)
    log_->line("sprite desconocido: " + std::string(name));
  return placeholder_;
}

bool SpriteBank::has(std::string_view name) const {
  return store_->byName.count(std::string(name)) > 0;
}

std::string_view SpriteBank::name(int number) const {
  const Sprite* s = get(number);
  return s ? std::string_view(s->name) : std::string_view();
}

}  // namespace rt
