/*
 * Reaches an instance's fields by textual name, with up to two array indices. A name is split into
 * base and indices, the base is matched against what the instance reports of its fields, and the
 * indices are then followed into the array. findField repeats the visit at every call, while
 * FieldTable visits once and then answers by binary search.
 */
#include "runtime/field_access.h"

#include <algorithm>
#include <charconv>

#include "runtime/instance.h"

namespace rt {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
bool parseIndex(std::string_view s, size_t& out) {
  s = trim(s);
  if (s.empty()) return false;
  // Signs, overflow and trailing characters all fail, which is also how a third index is refused:
  // in "a[1,2,3]" the second part is "2,3".
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// The array element that the indices of a name reach from its base field.
std::optional<FieldRef> element(FieldRef ref, const FieldName& name) {
  for (size_t idx : name.indices) {
    // Checked at every level, so an index into a non-array or past the end gives nullopt; with no
    // indices the base field itself comes back.
    if (!ref.isArray() || idx >= ref.size()) return std::nullopt;
    ref = ref.at(idx);
  }
  return ref;
}
}  // namespace

std::optional<FieldName> parseFieldName(std::string_view full) {
  FieldName out;
  size_t open = full.find('[');
  if (open == std::string_view::npos) {
    if (full.empty() || full.find(']') != std::string_view::npos) return std::nullopt;
    out.base = std::string(full);
    return out;
  }
  if (open == 0 || full.back() != ']') return std::nullopt;
  out.base = std::string(full.substr(0, open));
  // The closing bracket was checked above, so the length cannot underflow; "a[]" leaves an empty
  // text, which parseIndex refuses.
  std::string_view inside = full.substr(open + 1, full.size() - open - 2);
  size_t comma = inside.find(',');
  size_t i = 0, j = 0;
  if (comma == std::string_view::npos) {
    if (!parseIndex(inside, i)) return std::nullopt;
    out.indices = {i};
  } else {
    if (!parseIndex(inside.substr(0, comma), i) || !parseIndex(inside.substr(comma + 1), j))
      return std::nullopt;
    out.indices = {i, j};
  }
  return out;
}

void visitAllFields(Instance& inst, const Fields::Visit& visit) {
  Fields f(visit);
  // Built-in fields come first, so they win over an instance's own field of the same name.
  inst.builtinFields(f);
  inst.fields(f);
}

std::optional<FieldRef> findField(Instance& inst, std::string_view fullName) {
  auto name = parseFieldName(fullName);
  if (!name) return std::nullopt;
  std::optional<FieldRef> found;
  visitAllFields(inst, [&](std::string_view n, FieldRef ref) {
    if (!found && n == name->base) found = ref;
  });
  if (!found) return std::nullopt;
  return element(*found, *name);
}

FieldTable::FieldTable(Instance& inst) {
  visitAllFields(inst, [&](std::string_view n, FieldRef ref) { fields_.emplace_back(n, ref); });
  byName_.resize(fields_.size());
  // Indices are sorted rather than the fields, which stay in visit order: names b, a, b give 1, 0,
  // 2.
  for (size_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
  // Of two fields of one name the first answers, as findField's visit has it.
  std::sort(byName_.begin(), byName_.end(), [&](size_t a, size_t b) {
    int c = fields_[a].first.compare(fields_[b].first);
    return c < 0 || (c == 0 && a < b);
  });
}

std::optional<FieldRef> FieldTable::find(std::string_view fullName) const {
  auto name = parseFieldName(fullName);
  if (!name) return std::nullopt;
  // Lands on the first of equal names, so "b" in that example finds field 0.
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name->base,
                             [&](size_t i, const std::string& n) { return fields_[i].first < n; });
  if (it == byName_.end() || fields_[*it].first != name->base) return std::nullopt;
  return element(fields_[*it].second, *name);
}

double fieldNumber(Instance& inst, std::string_view fullName, double def) {
  auto f = findField(inst, fullName);
  return f && f->isNumber() ? f->number() : def;
}

bool setFieldNumber(Instance& inst, std::string_view fullName, double v) {
  auto ref = findField(inst, fullName);
  // A missing field or one of another type is left untouched and reported as false.
  if (!ref || !ref->isNumber()) return false;
  ref->setNumber(v);
  return true;
}

bool setFieldText(Instance& inst, std::string_view fullName, std::string v) {
  auto ref = findField(inst, fullName);
  if (!ref || !ref->isText()) return false;
  ref->setText(std::move(v));
  return true;
}

}  // namespace rt
