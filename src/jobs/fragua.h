// The smithy's forge, beside the hearth of a "herreria" house; smelting at it comes with the
// jobs.
#pragma once

#include "map/props.h"

namespace game {

class fragua : public prop_basic {
  RT_KIND(fragua, rt::Instance, kinds::fragua)
 public:
  void onCreate() override;
};

}  // namespace game
