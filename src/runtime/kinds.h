// The registry of object kinds: number, name, parent and factory of each kind.
// The game fills it once at start-up from its one table of kind numbers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance.h"

namespace rt {

struct KindInfo {
  int number = -1;
  std::string name;
  int parent = -1;  // kind number of the parent kind, -1 for none
  std::function<std::unique_ptr<Instance>()> make;  // empty for abstract parents
  // A play-set member or global controller: listed under "objects" in the driver's dump.
  bool singleton = false;
  // Obstacles that rarely move: kept in the grid index so queries cost a few cells.
  bool staticIndexed = false;
};

class KindRegistry {
 public:
  struct Options {
    bool singleton = false;
    bool staticIndexed = false;
  };

  // Two overloads rather than a default argument: some compilers refuse `= {}` for a nested
  // struct with member initialisers.
  template <class T>
  void add() {
    add<T>(Options{});
  }
  template <class T>
  void add(Options o) {
    KindInfo k;
    k.number = T::kKind;
    k.name = T::kName;
    if constexpr (!std::is_same_v<typename T::Parent, Instance>) k.parent = T::Parent::kKind;
    if constexpr (!std::is_abstract_v<T>) k.make = [] { return std::make_unique<T>(); };
    k.singleton = o.singleton;
    k.staticIndexed = o.staticIndexed;
    addInfo(std::move(k));
  }
  void addInfo(KindInfo k);

  const KindInfo* find(int number) const;
  const KindInfo* find(std::string_view name) const;
  std::string_view name(int number) const;  // "" when unknown

  // True when kind `number` is `ancestor` or descends from it.
  bool isA(int number, int ancestor) const;
  // `ancestor` and all kinds that descend from it.
  const std::vector<int>& withDescendants(int ancestor) const;
  // Kind numbers in registration order.
  const std::vector<int>& all() const { return order_; }
  int maxNumber() const { return static_cast<int>(byNumber_.size()) - 1; }

 private:
  void rebuild() const;
  std::vector<KindInfo> byNumber_;  // index = kind number; number -1 marks a gap
  std::vector<int> order_;
  mutable std::vector<std::vector<int>> descendants_;
  mutable std::vector<std::vector<char>> ancestorFlags_;
  mutable bool dirty_ = true;
};

}  // namespace rt
