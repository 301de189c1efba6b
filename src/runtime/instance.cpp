/*
 * Gives every kind its shared fallbacks: no collision kinds, a visit of the built-in fields, and
 * plain sprite drawing.
 */
#include "runtime/instance.h"

#include <cmath>

#include "runtime/runtime.h"

namespace rt {

const std::vector<int>& Instance::collisionKinds() const {
  // Static because a reference is returned.
  static const std::vector<int> none;
  return none;
}

void Instance::builtinFields(Fields& f) {
  f("x", x)("y", y)("depth", depth)("visible", visible)("alarm", alarm.all());
}

void Instance::drawSelf() {
  if (sprite_index < 0) return;
  rt().canvas().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                       image_blend, image_alpha);
}

}  // namespace rt
