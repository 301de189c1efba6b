// Frees the player from an enemy's paralysis when its timer runs out.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_inmo_pj : public rt::Instance {
  RT_KIND(control_inmo_pj, rt::Instance, kinds::control_inmo_pj)
};

}  // namespace game
