// Named fields: each kind declares its fields once, as a visit over (name -> member).
// The save writer and loaders, the driver's dump and set, and the tests all reach fields
// through this one list, so a field has one name everywhere.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace rt {

// A value kept in memory as its own type but saved and shown as a word (an enum, say).
// Specialize it where the type is known, next to the field:
//   static std::string_view toWord(T);  static T fromWord(std::string_view);
template <class T>
struct WordCodec;
template <class T>
concept WordCoded = requires(T v, std::string_view w) {
  { WordCodec<T>::toWord(v) } -> std::convertible_to<std::string_view>;
  { WordCodec<T>::fromWord(w) } -> std::same_as<T>;
};

// A type-erased reference to one named field: a number, a text, or an array of them
// (arrays may nest once, for two-index fields such as "criaturasHijas[i, j]"). Flags and
// references are numbers to the outside: a flag reads as 0 or 1 and is set true by a number
// above 0.5; a reference that can mean the player reads and is set as InstanceOrPlayer's number.
class FieldRef {
 public:
  enum class Type { Number, Text, Array };

  FieldRef(double& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<double>()) {}
  FieldRef(float& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<float>()) {}
  FieldRef(int& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<int>()) {}
  FieldRef(long& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<long>()) {}
  FieldRef(long long& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<long long>()) {}
  FieldRef(bool& v) : type_(Type::Number), ptr_(&v), ops_(&numberOps<bool>()) {}
  FieldRef(InstanceOrPlayer& v) : type_(Type::Number), ptr_(&v), ops_(&referenceOps()) {}
  FieldRef(std::string& v) : type_(Type::Text), ptr_(&v), ops_(nullptr) {}
  // A word-coded value reads and writes as a text; a word it does not know sets the value
  // its codec gives for it.
  template <WordCoded T>
  FieldRef(T& v) : type_(Type::Text), ptr_(&v), ops_(nullptr), words_(&wordOps<T>()) {}
  template <class T, size_t N>
  FieldRef(std::array<T, N>& a)
      : type_(Type::Array), ptr_(&a), ops_(&arrayOps<std::array<T, N>>()) {}
  template <class T>
  FieldRef(std::vector<T>& a) : type_(Type::Array), ptr_(&a), ops_(&arrayOps<std::vector<T>>()) {}
  template <class T, size_t N>
  FieldRef(T (&a)[N]) : type_(Type::Array), ptr_(&a), ops_(&cArrayOps<T, N>()) {}

  Type type() const { return type_; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isText() const { return type_ == Type::Text; }
  bool isArray() const { return type_ == Type::Array; }

  double number() const;           // 0 for texts and arrays
  void setNumber(double v) const;  // ignored unless a number
  std::string text() const;        // "" unless a text
  bool isWord() const { return words_ != nullptr; }
  void setText(std::string v) const;  // ignored unless a text

  size_t size() const;          // array length, 0 otherwise
  FieldRef at(size_t i) const;  // element i of an array (i < size())
  void resize(size_t n) const;  // vectors only; fixed arrays ignore it

 private:
  struct Ops {
    double (*get)(void*);
    void (*set)(void*, double);
    size_t (*size)(void*);
    FieldRef (*at)(void*, size_t);
    void (*resize)(void*, size_t);
  };
  FieldRef(Type t, void* p, const Ops* o) : type_(t), ptr_(p), ops_(o) {}

  struct WordOps {
    std::string (*get)(void*);
    void (*set)(void*, std::string_view);
  };
  template <class T>
  static const WordOps& wordOps() {
    static const WordOps ops{
        [](void* p) { return std::string(WordCodec<T>::toWord(*static_cast<T*>(p))); },
        [](void* p, std::string_view w) { *static_cast<T*>(p) = WordCodec<T>::fromWord(w); }};
    return ops;
  }

  static const Ops& referenceOps();
  template <class T>
  static const Ops& numberOps() {
    static const Ops ops{
        [](void* p) { return static_cast<double>(*static_cast<T*>(p)); },
        [](void* p, double v) {
          if constexpr (std::is_same_v<T, bool>) {
            *static_cast<T*>(p) = v > 0.5;
          } else if constexpr (std::is_integral_v<T>) {
            // A whole count truncates; a number it cannot hold saturates, and
            // not-a-number gives 0, so a bad save cannot overflow it.
            constexpr T lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
            *static_cast<T*>(p) = v != v                         ? T{0}
                                  : v <= static_cast<double>(lo) ? lo
                                  : v >= static_cast<double>(hi) ? hi
                                                                 : static_cast<T>(v);
          } else {
            *static_cast<T*>(p) = static_cast<T>(v);
          }
        },
        nullptr, nullptr, nullptr};
    return ops;
  }
  template <class C>
  static const Ops& arrayOps() {
    static const Ops ops{nullptr, nullptr, [](void* p) { return static_cast<C*>(p)->size(); },
                         [](void* p, size_t i) { return FieldRef((*static_cast<C*>(p))[i]); },
                         [](void* p, size_t n) {
                           if constexpr (requires(C c) { c.resize(n); })
                             static_cast<C*>(p)->resize(n);
                         }};
    return ops;
  }
  template <class T, size_t N>
  static const Ops& cArrayOps() {
    static const Ops ops{nullptr, nullptr, [](void*) { return N; },
                         [](void* p, size_t i) { return FieldRef((*static_cast<T(*)[N]>(p))[i]); },
                         [](void*, size_t) {}};
    return ops;
  }

  Type type_;
  void* ptr_;
  const Ops* ops_;
  const WordOps* words_ = nullptr;
};

// What a kind's fields() receives: call it once per field, in a stable order.
class Fields {
 public:
  using Visit = std::function<void(std::string_view name, FieldRef ref)>;
  explicit Fields(Visit v) : visit_(std::move(v)) {}
  Fields& operator()(std::string_view name, FieldRef ref) {
    visit_(name, ref);
    return *this;
  }

 private:
  Visit visit_;
};

}  // namespace rt
