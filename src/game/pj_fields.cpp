#include "game/pj_fields.h"

#include "data/kind_numbers.h"
#include "runtime/field_access.h"
#include "runtime/runtime.h"

namespace game {

double campoPJ(const char* name, double def) {
  if (!rt::Runtime::hasCurrent()) return def;
  rt::Instance* p = rt::Runtime::current().firstOf(kinds::pj, true);
  if (!p) return def;
  return rt::fieldNumber(*p, name, def);
}

}  // namespace game
