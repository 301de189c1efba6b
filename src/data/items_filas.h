// The rows themselves, for items.cpp; the rest of the game asks filaItem().
#pragma once

#include <array>

#include "data/items.h"

namespace data {

extern const std::array<FilaItem, kItems> kFilasItem;

}  // namespace data
