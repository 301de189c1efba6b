/*
 * Looks the player up afresh on each call, so no pointer to it outlives a call.
 */
#include "game/pj_fields.h"

#include "data/kind_numbers.h"
#include "runtime/field_access.h"
#include "runtime/runtime.h"

namespace game {

double campoPJ(rt::Runtime& r, const char* name, double def) {
  rt::Instance* p = r.firstOf(kinds::pj, true);
  if (!p) return def;
  return rt::fieldNumber(*p, name, def);
}

}  // namespace game
