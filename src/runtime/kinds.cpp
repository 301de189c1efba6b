/*
 * Stores kinds in a vector indexed by number and answers ancestry queries from two tables derived
 * from it. Registration validates a kind, stores it and marks the tables dirty; the next ancestry
 * query that needs them rebuilds them first. Lookups by number or name read the stored kinds
 * directly.
 */
#include "runtime/kinds.h"

#include "runtime/log.h"

namespace rt {

bool KindRegistry::refuse(std::string why) {
  refused_.push_back("tipo de objeto rechazado: " + std::move(why));
  if (log_) log_->line(refused_.back());
  return false;
}

bool KindRegistry::addInfo(KindInfo k) {
  const std::string who = std::to_string(k.number) + " " + k.name;
  if (k.number < 0) return refuse(who + ", número negativo");
  if (const KindInfo* taken = find(k.number))
    return refuse(who + ", el número ya es de " + taken->name);
  if (const KindInfo* taken = find(k.name))
    return refuse(who + ", el nombre ya es del número " + std::to_string(taken->number));
  // Numbers may arrive in any order: adding 5 to an empty registry makes six slots, and 0 to 4
  // stay gaps with number -1.
  if (static_cast<size_t>(k.number) >= byNumber_.size()) byNumber_.resize(k.number + 1);
  order_.push_back(k.number);
  byNumber_[k.number] = std::move(k);
  dirty_ = true;
  return true;
}

bool KindRegistry::replaceInfo(KindInfo k) {
  const KindInfo* same = find(k.number);
  if (!same) return addInfo(std::move(k));
  const KindInfo* named = find(k.name);
  if (named && named != same)
    return refuse(std::to_string(k.number) + " " + k.name + ", el nombre ya es del número " +
                  std::to_string(named->number));
  // order_ already holds this number; pushing it again would list the kind twice among
  // descendants.
  byNumber_[k.number] = std::move(k);
  dirty_ = true;
  return true;
}

void KindRegistry::setLog(Log* log) {
  // Without this, setting the same log again would repeat every earlier refusal.
  if (log == log_) return;
  log_ = log;
  if (log_)
    for (const std::string& line : refused_) log_->line(line);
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
      // With kind 7 a child of 3, the walk from 7 marks [7][7] and [7][3] and adds 7 to the lists
      // of both.
      ancestorFlags_[k][a] = 1;
      descendants_[a].push_back(k);
      const KindInfo* info = find(a);
      a = info ? info->parent : -1;
    }
  }
  dirty_ = false;
}

bool KindRegistry::isA(int number, int ancestor) const {
  // Equal numbers match even when no such kind is registered.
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
  // This refers into a table that the next rebuild reassigns, so don't hold it across a
  // registration.
  return descendants_[ancestor];
}

}  // namespace rt
