// The nine global controllers: they live from program start to end and run through a pause.
#pragma once

#include <span>

namespace game {

std::span<const int> controladoresGlobales();

}  // namespace game
