/*
 * Holds sprites in a store that copies of a bank share, and paints declared ones when a look-up by
 * number first needs them. A miss in the index leads to getSlow(), which runs paintFamily(); the
 * painter calls back into add(), which fills the store. Changes go through ownStore(), which first
 * splits off a shared store. While painting is above zero it does not split: additions reach every
 * sharer, version_ is put back afterwards and opacity waits for markPainted().
 */
#include "runtime/sprites.h"

#include "runtime/log.h"

namespace rt {

SpriteBank::SpriteBank() : store_(std::make_shared<Store>()) {
  // add() writes byNumber[number] without growing the vector, so every slot must exist from the
  // start.
  store_->byNumber.assign(kIndexedNumbers, nullptr);
}

Sprite* SpriteBank::Store::find(int number) const {
  if (number >= 0 && number < static_cast<int>(byNumber.size())) return byNumber[number];
  auto it = outsideIndex.find(number);
  return it == outsideIndex.end() ? nullptr : it->second;
}

const Sprite* SpriteBank::getSlow(int number) const {
  if (number < 0) return nullptr;
  // add() erases a number from declared, so a sprite already painted skips this step. Do not use
  // pending after the painter has run: its entry may be gone.
  auto pending = store_->declared.find(number);
  if (pending != store_->declared.end()) paintFamily(pending->second.family);
  return store_->find(number);
}

// Logically const: the sprite was there all along, only its pixels were not made yet. The
// family paints into the store this bank shares, so every sharer gets it once.
void SpriteBank::paintFamily(int family) const {
  Store& st = *store_;
  if (family < 0 || family >= static_cast<int>(st.familyPainted.size()) ||
      st.familyPainted[family] || !st.painter)
    return;
  // Set before the painter runs, so a painter that looks up a sprite of its own family gets what
  // is there so far instead of recursing.
  st.familyPainted[family] = true;
  ++st.painting;
  // add() bumps version_ for each painted sprite; putting the saved value back hides the painting
  // from renderers.
  const uint64_t version = version_;
  SpriteBank& self = const_cast<SpriteBank&>(*this);
  st.painter(self, family);
  self.version_ = version;
  --st.painting;
  markPainted(st);
}

bool SpriteBank::familyPainted(int family) const {
  return family >= 0 && family < familyCount() && store_->familyPainted[family];
}

void SpriteBank::adoptFamily(int family, std::vector<Sprite> sprites) {
  if (family < 0 || family >= familyCount() || familyPainted(family)) return;
  Store& st = *store_;
  st.familyPainted[family] = true;
  ++st.painting;
  const uint64_t version = version_;
  for (Sprite& s : sprites) {
    // add() erases the declaration, so a repeated number is skipped the second time, as are
    // undeclared numbers and those of other families.
    auto pending = st.declared.find(s.number);
    if (pending == st.declared.end() || pending->second.family != family) continue;
    Sprite& mine = add(s.name, s.number, s.w, s.h, s.xorigin, s.yorigin);
    // Brings the frames and mask that add() does not take; markPainted() then works out the opaque
    // flag afresh.
    mine = std::move(s);
  }
  version_ = version;
  --st.painting;
  markPainted(st);
}

void SpriteBank::markPainted(Store& st) {
  // A family may look up another's sprite as it paints: only the outermost painting's end sees
  // every frame filled.
  if (st.painting > 0) return;
  for (Sprite* s : st.freshlyPainted) s->opaque = allOpaque(*s);
  st.freshlyPainted.clear();
}

bool allOpaque(const Sprite& s) {
  if (s.frames.empty()) return false;
  const int w = s.frames[0].w, h = s.frames[0].h;
  for (const Image& f : s.frames) {
    if (f.w != w || f.h != h || f.px.empty()) return false;
    // Alpha is the top byte: 0xFF102030 passes, 0xFE102030 fails.
    for (uint32_t p : f.px)
      if ((p >> 24) != 0xFF) return false;
  }
  return true;
}

void SpriteBank::declare(std::string name, int number, int family) {
  Store& st = ownStore();
  // The first declaration of a number wins. Declare before the family is painted, since
  // paintFamily() runs each family once.
  if (number < 0 || family < 0 || st.find(number) || st.declared.count(number)) return;
  if (family >= static_cast<int>(st.familyPainted.size())) st.familyPainted.resize(family + 1);
  st.byName[name] = number;
  st.declared[number] = {family, std::move(name)};
  st.order.push_back(number);
}

void SpriteBank::setFamilyPainter(FamilyPainter painter) {
  ownStore().painter = std::move(painter);
}

void SpriteBank::paintDeclared() {
  for (int f = 0; f < static_cast<int>(store_->familyPainted.size()); ++f) paintFamily(f);
}

// Copy-on-write: clones the store when another bank holds it too. Pointers in the index lead into
// the old deque, so they are rebuilt for the copied sprites. freshlyPainted needs no copy, being
// empty whenever painting is 0.
SpriteBank::Store& SpriteBank::ownStore() {
  if (store_->painting == 0 && store_.use_count() > 1) {
    auto own = std::make_shared<Store>();
    own->byNumber.assign(kIndexedNumbers, nullptr);
    own->byName = store_->byName;
    own->order = store_->order;
    own->nextFree = store_->nextFree;
    own->declared = store_->declared;
    own->familyPainted = store_->familyPainted;
    own->painter = store_->painter;
    for (int number : store_->order) {
      const Sprite* painted = store_->find(number);
      if (!painted) continue;  // declared, not painted yet
      Sprite* copy = &own->sprites.emplace_back(*painted);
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
  // Declared numbers count as taken: with 30000 declared and 30001 free, the sprite gets 30001.
  if (number < 0) {
    while (st.find(st.nextFree) || st.declared.count(st.nextFree)) ++st.nextFree;
    number = st.nextFree++;
  }
  Sprite* s = st.find(number);
  if (s) {
    // Replacing: the old name no longer leads here unless the new sprite keeps it.
    auto byOld = st.byName.find(s->name);
    // Another sprite may have taken the old name since; its entry must stay.
    if (byOld != st.byName.end() && byOld->second == number) st.byName.erase(byOld);
  } else {
    s = &st.sprites.emplace_back();
    if (number < kIndexedNumbers)
      st.byNumber[number] = s;
    else
      st.outsideIndex[number] = s;
    // A declared sprite keeps the place it was declared in.
    if (st.declared.erase(number) == 0) st.order.push_back(number);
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
  if (st.painting > 0) st.freshlyPainted.push_back(s);
  st.byName[std::move(name)] = number;
  ++version_;
  return *s;
}

int SpriteBank::number(std::string_view name) const {
  auto it = store_->byName.find(std::string(name));
  if (it != store_->byName.end()) return it->second;
  // insert() reports true just the first time. Without a log the name is not recorded, so a log
  // set later still gets its line.
  if (log_ && reportedUnknown_.insert(std::string(name)).second)
    log_->line("sprite desconocido: " + std::string(name));
  return placeholder_;
}

bool SpriteBank::has(std::string_view name) const {
  return store_->byName.count(std::string(name)) > 0;
}

// Answers for a declared sprite without painting it. The view points into the store, so one taken
// from a declaration ends when painting erases that entry.
std::string_view SpriteBank::name(int number) const {
  if (const Sprite* s = store_->find(number)) return s->name;
  auto pending = store_->declared.find(number);
  return pending != store_->declared.end() ? std::string_view(pending->second.name)
                                           : std::string_view();
}

}  // namespace rt
