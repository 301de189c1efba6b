#include "runtime/kinds.h"

namespace rt {

void KindRegistry::addInfo(KindInfo k) {
  if (k.number < 0) return;
  if (static_cast<size_t>(k.number) >= byNumber_.size()) byNumber_.resize(k.number + 1);
  if (byNumber_[k.number].number < 0) order_.push_back(k.number);
  byNumber_[k.number] = std::move(k);
  dirty_ = true;
}

const KindInfo* KindRegistry::find(int number) const {
  if (number < 0 || static_cast<size_t>(number) >= byNumber_.size()) return nullptr;
  return byNumber_[number].number < 0 ? nullptr : &byNumber_[number];
}

const KindInfo* KindRegistry::find(std::string_view name) const {
  for (int n : order_)
    if (byNumber_[n].name == name) return &byNumber_[n];
  return nullptr;
}

std::string_view KindRegistry::name(int number) const {
  const KindInfo* k = find(number);
  return k ? std::string_view(k->name) : std::string_view();
}

void KindRegistry::rebuild() const {
  size_t n = byNumber_.size();
  descendants_.assign(n, {});
  ancestorFlags_.assign(n, std::vector<char>(n, 0));
  for (int k : order_) {
    // Walk up the parent chain; a bad chain (a cycle) stops after n steps.
    int a = k;
    for (size_t guard = 0; a >= 0 && guard <= n; ++guard) {
      ancestorFlags_[k][a] = 1;
      descendants_[a].push_back(k);
      const KindInfo* info = find(a);
      a = info ? info->parent : -1;
    }
  }
  dirty_ = false;
}

bool KindRegistry::isA(int number, int ancestor) const {
  if (number == ancestor) return true;
  if (dirty_) rebuild();
  if (number < 0 || ancestor < 0 || static_cast<size_t>(number) >= ancestorFlags_.size() ||
      static_cast<size_t>(ancestor) >= ancestorFlags_.size())
    return false;
  return ancestorFlags_[number][ancestor] != 0;
}

const std::vector<int>& KindRegistry::withDescendants(int ancestor) const {
  static const std::vector<int> none;
  if (dirty_) rebuild();
  if (ancestor < 0 || static_cast<size_t>(ancestor) >= descendants_.size()) return none;
  return descendants_[ancestor];
}

}  // namespace rt
