// The plain colours the game's texts and panels are drawn in.
#pragma once

#include "runtime/types.h"

namespace game {

inline constexpr rt::Color kBlanco = rt::kWhite, kNegro = rt::kBlack;
inline constexpr rt::Color kRojo{255, 0, 0}, kVerde{0, 255, 0}, kAmarillo{255, 255, 0};
inline constexpr rt::Color kPlata{192, 192, 192};

}  // namespace game
