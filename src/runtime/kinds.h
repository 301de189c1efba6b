// The registry of object kinds: number, name, parent and factory of each kind.
// The game fills it once at start-up from its one table of kind numbers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/instance.h"

namespace rt {

class Log;

// The per-instance handlers a phase runs; a kind that keeps the empty default of one is left out
// of that phase's visit.
enum class Handler {
  BeginStep,
  Step,
  EndStep,
  Alarm,
  KeyPress,
  Touch,  // pressed or released on the box
  GlobalRelease,
  Collision,  // names collision kinds
  AnimationEnd,
  Draw,  // its own draw handler; without one it draws its sprite
  Count
};
constexpr unsigned handlerBit(Handler h) { return 1u << static_cast<unsigned>(h); }
constexpr unsigned kEveryHandler = (1u << static_cast<unsigned>(Handler::Count)) - 1;

struct KindInfo {
  int number = -1;
  std::string name;
  int parent = -1;                                  // kind number of the parent kind, -1 for none
  std::function<std::unique_ptr<Instance>()> make;  // empty for abstract parents
  // A play-set member or global controller: listed under "objects" in the driver's dump.
  bool singleton = false;
  // Obstacles that rarely move: kept in the grid index so queries cost a few cells.
  bool staticIndexed = false;
  // Its step acts only on a touch point pressed in the frame: in a frame without one the step
  // is not run at all (hundreds of trees that wait for a tap cost nothing then).
  bool stepsOnPress = false;
  // Its draw handler draws only inside its own sprite's box: where no view shows that box, the
  // handler is not run (a forest of trees that draw more than their sprite when faded).
  bool drawsInsideSprite = false;
  // The handlers of Handler it has (kEveryHandler when not known).
  unsigned handlers = kEveryHandler;
};

class KindRegistry {
 public:
  struct Options {
    bool singleton = false;
    bool staticIndexed = false;
    bool stepsOnPress = false;
    bool drawsInsideSprite = false;
  };

  // Two overloads rather than a default argument: some compilers refuse `= {}` for a nested
  // struct with member initialisers.
  template <class T>
  bool add() {
    return add<T>(Options{});
  }
  template <class T>
  bool add(Options o) {
    return addInfo(info<T>(o));
  }
  // A test's stand-in in the place of the kind registered under its number, if any.
  template <class T>
  bool replace() {
    return replace<T>(Options{});
  }
  template <class T>
  bool replace(Options o) {
    return replaceInfo(info<T>(o));
  }
  // Refuses, keeping the kind registered first, a negative number or a number or name already
  // taken: saves store kinds by number and the driver finds them by name, so both must stay
  // unique. Returns whether the kind was added.
  bool addInfo(KindInfo k);
  // Like addInfo, but the kind under the same number gives way (the stand-in keeps its place in
  // the order); a name that another number holds is still refused.
  bool replaceInfo(KindInfo k);
  // One line per refused registration, in order. They reach the log given here, the earlier ones
  // as soon as it is given (kinds are registered before the runtime and its log exist).
  const std::vector<std::string>& refused() const { return refused_; }
  void setLog(Log* log);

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
  template <class T>
  static KindInfo info(Options o) {
    KindInfo k;
    k.number = T::kKind;
    k.name = T::kName;
    if constexpr (!std::is_same_v<typename T::Parent, Instance>) k.parent = T::Parent::kKind;
    if constexpr (!std::is_abstract_v<T>) k.make = [] { return std::make_unique<T>(); };
    k.singleton = o.singleton;
    k.staticIndexed = o.staticIndexed;
    k.stepsOnPress = o.stepsOnPress;
    k.drawsInsideSprite = o.drawsInsideSprite;
    k.handlers = ownHandlers<T>();
    return k;
  }
  // A member pointer keeps the type of the class that last declared the handler, so one typed on
  // Instance means the kind and all its bases keep the default.
  template <class Mine, class Default>
  static constexpr unsigned ifOwn(Handler h) {
    return std::is_same_v<Mine, Default> ? 0 : handlerBit(h);
  }
  template <class T>
  static constexpr unsigned ownHandlers() {
    using I = Instance;
    return ifOwn<decltype(&T::onBeginStep), decltype(&I::onBeginStep)>(Handler::BeginStep) |
           ifOwn<decltype(&T::onStep), decltype(&I::onStep)>(Handler::Step) |
           ifOwn<decltype(&T::onEndStep), decltype(&I::onEndStep)>(Handler::EndStep) |
           ifOwn<decltype(&T::onAlarm), decltype(&I::onAlarm)>(Handler::Alarm) |
           ifOwn<decltype(&T::onKeyPress), decltype(&I::onKeyPress)>(Handler::KeyPress) |
           ifOwn<decltype(&T::onTouchPressed), decltype(&I::onTouchPressed)>(Handler::Touch) |
           ifOwn<decltype(&T::onTouchReleased), decltype(&I::onTouchReleased)>(Handler::Touch) |
           ifOwn<decltype(&T::onGlobalRelease), decltype(&I::onGlobalRelease)>(
               Handler::GlobalRelease) |
           ifOwn<decltype(&T::collisionKinds), decltype(&I::collisionKinds)>(Handler::Collision) |
           ifOwn<decltype(&T::onAnimationEnd), decltype(&I::onAnimationEnd)>(
               Handler::AnimationEnd) |
           ifOwn<decltype(&T::onDraw), decltype(&I::onDraw)>(Handler::Draw);
  }
  void rebuild() const;
  bool refuse(std::string why);
  std::vector<KindInfo> byNumber_;  // index = kind number; number -1 marks a gap
  std::vector<int> order_;
  mutable std::vector<std::vector<int>> descendants_;
  mutable std::vector<std::vector<char>> ancestorFlags_;
  mutable bool dirty_ = true;
  std::vector<std::string> refused_;
  Log* log_ = nullptr;
};

}  // namespace rt
