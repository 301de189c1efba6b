/*
 * Reads and writes one named field through the ops table picked when the reference was built; a
 * kind mismatch reads as zero or empty, and writes are dropped.
 */
#include "runtime/fields.h"

namespace rt {

double FieldRef::number() const { return type_ == Type::Number ? ops_->get(ptr_) : 0.0; }

void FieldRef::setNumber(double v) const {
  if (type_ == Type::Number) ops_->set(ptr_, v);
}

std::string FieldRef::text() const {
  if (type_ != Type::Text) return {};
  if (words_) return words_->get(ptr_);
  return *static_cast<std::string*>(ptr_);
}

void FieldRef::setText(std::string v) const {
  if (type_ != Type::Text) return;
  // For a word-coded value ptr_ points at the value's own type, not a std::string, so words_ must
  // be tested before the cast.
  if (words_)
    words_->set(ptr_, v);
  else
    *static_cast<std::string*>(ptr_) = std::move(v);
}

const FieldRef::Ops& FieldRef::referenceOps() {
  static const Ops ops{[](void* p) { return static_cast<InstanceOrPlayer*>(p)->toNumber(); },
                       [](void* p, double v) {
                         *static_cast<InstanceOrPlayer*>(p) = InstanceOrPlayer::fromNumber(v);
                       },
                       nullptr, nullptr, nullptr};
  return ops;
}

size_t FieldRef::size() const { return type_ == Type::Array ? ops_->size(ptr_) : 0; }

// No type check here: a text has no ops_ and a number no at entry, so call it only on an array.
FieldRef FieldRef::at(size_t i) const { return ops_->at(ptr_, i); }

void FieldRef::resize(size_t n) const {
  if (type_ == Type::Array) ops_->resize(ptr_, n);
}

}  // namespace rt
