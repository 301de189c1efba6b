// Reaching a named field of an instance by its full name: "salud", "indiceInv[3]",
// "criaturasHijas[0, 1]". Used by room data, the driver's set and the save code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fields.h"

namespace rt {

class Instance;

struct FieldName {
  std::string base;
  std::vector<size_t> indices;  // 0, 1 or 2 indices
};
// Parses "name", "name[i]" or "name[i, j]" (blanks after the comma optional); nullopt if bad.
std::optional<FieldName> parseFieldName(std::string_view full);

// The field (or array element) of that name, built-in fields included; nullopt if none.
std::optional<FieldRef> findField(Instance& inst, std::string_view fullName);

// Every field of one instance by name, for reaching many of them in turn (a save, a load)
// without visiting them all again for each. It points into the instance: use it while the
// instance and its arrays keep their shape.
class FieldTable {
 public:
  explicit FieldTable(Instance& inst);
  // As findField on the instance.
  std::optional<FieldRef> find(std::string_view fullName) const;

 private:
  std::vector<std::pair<std::string, FieldRef>> fields_;  // in the visit's order
  std::vector<size_t> byName_;                            // positions sorted by name, then order
};

// Every field of an instance, built-in fields first, in declaration order.
void visitAllFields(Instance& inst, const Fields::Visit& visit);

bool setFieldNumber(Instance& inst, std::string_view fullName, double v);
// The number in that field, or `def` when the instance has no such number field.
double fieldNumber(Instance& inst, std::string_view fullName, double def);
bool setFieldText(Instance& inst, std::string_view fullName, std::string v);

}  // namespace rt
